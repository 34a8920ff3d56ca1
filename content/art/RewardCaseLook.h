#pragma once
// The reward case and its prizes: a blue chest with gold bands and a crystal lock, closed or with its lid
// thrown back over a glow; the drone that carries it; the pictures of gold, crystals and lives (boosters
// use their bonus badges), and the VIP crown.
#include "platform/render/Image.h"

namespace Veltmoor
{

namespace Platform
{
class TextureStore;
}

class RewardCaseLook
{
public:
    static constexpr const char* ClosedName = "reward_case_closed";
    static constexpr const char* OpenName = "reward_case_open";
    static constexpr const char* DroneName = "reward_case_drone";
    static constexpr const char* GoldName = "prize_gold";
    static constexpr const char* CrystalsName = "prize_crystals";
    static constexpr const char* LifeName = "prize_life";
    static constexpr const char* CrownName = "vip_crown";

    static Platform::Image Case(bool open);
    static Platform::Image Drone();
    static Platform::Image Gold();
    static Platform::Image Crystals();
    static Platform::Image Life();
    static Platform::Image Crown();

    /// Adds every picture the store does not hold yet.
    static void Register(Platform::TextureStore& textures);
};

} // namespace Veltmoor
