/*
 * Fetches a URL with one blocking libcurl request per call to Get. Each call creates its own
 * handle, applies the limits from settings_, and gathers the body through Collect into a local
 * Download. A transfer failure becomes an error text, while a completed exchange becomes a
 * response whatever its HTTP status. The constructor's global initialisation must have succeeded,
 * or Get refuses at once.
 */
#include "platform/sdk/CurlHttpClient.h"

#include <curl/curl.h>

#include <memory>

namespace Veltmoor::Platform
{
namespace
{
struct Download
{
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
};

// Curl may call this many times per body. Returning anything but the number of bytes offered
// aborts the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& download = *static_cast<Download*>(user);
    const std::size_t bytes = size * count;
    // With a limit of 10 and 8 bytes held, 2 more are accepted and 3 are refused.
    if (download.body.size() + bytes > download.limit)
    {
        download.tooLarge = true;
        return 0; // makes curl stop with a write error
    }
    download.body.append(data, bytes);
    return bytes;
}

// Lets unique_ptr free the handle on every return path of Get.
struct CurlCleanup
{
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
} // namespace

CurlHttpClient::CurlHttpClient(HttpClientSettings settings) : settings_(std::move(settings))
{
    globalReady_ = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

CurlHttpClient::~CurlHttpClient()
{
    // Global cleanup must be paired with a successful initialisation only.
    if (globalReady_) curl_global_cleanup();
}

HttpResult CurlHttpClient::Get(const std::string& url)
{
    HttpResult result;
    if (!globalReady_)
    {
        result.error = "the network library could not be initialised";
        return result;
    }
    std::unique_ptr<CURL, CurlCleanup> curl(curl_easy_init());
    if (!curl)
    {
        result.error = "the network library could not start a request";
        return result;
    }

    Download download;
    download.limit = settings_.maxBodyBytes;
    // Curl writes here during the transfer, so it has to outlive the request; zero-filled, so an
    // empty first character means that no detail was given.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, settings_.maxRedirects);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(settings_.connectTimeout.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(settings_.totalTimeout.count()));
    // Can refuse early when the server announces the size. Collect counts the bytes after
    // decoding, so it also stops a small compressed answer that expands past the limit.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings_.maxBodyBytes));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L); // timeouts must not raise signals in a threaded program
    curl_easy_setopt(c, CURLOPT_USERAGENT, settings_.userAgent.c_str());
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, ""); // any encoding curl can decode
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &download);

    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK)
    {
        // Tested first because a stop by Collect reaches this point as a plain write error, which
        // would hide the reason.
        if (download.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            result.error = "the answer from " + url + " is larger than " +
                           std::to_string(settings_.maxBodyBytes) + " bytes";
        else
            result.error =
                "request to " + url + " failed: " +
                (errorBuffer[0] ? std::string(errorBuffer) : std::string(curl_easy_strerror(code)));
        return result;
    }

    HttpResponse response;
    // A status such as 404 still arrives here as a response, and judging it is left to the caller.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    // The text belongs to the handle and is valid only while that lives; it stays null when the
    // server sent no content type.
    char* contentType = nullptr;
    if (curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType)
        response.contentType = contentType;
    response.body = std::move(download.body);
    result.response = std::move(response);
    return result;
}

} // namespace Veltmoor::Platform
