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
    // Built by appending: GCC 12 warns falsely about overlapping copies in the concatenation chain.
    const auto quoted = [&why](const std::string& name)
    { return std::string("'").append(name).append("': ").append(why); };
    if (!Platform::DataFolder::IsValidName(PlainName(), &why)) return quoted(PlainName());
    // The longest name a set-aside copy of the encoded file can get.
    if (!Platform::DataFolder::IsValidName(EncodedName() + ".corrupt-999", &why))
        return quoted(EncodedName());
    return {};
}

} // namespace Veltmoor
