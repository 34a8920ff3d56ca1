#pragma once
// A fresh data folder under the system's temporary directory, removed with the fixture.
#include "platform/device/DataFolder.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Veltmoor::Testing
{

class TempDataFolder
{
public:
    TempDataFolder() : path(dir.Path()), folder(*Platform::DataFolder::Open(path)) {}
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
    Platform::Testing::TempDir dir; // first: made before, removed after the folder
    std::filesystem::path path;
    Platform::DataFolder folder;
};

} // namespace Veltmoor::Testing
