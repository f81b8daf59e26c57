// Form encoding and the scripted HTTP server used by the tests and the headless driver.
//
// FakeHttp answers from routes: a method and an exact URL, or a URL prefix ending in '*'. An exact
// route beats any prefix; of two prefixes the longer one wins; routing the same method and pattern
// again replaces the earlier reply. Each request completes in the Poll where its delay has passed
// (a delay of 0 completes at the next Poll, never inside Get or PostForm), so callers see the same
// "start now, done later" shape as the real client.
#include "platform/http/Http.h"

#include <algorithm>

namespace zentharo::platform {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

void AppendEncoded(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
}

// Rounding slack so that delays summed from frame times (0.1 + 0.1 + 0.1 against 0.3) finish on time.
constexpr double kTimeSlack = 1e-9;

}  // namespace

// RFC 3986 unreserved characters stay as they are; every other byte, space included, becomes %XX
// with upper-case hex. A space is sent as %20 rather than '+': every form decoder reads %20 as a
// space, while a '+' is only a space to some of them.
std::string EncodeForm(const FormFields& fields) {
    std::string out;
    bool first = true;
    for (const auto& [name, value] : fields) {
        if (!first) out.push_back('&');
        first = false;
        AppendEncoded(out, name);
        out.push_back('=');
        AppendEncoded(out, value);
    }
    return out;
}

void FakeHttp::Route(const std::string& method, const std::string& url, Reply reply) {
    for (auto& route : routes_) {
        if (route.first.first == method && route.first.second == url) {
            route.second = std::move(reply);
            return;
        }
    }
    routes_.push_back({{method, url}, std::move(reply)});
}

void FakeHttp::ClearRoutes() {
    routes_.clear();
}

HttpHandle FakeHttp::Get(const std::string& url) {
    auto request = std::make_shared<HttpRequest>();
    request->method = "GET";
    request->url = url;
    return Start(std::move(request));
}

HttpHandle FakeHttp::PostForm(const std::string& url, const FormFields& fields) {
    auto request = std::make_shared<HttpRequest>();
    request->method = "POST";
    request->url = url;
    request->form = fields;
    return Start(std::move(request));
}

HttpHandle FakeHttp::Start(HttpHandle request) {
    const Reply* best = nullptr;
    size_t bestPrefix = 0;
    for (const auto& [key, reply] : routes_) {
        const auto& [method, pattern] = key;
        if (method != request->method) continue;
        if (pattern == request->url) {
            best = &reply;
            break;  // patterns are unique per method, and exact beats every prefix
        }
        if (!pattern.empty() && pattern.back() == '*') {
            const size_t n = pattern.size() - 1;
            if (request->url.compare(0, n, pattern, 0, n) == 0 && (!best || n > bestPrefix)) {
                best = &reply;
                bestPrefix = n;
            }
        }
    }

    Reply reply;
    if (best) {
        reply = *best;
    } else {
        reply.status = 0;
        reply.error = "no route";
    }
    reply.delay = std::max(0.0, reply.delay);
    sent_.push_back(request);
    pending_.push_back({request, std::move(reply), 0});
    pending_.back().remaining = pending_.back().reply.delay;
    return request;
}

void FakeHttp::Poll(double realDt) {
    const double dt = realDt > 0 ? realDt : 0;
    std::vector<Pending> still;
    still.reserve(pending_.size());
    for (auto& p : pending_) {
        p.remaining -= dt;
        HttpRequest& r = *p.request;
        if (p.remaining > kTimeSlack) {
            r.progress = static_cast<float>(std::clamp(1.0 - p.remaining / p.reply.delay, 0.0, 1.0));
            still.push_back(std::move(p));
            continue;
        }
        r.progress = 1;
        if (p.reply.error.empty()) {
            r.status = p.reply.status;
            r.text = p.reply.body;
        } else {
            // A transport error brings no status and no body.
            r.status = 0;
            r.text.clear();
            r.error = p.reply.error;
        }
        r.done = true;
    }
    pending_ = std::move(still);
}

}  // namespace zentharo::platform
