/*
 * Builds vectors, colours, name lists and clip pointers on top of SettingsReader. Child, Elements
 * and the typed getters already refuse missing or mistyped parts, so only the rules of each shape
 * are checked here. Clips are looked up from names already read, without a reader, so the caller's
 * `what` must say where a name came from.
 */
#include "game/foundation/SettingsValues.h"

#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"
#include "platform/audio/ClipLibrary.h"

namespace Veltmoor
{

Platform::Vector3 SettingsValues::GetVector3(const SettingsReader& reader, std::string_view field)
{
    const SettingsReader v = reader.Child(field);
    // Has comes first because GetFloat refuses a missing field; a "z" that is present must still
    // be a number.
    return {v.GetFloat("x"), v.GetFloat("y"), v.Has("z") ? v.GetFloat("z") : 0.0f};
}

Platform::Color SettingsValues::GetColor(const SettingsReader& reader, std::string_view field)
{
    const SettingsReader c = reader.Child(field);
    const Platform::Color color{c.GetFloat("r"), c.GetFloat("g"), c.GetFloat("b"), c.GetFloat("a")};
    // Both bounds are allowed; 1.2 is refused, not clamped.
    for (const float part : {color.r, color.g, color.b, color.a})
        if (part < 0.0f || part > 1.0f) reader.Fail(field, "has a component outside 0…1");
    return color;
}

std::vector<std::string> SettingsValues::GetNames(const SettingsReader& reader, std::string_view field)
{
    std::vector<std::string> names;
    for (const SettingsReader& element : reader.Elements(field))
        names.push_back(element.GetString("name"));
    // Elements accepts an empty array, so the minimum of one is enforced here.
    if (names.empty()) reader.Fail(field, "is empty; at least one name is needed");
    return names;
}

const Platform::AudioClip* SettingsValues::FindClip(const Platform::ClipLibrary& clips,
                                                    const std::string& name, const std::string& what)
{
    if (!clips.Contains(name))
        throw ConfigurationError(what + " names the sound \"" + name + "\", which does not exist");
    return clips.Find(name);
}

std::vector<const Platform::AudioClip*> SettingsValues::FindClips(const Platform::ClipLibrary& clips,
                                                                  const std::vector<std::string>& names,
                                                                  const std::string& what)
{
    // Keeps order and duplicates, so found[i] belongs to names[i]; the first unknown name throws.
    std::vector<const Platform::AudioClip*> found;
    found.reserve(names.size());
    for (const std::string& name : names)
        found.push_back(FindClip(clips, name, what));
    return found;
}

} // namespace Veltmoor
