#pragma once
// The background list: a tile per background, worn by a press once unlocked; a locked one (or the worn one
// pressed again) opens the window with its achievement's progress. Markers show backgrounds unlocked but
// not yet looked at; the progress is read again after every level.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <string>
#include <vector>

namespace Veltmoor
{
class Level;
class Localization;
namespace Platform
{
class GameObject;
}
namespace Achievements
{
class Achievements;
}
} // namespace Veltmoor

namespace Veltmoor::Skin
{

class BackgroundSkinInfo;
class BackgroundSkinView;
class BackgroundSkins;
class Skins;
class SkinsSettings;

class BackgroundSkinsView final : public Platform::Component
{
public:
    struct Parts
    {
        std::string backgroundSkinViewAsset; // the tile template; its root has a BackgroundSkinView
        Platform::GameObject* backgroundItemViewsParent = nullptr;
        BackgroundSkinInfo* backgroundSkinInfo = nullptr;
        Platform::GameObject* interestPoint = nullptr;
    };
    void SetParts(Parts parts) { this->parts = std::move(parts); }

    /// Injection method; all must outlive this component. Listens to the level's end and skin changes.
    void Construct(Achievements::Achievements& achievements, Skins& skins, Level& level,
                   BackgroundSkins& backgroundSkins, const SkinsSettings& settings,
                   Localization& localization);
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &BackgroundSkinsView::Construct);
    }

    /// Builds the tiles, once.
    void Start() override;

    const std::vector<BackgroundSkinView*>& Tiles() const { return tiles; }
    /// Whether some background is unlocked and not yet looked at.
    bool HasNew() const;

private:
    void RefreshProgress();
    void SkinsChanged();
    void Clicked(BackgroundSkinView& tile);
    bool IsNew(const BackgroundSkinView& tile) const;
    void UpdateMarkers();

    Parts parts;
    Achievements::Achievements* achievements = nullptr;
    Skins* skins = nullptr;
    BackgroundSkins* backgroundSkins = nullptr;
    const SkinsSettings* settings = nullptr;
    Localization* localization = nullptr;
    std::vector<BackgroundSkinView*> tiles;
    std::vector<Platform::Connection> tileClicks;
    Platform::Connection levelEnded, skinsChanged;
};

} // namespace Veltmoor::Skin
