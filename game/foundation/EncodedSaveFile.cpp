#include "game/foundation/EncodedSaveFile.h"

#include "game/foundation/Crypto.h"
#include "game/foundation/Saver.h"

namespace Veltmoor
{

namespace
{
// Enough for the records saved this way; a larger one grows the buffers once and keeps them.
constexpr std::size_t InitialCapacity = 4096;
} // namespace

EncodedSaveFile::EncodedSaveFile(const Platform::DataFolder& folder, const SaveLoadSettings& settings)
    : folder(folder), name(folder.Prepare(settings.EncodedName()))
{
    json.reserve(InitialCapacity);
    encoded.reserve((InitialCapacity + 2) / 3 * 4);
}

void EncodedSaveFile::Write()
{
    Crypto::EncodeBase64(json, encoded);
    Saver::WriteText(folder, name, encoded);
}

} // namespace Veltmoor
