#pragma once
// Names one save file of the data folder; every persistent service owns one.
#include "game/foundation/ExtensionType.h"

#include <string>

namespace Veltmoor
{

class SaveLoadSettings
{
public:
    SaveLoadSettings() = default;
    explicit SaveLoadSettings(std::string fileName,
                              ::Veltmoor::ExtensionType extensionType = ::Veltmoor::ExtensionType::json)
        : fileName(std::move(fileName)), extensionType(extensionType)
    {
    }

    /// Base name without folder or extension.
    const std::string& FileName() const { return fileName; }
    /// The extension as text ("json").
    std::string ExtensionType() const { return ExtensionName(extensionType); }

    /// "<fileName>.<extension>": the file an older version of the game wrote.
    std::string PlainName() const;
    /// "<Base64(fileName)>.<extension>", "=" kept: the file the game reads and writes.
    std::string EncodedName() const;

    /// Empty when the name can be used; otherwise why not (empty name, or a Base64 form with "/", which
    /// would point into a subfolder).
    std::string Problem() const;

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("fileName", self.fileName);
        archive.Member("extensionType", self.extensionType);
    }

private:
    std::string fileName;
    ::Veltmoor::ExtensionType extensionType = ::Veltmoor::ExtensionType::json;
};

} // namespace Veltmoor
