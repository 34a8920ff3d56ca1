/*
 * Reads the skins' asset into one holder per type, checks its ids against each other, and later
 * resolves the names it holds. Read comes first and needs only the asset; Bind follows once
 * textures and achievements exist. After that the lookups serve the rest of the game, choosing the
 * holder by type and searching it by id.
 */
#include "game/cosmetics/SkinsSettings.h"

#include "game/achievements/AchievementsSettings.h"
#include "game/economy/SettingsColor.h"
#include "game/foundation/SettingsReader.h"

namespace Veltmoor::Skin
{

namespace
{
// Reads one type's skins and default ids into a holder. `readSkin` builds a single skin, which
// lets backgrounds and purchased skins share the checks.
template <typename Holder, typename ReadSkin>
Holder ReadHolder(const SettingsReader& reader, SkinType type, ReadSkin readSkin)
{
    using Settings = typename std::decay_t<decltype(std::declval<Holder>().Skins())>::value_type;
    std::vector<Settings> skins;
    for (const SettingsReader& element : reader.Elements("skinSettings"))
    {
        Settings skin = readSkin(element);
        // Each skin is compared with those before it, so for the ids "a", "b", "a" the third
        // element is the one reported. Skins of different types may share an id.
        for (const Settings& earlier : skins)
            if (earlier.Id() == skin.Id()) element.Fail("id", "\"" + skin.Id() + "\" is given to two skins");
        skins.push_back(std::move(skin));
    }
    std::vector<std::string> defaults;
    // Read after the skins because each default must name one of them.
    for (const SettingsReader& element : reader.Elements("defaultId"))
    {
        std::string id = element.GetString("id");
        bool known = false;
        for (const Settings& skin : skins)
            known = known || skin.Id() == id;
        if (!known) element.Fail("id", "\"" + id + "\" is no skin of this type");
        defaults.push_back(std::move(id));
    }
    // Skins falls back to the first default when the worn skin is gone, so an asset without one is
    // refused.
    if (defaults.empty()) reader.Fail("defaultId", "needs the skin every player starts with");
    Holder holder;
    holder.Set(type, std::move(defaults), std::move(skins));
    return holder;
}

PurchasedSkinsHolder ReadPurchased(const SettingsReader& reader, SkinType type)
{
    PurchasedSkinsHolder holder = ReadHolder<PurchasedSkinsHolder>(
        reader, type, [type](const SettingsReader& r) { return PurchasedSkinSettings::Read(r, type); });
    // The shop colours sit beside the skin list in the same section and exist for purchased types
    // only.
    holder.SetColors(ReadColor(reader, "mainColor"), ReadColor(reader, "lockColor"));
    return holder;
}
} // namespace

SkinsSettings::SkinsSettings(::Veltmoor::SaveLoadSettings saveLoadSettings, BackgroundSkinsHolder backgrounds,
                             PurchasedSkinsHolder turrets, PurchasedSkinsHolder shells,
                             PurchasedSkinsHolder secondTurrets, std::vector<PlayerSkinSettings> playerSkins)
    : saveLoadSettings(std::move(saveLoadSettings)), backgrounds(std::move(backgrounds)),
      turrets(std::move(turrets)), shells(std::move(shells)), secondTurrets(std::move(secondTurrets)),
      playerSkins(std::move(playerSkins))
{
}

SkinsSettings SkinsSettings::Read(const SettingsReader& reader)
{
    const SettingsReader backgroundReader = reader.Child("backgroundSkins");
    BackgroundSkinsHolder backgrounds = ReadHolder<BackgroundSkinsHolder>(
        backgroundReader, SkinType::Background,
        [](const SettingsReader& r) { return BackgroundSkinSettings::Read(r); });
    std::vector<PlayerSkinSettings> playerSkins;
    for (const SettingsReader& element : reader.Elements("playerSkins"))
        playerSkins.push_back({element.GetString("id"), element.GetString("turretAsset")});
    // C++ leaves the order of these arguments open, so when several of these sections are faulty,
    // which one is reported first is not fixed.
    SkinsSettings s(reader.GetSaveLoadSettings("saveLoadSettings"), std::move(backgrounds),
                    ReadPurchased(reader.Child("turretSkins"), SkinType::Turret),
                    ReadPurchased(reader.Child("shellSkins"), SkinType::Shell),
                    ReadPurchased(reader.Child("secondTurretSkins"), SkinType::SecondTurret),
                    std::move(playerSkins));
    // Only the name is stored here; Bind looks the achievement up. The check that follows needs
    // the finished object, because it uses GetPlayerSkin, and it covers both turret types but not
    // shells.
    s.backgroundAchievement = backgroundReader.GetString("achievement");
    // A turret skin the shop sells but no template builds could be bought and never worn.
    for (const PurchasedSkinsHolder* holder : {&s.turrets, &s.secondTurrets})
        for (const PurchasedSkinSettings& skin : holder->Skins())
            if (!s.GetPlayerSkin(skin.Id()))
                reader.Fail("playerSkins",
                            "has no turret template for the turret skin \"" + skin.Id() + "\"");
    return s;
}

void SkinsSettings::Bind(const Platform::TextureStore& textures,
                         const Achievements::AchievementsSettings& achievements)
{
    // Binds the skins of one holder, extending `where` with the id: a turret skin "a" is reported
    // under "SkinsSettings.turretSkins.a".
    auto bindAll = [&](auto& holder, const std::string& where)
    {
        using Holder = std::decay_t<decltype(holder)>;
        using Settings = typename std::decay_t<decltype(holder.Skins())>::value_type;
        // The holder exposes its skins as const, so a copy is bound and then put back whole. If
        // one skin fails, that holder keeps its unbound skins, while holders handled earlier stay
        // bound.
        std::vector<Settings> skins = holder.Skins();
        for (Settings& skin : skins)
        {
            // Decided at compile time, because the two kinds of skin have Bind methods with
            // different parameters.
            if constexpr (std::is_same_v<Holder, BackgroundSkinsHolder>)
                skin.Bind(textures, achievements, where + "." + skin.Id());
            else
                skin.Bind(textures, where + "." + skin.Id());
        }
        // Replaces the holder's vector, so pointers obtained from GetSkin before Bind must not be
        // used afterwards.
        holder.Set(holder.SkinType(), holder.DefaultId(), std::move(skins));
    };
    bindAll(backgrounds, "SkinsSettings.backgroundSkins");
    bindAll(turrets, "SkinsSettings.turretSkins");
    bindAll(shells, "SkinsSettings.shellSkins");
    bindAll(secondTurrets, "SkinsSettings.secondTurretSkins");
    // This achievement belongs to the whole background section, apart from those the single skins
    // bind. The holder is given a pointer into `achievements`, not a copy.
    backgrounds.SetAchievement(
        &achievements.Get(backgroundAchievement, "SkinsSettings.backgroundSkins.achievement"));
}

const PurchasedSkinsHolder* SkinsSettings::Purchased(SkinType type) const
{
    switch (type)
    {
    case SkinType::Turret:
        return &turrets;
    case SkinType::Shell:
        return &shells;
    case SkinType::SecondTurret:
        return &secondTurrets;
    // Backgrounds end here because their holder is of another class; GetSkin and GetDefaultIds
    // handle them before calling this.
    default:
        return nullptr;
    }
}

const SkinSettings* SkinsSettings::GetSkin(SkinType type, std::string_view id) const
{
    if (type == SkinType::Background) return backgrounds.GetSkin(id);
    const PurchasedSkinsHolder* holder = Purchased(type);
    return holder ? holder->GetSkin(id) : nullptr;
}

const std::vector<std::string>& SkinsSettings::GetDefaultIds(SkinType type) const
{
    if (type == SkinType::Background) return backgrounds.DefaultId();
    // Static so that a reference to the empty list stays valid after the return.
    static const std::vector<std::string> none;
    const PurchasedSkinsHolder* holder = Purchased(type);
    return holder ? holder->DefaultId() : none;
}

const PlayerSkinSettings* SkinsSettings::GetPlayerSkin(std::string_view id) const
{
    // The ids of templates are not checked for duplicates when read; the first match wins. Player
    // and companion turret skins share this list, so equal ids in both types get the same
    // template.
    for (const PlayerSkinSettings& skin : playerSkins)
        if (skin.id == id) return &skin;
    return nullptr;
}

} // namespace Veltmoor::Skin
