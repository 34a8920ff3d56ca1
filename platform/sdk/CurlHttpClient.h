#pragma once
// HTTP(S) over libcurl with certificates always verified, bounded redirects, time and size limits.
#include "platform/sdk/HttpClient.h"

#include <chrono>
#include <cstddef>

namespace Veltmoor::Platform
{

struct HttpClientSettings
{
    std::chrono::seconds connectTimeout{15};
    std::chrono::seconds totalTimeout{60};
    long maxRedirects = 5;
    /// Larger bodies are refused rather than filling memory.
    std::size_t maxBodyBytes = 32u << 20;
    std::string userAgent = "Veltmoor-BalanceImport/1.0";
};

class CurlHttpClient final : public HttpClient
{
public:
    explicit CurlHttpClient(HttpClientSettings settings = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    /// Only http and https are fetched, and redirects only to https; a certificate that fails the chain of
    /// trust or the host name check is a failure, never skipped.
    HttpResult Get(const std::string& url) override;

private:
    HttpClientSettings settings_;
    bool globalReady_ = false;
};

} // namespace Veltmoor::Platform
