#pragma once
// A save that could not be written (full storage, no permission); it reaches the saving service.
#include <stdexcept>

namespace Veltmoor
{

class SaveWriteError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Veltmoor
