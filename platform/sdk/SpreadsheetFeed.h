#pragma once
// Reads one worksheet of the designers' balance spreadsheet, from its published CSV form on the network or
// from a local CSV copy: the header row apart, then one entry per data row, cells in column order.
#include "platform/sdk/CsvReader.h"
#include "platform/sdk/HttpClient.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Veltmoor::Platform
{

struct Worksheet
{
    CsvRow header;
    std::vector<CsvRow> entries;
};

/// A worksheet, or why it could not be read.
struct WorksheetResult
{
    std::optional<Worksheet> worksheet;
    std::string error;
};

class SpreadsheetFeed
{
public:
    /// "{key}" is replaced by the spreadsheet key and "{sheet}" by the worksheet number.
    static constexpr std::string_view DefaultUrlFormat =
        "https://docs.google.com/spreadsheets/d/{key}/export?format=csv&gid={sheet}";
    static constexpr std::size_t MaxKeyLength = 128;

    /// Fetches through `http`, which must outlive this. `urlFormat` is a setting; it must be an https
    /// address holding "{key}" (checked when a URL is built).
    explicit SpreadsheetFeed(HttpClient& http, std::string urlFormat = std::string(DefaultUrlFormat));

    /// Whether `key` may go into an address: 1..128 characters of A-Z, a-z, 0-9, "_" and "-".
    static bool IsValidKey(std::string_view key, std::string* why = nullptr);
    /// The address of worksheet `sheet` of spreadsheet `key`; nothing (and `why`) when the key, the
    /// worksheet number (negative) or the format is refused.
    std::optional<std::string> WorksheetUrl(std::string_view key, int sheet,
                                            std::string* why = nullptr) const;

    /// Downloads and parses the worksheet. Fails on a refused key, a network error, a status other than 200,
    /// an HTML page instead of CSV (the worksheet is not published), or malformed CSV.
    WorksheetResult Fetch(std::string_view key, int sheet);
    /// Reads a worksheet from a local CSV file.
    static WorksheetResult ReadFile(const std::filesystem::path& csvFile);
    /// Splits CSV text into header and entries; `source` names it in errors. Empty text is an error.
    static WorksheetResult FromCsv(std::string_view text, std::string_view source);

private:
    HttpClient& http_;
    std::string urlFormat_;
};

} // namespace Veltmoor::Platform
