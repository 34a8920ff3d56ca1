#pragma once
// One encoded progress file saved again and again (a counter written at the end of many frames): the name
// is built once and the JSON text and its Base64 go into buffers kept between saves, so a save in steady
// play allocates nothing. The bytes and the guarantees are those of Saver::SaveWithCrypto.
#include "game/foundation/RecordWriter.h"
#include "game/foundation/SaveLoadSettings.h"
#include "platform/device/DataFolder.h"

#include <string>

namespace Veltmoor
{

class EncodedSaveFile
{
public:
    /// `folder` must outlive this.
    EncodedSaveFile(const Platform::DataFolder& folder, const SaveLoadSettings& settings);

    /// Writes the Base64 of the record's JSON text to the encoded file. Throws SaveWriteError on failure.
    template <typename T> void Save(const T& data)
    {
        json.clear();
        RecordWriter::Write(data, json);
        Write();
    }

private:
    void Write();

    const Platform::DataFolder& folder;
    Platform::DataFolder::PreparedName name;
    std::string json;
    std::string encoded;
};

} // namespace Veltmoor
