/*
 * Keeps the player's skin record in memory and writes the whole of it after changes. Lookups go
 * through the entry of a type, and reading the current skin may itself repair and save the record
 * when the worn id is no longer valid.
 */
#include "game/cosmetics/Skins.h"

#include "game/cosmetics/SkinsSettings.h"
#include "game/foundation/Loader.h"
#include "game/foundation/SaveWriteError.h"
#include "game/foundation/Saver.h"
#include "platform/core/Log.h"

namespace Veltmoor::Skin
{

Skins::Skins(const SkinsSettings& settings, Platform::DataFolder& folder)
    : settings(settings), folder(folder),
      data(Loader::LoadWithCrypto<SkinsData>(folder, settings.SaveLoadSettings()))
{
    // Gives all four types an entry, so the later lookups by these types find one even in a fresh
    // record.
    for (SkinType type : AllSkinTypes)
        data.InitializeDefault(type, settings.GetDefaultIds(type));
    Save();
}

bool Skins::AddSkin(const SkinDataPack& pack)
{
    SkinData* skinData = data.Find(pack.skinType);
    if (!skinData || !skinData->Add(pack.id)) return false;
    Save();
    return true;
}

void Skins::AddSkins(const std::vector<SkinDataPack>& packs)
{
    // One save and one event serve the whole batch, even when nothing in it was new. AddSkin
    // raises no event.
    for (const SkinDataPack& pack : packs)
        if (SkinData* skinData = data.Find(pack.skinType)) skinData->Add(pack.id);
    Save();
    onSkinsChanged.Invoke();
}

void Skins::ChangeCurrentSkin(SkinType type, std::string_view id)
{
    SkinData* skinData = data.Find(type);
    if (skinData && skinData->ChangeCurrentId(id)) Save();
}

// Gives an id that is both in the settings and owned, repairing the record if needed. If the worn
// "a" has left the settings and the defaults are "b" and "c", then "b" is added, made current,
// saved and returned. The result is empty when the type has no entry or no defaults.
const std::string& Skins::CurrentIdWithFallback(SkinType type)
{
    SkinData* skinData = data.Find(type);
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    if (!skinData) return none;
    // Both turret types need a template as well as an entry in their own holder, since the look is
    // built from the template.
    const bool known =
        type == SkinType::Turret || type == SkinType::SecondTurret
            ? settings.GetPlayerSkin(skinData->CurrentId()) && settings.GetSkin(type, skinData->CurrentId())
            : settings.GetSkin(type, skinData->CurrentId()) != nullptr;
    if (known && skinData->Find(skinData->CurrentId())) return skinData->CurrentId();
    const std::vector<std::string>& defaults = settings.GetDefaultIds(type);
    if (defaults.empty()) return none;
    // The default must be owned before it can become current, so it is added first.
    skinData->Add(defaults.front(), true);
    skinData->ChangeCurrentId(defaults.front());
    Save();
    return skinData->CurrentId();
}

const SkinSettings* Skins::GetCurrentSkin(SkinType type)
{
    return settings.GetSkin(type, CurrentIdWithFallback(type));
}

const PlayerSkinSettings* Skins::GetCurrentPlayerSkinSettings()
{
    // Follows the player's turret only; the companion turret's skin is not considered.
    return settings.GetPlayerSkin(CurrentIdWithFallback(SkinType::Turret));
}

const PlayerSkinSettings* Skins::GetPlayerSkinSettings(std::string_view id) const
{
    return settings.GetPlayerSkin(id);
}

const SkinInfo* Skins::GetSkinInfo(SkinType type, std::string_view id) const
{
    const SkinData* skinData = data.Find(type);
    return skinData ? skinData->Find(id) : nullptr;
}

int Skins::GetSkinsCount(SkinType type) const
{
    const SkinData* skinData = data.Find(type);
    return skinData ? static_cast<int>(skinData->SkinsInfo().size()) : 0;
}

bool Skins::HasNotUsedSkins(SkinType type) const
{
    const SkinData* skinData = data.Find(type);
    if (!skinData) return false;
    for (const SkinInfo& info : skinData->SkinsInfo())
        if (!info.IsUsed()) return true;
    return false;
}

void Skins::Save()
{
    // A record that cannot be written stays in memory; the next change writes all of it again.
    try
    {
        // Only a SaveWriteError is absorbed, so AddSkin still returns true when the write failed;
        // other exceptions reach the caller.
        Saver::SaveWithCrypto(folder, data, settings.SaveLoadSettings());
    }
    catch (const SaveWriteError& e)
    {
        Platform::Log::Error("the skins were not saved, trying again at the next change: ", e.what());
    }
}

} // namespace Veltmoor::Skin
