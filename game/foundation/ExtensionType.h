#pragma once
// Extension of save files; the text is the value's name.
#include <string>

namespace Veltmoor
{

enum class ExtensionType : int
{
    json = 0,
};

inline std::string ExtensionName(ExtensionType type)
{
    switch (type)
    {
    case ExtensionType::json:
        return "json";
    }
    return "json";
}

} // namespace Veltmoor
