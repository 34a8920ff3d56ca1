/*
 * Parses CSV text in a single forward pass over a view of the input. Run picks a cell reader by
 * the first character of each cell; the reader adds the cell to row_ and lets Separator say
 * whether the row ended, upon which EndRow moves it to the result. The first fault is stored in
 * the result and stops the loop, so the unfinished row is never added.
 */
#include "platform/sdk/CsvReader.h"

namespace Veltmoor::Platform
{
namespace
{
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

class Parser
{
public:
    explicit Parser(std::string_view text) : text_(text)
    {
        if (text_.substr(0, ByteOrderMark.size()) == ByteOrderMark) pos_ = ByteOrderMark.size();
    }

    CsvParseResult Run()
    {
        while (pos_ < text_.size() && !result_.error)
        {
            // Only a quote as the very first character opens a quoted cell; after a leading space
            // it is a fault in PlainCell.
            const bool ended = text_[pos_] == '"' ? QuotedCell() : PlainCell();
            if (result_.error) break;
            if (ended) EndRow();
        }
        // For "a," the loop ends with one cell in row_, and this adds the second. After a final
        // line break the flag is false, so no extra row appears.
        if (!result_.error && afterComma_) // the text ended right after a comma: one more, empty cell
        {
            row_.emplace_back();
            EndRow();
        }
        return std::move(result_);
    }

private:
    // Both cell readers stop after the cell's separator and return whether it ended the row.
    bool PlainCell()
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineBreak(text_[pos_]))
        {
            if (text_[pos_] == '"')
                return Fail("quote inside an unquoted cell (quote the whole cell and double the quote)");
            ++pos_;
        }
        row_.emplace_back(text_.substr(start, pos_ - start));
        return Separator();
    }

    bool QuotedCell()
    {
        // Kept because line_ advances inside the cell, while an unterminated cell is reported at
        // the line where it opened.
        const std::size_t openLine = line_;
        ++pos_;
        std::string cell;
        for (;;)
        {
            const std::size_t quote = text_.find('"', pos_);
            if (quote == std::string_view::npos)
            {
                line_ = openLine;
                return Fail("unterminated quoted cell");
            }
            // CRLF counts once, at its line feed; a lone carriage return counts by itself.
            for (std::size_t i = pos_; i < quote; ++i)
                if (text_[i] == '\n' || (text_[i] == '\r' && (i + 1 >= text_.size() || text_[i + 1] != '\n')))
                    ++line_;
            cell.append(text_.substr(pos_, quote - pos_));
            pos_ = quote + 1;
            // A doubled quote stands for one: "a""b" appends a, then a quote, then b, and the next
            // quote closes the cell.
            if (pos_ < text_.size() && text_[pos_] == '"')
            {
                cell += '"';
                ++pos_;
                continue;
            }
            break;
        }
        if (pos_ < text_.size() && text_[pos_] != ',' && !IsLineBreak(text_[pos_]))
            return Fail("text after the closing quote of a quoted cell");
        row_.push_back(std::move(cell));
        return Separator();
    }

    // Consumes "," or a line break (CRLF, LF or a lone CR); true when the row ended.
    bool Separator()
    {
        afterComma_ = false;
        // The end of the text closes the row just as a line break would.
        if (pos_ >= text_.size()) return true;
        if (text_[pos_] == ',')
        {
            ++pos_;
            ++column_;
            afterComma_ = true;
            return false;
        }
        // Skips the first half of CRLF, so the pair ends one row and not two.
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        ++line_;
        return true;
    }

    void EndRow()
    {
        result_.rows.push_back(std::move(row_));
        // A moved-from vector has an unspecified content; clearing makes it a fresh row.
        row_.clear();
        ++rowNumber_;
        column_ = 1;
    }

    // Returns false so that the cell readers can return it directly; Run therefore checks the
    // error before it trusts their answer.
    bool Fail(std::string message)
    {
        result_.error = CsvError{rowNumber_, column_, line_, std::move(message)};
        return false;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t rowNumber_ = 1;
    std::size_t column_ = 1;
    std::size_t line_ = 1;
    bool afterComma_ = false;
    CsvRow row_;
    CsvParseResult result_;
};
} // namespace

std::string CsvError::Describe() const
{
    return "row " + std::to_string(row) + ", column " + std::to_string(column) + " (line " +
           std::to_string(line) + "): " + message;
}

CsvParseResult CsvReader::Parse(std::string_view text)
{
    return Parser(text).Run();
}

} // namespace Veltmoor::Platform
