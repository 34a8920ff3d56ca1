/*
 * Builds a worksheet address from a key and sheet number, downloads it and splits the CSV into
 * header and entries. Fetch and ReadFile differ only in where the text comes from; both end in
 * FromCsv. Failures travel as text in the result, with the worksheet left unset, and the first
 * failed check ends the work.
 */
#include "platform/sdk/SpreadsheetFeed.h"

#include <fstream>
#include <sstream>

namespace Veltmoor::Platform
{
namespace
{
constexpr std::string_view KeyField = "{key}";
constexpr std::string_view SheetField = "{sheet}";

// The search resumes behind the inserted value, so a value containing the field cannot loop
// forever. In "x/{key}/y" with "ab", the match at 2 gives "x/ab/y" and the search goes on from 4.
void ReplaceAll(std::string& text, std::string_view field, const std::string& value)
{
    for (std::size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size()))
        text.replace(at, field.size(), value);
}

WorksheetResult Failure(std::string error)
{
    WorksheetResult result;
    result.error = std::move(error);
    return result;
}
} // namespace

SpreadsheetFeed::SpreadsheetFeed(HttpClient& http, std::string urlFormat)
    : http_(http), urlFormat_(std::move(urlFormat))
{
}

bool SpreadsheetFeed::IsValidKey(std::string_view key, std::string* why)
{
    auto refuse = [&](const char* reason)
    {
        if (why) *why = std::string("spreadsheet key ") + reason;
        return false;
    };
    if (key.empty()) return refuse("is empty");
    if (key.size() > MaxKeyLength) return refuse("is too long");
    for (char c : key)
    {
        // Explicit ranges do not depend on the locale. They also shut out "/", "?", "&" and
        // braces, so a key can neither change the structure of the address nor bring in another
        // field.
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '-';
        if (!allowed) return refuse("may hold only letters, digits, \"_\" and \"-\"");
    }
    return true;
}

std::optional<std::string> SpreadsheetFeed::WorksheetUrl(std::string_view key, int sheet,
                                                         std::string* why) const
{
    auto refuse = [&](std::string reason) -> std::optional<std::string>
    {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    std::string keyProblem;
    if (!IsValidKey(key, &keyProblem)) return refuse(keyProblem);
    if (sheet < 0) return refuse("worksheet number " + std::to_string(sheet) + " is negative");
    // Searching backwards from position 0 can match only at the start, and the case must match
    // too.
    if (urlFormat_.rfind("https://", 0) != 0)
        return refuse("the spreadsheet address format must start with https://");
    // Only the key field is required. A format without "{sheet}" gives the same address for every
    // worksheet number.
    if (urlFormat_.find(KeyField) == std::string::npos)
        return refuse("the spreadsheet address format has no {key} field");

    std::string url = urlFormat_;
    ReplaceAll(url, KeyField, std::string(key));
    ReplaceAll(url, SheetField, std::to_string(sheet));
    return url;
}

WorksheetResult SpreadsheetFeed::Fetch(std::string_view key, int sheet)
{
    std::string why;
    const auto url = WorksheetUrl(key, sheet, &why);
    if (!url) return Failure(why);

    const HttpResult result = http_.Get(*url);
    if (!result.response) return Failure(result.error);
    const HttpResponse& response = *result.response;
    // Other success codes fail as well: a 204 has no worksheet to parse.
    if (response.status != 200)
        return Failure("worksheet " + std::to_string(sheet) + " answered HTTP " +
                       std::to_string(response.status));
    // An unpublished sheet answers with a sign-in page rather than an error status.
    if (response.contentType.find("text/html") != std::string::npos)
        return Failure("worksheet " + std::to_string(sheet) +
                       " came back as a web page, not CSV: is it published?");
    // A response without a Content-Type gets this far too, and is judged by its text alone.
    return FromCsv(response.body, "worksheet " + std::to_string(sheet));
}

WorksheetResult SpreadsheetFeed::ReadFile(const std::filesystem::path& csvFile)
{
    std::ifstream in(csvFile, std::ios::binary);
    if (!in) return Failure("cannot open \"" + csvFile.string() + "\"");
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail state on the output stream, not on this one, so it passes here
    // and FromCsv reports it as empty.
    if (in.bad()) return Failure("cannot read \"" + csvFile.string() + "\"");
    return FromCsv(text.str(), csvFile.string());
}

WorksheetResult SpreadsheetFeed::FromCsv(std::string_view text, std::string_view source)
{
    CsvParseResult parsed = CsvReader::Parse(text);
    if (!parsed.Ok()) return Failure(std::string(source) + ": " + parsed.error->Describe());
    if (parsed.rows.empty()) return Failure(std::string(source) + " is empty: not even a header row");

    Worksheet sheet;
    // Moving the first row out leaves its slot in place, so the data rows still start at index 1.
    // Three rows give a header and two entries; a header alone gives a valid worksheet with no
    // entries.
    sheet.header = std::move(parsed.rows.front());
    sheet.entries.assign(std::make_move_iterator(parsed.rows.begin() + 1),
                         std::make_move_iterator(parsed.rows.end()));
    WorksheetResult result;
    result.worksheet = std::move(sheet);
    return result;
}

} // namespace Veltmoor::Platform
