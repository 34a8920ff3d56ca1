/*
 * Turns bytes into Base64 text and back. Encoding packs three bytes into 24 bits and cuts them
 * into four 6-bit indexes into Alphabet; decoding looks each character up in Reverse, the inverse
 * table built from Alphabet, and shifts the bits together again. The EncodeBase64 that returns a
 * string wraps the one that fills a caller's buffer.
 */
#include "game/foundation/Crypto.h"

#include <array>
#include <cstdint>

namespace Veltmoor
{

namespace
{
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeReverse()
{
    std::array<std::int8_t, 256> table{};
    // -1 marks characters outside the alphabet, '=' among them, which is how padding in the wrong
    // place is rejected.
    for (auto& v : table)
        v = -1;
    for (std::size_t i = 0; i < Alphabet.size(); ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr auto Reverse = MakeReverse();

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
} // namespace

std::string Crypto::EncodeBase64(std::string_view plainText)
{
    std::string out;
    EncodeBase64(plainText, out);
    return out;
}

void Crypto::EncodeBase64(std::string_view plainText, std::string& out)
{
    // Cleared before the input is read, so `plainText` must not be a view of `out`.
    out.clear();
    out.reserve((plainText.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= plainText.size(); i += 3)
    {
        const std::uint32_t n = static_cast<std::uint32_t>(static_cast<unsigned char>(plainText[i])) << 16 |
                                static_cast<std::uint32_t>(static_cast<unsigned char>(plainText[i + 1]))
                                    << 8 |
                                static_cast<unsigned char>(plainText[i + 2]);
        out += Alphabet[n >> 18 & 63];
        out += Alphabet[n >> 12 & 63];
        out += Alphabet[n >> 6 & 63];
        out += Alphabet[n & 63];
    }
    const std::size_t rest = plainText.size() - i;
    if (rest > 0)
    {
        // The missing bytes count as zero bits: the single byte "A" (0x41) gives the indexes 16
        // and 16, so "QQ==".
        std::uint32_t n = static_cast<std::uint32_t>(static_cast<unsigned char>(plainText[i])) << 16;
        if (rest == 2) n |= static_cast<std::uint32_t>(static_cast<unsigned char>(plainText[i + 1])) << 8;
        out += Alphabet[n >> 18 & 63];
        out += Alphabet[n >> 12 & 63];
        out += rest == 2 ? Alphabet[n >> 6 & 63] : '=';
        out += '=';
    }
}

std::string Crypto::DecodeBase64(std::string_view base64EncodedData)
{
    std::string symbols;
    symbols.reserve(base64EncodedData.size());
    for (char c : base64EncodedData)
        if (!IsSpace(c)) symbols += c;
    if (symbols.size() % 4 != 0)
        throw Base64FormatError("Base64 text has a length that is not a multiple of 4");
    // At most two '=' come off the end; a third stays in the range of the loop below and fails the
    // lookup.
    std::size_t padding = 0;
    while (padding < 2 && padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=')
        ++padding;
    std::string out;
    out.reserve(symbols.size() / 4 * 3);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (std::size_t i = 0; i < symbols.size() - padding; ++i)
    {
        const std::int8_t v = Reverse[static_cast<unsigned char>(symbols[i])];
        // The position counts the characters left after whitespace is dropped, not those of the
        // input.
        if (v < 0) throw Base64FormatError("Base64 text has an invalid character at " + std::to_string(i));
        buffer = buffer << 6 | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8)
        {
            bits -= 8;
            out += static_cast<char>(buffer >> bits & 0xFF);
        }
    }
    return out;
}

} // namespace Veltmoor
