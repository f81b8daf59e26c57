/*
 * Runs HTTP requests side by side on one curl multi handle. Starting a request creates an easy
 * handle and a Transfer, stored together in a map; data then moves only inside Poll, where the
 * curl callbacks fill the Transfer and update the caller's request. When curl reports a transfer
 * as done, Finish copies the outcome into the request and frees both. Nothing here locks, so calls
 * must not overlap between threads.
 */
#include "platform/http/CurlHttp.h"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <string>

namespace zentharo::platform {

namespace {

// curl_global_init is not thread-safe and must run once before any handle.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Curl holds raw pointers to this object and to its body, so it lives on the heap and must outlast
// the easy handle. The shared request stays valid even if the caller drops its handle early.
struct Transfer {
    HttpHandle request;
    std::string body;  // POST body; libcurl reads it from here (CURLOPT_POSTFIELDS does not copy)
    std::string reply;
    size_t maxBytes = 0;
    bool overflow = false;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // A reply of exactly maxBytes passes: with a limit of 10 and 8 bytes stored, 2 more are
    // accepted and 3 abort. The flag lets Finish tell this case from other write errors.
    if (t->reply.size() + n > t->maxBytes) {
        t->overflow = true;
        return 0;  // aborts the transfer
    }
    t->reply.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // The total is 0 while the length is unknown, and progress then keeps its last value. 50 of
    // 200 bytes gives 0.25.
    if (total > 0) t->request->progress = std::min(1.0f, static_cast<float>(now) / static_cast<float>(total));
    return 0;
}

}  // namespace

struct CurlHttp::Impl {
    CurlHttpOptions options;
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;

    // A failure to start is reported through the returned handle, already done and with an error
    // set, so callers need no second error path.
    HttpHandle Start(HttpHandle request, std::string body) {
        CURL* easy = curl_easy_init();
        if (!easy || !multi) {
            if (easy) curl_easy_cleanup(easy);
            request->error = "the HTTP client could not start a request";
            request->done = true;
            return request;
        }
        auto transfer = std::make_unique<Transfer>();
        transfer->request = request;
        transfer->body = std::move(body);
        transfer->maxBytes = options.maxReplyBytes;
        curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str());
        // Only the web's own schemes: a URL from outside must not reach files or other protocols.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // The option above covers only the first URL; redirects, followed up to five deep, have
        // their own list.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        // Keeps libcurl from using signals for its timeouts, which is unsafe in a process with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Seconds become whole milliseconds, so 0.5 gives 500. A value that truncates to 0 does
        // not mean "at once": curl then uses its default connect timeout, and for the total no
        // limit.
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout * 1000));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout * 1000));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnData);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
        // Curl calls the progress callback only when this is switched off.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        if (request->method == "POST") {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.c_str());
            // With an explicit size curl does not look for a terminating zero to find the end of
            // the body.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->body.size()));
        }
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            request->error = "the HTTP client could not start a request";
            request->done = true;
            return request;
        }
        // Moving the unique_ptr leaves the Transfer at the same address, so the pointers given to
        // curl above stay valid.
        transfers.emplace(easy, std::move(transfer));
        return request;
    }

    void Finish(CURL* easy, CURLcode result) {
        auto it = transfers.find(easy);
        if (it == transfers.end()) return;
        Transfer& t = *it->second;
        HttpRequest& r = *t.request;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_OK) {
            r.status = static_cast<int>(status);
            r.text = std::move(t.reply);
            r.progress = 1;
        } else {
            // A failed transfer can still carry a status, for example 200 when the body was too
            // long, so callers must test error rather than status.
            r.status = static_cast<int>(status);
            r.error = t.overflow ? "the reply is longer than the client accepts" : curl_easy_strerror(result);
            r.text.clear();
        }
        r.done = true;
        // Order matters: the handle leaves the multi handle, then is freed, and only then goes the
        // Transfer it points to.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        transfers.erase(it);
    }
};

CurlHttp::CurlHttp(CurlHttpOptions options) : impl_(std::make_unique<Impl>()) {
    // Must come before curl_multi_init. If that returns null, Start turns each request into an
    // error.
    GlobalInit();
    impl_->options = options;
    impl_->multi = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    // Requests still running complete as errors, so no caller waits on them for ever.
    for (auto& [easy, transfer] : impl_->transfers) {
        transfer->request->error = "the HTTP client was closed";
        transfer->request->done = true;
        // No null check is needed: Start stores no transfer without a multi handle.
        curl_multi_remove_handle(impl_->multi, easy);
        curl_easy_cleanup(easy);
    }
    impl_->transfers.clear();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

HttpHandle CurlHttp::Get(const std::string& url) {
    auto request = std::make_shared<HttpRequest>();
    request->method = "GET";
    request->url = url;
    return impl_->Start(std::move(request), {});
}

HttpHandle CurlHttp::PostForm(const std::string& url, const FormFields& fields) {
    auto request = std::make_shared<HttpRequest>();
    request->method = "POST";
    request->url = url;
    request->form = fields;
    return impl_->Start(std::move(request), EncodeForm(fields));
}

// The elapsed time is ignored because curl measures its timeouts with its own clock.
void CurlHttp::Poll(double) {
    if (!impl_->multi || impl_->transfers.empty()) return;
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    int left = 0;
    // Finish invalidates the message by removing the handle; the result is passed by value, so it
    // is read beforehand.
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left))
        if (message->msg == CURLMSG_DONE) impl_->Finish(message->easy_handle, message->data.result);
}

// Only waits for network activity; Poll must still run to move data and complete requests.
void CurlHttp::WaitForProgress(int maxMs) {
    if (!impl_->multi || impl_->transfers.empty()) return;
    curl_multi_poll(impl_->multi, nullptr, 0, maxMs, nullptr);
}

size_t CurlHttp::InFlight() const {
    return impl_->transfers.size();
}

}  // namespace zentharo::platform
