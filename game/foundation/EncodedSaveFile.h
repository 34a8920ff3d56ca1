#pragma once
// One encoded progress file saved again and again (a counter written at the end of many frames): the name
// is built once and the JSON text and its Base64 go into buffers kept between saves, so a save in steady
// play allocates nothing. The bytes and the guarantees are those of Saver::SaveWithCrypto.
//
// A save either writes at once on the calling thread, or hands its bytes to a writer thread of the file's
// own, so the frame does not wait while the storage syncs (tens of milliseconds on some phones). A newer
// handed-over save replaces one not yet written; a save at once first waits for the writer, so an older
// record never lands after a newer one.
#include "game/foundation/RecordWriter.h"
#include "game/foundation/SaveLoadSettings.h"
#include "platform/device/DataFolder.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace Veltmoor
{

class EncodedSaveFile
{
public:
    /// `folder` must outlive this.
    EncodedSaveFile(const Platform::DataFolder& folder, const SaveLoadSettings& settings);
    /// Waits for the writer (a failure then is logged).
    ~EncodedSaveFile();
    EncodedSaveFile(const EncodedSaveFile&) = delete;
    EncodedSaveFile& operator=(const EncodedSaveFile&) = delete;

    enum class When
    {
        Now,         ///< written before Save returns, after any handed-over save
        InBackground ///< handed to the writer thread; Save returns at once
    };

    /// Writes the Base64 of the record's JSON text to the encoded file. Throws SaveWriteError on failure,
    /// also for a handed-over save that failed before it (a handed-over one is kept all the same: it holds
    /// everything the failed one did).
    template <typename T> void Save(const T& data, When when = When::Now)
    {
        json.clear();
        RecordWriter::Write(data, json);
        if (when == When::InBackground)
        {
            HandOver();
            return;
        }
        Flush();
        Write();
    }
    /// Waits until every handed-over save is written. Throws SaveWriteError when the last one failed.
    void Flush();

    /// Save and Flush for a record kept in memory, which the next save writes again: a failure is logged
    /// as `failed` followed by why, not thrown.
    template <typename T> void SaveOrLog(const T& data, When when, std::string_view failed)
    {
        try
        {
            Save(data, when);
        }
        catch (const std::exception& e)
        {
            LogFailure(failed, e);
        }
    }
    void FlushOrLog(std::string_view failed);

private:
    static void LogFailure(std::string_view failed, const std::exception& e);
    void Write();
    void HandOver();
    void RunWriter();
    void ThrowFailure(std::unique_lock<std::mutex>& lock);

    const Platform::DataFolder& folder;
    Platform::DataFolder::PreparedName name; // the writer's alone once it runs
    std::string json;
    std::string encoded;

    std::mutex mutex;
    std::condition_variable wake, idle;
    std::string handed, writing; // swapped in turn with `encoded`, so their capacity stays
    std::string failure;         // what the last handed-over write met, until reported
    bool pending = false, busy = false, stopping = false;
    std::thread writer; // started by the first handed-over save
};

} // namespace Veltmoor
