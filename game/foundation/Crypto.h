#pragma once
// The encoding of progress files: standard Base64 (RFC 4648, "+" and "/", "=" padding, no line breaks).
#include <stdexcept>
#include <string>
#include <string_view>

namespace Veltmoor
{

/// Text that is not valid Base64.
class Base64FormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class Crypto
{
public:
    /// Base64 of the bytes of `plainText` (UTF-8).
    static std::string EncodeBase64(std::string_view plainText);
    /// The same Base64 into `out`, replacing what it held; a buffer kept across calls stops allocating.
    static void EncodeBase64(std::string_view plainText, std::string& out);
    /// The bytes encoded in `base64EncodedData`; whitespace is skipped. Throws Base64FormatError for a
    /// character outside the alphabet, misplaced padding or a length that is not a multiple of four.
    static std::string DecodeBase64(std::string_view base64EncodedData);
};

} // namespace Veltmoor
