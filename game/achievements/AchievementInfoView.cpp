/*
 * Fills an achievement window with the prize icon, the stage's description and its progress. Parts
 * left null are skipped.
 */
#include "game/achievements/AchievementInfoView.h"

#include "game/achievements/Achievement.h"
#include "game/services/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

#include <algorithm>

namespace Veltmoor::Achievements
{

void AchievementInfoView::SetInfoParts(InfoParts parts)
{
    info = parts;
    // Close is virtual, so the click runs the subclass's way of closing.
    if (info.closeButton)
        closeClicked = info.closeButton->OnClick().Connect<&AchievementInfoView::Close>(this);
}

void AchievementInfoView::Open(const AchievementUnlock& unlock, AchievementProgress progress,
                               const Localization& localization)
{
    // Stored before Initialize, which reads the member because it takes no localisation argument.
    this->localization = &localization;
    Initialize(unlock, progress);
}

std::string AchievementInfoView::ProgressText(AchievementProgress progress)
{
    // The maximum is raised to 0 first, since clamp needs its low bound no higher than its high
    // one: 5 of -3 reads "0/0".
    const int max = std::max(progress.max, 0);
    return std::to_string(std::clamp(progress.current, 0, max)) + "/" + std::to_string(max);
}

void AchievementInfoView::Initialize(const AchievementUnlock& unlock, AchievementProgress progress)
{
    if (info.icon) info.icon->SetTexture(unlock.icon);
    if (info.description && localization && unlock.achievement)
    {
        const auto& stages = unlock.achievement->Stages();
        // A stage outside the list leaves the description as it was.
        if (unlock.stage >= 0 && unlock.stage < static_cast<int>(stages.size()))
            info.description->SetText(localization->GetLocalization(
                stages[static_cast<std::size_t>(unlock.stage)].DescriptionId()));
    }
    if (info.progressText) info.progressText->SetText(ProgressText(progress));
}

} // namespace Veltmoor::Achievements
