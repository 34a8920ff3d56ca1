/*
 * Drives one background tile: Initialize ties it to a skin, the setters switch its parts on and
 * off, and a press is passed on with the tile itself as argument. Each part is optional and is
 * skipped when absent.
 */
#include "game/cosmetics/BackgroundSkinView.h"

#include "game/cosmetics/BackgroundSkinSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"

namespace Veltmoor::Skin
{

void BackgroundSkinView::SetParts(Parts p)
{
    parts = p;
    if (parts.button) clicked = parts.button->OnClick().Connect<&BackgroundSkinView::Click>(this);
}

void BackgroundSkinView::Initialize(const BackgroundSkinSettings& skin)
{
    settings = &skin;
    if (parts.icon) parts.icon->SetTexture(skin.Icon());
    // A tile starts without frame or marker, so selection and interest must be set after
    // Initialize.
    SetSelected(false);
    SetInterest(false);
}

void BackgroundSkinView::SetProgress(Achievements::AchievementProgress p)
{
    // Call this after Initialize: with no settings the tile counts as unlocked, whatever the
    // progress says.
    progress = p;
    // A VIP background is granted, never earned: it shows no lock and no progress.
    const bool locked = settings && !settings->IsVIP() && !p.isDone;
    if (parts.achievementProgressFill) parts.achievementProgressFill->SetFillAmount(p.Fraction());
    if (parts.lockWindow) parts.lockWindow->SetActive(locked);
    if (parts.unlockWindow) parts.unlockWindow->SetActive(!locked);
}

void BackgroundSkinView::SetInterest(bool shown)
{
    if (parts.interestPoint) parts.interestPoint->SetActive(shown);
}

void BackgroundSkinView::SetSelected(bool selected)
{
    if (parts.frame) parts.frame->SetActive(selected);
}

} // namespace Veltmoor::Skin
