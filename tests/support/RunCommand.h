#pragma once
// Runs a command line through the shell and keeps its exit status and everything it printed (stdout and
// stderr together), for tests that drive the real executables.
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace Veltmoor::Platform::Testing
{

struct CommandRun
{
    int status; // the exit status, or -1 when the command did not exit normally
    std::string output;
};

inline CommandRun RunCommand(const std::string& command)
{
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string out;
    std::array<char, 256> buffer{};
    std::size_t n = 0;
    while (pipe && (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
    const int raw = pipe ? pclose(pipe) : -1;
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out};
}

} // namespace Veltmoor::Platform::Testing
