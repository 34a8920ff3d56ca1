/*
 * Holds one text in both languages under the key its base class keeps.
 */
#pragma once
// One localised text in English and Russian.
#include "game/balance/RemoteSettings.h"

namespace Veltmoor
{

class RemoteLocalizationSettings : public RemoteSettings
{
public:
    RemoteLocalizationSettings() = default;
    // English comes before Russian here, the reverse of the field order; both are strings, so
    // swapped arguments still compile.
    RemoteLocalizationSettings(std::string id, std::string english, std::string russian)
        : RemoteSettings(std::move(id)), russian(std::move(russian)), english(std::move(english))
    {
    }

    const std::string& Russian() const { return russian; }
    const std::string& English() const { return english; }

private:
    std::string russian;
    std::string english;
};

} // namespace Veltmoor
