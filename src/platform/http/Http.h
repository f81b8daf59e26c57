#pragma once
// HTTP client: requests are started, then polled from the main loop (done, progress, reply).
// Every request completes, as an error if need be. Backends: a scriptable fake (tests, the
// headless driver) and libcurl (the online work).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zentharo::platform {

using FormFields = std::vector<std::pair<std::string, std::string>>;  // sent in this order

struct HttpRequest {
    std::string method;  // "GET" or "POST"
    std::string url;
    FormFields form;  // POST only

    bool done = false;
    float progress = 0;  // 0..1
    std::string error;   // empty on success; a transport error completes with an empty reply
    int status = 0;      // HTTP status, 0 when none arrived
    std::string text;    // reply body
    bool IsDone() const { return done; }
};
using HttpHandle = std::shared_ptr<HttpRequest>;

class HttpClient {
  public:
    virtual ~HttpClient() = default;
    virtual HttpHandle Get(const std::string& url) = 0;
    virtual HttpHandle PostForm(const std::string& url, const FormFields& fields) = 0;
    // Advances transfers; the engine calls it once per frame with real seconds elapsed.
    virtual void Poll(double realDt) = 0;
};

// URL-encodes a form body ("a=1&b=x%20y") with fields in the given order.
std::string EncodeForm(const FormFields& fields);

// A scripted server: routes by method and URL (exact, or a prefix ending in '*'), each answering
// with a status, a body and a delay in seconds; unrouted requests fail with "no route".
class FakeHttp final : public HttpClient {
  public:
    struct Reply {
        int status = 200;
        std::string body;
        double delay = 0;   // seconds until done
        std::string error;  // non-empty: transport error (empty body)
    };
    void Route(const std::string& method, const std::string& url, Reply reply);
    void ClearRoutes();
    const std::vector<HttpHandle>& Sent() const { return sent_; }  // every request, in order

    HttpHandle Get(const std::string& url) override;
    HttpHandle PostForm(const std::string& url, const FormFields& fields) override;
    void Poll(double realDt) override;

  private:
    struct Pending {
        HttpHandle request;
        Reply reply;
        double remaining;
    };
    HttpHandle Start(HttpHandle request);
    std::vector<std::pair<std::pair<std::string, std::string>, Reply>> routes_;
    std::vector<Pending> pending_;
    std::vector<HttpHandle> sent_;
};

}  // namespace zentharo::platform
