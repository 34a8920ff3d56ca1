/*
 * Checks an address and then passes it to a replaceable launcher, by default SDL_OpenURL. Open
 * runs IsAllowed first, so a launcher never sees a refused address, and both kinds of failure end
 * in a warning and false.
 */
#include "platform/device/UrlOpener.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <cctype>

namespace Veltmoor::Platform
{
namespace
{
constexpr std::size_t MaxUrlBytes = 2048;

// Only text is lowered, so prefix must be given in lower case. The unsigned char cast matters
// because tolower is undefined for negative values other than EOF.
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
// Refused addresses come from settings or data; keep the log line short and on one line.
std::string Printable(std::string_view url)
{
    constexpr std::size_t MaxShown = 120;
    std::string shown;
    for (char c : url.substr(0, MaxShown))
    {
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7f ? '?' : c;
    }
    if (url.size() > MaxShown) shown += "...";
    return shown;
}
} // namespace

UrlOpener::UrlOpener()
    : launcher_(
          [](const std::string& url, std::string& error)
          {
              // SDL_OpenURL returns 0 on success.
              if (SDL_OpenURL(url.c_str()) == 0) return true;
              error = SDL_GetError();
              return false;
          })
{
}

bool UrlOpener::IsAllowed(std::string_view url, std::string* why)
{
    auto refuse = [&](const char* reason)
    {
        if (why) *why = reason;
        return false;
    };
    // Counts bytes, not characters: 2048 pass and 2049 are refused.
    if (url.size() > MaxUrlBytes) return refuse("the address is too long");
    for (char c : url)
    {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so unescaped UTF-8 in an address is accepted.
        if (byte <= 0x20 || byte == 0x7f)
            return refuse("the address contains a space or a control character");
    }
    std::size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://"))
        hostStart = 8;
    else if (StartsWithNoCase(url, "http://"))
        hostStart = 7;
    else
        return refuse("only http and https addresses are opened");
    if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#')
        return refuse("the address has no host");
    return true;
}

bool UrlOpener::Open(std::string_view url) const
{
    std::string why;
    if (!IsAllowed(url, &why))
    {
        Log::Warning("not opening \"", Printable(url), "\": ", why);
        return false;
    }
    std::string error;
    // An empty launcher counts as a failure, since calling an empty std::function would throw. The
    // copy gives the launcher a null-terminated string.
    if (!launcher_ || !launcher_(std::string(url), error))
    {
        Log::Warning("cannot open \"", Printable(url), "\": ", error);
        return false;
    }
    return true;
}

} // namespace Veltmoor::Platform
