#pragma once
// A fresh data folder under the system's temporary directory, removed with the fixture.
#include "platform/device/DataFolder.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace Veltmoor::Testing
{

class TempDataFolder
{
public:
    TempDataFolder()
        : path(std::filesystem::temp_directory_path() /
               ("veltmoor-test-" + std::to_string(std::random_device{}()))),
          folder(*Platform::DataFolder::Open(path))
    {
    }
    ~TempDataFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    Platform::DataFolder& Folder() { return folder; }
    bool Has(const std::string& name) const { return std::filesystem::exists(path / name); }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(path / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(path / name, std::ios::binary) << text;
    }

private:
    std::filesystem::path path;
    Platform::DataFolder folder;
};

} // namespace Veltmoor::Testing
