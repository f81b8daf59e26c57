#pragma once
// The real HTTP client: libcurl's multi interface, advanced without blocking once per frame by
// Poll. Every request completes: a refused connection, a name that does not resolve, a connect
// that takes longer than connectTimeout or a transfer longer than totalTimeout ends it with an
// error and an empty reply. An HTTP status other than 2xx is not an error: it keeps its status and
// body. Replies are bytes as they came (the text field holds them).
#include <memory>

#include "platform/http/Http.h"

namespace zentharo::platform {

struct CurlHttpOptions {
    double connectTimeout = 10;        // seconds
    double totalTimeout = 30;          // seconds
    size_t maxReplyBytes = 16u << 20;  // a longer reply is cut off as an error
};

class CurlHttp final : public HttpClient {
  public:
    explicit CurlHttp(CurlHttpOptions options = {});
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    HttpHandle Get(const std::string& url) override;
    HttpHandle PostForm(const std::string& url, const FormFields& fields) override;
    void Poll(double realDt) override;
    // Transfers started and not finished.
    size_t InFlight() const;
    // Waits up to maxMs of wall time for a transfer to make progress (none: returns at once). A
    // driver running frames far faster than real time gives the network its time this way.
    void WaitForProgress(int maxMs);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zentharo::platform
