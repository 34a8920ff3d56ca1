#pragma once
// Settings asset of the praise words (data/settings/NiceWordsSettings.json): the words, as localisation
// keys so each shows in the player's language, and the colours they are drawn in. Both lists hold at
// least one entry.
#include "platform/core/Color.h"

#include <string>
#include <vector>

namespace Veltmoor
{
class SettingsReader;
}

namespace Veltmoor::Achievements
{

class NiceWordsSettings
{
public:
    static constexpr const char* AssetName = "NiceWordsSettings";

    /// Reads "niceWords" [{id}] and "colors" [{color}]; an empty list is a ConfigurationError.
    static NiceWordsSettings Read(const SettingsReader& reader);
    NiceWordsSettings(std::vector<std::string> niceWords, std::vector<Platform::Color> colors)
        : niceWords(std::move(niceWords)), colors(std::move(colors))
    {
    }

    const std::vector<std::string>& NiceWords() const { return niceWords; }
    const std::vector<Platform::Color>& Colors() const { return colors; }

private:
    std::vector<std::string> niceWords;
    std::vector<Platform::Color> colors;
};

} // namespace Veltmoor::Achievements
