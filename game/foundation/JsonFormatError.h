#pragma once
// Text that is not the JSON of the record asked for; the message names the member.
#include <stdexcept>

namespace Veltmoor
{

class JsonFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Veltmoor
