/*
 * Encodes a record's JSON and writes it on the calling thread or on a writer thread. Text moves by
 * swapping strings: the caller fills `encoded`, HandOver swaps it with `handed` under the mutex,
 * and RunWriter swaps that with `writing`, which it then uses unlocked. `pending` means a save
 * waits, `busy` that one is being written. A background failure is kept in `failure` until a later
 * call throws it.
 */
#include "game/foundation/EncodedSaveFile.h"

#include "game/foundation/Crypto.h"
#include "game/foundation/SaveWriteError.h"
#include "game/foundation/Saver.h"
#include "platform/core/Log.h"

#include <exception>
#include <utility>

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
    const std::size_t base64 = (InitialCapacity + 2) / 3 * 4;
    encoded.reserve(base64);
    handed.reserve(base64);
    writing.reserve(base64);
}

EncodedSaveFile::~EncodedSaveFile()
{
    FlushOrLog("");
    if (!writer.joinable()) return;
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    writer.join();
}

// Save calls Flush first, so the writer is idle and `name` is not used by two threads.
void EncodedSaveFile::Write()
{
    Crypto::EncodeBase64(json, encoded);
    Saver::WriteText(folder, name, encoded);
}

void EncodedSaveFile::HandOver()
{
    Crypto::EncodeBase64(json, encoded);
    std::unique_lock lock(mutex);
    std::swap(encoded, handed);
    pending = true;
    // The new thread blocks on the mutex until this call releases it, then finds `pending` already
    // set.
    if (!writer.joinable()) writer = std::thread(&EncodedSaveFile::RunWriter, this);
    wake.notify_one();
    ThrowFailure(lock);
}

void EncodedSaveFile::Flush()
{
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return !pending && !busy; });
    ThrowFailure(lock);
}

void EncodedSaveFile::FlushOrLog(std::string_view failed)
{
    try
    {
        Flush();
    }
    catch (const std::exception& e)
    {
        LogFailure(failed, e);
    }
}

void EncodedSaveFile::LogFailure(std::string_view failed, const std::exception& e)
{
    Platform::Log::Error(failed, e.what());
}

void EncodedSaveFile::ThrowFailure(std::unique_lock<std::mutex>& lock)
{
    if (failure.empty()) return;
    std::string what = std::move(failure);
    // A moved-from string has no guaranteed value, and empty must mean no failure.
    failure.clear();
    lock.unlock();
    throw SaveWriteError(what);
}

void EncodedSaveFile::RunWriter()
{
    std::unique_lock lock(mutex);
    for (;;)
    {
        wake.wait(lock, [this] { return pending || stopping; });
        // Reached with nothing pending only when stopping, so a save handed over earlier is still
        // written.
        if (!pending) return;
        std::swap(handed, writing);
        pending = false;
        busy = true;
        // Unlocked during the write, so HandOver does not wait for the storage.
        lock.unlock();
        std::string met;
        try
        {
            Saver::WriteText(folder, name, writing);
        }
        catch (const std::exception& e) // nothing may leave the thread: it would end the process
        {
            met = e.what();
        }
        lock.lock();
        busy = false;
        // A later success covers an earlier failure: the file then holds everything.
        failure = std::move(met);
        // A save handed over during the write keeps Flush waiting until the next round has written
        // it.
        if (!pending) idle.notify_all();
    }
}

} // namespace Veltmoor
