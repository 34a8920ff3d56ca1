#include "game/foundation/SaveLoadSettings.h"

#include "game/foundation/Crypto.h"
#include "platform/device/DataFolder.h"

namespace Veltmoor
{

std::string SaveLoadSettings::PlainName() const
{
    return fileName + "." + ExtensionType();
}

std::string SaveLoadSettings::EncodedName() const
{
    return Crypto::EncodeBase64(fileName) + "." + ExtensionType();
}

std::string SaveLoadSettings::Problem() const
{
    if (fileName.empty()) return "the file name is empty";
    const std::string encoded = Crypto::EncodeBase64(fileName);
    if (encoded.find('/') != std::string::npos)
        return "the Base64 form of '" + fileName + "' (" + encoded + ") contains '/'";
    std::string why;
    if (!Platform::DataFolder::IsValidName(PlainName(), &why)) return "'" + PlainName() + "': " + why;
    if (!Platform::DataFolder::IsValidName(EncodedName() + ".corrupt", &why))
        return "'" + EncodedName() + "': " + why;
    return {};
}

} // namespace Veltmoor
