#pragma once
// Short display form of scores, gold and prices: 1500 reads "1.50K", 2147483647 reads "2.15B".
#include <string>

namespace Veltmoor
{

class ConvertNumber
{
public:
    /// Values up to 1000 (and every negative value) as plain decimal text; larger ones as a quotient with
    /// two decimals and the suffix K, M or B. The quotient is computed in single precision, taken to
    /// seven significant digits and then rounded half away from zero, so 1005 gives "1.01K".
    static std::string GetAbreviation(int value);
};

} // namespace Veltmoor
