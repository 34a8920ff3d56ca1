#pragma once
// Worksheet text quoted in a message: cells and names come from designers and the network, and may hold
// anything. A message stays on one line (a line break in a cell must not split it, a NUL must not cut
// it short when printed) and a runaway cell does not bury the rest of it.
#include <cstddef>
#include <string>
#include <string_view>

namespace Veltmoor
{

class MessageText
{
public:
    /// Bytes shown of one quoted cell or name.
    static constexpr std::size_t CellBytes = 60;

    /// `text` with control bytes written as \n, \r, \t, \0 or \xNN, cut after `maxBytes` bytes of it
    /// (never inside a UTF-8 character) and then marked with "…".
    static std::string OneLine(std::string_view text, std::size_t maxBytes = std::string_view::npos);
    /// OneLine of a cell cut at CellBytes, in single quotes.
    static std::string Quoted(std::string_view cell);
};

} // namespace Veltmoor
