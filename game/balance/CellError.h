#pragma once
// A cell of a worksheet that cannot be parsed; the import adds where it is.
#include <stdexcept>

namespace Veltmoor
{

class CellError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Veltmoor
