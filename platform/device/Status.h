#pragma once
// Outcome of a device or file operation: success, or a sentence saying what failed and where.
#include <string>
#include <utility>

namespace Veltmoor::Platform
{

class [[nodiscard]] Status
{
public:
    static Status Success() { return Status{}; }
    /// `error` should name the file or the request; an empty text still counts as a failure.
    static Status Failure(std::string error)
    {
        Status s;
        s.failed_ = true;
        s.error_ = error.empty() ? std::string("unknown error") : std::move(error);
        return s;
    }

    bool Ok() const { return !failed_; }
    explicit operator bool() const { return !failed_; }
    /// Empty on success.
    const std::string& Error() const { return error_; }

private:
    bool failed_ = false;
    std::string error_;
};

} // namespace Veltmoor::Platform
