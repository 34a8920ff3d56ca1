#pragma once
// The game's persistent data folder: plain file operations on names inside it. Writes replace a file
// atomically, so a crash or a full disk leaves either the old contents or the new ones, never a mix.
#include "platform/device/Status.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Veltmoor::Platform
{

class DataFolder
{
public:
    /// Runs after the new contents are written and synced to a temporary file, just before that file
    /// replaces the target. Returning false or throwing aborts the write (the target is left untouched and
    /// the temporary removed): the seam through which tests stand in for a crash between the two steps.
    using BeforeReplaceHook = std::function<bool(const std::filesystem::path& temporary)>;

    /// Opens `folder`, creating it and its parents when missing, and removes temporaries left behind by
    /// an interrupted write. Gives nothing (and fills `error`) when the folder cannot be made or used.
    static std::optional<DataFolder> Open(const std::filesystem::path& folder, std::string* error = nullptr);
    /// The per-user folder of the app (SDL's preference path, else under $XDG_DATA_HOME or
    /// ~/.local/share); empty when no home can be found.
    static std::filesystem::path DefaultPath();

    /// Whether `name` is a plain file name inside the folder: not empty, no "/", "\" or NUL, not starting
    /// with "." (which also rules out "." and "..", and keeps the names of temporaries apart), at most
    /// 200 bytes. `why` receives the reason when it is not.
    static bool IsValidName(std::string_view name, std::string* why = nullptr);

    const std::filesystem::path& Path() const { return path_; }
    /// Full path of `name`; nothing when the name is refused.
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;

    /// What stands under a name, as far as reading it goes.
    enum class Entry
    {
        Missing,    ///< nothing (or a refused name)
        Readable,   ///< a regular file this process may read
        Unreadable, ///< something that cannot be read as a file: a directory, a FIFO, no read permission
    };

    /// A name checked and turned into the paths a write needs, once: a file written again and again
    /// (a record saved every few frames) then costs no allocation per write. Made by Prepare.
    struct PreparedName
    {
        std::string name;
        bool valid = false;           ///< false for a refused name: it inspects as Missing, writes fail
        std::string path;             ///< the file inside the folder
        std::string temporaryPattern; ///< what mkostemp fills in for the temporary beside it
        std::string temporary;        ///< the last temporary's name, its capacity kept between writes
    };
    /// The prepared form of `name` in this folder (and for no other), also for a refused one.
    PreparedName Prepare(std::string_view name) const;

    /// True when `name` is an existing regular file; false for refused names.
    bool Exists(std::string_view name) const;
    /// Looks at `name` without opening it; for Unreadable `why` (when given) says what is there, as a
    /// phrase to follow the name ("is a directory", "cannot be read: Permission denied").
    Entry Inspect(std::string_view name, std::string* why = nullptr) const;
    Entry Inspect(const PreparedName& name, std::string* why = nullptr) const;
    /// The whole file as bytes; nothing when it is missing, unreadable, not a regular file (a FIFO is
    /// refused without waiting for a writer) or the name is refused, and then `error` (when given) says why.
    std::optional<std::string> ReadAllText(std::string_view name, std::string* error = nullptr) const;
    /// Creates or replaces `name` with `text` atomically (temporary file, fsync, rename, directory fsync).
    /// On failure the previous file is intact and no temporary is left.
    Status WriteAllText(std::string_view name, std::string_view text) const;
    /// The same write under a prepared name; allocates nothing when it succeeds and no hook is set.
    Status WriteAllText(PreparedName& name, std::string_view text) const;
    /// Writes `file`, anywhere (reports and dumps outside any data folder), the same atomic way: the
    /// temporary goes beside it. Missing folders are not created; on failure the old file is intact.
    static Status WriteFileAtomically(const std::filesystem::path& file, std::string_view text);
    /// Appends `text` to `name`, creating it when missing. Not atomic: meant for logs, not records.
    Status AppendText(std::string_view name, std::string_view text) const;
    /// Renames `from` to `to`, replacing an existing `to`. Refused when `from` does not exist.
    Status Rename(std::string_view from, std::string_view to) const;
    /// Deletes `name`; a file that is already missing is not an error.
    Status Delete(std::string_view name) const;
    /// Moves an unreadable file out of the way as "<name>.corrupt-N" (first free N) so it is kept for
    /// inspection while a fresh one is written. Gives the new name, or nothing when the move failed.
    std::optional<std::string> SetAside(std::string_view name) const;

    /// Installs (or with an empty function removes) the hook described at BeforeReplaceHook.
    void SetBeforeReplaceHook(BeforeReplaceHook hook) { beforeReplace_ = std::move(hook); }

private:
    explicit DataFolder(std::filesystem::path path) : path_(std::move(path)) {}
    void RemoveStaleTemporaries() const;
    void SyncFolder() const;

    std::filesystem::path path_;
    BeforeReplaceHook beforeReplace_;
};

} // namespace Veltmoor::Platform
