#pragma once
// A missing or wrong editor value (settings asset, balance table, template): start-up stops with it.
#include <stdexcept>

namespace Veltmoor
{

class ConfigurationError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Veltmoor
