#pragma once
// Fetches a document over HTTP(S): the one network operation the authoring tools need.
#include <optional>
#include <string>

namespace Veltmoor::Platform
{

struct HttpResponse
{
    long status = 0;
    /// The Content-Type header as sent; empty when there was none.
    std::string contentType;
    std::string body;
};

/// A response of any status, or why none arrived.
struct HttpResult
{
    std::optional<HttpResponse> response;
    std::string error;
};

class HttpClient
{
public:
    virtual ~HttpClient() = default;
    /// Fetches `url` and blocks until the answer, a failure or the client's timeout.
    virtual HttpResult Get(const std::string& url) = 0;
};

} // namespace Veltmoor::Platform
