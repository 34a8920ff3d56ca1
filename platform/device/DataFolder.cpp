/*
 * Keeps named text records as files directly inside one folder. Open creates and checks the folder
 * and clears what interrupted writes left behind before it hands out the object. Names have to
 * pass IsValidName before a file is touched. WriteAllText goes through Prepare, ReplaceFile and
 * SyncDirectory, so a record is replaced whole by a rename, while AppendText changes the file in
 * place. Failures come back as a Status, or as an empty optional with the reason in a string or
 * the log.
 */
#include "platform/device/DataFolder.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Veltmoor::Platform
{
namespace
{
// Temporaries start with a dot, which valid names may not, so they can never be mistaken for a record.
constexpr std::string_view TemporaryPrefix = ".tmp-";
// A temporary's name is 12 bytes longer (".tmp-" and "-XXXXXX"), so a 200-byte name makes 212,
// still under the 255 bytes that common Linux filesystems allow.
constexpr std::size_t MaxNameBytes = 200;

std::string ErrnoText(int code)
{
    return std::system_category().message(code);
}

std::string Quote(const std::filesystem::path& p)
{
    return "\"" + p.string() + "\"";
}

// The mkostemp template of a temporary beside `target`.
std::string TemporaryPattern(const std::filesystem::path& target)
{
    // Kept in the target's own folder, because rename cannot move a file across filesystems.
    // "save.json" gives ".tmp-save.json-XXXXXX".
    return (target.parent_path() / (std::string(TemporaryPrefix) + target.filename().string() + "-XXXXXX"))
        .string();
}

// Writes everything, retrying after signals and short writes.
bool WriteFully(int fd, std::string_view text)
{
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0)
    {
        // A short write only advances: if 4 of 10 bytes go out, the next round offers the other 6.
        const ssize_t n = ::write(fd, data, left);
        if (n < 0)
        {
            if (errno == EINTR) continue;
            // errno is left as write set it, for the caller's message.
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Closes and removes the temporary unless the write reached the rename, also when the hook throws.
struct TemporaryFile
{
    // Borrowed: the string it points into must outlive this object and stay unchanged.
    const char* path = nullptr;
    // -1 means there is no descriptor to close.
    int fd = -1;
    bool committed = false;

    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (fd >= 0) ::close(fd);
        if (!committed && path) ::unlink(path);
    }
};
} // namespace

std::optional<DataFolder> DataFolder::Open(const std::filesystem::path& folder, std::string* error)
{
    auto fail = [&](std::string why) -> std::optional<DataFolder>
    {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (folder.empty()) return fail("no data folder was given");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return fail("cannot create the data folder " + Quote(folder) + ": " + ec.message());
    if (!std::filesystem::is_directory(folder, ec))
        return fail("the data folder " + Quote(folder) + " is not a directory");
    // Search and write permission are needed to create and rename files in the folder, read
    // permission to list it for stale temporaries.
    if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
        return fail("the data folder " + Quote(folder) + " is not writable: " + ErrnoText(errno));

    // Made absolute so that a later change of the working directory does not move the folder.
    DataFolder result{std::filesystem::absolute(folder, ec)};
    if (ec) result.path_ = folder;
    result.RemoveStaleTemporaries();
    return result;
}

std::filesystem::path DataFolder::DefaultPath()
{
    // SDL also creates the folder; the string it returns belongs to the caller and is released
    // with SDL_free.
    if (char* sdlPath = SDL_GetPrefPath("Veltmoor", "veltmoor"))
    {
        std::filesystem::path path(sdlPath);
        SDL_free(sdlPath);
        return path;
    }
    // SDL gives up when it cannot create the folder itself; Open reports the real reason later.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute value counts; a relative one falls through to HOME.
    if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "Veltmoor" / "veltmoor";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::filesystem::path(home) / ".local" / "share" / "Veltmoor" / "veltmoor";
    // Open answers an empty path with "no data folder was given".
    return {};
}

bool DataFolder::IsValidName(std::string_view name, std::string* why)
{
    auto refuse = [&](const char* reason)
    {
        if (why) *why = "file name \"" + std::string(name) + "\" " + reason;
        return false;
    };
    if (name.empty()) return refuse("is empty");
    // Counts bytes, not characters, so non-ASCII names reach the limit sooner.
    if (name.size() > MaxNameBytes) return refuse("is too long");
    // Also rules out "." and "..", and keeps names apart from the temporaries.
    if (name.front() == '.') return refuse("starts with \".\"");
    for (char c : name)
    {
        if (c == '/' || c == '\\') return refuse("contains a path separator");
        // A NUL would cut the path short at c_str() and so name a different file.
        if (c == '\0') return refuse("contains a NUL byte");
    }
    return true;
}

std::optional<std::filesystem::path> DataFolder::PathOf(std::string_view name) const
{
    if (!IsValidName(name)) return std::nullopt;
    return path_ / std::filesystem::path(std::string(name));
}

bool DataFolder::Exists(std::string_view name) const
{
    auto path = PathOf(name);
    struct stat info
    {
    };
    // stat follows links, so a link to a regular file counts as existing and a dangling one does
    // not.
    return path && ::stat(path->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Builds the path strings once, so that a record written repeatedly can reuse them. For an invalid
// name they stay empty, and users of the result have to check the name first.
DataFolder::PreparedName DataFolder::Prepare(std::string_view name) const
{
    PreparedName prepared;
    prepared.name = name;
    prepared.valid = IsValidName(name);
    if (!prepared.valid) return prepared;
    const std::filesystem::path target = path_ / prepared.name;
    prepared.path = target.string();
    prepared.temporaryPattern = TemporaryPattern(target);
    // Room for the whole pattern, so the assignment in ReplaceFile need not allocate.
    prepared.temporary.reserve(prepared.temporaryPattern.size());
    return prepared;
}

DataFolder::Entry DataFolder::Inspect(std::string_view name, std::string* why) const
{
    return Inspect(Prepare(name), why);
}

// Judges the entry without opening it, so a FIFO cannot block the call. `why` is written only for
// Unreadable, not for Missing.
DataFolder::Entry DataFolder::Inspect(const PreparedName& name, std::string* why) const
{
    auto unreadable = [&](std::string what)
    {
        if (why) *why = std::move(what);
        return Entry::Unreadable;
    };
    if (!name.valid) return Entry::Missing;
    struct stat info
    {
    };
    if (::stat(name.path.c_str(), &info) != 0)
    {
        // A dangling link is as good as nothing: a write replaces the link itself.
        if (errno == ENOENT || errno == ENOTDIR) return Entry::Missing;
        return unreadable("cannot be looked at: " + ErrnoText(errno));
    }
    if (S_ISDIR(info.st_mode)) return unreadable("is a directory");
    if (S_ISFIFO(info.st_mode)) return unreadable("is a FIFO");
    if (!S_ISREG(info.st_mode)) return unreadable("is not a regular file");
    // AT_EACCESS tests with the effective user and group, the ones open would use.
    if (::faccessat(AT_FDCWD, name.path.c_str(), R_OK, AT_EACCESS) != 0)
        return unreadable("cannot be read: " + ErrnoText(errno));
    return Entry::Readable;
}

std::optional<std::string> DataFolder::ReadAllText(std::string_view name, std::string* error) const
{
    auto fail = [&](std::string why) -> std::optional<std::string>
    {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::string why;
    if (!IsValidName(name, &why)) return fail(why);
    const std::filesystem::path path = path_ / std::string(name);

    // Non-blocking so that a FIFO under the name is refused below instead of waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail("cannot open " + Quote(path) + ": " + ErrnoText(errno));
    // Closes the descriptor on every return below.
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat info
    {
    };
    // Asks the open descriptor rather than the path, so the type checked is that of the file being
    // read even if the name is replaced meanwhile.
    if (::fstat(fd, &info) != 0) return fail("cannot inspect " + Quote(path) + ": " + ErrnoText(errno));
    if (S_ISDIR(info.st_mode)) return fail(Quote(path) + " is a directory");
    if (!S_ISREG(info.st_mode)) return fail(Quote(path) + " is not a regular file");
    // Regular files ignore O_NONBLOCK, but clear it so a read never sees EAGAIN from an odd filesystem.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    std::string text;
    // The size is only a hint for the allocation; the loop reads until end of file, so a file that
    // has grown is still read to its end.
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;)
    {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0)
        {
            if (errno == EINTR) continue;
            return fail("cannot read " + Quote(path) + ": " + ErrnoText(errno));
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

namespace
{
// Replaces `target` with `text` through a temporary made from `pattern` (its name left in `temporary`):
// write, sync, close, the hook, rename.
Status ReplaceFile(const std::string& target, const std::string& pattern, std::string& temporary,
                   std::string_view text, const DataFolder::BeforeReplaceHook& beforeReplace)
{
    TemporaryFile temp;
    // mkostemp overwrites the X's in place, so it works on a copy and the pattern stays reusable.
    temporary = pattern;
    // Creates a new file with mode 0600, which the target then has after the rename, whatever its
    // mode was before.
    temp.fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (temp.fd < 0)
        return Status::Failure("cannot create a temporary file for " + Quote(target) + ": " +
                               ErrnoText(errno));
    // Set only once the file exists, so a failed mkostemp leaves the destructor nothing to unlink.
    temp.path = temporary.c_str();

    if (!WriteFully(temp.fd, text))
        return Status::Failure("cannot write " + Quote(target) + ": " + ErrnoText(errno));
    // Without the sync a power cut after the rename could leave an empty file under the real name.
    if (::fsync(temp.fd) != 0)
        return Status::Failure("cannot flush " + Quote(target) + " to disk: " + ErrnoText(errno));
    // Taken out of `temp` before closing, so the destructor does not close the same number again,
    // even when close reports an error.
    const int fd = temp.fd;
    temp.fd = -1;
    if (::close(fd) != 0)
        return Status::Failure("cannot finish writing " + Quote(target) + ": " + ErrnoText(errno));

    // The hook sees a complete, closed temporary. If it returns false, the target keeps its old
    // content and the temporary is removed.
    if (beforeReplace && !beforeReplace(std::filesystem::path(temporary)))
        return Status::Failure("writing " + Quote(target) + " was interrupted before the file was replaced");

    // rename swaps the name in one step: whoever opens the target gets the old content or the new,
    // not a mixture.
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return Status::Failure("cannot replace " + Quote(target) + ": " + ErrnoText(errno));
    // The temporary's name is gone now, so the destructor must not unlink it.
    temp.committed = true;
    return Status::Success();
}

// The rename itself lives in the folder's entry list; syncing it makes the new name survive a power cut.
void SyncDirectory(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the new name is already in place, so this does not turn the write into a
    // failure.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

Status DataFolder::WriteAllText(std::string_view name, std::string_view text) const
{
    PreparedName prepared = Prepare(name);
    return WriteAllText(prepared, text);
}

Status DataFolder::WriteAllText(PreparedName& name, std::string_view text) const
{
    std::string why;
    // Checked again to get the reason, and ahead of ReplaceFile because an invalid name has no
    // paths prepared.
    if (!IsValidName(name.name, &why)) return Status::Failure("refused to write: " + why);
    Status written = ReplaceFile(name.path, name.temporaryPattern, name.temporary, text, beforeReplace_);
    if (written) SyncFolder();
    return written;
}

// The same replacement for a file outside any DataFolder: the name rules do not apply and no hook
// runs.
Status DataFolder::WriteFileAtomically(const std::filesystem::path& file, std::string_view text)
{
    // A path ending in a slash has no file name and is refused too.
    if (file.empty() || !file.has_filename()) return Status::Failure("no file name was given");
    // A bare "notes.txt" has an empty parent; "." gives the sync a folder it can open, and the
    // target becomes "./notes.txt".
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    const std::filesystem::path target = folder / file.filename();
    std::string temporary;
    Status written = ReplaceFile(target.string(), TemporaryPattern(target), temporary, text, {});
    if (written) SyncDirectory(folder);
    return written;
}

// Writes straight into the file without a temporary, so a failure can leave part of `text`
// appended.
Status DataFolder::AppendText(std::string_view name, std::string_view text) const
{
    std::string why;
    if (!IsValidName(name, &why)) return Status::Failure("refused to append: " + why);
    const std::filesystem::path path = path_ / std::string(name);
    // O_APPEND puts each write at the current end of the file; a missing file is created, readable
    // and writable by its owner only.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return Status::Failure("cannot open " + Quote(path) + " for appending: " + ErrnoText(errno));
    const bool written = WriteFully(fd, text);
    // Saved before close, which may overwrite errno.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written) return Status::Failure("cannot append to " + Quote(path) + ": " + ErrnoText(writeError));
    if (!closed)
        return Status::Failure("cannot finish appending to " + Quote(path) + ": " + ErrnoText(errno));
    return Status::Success();
}

Status DataFolder::Rename(std::string_view from, std::string_view to) const
{
    std::string why;
    // The check stops at the first bad name, so `why` describes that one.
    if (!IsValidName(from, &why) || !IsValidName(to, &why))
        return Status::Failure("refused to rename: " + why);
    const std::filesystem::path source = path_ / std::string(from);
    const std::filesystem::path target = path_ / std::string(to);
    // Exists accepts only regular files, so a directory under the name is refused here as well.
    if (!Exists(from)) return Status::Failure("cannot rename " + Quote(source) + ": no such file");
    // An existing file named `to` is replaced.
    if (::rename(source.c_str(), target.c_str()) != 0)
        return Status::Failure("cannot rename " + Quote(source) + " to " + Quote(target) + ": " +
                               ErrnoText(errno));
    SyncFolder();
    return Status::Success();
}

Status DataFolder::Delete(std::string_view name) const
{
    std::string why;
    if (!IsValidName(name, &why)) return Status::Failure("refused to delete: " + why);
    const std::filesystem::path path = path_ / std::string(name);
    // A file that is already gone counts as deleted, so deleting twice succeeds.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return Status::Failure("cannot delete " + Quote(path) + ": " + ErrnoText(errno));
    return Status::Success();
}

// Renames a record to the first free ".corrupt-N" name and returns that name. If
// "save.json.corrupt-1" is taken, link fails with EEXIST and the loop tries "save.json.corrupt-2",
// up to 999.
std::optional<std::string> DataFolder::SetAside(std::string_view name) const
{
    for (int n = 1; n < 1000; ++n)
    {
        std::string aside = std::string(name) + ".corrupt-" + std::to_string(n);
        // The suffix counts towards the length limit: ".corrupt-1" adds 10 bytes, so a 190-byte
        // name just fits and a 191-byte one ends the search.
        if (!IsValidName(aside)) break;
        const std::filesystem::path target = path_ / aside;
        // link() refuses an existing target, so an earlier set-aside copy is never overwritten.
        const std::filesystem::path source = path_ / std::string(name);
        // The file has both names until the unlink, so its content is reachable at every moment.
        if (::link(source.c_str(), target.c_str()) == 0)
        {
            ::unlink(source.c_str());
            SyncFolder();
            return aside;
        }
        if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS)
        {
            // Filesystems without hard links: check then rename, which is racy only against ourselves.
            struct stat info
            {
            };
            // lstat does not follow links, so even a dangling link counts as a taken name; rename
            // would replace it.
            if (::lstat(target.c_str(), &info) == 0) continue;
            if (::rename(source.c_str(), target.c_str()) == 0)
            {
                SyncFolder();
                return aside;
            }
        }
        // Only EEXIST moves on to the next number; other errors, such as a missing source, end the
        // search.
        if (errno != EEXIST)
        {
            Log::Warning("cannot set ", Quote(source), " aside: ", ErrnoText(errno));
            return std::nullopt;
        }
    }
    Log::Warning("cannot set \"", name, "\" aside: no free name left");
    return std::nullopt;
}

void DataFolder::RemoveStaleTemporaries() const
{
    std::error_code ec;
    // If the folder cannot be listed, the error code form gives an empty range instead of
    // throwing.
    for (const auto& entry : std::filesystem::directory_iterator(path_, ec))
    {
        const std::string file = entry.path().filename().string();
        // Searching from position 0 only makes rfind a "starts with" test.
        if (file.rfind(TemporaryPrefix, 0) == 0 && entry.is_regular_file(ec))
        {
            Log::Info("removing ", Quote(entry.path()), " left by an interrupted write");
            // A failed removal is ignored; the file is tried again at the next Open.
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

void DataFolder::SyncFolder() const
{
    SyncDirectory(path_);
}

} // namespace Veltmoor::Platform
