#pragma once
// Opens web pages (privacy policy, store pages) in the player's browser; only http and https addresses,
// so a setting can never make the game launch a local file or another program.
#include <functional>
#include <string>
#include <string_view>

namespace Veltmoor::Platform
{

class UrlOpener
{
public:
    /// Hands an already checked address to the system; returns false and fills `error` when it could not.
    using Launcher = std::function<bool(const std::string& url, std::string& error)>;

    /// Opens through SDL_OpenURL (which starts the desktop's opener directly, without a shell).
    UrlOpener();
    /// Opens through `launcher`: the seam tests use instead of a browser.
    explicit UrlOpener(Launcher launcher) : launcher_(std::move(launcher)) {}

    /// Whether `url` is an http or https address with a host and no spaces or control characters;
    /// `why` receives the reason when not.
    static bool IsAllowed(std::string_view url, std::string* why = nullptr);
    /// Opens `url`; refused (false, with a warning) unless IsAllowed, or when the system could not open it.
    bool Open(std::string_view url) const;

private:
    Launcher launcher_;
};

} // namespace Veltmoor::Platform
