/*
 * Starts one notify-send process per notification and does not wait for it. Show first clears
 * finished helpers from children_, then either logs, once missing_ is set, or spawns a new helper
 * and remembers its pid. Those pids are kept because an exited child stays a zombie until waitpid
 * collects it.
 */
#include "platform/device/NotifySendPresenter.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <system_error>

extern char** environ;

namespace Veltmoor::Platform
{
namespace
{
// Importance 1 or 2 gives low, 3 or 4 normal, and 5 or more critical.
const char* Urgency(int importance)
{
    if (importance <= 2) return "--urgency=low";
    if (importance >= 5) return "--urgency=critical";
    return "--urgency=normal";
}
} // namespace

NotifySendPresenter::~NotifySendPresenter()
{
    ReapFinished();
}

void NotifySendPresenter::ReapFinished()
{
    // With WNOHANG, waitpid returns 0 only while the child still runs. A pid (just reaped) or -1
    // (nothing to wait for) both drop the entry.
    std::erase_if(children_, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

void NotifySendPresenter::Show(const Notification& notification, const NotificationChannel& channel)
{
    ReapFinished();
    if (missing_)
    {
        Log::Info("notification: ", notification.title);
        return;
    }

    // Each text is its own argument and "--" ends the options, so a title starting with "-" stays a title.
    std::string program = "notify-send";
    std::string appName = "--app-name=Veltmoor";
    std::string urgency = Urgency(channel.importance);
    std::string endOfOptions = "--";
    std::string title = notification.title.empty() ? std::string("Veltmoor") : notification.title;
    std::string body = notification.body;
    // argv points into the local strings above, so they must stay alive and unchanged until
    // posix_spawnp returns.
    std::vector<char*> argv{program.data(), appName.data(), urgency.data(), endOfOptions.data(),
                            title.data()};
    if (!body.empty()) argv.push_back(body.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);

    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so result is compared and printed instead of
    // errno.
    const int result = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    if (result == 0)
    {
        children_.push_back(pid);
        return;
    }
    if (result == ENOENT)
    {
        // Never reset, so later calls on this presenter log the title without trying to spawn
        // again.
        missing_ = true;
        Log::Info("notify-send is not installed; notifications are only logged. notification: ",
                  notification.title);
        return;
    }
    Log::Warning("cannot start notify-send: ", std::system_category().message(result),
                 "; notification: ", notification.title);
}

} // namespace Veltmoor::Platform
