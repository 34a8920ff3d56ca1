/*
 * Reads one zombie size's settings in two stages: Read takes the values and the clip names from
 * the asset, and BindClips later turns those names into clip pointers, so reading needs no clip
 * library.
 */
#include "game/enemies/ZombieSettings.h"

#include "game/foundation/SettingsReader.h"
#include "game/foundation/SettingsValues.h"

namespace Veltmoor
{

ZombieSettings ZombieSettings::Read(const SettingsReader& reader)
{
    ZombieSettings settings;
    settings.ReadEnemy(reader);
    settings.hitableType = reader.GetEnum("hitableType", HitableType::Player, HitableType::BonusBox);
    settings.sizeType = reader.GetEnum("sizeType", ZombieSizeType::Size1, ZombieSizeType::Size4);
    settings.startRotation = SettingsValues::GetVector3(reader, "startRotation");
    settings.zombiesCountInStack = reader.GetInt("zombiesCountInStack");
    // Even a zombie that never splits is one kill, so 1 is the lowest count accepted.
    if (settings.zombiesCountInStack < 1) reader.Fail("zombiesCountInStack", "must be at least 1");
    settings.jumpClipNames = SettingsValues::GetNames(reader, "jumpClip");
    return settings;
}

void ZombieSettings::BindClips(const Platform::ClipLibrary& clips)
{
    jumpClip = SettingsValues::FindClips(clips, jumpClipNames, "ZombieSettings jumpClip");
}

} // namespace Veltmoor
