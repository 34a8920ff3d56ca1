/*
 * Reads the words and colours into two separate lists, with no pairing between them, so their
 * lengths may differ.
 */
#include "game/achievements/NiceWordsSettings.h"

#include "game/economy/SettingsColor.h"
#include "game/foundation/SettingsReader.h"

namespace Veltmoor::Achievements
{

NiceWordsSettings NiceWordsSettings::Read(const SettingsReader& reader)
{
    std::vector<std::string> words;
    for (const SettingsReader& element : reader.Elements("niceWords"))
        words.push_back(element.GetString("id"));
    std::vector<Platform::Color> colors;
    for (const SettingsReader& element : reader.Elements("colors"))
        colors.push_back(ReadColor(element, "color"));
    // Checked only here: settings built directly through the constructor can hold empty lists,
    // which is why NiceWords::ShowWord tests for them itself.
    if (words.empty()) reader.Fail("niceWords", "needs at least one word");
    if (colors.empty()) reader.Fail("colors", "needs at least one colour");
    return NiceWordsSettings(std::move(words), std::move(colors));
}

} // namespace Veltmoor::Achievements
