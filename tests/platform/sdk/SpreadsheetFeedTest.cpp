/*
 * Checks how a spreadsheet key and sheet number become a worksheet, with canned HTTP answers in
 * place of a network. WorksheetUrl fills an address template, Fetch checks the key, asks the HTTP
 * client and parses the CSV, and ReadFile parses a local copy. Failures come back as an absent
 * value plus an error text. The last test runs the real curl client, on addresses it must turn
 * down.
 */
#include "platform/sdk/SpreadsheetFeed.h"
#include "platform/sdk/CurlHttpClient.h"

#include "tests/support/TempDir.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Veltmoor::Platform
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::TempDir;

// Answers every request with one canned result; no network.
class CannedHttp final : public HttpClient
{
public:
    // The address is logged before the answer is given, so an empty list proves that no request
    // was made.
    HttpResult Get(const std::string& url) override
    {
        requested.push_back(url);
        return answer;
    }
    HttpResult answer;
    std::vector<std::string> requested;
};

HttpResult Ok(std::string body, std::string contentType = "text/csv")
{
    return {HttpResponse{200, std::move(contentType), std::move(body)}, {}};
}

TEST(SpreadsheetFeedTest, BuildsTheWorksheetAddressFromKeyAndNumber)
{
    CannedHttp http;
    const SpreadsheetFeed feed(http);
    EXPECT_EQ(feed.WorksheetUrl("1aB_c-9Z", 4),
              "https://docs.google.com/spreadsheets/d/1aB_c-9Z/export?format=csv&gid=4");

    const SpreadsheetFeed custom(http, "https://sheets.example.org/{key}/{sheet}.csv?k={key}");
    EXPECT_EQ(custom.WorksheetUrl("KEY", 10), "https://sheets.example.org/KEY/10.csv?k=KEY");

    std::string why;
    EXPECT_FALSE(SpreadsheetFeed(http, "http://sheets.example.org/{key}").WorksheetUrl("KEY", 1, &why));
    EXPECT_THAT(why, HasSubstr("https"));
    // A template without {key} would give the same address for each spreadsheet, so it is refused.
    EXPECT_FALSE(SpreadsheetFeed(http, "https://sheets.example.org/fixed").WorksheetUrl("KEY", 1, &why));
    EXPECT_THAT(why, HasSubstr("{key}"));
    EXPECT_FALSE(feed.WorksheetUrl("KEY", -1, &why));
}

TEST(SpreadsheetFeedTest, KeysThatCouldChangeTheAddressAreRefusedBeforeAnyRequest)
{
    CannedHttp http;
    http.answer = Ok("h\n");
    SpreadsheetFeed feed(http);
    // The explicit length 3 keeps the zero byte inside the string; a plain literal would stop at
    // "a". The 129 k's are one past the longest key allowed, which the last check accepts at 128.
    for (const std::string& key :
         std::vector<std::string>{"", "abc/def", "../other", "abc?gid=1", "abc#x", "abc def", "abc%2F",
                                  "ключ", "a.b", "a@b", std::string("a\0b", 3), std::string(129, 'k')})
    {
        SCOPED_TRACE("key \"" + key + "\"");
        std::string why;
        EXPECT_FALSE(SpreadsheetFeed::IsValidKey(key, &why));
        EXPECT_FALSE(why.empty());
        const WorksheetResult result = feed.Fetch(key, 4);
        EXPECT_FALSE(result.worksheet);
        EXPECT_THAT(result.error, HasSubstr("spreadsheet key"));
    }
    EXPECT_THAT(http.requested, IsEmpty());
    EXPECT_TRUE(SpreadsheetFeed::IsValidKey(std::string(128, 'k')));
}

TEST(SpreadsheetFeedTest, FetchSkipsTheHeaderAndReportsEveryKindOfFailure)
{
    CannedHttp http;
    SpreadsheetFeed feed(http);

    // The byte order mark must not stick to "level", the quotes keep "1,000" as one field, and
    // CRLF ends a row without leaving a carriage return in it.
    http.answer = Ok("\xEF\xBB\xBFlevel,gold\r\n1,\"1,000\"\r\n2,2000\r\n");
    WorksheetResult result = feed.Fetch("KEY", 5);
    ASSERT_TRUE(result.worksheet) << result.error;
    EXPECT_THAT(result.worksheet->header, ElementsAre("level", "gold"));
    EXPECT_THAT(result.worksheet->entries, ElementsAre(CsvRow{"1", "1,000"}, CsvRow{"2", "2000"}));
    EXPECT_THAT(http.requested,
                ElementsAre("https://docs.google.com/spreadsheets/d/KEY/export?format=csv&gid=5"));

    // From the top: no response, a bad status, a sign-in page sent with status 200, a stray quote
    // and an empty body. Rows count from 1 with the header included, so the stray quote is at row
    // 2, column 2.
    const struct
    {
        HttpResult answer;
        const char* error;
    } failures[] = {
        {{std::nullopt, "request to https://… failed: Could not resolve host"}, "Could not resolve host"},
        {{HttpResponse{404, "text/html", "<html>"}, {}}, "HTTP 404"},
        {Ok("<!DOCTYPE html><html>Sign in</html>", "text/html; charset=utf-8"), "published"},
        {Ok("a,b\n1,2\"\n"), "row 2, column 2"},
        {Ok(""), "empty"},
    };
    for (const auto& f : failures)
    {
        SCOPED_TRACE(f.error);
        http.answer = f.answer;
        result = feed.Fetch("KEY", 5);
        EXPECT_FALSE(result.worksheet);
        EXPECT_THAT(result.error, HasSubstr(f.error));
    }
}

TEST(SpreadsheetFeedTest, ReadsALocalCsvCopy)
{
    TempDir temp;
    const auto file = temp.Path() / "Localization.csv";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // ReadFile opens it. The row "quit,Quit" has two fields under three columns and is kept that
    // way, not padded.
    std::ofstream(file, std::ios::binary) << "id,en,ru\nplay,Play,\"Играть\"\nquit,Quit\n";
    const WorksheetResult result = SpreadsheetFeed::ReadFile(file);
    ASSERT_TRUE(result.worksheet) << result.error;
    EXPECT_THAT(result.worksheet->entries,
                ElementsAre(CsvRow{"play", "Play", "Играть"}, CsvRow{"quit", "Quit"}));

    const WorksheetResult missing = SpreadsheetFeed::ReadFile(temp.Path() / "Missing.csv");
    EXPECT_FALSE(missing.worksheet);
    EXPECT_THAT(missing.error, HasSubstr("Missing.csv"));
}

TEST(CurlHttpClientTest, RefusesSchemesOtherThanHttpAndHttpsWithoutConnecting)
{
    CurlHttpClient http;
    for (const char* url :
         {"file:///etc/hostname", "ftp://127.0.0.1/file", "gopher://127.0.0.1/", "not a url"})
    {
        SCOPED_TRACE(url);
        const HttpResult result = http.Get(url);
        EXPECT_FALSE(result.response);
        EXPECT_FALSE(result.error.empty());
    }
}

} // namespace
} // namespace Veltmoor::Platform
