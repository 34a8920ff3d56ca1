#pragma once
// The value shapes settings assets use beyond plain numbers: vectors {"x","y","z"}, colours
// {"r","g","b","a"} in 0..1, lists of names [{"name": ...}] (clips, textures), and the clips they name.
#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace Veltmoor
{

namespace Platform
{
class AudioClip;
class ClipLibrary;
} // namespace Platform

class SettingsReader;

class SettingsValues
{
public:
    /// A vector; "z" may be left out (0).
    static Platform::Vector3 GetVector3(const SettingsReader& reader, std::string_view field);
    static Platform::Color GetColor(const SettingsReader& reader, std::string_view field);
    /// A list of at least one name.
    static std::vector<std::string> GetNames(const SettingsReader& reader, std::string_view field);
    /// The clip `name` in `clips`; throws ConfigurationError naming `what` and the unknown name.
    static const Platform::AudioClip* FindClip(const Platform::ClipLibrary& clips, const std::string& name,
                                               const std::string& what);
    /// The clips of `names` in `clips`; throws ConfigurationError naming `what` and the unknown name.
    static std::vector<const Platform::AudioClip*> FindClips(const Platform::ClipLibrary& clips,
                                                             const std::vector<std::string>& names,
                                                             const std::string& what);
};

} // namespace Veltmoor
