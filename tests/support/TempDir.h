/*
 * Makes a uniquely named folder on construction and deletes its whole tree on destruction; copying
 * is barred so that two objects never own one folder.
 */
#pragma once
// A fresh empty folder for one test, removed with everything in it afterwards.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace Veltmoor::Platform::Testing
{

class TempDir
{
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "veltmoor-test-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable, null-terminated buffer.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        // On failure path_ stays empty, and the destructor then removes nothing.
        if (::mkdtemp(buffer.data())) path_ = buffer.data();
    }
    ~TempDir()
    {
        // The error_code overload reports a failed removal without throwing from the destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    /// File names directly inside `folder`, sorted.
    static std::vector<std::string> List(const std::filesystem::path& folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no specified order.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

} // namespace Veltmoor::Platform::Testing
