#pragma once
// The typed half of a load: turns JSON text into the record, and the record back into text. Lets the
// file handling of Loader stay out of the templates.
#include "game/foundation/JsonRecord.h"

#include <string>
#include <string_view>

namespace Veltmoor
{

class RecordParser
{
public:
    virtual ~RecordParser() = default;
    /// Replaces the held record with the one read from `json`; on failure the record is the default one
    /// and false is returned.
    virtual bool Parse(std::string_view json) = 0;
    virtual std::string Text() const = 0;
};

template <typename T> class TypedRecordParser final : public RecordParser
{
public:
    bool Parse(std::string_view json) override
    {
        try
        {
            record = JsonRecord::FromText<T>(json);
            return true;
        }
        catch (const JsonFormatError&)
        {
            record = T{};
            return false;
        }
    }
    std::string Text() const override { return JsonRecord::ToText(record); }

    T record{};
};

} // namespace Veltmoor
