#pragma once
// Base of every balance row: its key, compared exactly (case-sensitive).
#include <string>
#include <utility>

namespace Veltmoor
{

class RemoteSettings
{
public:
    RemoteSettings() = default;
    explicit RemoteSettings(std::string id) : id(std::move(id)) {}

    const std::string& Id() const { return id; }

private:
    std::string id;
};

} // namespace Veltmoor
