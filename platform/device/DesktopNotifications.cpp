/*
 * Keeps channels, waiting notifications and the next id in memory, mirrored in one JSON document
 * in the data folder. The constructor loads that document; registering, scheduling, cancelling and
 * polling change the members first and, when something changed, rewrite the whole document. Poll
 * is the way out: it takes the due entries from the list, saves, then hands each to the presenter
 * with its channel. A channel must be registered, or loaded from the document, before anything can
 * be scheduled on it.
 */
#include "platform/device/DesktopNotifications.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>

namespace Veltmoor::Platform
{
namespace
{
using nlohmann::json;

json ToJson(const NotificationChannel& c)
{
    // The JSON library turns a list of pairs that each start with a string into an object. Load
    // asks for these same keys, so a key renamed here must be renamed there too.
    return {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}};
}

// A template so that RegisterChannel gets an iterator it can assign through, while the const
// ChannelOf gets a read-only one.
template <typename Channels> auto FindChannel(Channels& channels, std::string_view id)
{
    return std::find_if(channels.begin(), channels.end(),
                        [&](const NotificationChannel& c) { return c.id == id; });
}

json ToJson(const Notification& n)
{
    return {{"id", n.id},
            {"title", n.title},
            {"body", n.body},
            {"channel", n.channelId},
            {"fireTime", n.fireTimeUnixSeconds}};
}
} // namespace

DesktopNotifications::DesktopNotifications(const DataFolder& folder,
                                           std::unique_ptr<NotificationPresenter> presenter,
                                           WallClock wallClock, std::string fileName)
    : folder_(folder), presenter_(std::move(presenter)), wallClock_(std::move(wallClock)),
      fileName_(std::move(fileName))
{
    // Schedule calls the clock without testing it, and calling an empty std::function throws, so a
    // default is put in place here.
    if (!wallClock_) wallClock_ = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
    Load();
}

void DesktopNotifications::Load()
{
    if (!folder_.Exists(fileName_)) return;
    std::string error;
    const auto text = folder_.ReadAllText(fileName_, &error);
    if (!text)
    {
        // Moved away so that the next Store cannot overwrite what may still be recoverable.
        const auto aside = folder_.SetAside(fileName_);
        Log::Warning("pending notifications not read: ", error,
                     aside ? " (kept as \"" + *aside + "\")" : std::string());
        return;
    }
    try
    {
        const json document = json::parse(*text);
        // Everything is read into locals and the members are assigned only after the last at or
        // get that can throw. A missing key or a wrong type therefore leaves the members at their
        // initial values.
        std::vector<NotificationChannel> channels;
        std::vector<Notification> pending;
        for (const auto& c : document.at("channels"))
            channels.push_back({c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                                c.at("description").get<std::string>(), c.at("importance").get<int>()});
        for (const auto& n : document.at("pending"))
            pending.push_back({n.at("id").get<int>(), n.at("title").get<std::string>(),
                               n.at("body").get<std::string>(), n.at("channel").get<std::string>(),
                               n.at("fireTime").get<std::int64_t>()});
        const int nextId = document.at("nextId").get<int>();
        channels_ = std::move(channels);
        pending_ = std::move(pending);
        nextId_ = nextId;
        // Keeps new ids above those in use even when the stored number lags behind: nextId 3
        // beside a pending id 7 gives 8.
        for (const auto& n : pending_)
            nextId_ = std::max(nextId_, n.id + 1);
    }
    catch (const json::exception& e)
    {
        const auto aside = folder_.SetAside(fileName_);
        Log::Warning("pending notifications file \"", fileName_, "\" is damaged (", e.what(),
                     "); starting empty", aside ? " (kept as \"" + *aside + "\")" : std::string());
    }
}

void DesktopNotifications::Store() const
{
    json channels = json::array();
    for (const auto& c : channels_)
        channels.push_back(ToJson(c));
    json pending = json::array();
    for (const auto& n : pending_)
        pending.push_back(ToJson(n));
    const json document = {{"nextId", nextId_}, {"channels", channels}, {"pending", pending}};
    // A stray invalid byte in a message must not cost the other notifications; it is shown replaced.
    const Status status =
        folder_.WriteAllText(fileName_, document.dump(-1, ' ', false, json::error_handler_t::replace));
    // A failed save is only logged. The members keep the change, and the next Store writes the
    // full state again.
    if (!status) Log::Warning("pending notifications not saved: ", status.Error());
}

bool DesktopNotifications::RegisterChannel(const NotificationChannel& channel)
{
    if (channel.id.empty())
    {
        Log::Warning("notification channel refused: it has no id");
        return false;
    }
    const auto it = FindChannel(channels_, channel.id);
    if (it != channels_.end())
    {
        // Registering an identical channel again, as at every start, costs no file write.
        if (*it == channel) return true;
        *it = channel;
    }
    else
    {
        channels_.push_back(channel);
    }
    Store();
    return true;
}

std::optional<int> DesktopNotifications::Schedule(std::string title, std::string body, NotificationTime when,
                                                  std::string_view channelId)
{
    if (FindChannel(channels_, channelId) == channels_.end())
    {
        Log::Warning("notification \"", title, "\" refused: channel \"", channelId, "\" is not registered");
        return std::nullopt;
    }
    // A delay becomes a fixed moment here, so it keeps running while the game is closed: After(60)
    // at second 1000 is stored as 1060.
    const std::int64_t fireTime = when.FireTime(wallClock_());
    const int id = nextId_++;
    pending_.push_back({id, std::move(title), std::move(body), std::string(channelId), fireTime});
    Store();
    return id;
}

void DesktopNotifications::CancelAll()
{
    if (pending_.empty()) return;
    // Channels and nextId_ stay, so cancelled ids are not handed out again.
    pending_.clear();
    Store();
}

std::vector<Notification> DesktopNotifications::Pending() const
{
    return pending_;
}

NotificationChannel DesktopNotifications::ChannelOf(const Notification& notification) const
{
    const auto it = FindChannel(channels_, notification.channelId);
    // Reached for a loaded notification whose channel the document does not list; its channel id
    // then doubles as the name.
    return it != channels_.end() ? *it
                                 : NotificationChannel{notification.channelId, notification.channelId, {}, 3};
}

int DesktopNotifications::Poll(std::int64_t nowUnixSeconds)
{
    std::vector<Notification> due;
    std::erase_if(pending_,
                  [&](const Notification& n)
                  {
                      // A moment equal to now counts as due. With now 100 and fire times 100, 40
                      // and 101, the last stays and the others are shown as 40, 100.
                      if (n.fireTimeUnixSeconds > nowUnixSeconds) return false;
                      due.push_back(n);
                      return true;
                  });
    if (due.empty()) return 0;
    // Stable, so notifications with the same fire time keep their scheduling order.
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b)
                     { return a.fireTimeUnixSeconds < b.fireTimeUnixSeconds; });
    // Forget them before showing: a crash while showing must not show them again on every start.
    Store();
    // The loop runs over local copies, so changes to pending_ during Show do not disturb it.
    // Without a presenter the due entries are still forgotten and counted.
    for (const auto& n : due)
        if (presenter_) presenter_->Show(n, ChannelOf(n));
    return static_cast<int>(due.size());
}

} // namespace Veltmoor::Platform
