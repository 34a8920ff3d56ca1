/*
 * Builds a tile for each background in the settings, then keeps its progress, selection and marker
 * in step with the achievements and the skins. Construct must run before Start, which reads the
 * settings and skins it stores. After that two events drive the updates: the end of a level reads
 * the progress again and then the markers, while a skin change redoes only the markers. A press on
 * a tile either changes the background or leads to the achievement window.
 */
#include "game/cosmetics/BackgroundSkinsView.h"

#include "game/achievements/Achievements.h"
#include "game/cosmetics/BackgroundSkinInfo.h"
#include "game/cosmetics/BackgroundSkinView.h"
#include "game/cosmetics/BackgroundSkins.h"
#include "game/cosmetics/Skins.h"
#include "game/cosmetics/SkinsSettings.h"
#include "game/foundation/ConfigurationError.h"
#include "game/level/Level.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Skin
{

void BackgroundSkinsView::Construct(Achievements::Achievements& a, Skins& s, Level& level, BackgroundSkins& b,
                                    const SkinsSettings& st, Localization& l)
{
    achievements = &a;
    skins = &s;
    backgroundSkins = &b;
    settings = &st;
    localization = &l;
    // Either event may arrive before Start: the tile loops then have nothing to visit and only the
    // interest point is updated.
    levelEnded = level.OnLevelEnded().Connect<&BackgroundSkinsView::RefreshProgress>(this);
    skinsChanged = s.OnSkinsChanged().Connect<&BackgroundSkinsView::SkinsChanged>(this);
}

void BackgroundSkinsView::Start()
{
    if (!settings || !tiles.empty()) return;
    // May be null, in which case no tile starts out selected.
    const SkinSettings* current = skins->GetCurrentSkin(SkinType::Background);
    for (const BackgroundSkinSettings& skin : settings->Backgrounds().Skins())
    {
        Platform::GameObject& object =
            GetScene().Instantiate(parts.backgroundSkinViewAsset, parts.backgroundItemViewsParent);
        auto* tile = object.GetComponent<BackgroundSkinView>();
        if (!tile)
            throw ConfigurationError("the template \"" + parts.backgroundSkinViewAsset +
                                     "\" has no BackgroundSkinView");
        object.SetName(skin.Id());
        // The later passes dereference tile->Settings() without a check, so a tile needs its skin
        // before it joins the list.
        tile->Initialize(skin);
        tile->SetSelected(current && current->Id() == skin.Id());
        tileClicks.push_back(tile->OnClicked().Connect<&BackgroundSkinsView::Clicked>(this));
        tiles.push_back(tile);
    }
    // Gives the new tiles their first progress and markers without waiting for a level to end.
    RefreshProgress();
}

bool BackgroundSkinsView::IsNew(const BackgroundSkinView& tile) const
{
    // Null when there is no record of the skin. A finished achievement counts as new with no
    // record or an unused one; an unfinished one never does, whatever the record says.
    const SkinInfo* info = skins->GetSkinInfo(SkinType::Background, tile.Settings()->Id());
    return tile.Progress().isDone && (!info || !info->IsUsed());
}

bool BackgroundSkinsView::HasNew() const
{
    // Asks the skins rather than the tiles, so it can answer before Start; before Construct it is
    // false.
    return skins && skins->HasNotUsedSkins(SkinType::Background);
}

void BackgroundSkinsView::RefreshProgress()
{
    // Progress goes in before the markers, because IsNew reads it back from the tile.
    for (BackgroundSkinView* tile : tiles)
        tile->SetProgress(achievements->GetAchievementProgress(tile->Settings()->AchievementUnlocker(),
                                                               tile->Settings()->AchievementStage()));
    UpdateMarkers();
}

void BackgroundSkinsView::SkinsChanged()
{
    UpdateMarkers();
}

void BackgroundSkinsView::UpdateMarkers()
{
    // VIP backgrounds ignore achievement progress: one not owned is marked, and so is one owned
    // but unused. The ownership test comes first because the record is dereferenced right after
    // it.
    for (BackgroundSkinView* tile : tiles)
        tile->SetInterest(
            tile->Settings()->IsVIP()
                ? !skins->IsSkinExist(SkinType::Background, tile->Settings()->Id()) ||
                      !skins->GetSkinInfo(SkinType::Background, tile->Settings()->Id())->IsUsed()
                : IsNew(*tile));
    if (parts.interestPoint) parts.interestPoint->SetActive(HasNew());
}

void BackgroundSkinsView::Clicked(BackgroundSkinView& tile)
{
    const BackgroundSkinSettings& skin = *tile.Settings();
    const SkinSettings* current = skins->GetCurrentSkin(SkinType::Background);
    const bool selected = current && current->Id() == skin.Id();
    // The worn background skips this block even though it is owned, and so falls through to the
    // achievement window.
    if (!selected && skins->IsSkinExist(SkinType::Background, skin.Id()))
    {
        // Selection is moved here by hand, since the skin change handler touches only the markers.
        for (BackgroundSkinView* other : tiles)
            other->SetSelected(other == &tile);
        backgroundSkins->ChangeSkin(skin);
        UpdateMarkers();
        return;
    }
    // VIP backgrounds get no achievement window, and a window already open keeps what it shows.
    if (skin.IsVIP() || !parts.backgroundSkinInfo || parts.backgroundSkinInfo->IsOpen()) return;
    const Achievements::AchievementProgress progress =
        achievements->GetAchievementProgress(skin.AchievementUnlocker(), skin.AchievementStage());
    parts.backgroundSkinInfo->Open({skin.AchievementUnlocker(), skin.AchievementStage(), skin.Icon()},
                                   progress, *localization);
}

} // namespace Veltmoor::Skin
