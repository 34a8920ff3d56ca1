#pragma once
// A journal the test services write to, and a scene with its container, shared by the container tests.
#include "platform/di/Container.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <map>
#include <string>
#include <vector>

namespace Veltmoor::Platform::Testing
{

struct Journal
{
    std::vector<std::string> lines;
    std::map<std::string, int> ticks;
    std::map<std::string, int> lateTicks;

    void Add(const std::string& line) { lines.push_back(line); }
    std::string Joined() const
    {
        std::string out;
        for (const auto& l : lines)
            out += (out.empty() ? "" : " ") + l;
        return out;
    }
    void Clear() { lines.clear(); }
};

struct World
{
    Journal journal; // outlives the container and the scene, whose teardown still writes to it
    Time time;
    Scene scene{time};
    Container container{scene};
};

/// The message of the std::runtime_error that `act` throws, or "" when it throws none.
template <typename F> std::string ErrorOf(F&& act)
{
    try
    {
        act();
    }
    catch (const std::runtime_error& e)
    {
        return e.what();
    }
    return "";
}

} // namespace Veltmoor::Platform::Testing
