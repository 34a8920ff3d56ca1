#pragma once
// A window about one achievement stage: the prize's picture, the stage's description in the player's
// language and the counter against the stage's target. Subclasses say how it opens and closes.
#include "game/achievements/AchievementProgress.h"
#include "game/achievements/AchievementUnlock.h"
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"

#include <string>

namespace Veltmoor
{
class Localization;
namespace Platform
{
class Button;
class Transform;
class UiImage;
class UiText;
} // namespace Platform
} // namespace Veltmoor

namespace Veltmoor::Achievements
{

class AchievementInfoView : public Platform::Component
{
public:
    struct InfoParts
    {
        Platform::Transform* window = nullptr;
        Platform::UiImage* icon = nullptr;
        Platform::UiText* description = nullptr;
        Platform::UiText* progressText = nullptr;
        Platform::Button* closeButton = nullptr;
    };
    /// Editor references; binds the close button to Close.
    void SetInfoParts(InfoParts parts);

    /// Fills the window. The localisation must outlive this window.
    virtual void Open(const AchievementUnlock& unlock, AchievementProgress progress,
                      const Localization& localization);
    virtual void Close() = 0;

    /// "current/max", the current value held within 0…max so the text never reads 12/10.
    static std::string ProgressText(AchievementProgress progress);

protected:
    virtual void Initialize(const AchievementUnlock& unlock, AchievementProgress progress);
    const InfoParts& Info() const { return info; }

private:
    InfoParts info;
    const Localization* localization = nullptr;
    Platform::Connection closeClicked;
};

} // namespace Veltmoor::Achievements
