/*
 * Checks which addresses get from UrlOpener::Open to the launcher. A lambda takes the launcher's
 * place and records each url, so no browser starts, and IsAllowed and Open must agree on every
 * case.
 */
#include "platform/device/UrlOpener.h"

#include <gtest/gtest.h>
#include <vector>

namespace Veltmoor::Platform
{
namespace
{

TEST(UrlOpenerTest, OnlyWebAddressesReachTheSystem)
{
    std::vector<std::string> launched;
    bool succeed = true;
    // Captures by reference, so clearing `succeed` further down changes the outcome of this same
    // opener.
    const UrlOpener opener(
        [&](const std::string& url, std::string& error)
        {
            launched.push_back(url);
            if (!succeed) error = "no browser";
            return succeed;
        });

    const struct
    {
        std::string url;
        bool allowed;
    } cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/a?b=c#d", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"ftp://example.org/file", false},
        {"example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--option", false},
        {std::string("https://example.org/\0x", 21), false},
        {"https://example.org/" + std::string(3000, 'a'), false},
        {"", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.url);
        std::string why;
        EXPECT_EQ(UrlOpener::IsAllowed(c.url, &why), c.allowed) << why;
        launched.clear();
        EXPECT_EQ(opener.Open(c.url), c.allowed);
        EXPECT_EQ(launched.size(), c.allowed ? 1u : 0u);
    }

    succeed = false;
    EXPECT_FALSE(opener.Open("https://example.org")) << "a launcher failure is reported";
}

} // namespace
} // namespace Veltmoor::Platform
