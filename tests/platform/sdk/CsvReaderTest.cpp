/*
 * Feeds CSV text to CsvReader::Parse from two tables, one of accepted input and one of malformed
 * input. Accepted text must yield exactly the listed rows with no error. Malformed text must yield
 * an error with its position, along with the rows completed before it.
 */
#include "platform/sdk/CsvReader.h"

#include <gtest/gtest.h>

namespace Veltmoor::Platform
{
namespace
{
using Rows = std::vector<CsvRow>;

TEST(CsvReaderTest, ReadsWhatSpreadsheetsExport)
{
    // An empty line is a row with one empty cell, while empty text has no rows at all. A final
    // comma opens another cell, but a final line break opens no row. In the doubled quotes case
    // the cell """" is an outer pair around one doubled quote, so its value is a single quote. In
    // the byte-order mark case the escape \xBF stops at the i of id; a letter from a to f there
    // would be read as part of the number.
    const struct
    {
        const char* name;
        std::string text;
        Rows rows;
    } cases[] = {
        {"plain rows", "id,value\nlevel1,10", {{"id", "value"}, {"level1", "10"}}},
        {"final line break starts no row", "a,b\n", {{"a", "b"}}},
        {"CRLF lines", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"lone CR lines", "a\rb", {{"a"}, {"b"}}},
        {"quoted comma", "\"1,5\",x\n", {{"1,5", "x"}}},
        {"doubled quotes", "\"say \"\"hi\"\"\",\"\"\"\"\n", {{"say \"hi\"", "\""}}},
        {"line break inside quotes", "\"two\nlines\",x\r\ny,z\r\n", {{"two\nlines", "x"}, {"y", "z"}}},
        {"CRLF inside quotes kept", "\"a\r\nb\"\r\n", {{"a\r\nb"}}},
        {"byte-order mark skipped", "\xEF\xBB\xBFid,text\n", {{"id", "text"}}},
        {"Cyrillic kept as bytes", "start,\"Привет, мир\",Ёж\n", {{"start", "Привет, мир", "Ёж"}}},
        {"empty cells", ",,\n", {{"", "", ""}}},
        {"comma at the very end", "a,", {{"a", ""}}},
        {"empty quoted cell", "\"\",x", {{"", "x"}}},
        {"empty line in the middle", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"spaces kept", " a , b ", {{" a ", " b "}}},
        {"ragged rows", "a,b,c\nd\n", {{"a", "b", "c"}, {"d"}}},
        {"nothing", "", {}},
        {"only a byte-order mark", "\xEF\xBB\xBF", {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CsvParseResult result = CsvReader::Parse(c.text);
        EXPECT_TRUE(result.Ok()) << (result.error ? result.error->Describe() : "");
        EXPECT_EQ(result.rows, c.rows);
    }
}

TEST(CsvReaderTest, ReportsMalformedInputWithItsPosition)
{
    const struct
    {
        const char* name;
        std::string text;
        std::size_t row, column, line;
        const char* message;
        std::size_t rowsBefore;
    } cases[] = {
        {"stray quote in an unquoted cell", "a,b\nc,d\"e\n", 2, 2, 2, "quote inside an unquoted cell", 1},
        {"quote closing an unquoted cell", "ab\"\n", 1, 1, 1, "quote inside an unquoted cell", 0},
        {"quoted cell never closed", "x\n\"open,\nnever closed\n", 2, 1, 2, "unterminated quoted cell", 1},
        {"text after a closing quote", "\"a\"b,c", 1, 1, 1, "text after the closing quote", 0},
        {"after a cell that spans lines", "a,\"multi\nline\",\"bad\"x\n", 1, 3, 2,
         "text after the closing quote", 0},
        {"rows counted past spanning cells", "\"1\n2\"\nok\n\"x", 3, 1, 4, "unterminated quoted cell", 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CsvParseResult result = CsvReader::Parse(c.text);
        // Stops the test here on failure, since the checks below dereference error.
        ASSERT_FALSE(result.Ok());
        EXPECT_EQ(result.error->row, c.row);
        EXPECT_EQ(result.error->column, c.column);
        EXPECT_EQ(result.error->line, c.line);
        // A substring search, because the full message also carries advice on how to correct the
        // cell.
        EXPECT_NE(result.error->message.find(c.message), std::string::npos) << result.error->message;
        // The failing row is left out, even when some of its cells were already read: in the first
        // case c is dropped and only a,b remains.
        EXPECT_EQ(result.rows.size(), c.rowsBefore);
    }
    EXPECT_EQ(CsvReader::Parse("a,b\"").error->Describe(),
              "row 1, column 2 (line 1): quote inside an unquoted cell (quote the whole cell and double the "
              "quote)");
}

} // namespace
} // namespace Veltmoor::Platform
