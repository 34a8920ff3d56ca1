/*
 * Loads the roulette's setting in two steps: Read keeps only the clip's name, and Bind must follow
 * before GetBonusClip returns anything but null.
 */
#include "game/store/RouletteSettings.h"

#include "game/foundation/SettingsReader.h"
#include "game/foundation/SettingsValues.h"

namespace Veltmoor
{

RouletteSettings RouletteSettings::Read(const SettingsReader& reader)
{
    RouletteSettings s;
    s.getBonusClipName = reader.GetString("getBonusClip");
    return s;
}

void RouletteSettings::Bind(const Platform::ClipLibrary& clips)
{
    getBonusClip = SettingsValues::FindClip(clips, getBonusClipName, "RouletteSettings.getBonusClip");
}

} // namespace Veltmoor
