// SIGINT and SIGTERM end a run as closing the window does: the loop stops between frames, the quit
// handlers run, and the process exits cleanly instead of dying on the signal (or, headless, ignoring it).
#include "app/SignalStop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts a headless run without a frame limit, its output going to `log`, its state dumped to `dump`.
pid_t StartEndlessRun(const std::filesystem::path& data, const std::filesystem::path& log,
                      const std::filesystem::path& dump)
{
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::execl(VELTMOOR_EXE, VELTMOOR_EXE, "--headless", "--data-dir", data.c_str(), "--dump-state",
                dump.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// Waits for the child to end; false when it is still running after the timeout (it is then killed).
bool WaitFor(pid_t pid, int& status, std::chrono::seconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (::waitpid(pid, &status, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return false;
}
} // namespace

TEST(Signals, TheHandlerOnlyRecordsTheSignal)
{
    Veltmoor::App::SignalStop::Install();
    EXPECT_EQ(Veltmoor::App::SignalStop::Received(), 0);
    std::raise(SIGTERM);
    EXPECT_EQ(Veltmoor::App::SignalStop::Received(), SIGTERM);
    Veltmoor::App::SignalStop::Install();
    EXPECT_EQ(Veltmoor::App::SignalStop::Received(), 0);
    std::signal(SIGTERM, SIG_DFL);
}

TEST(Signals, SigintAndSigtermEndAHeadlessRunCleanly)
{
    for (const int signal : {SIGINT, SIGTERM})
    {
        Veltmoor::Platform::Testing::TempDir temp;
        const std::filesystem::path log = temp.Path() / "run.log";
        const pid_t pid = StartEndlessRun(temp.Path() / "data", log, temp.Path() / "state.json");
        ASSERT_GT(pid, 0);
        // The data folder is made after the handlers are in place: once it is there, a signal reaches our
        // handler and not the default one.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!std::filesystem::exists(temp.Path() / "data") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(200)); // into the frame loop
        ::kill(pid, signal);

        int status = 0;
        ASSERT_TRUE(WaitFor(pid, status, std::chrono::seconds(30))) << "the run ignored signal " << signal;
        ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 0) << ReadFile(log);
        EXPECT_NE(ReadFile(log).find("quitting as if the window were closed"), std::string::npos)
            << ReadFile(log);
        EXPECT_NE(ReadFile(temp.Path() / "state.json").find("\"frames\""), std::string::npos)
            << "the state is dumped as at any other end";
    }
}
