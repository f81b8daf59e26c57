// The real HTTP client against a one-shot server on 127.0.0.1: replies, form bodies, HTTP errors,
// and the transport failures that must still complete the request (refused, too slow, too long).
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/http/CurlHttp.h"

namespace zentharo::platform {
namespace {

// Accepts one connection, reads the request (headers and a Content-Length body), lets `answer`
// write the reply, and closes. Bound to an ephemeral port on loopback only.
class OneShotServer {
  public:
    // The socket is bound and listening before the constructor returns, so a client may connect at
    // once; the system queues the connection until the thread accepts it. The thread starts last
    // because Serve uses the members set up before it.
    explicit OneShotServer(std::function<std::string(const std::string& request)> answer,
                           std::chrono::milliseconds delay = {})
        : answer_(std::move(answer)), delay_(delay) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, and getsockname below reads back which one it
        // was. Tests running side by side therefore don't collide.
        addr.sin_port = 0;
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(fd_, 1);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // stop_ cuts a running delay short, and the shutdown wakes a thread still waiting in accept
    // when no client came. The join has to come before the members go, since Serve uses them and
    // destroying a joinable std::thread ends the program.
    ~OneShotServer() {
        stop_ = true;
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Filled in before the reply is sent, so a test looks at it after its request has completed.
    std::string received;

  private:
    void Serve() {
        const int client = accept(fd_, nullptr, nullptr);
        // accept fails when the server is destroyed before any client has connected.
        if (client < 0) return;
        std::string request;
        char buffer[4096];
        while (true) {
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            // Zero means the client closed its side and a negative value is an error; both end the
            // reading with what has arrived so far.
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
            // A request may arrive in several pieces, so the blank line is looked for in
            // everything collected, not just in the latest piece.
            const size_t end = request.find("\r\n\r\n");
            if (end == std::string::npos) continue;
            size_t length = 0;
            if (const size_t at = request.find("Content-Length: "); at != std::string::npos)
                length = std::stoul(request.substr(at + 16));
            // The request is complete after its headers, the 4 bytes of the blank line and the
            // body. "Content-Length: " is 16 characters long, hence the offset above. A GET
            // without that header has length 0 and ends at the blank line.
            if (request.size() >= end + 4 + length) break;
        }
        received = request;
        const auto until = std::chrono::steady_clock::now() + delay_;
        // Waiting in slices of 5 ms lets the destructor stop a delay of a second or two almost at
        // once.
        while (!stop_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::string reply = answer_(request);
        // The client may have given up by now, as in the time-out case. MSG_NOSIGNAL turns the
        // write to a closed connection into an error instead of a SIGPIPE that would end the test
        // program.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
    }
    std::function<std::string(const std::string&)> answer_;
    std::chrono::milliseconds delay_;
    int fd_ = -1;
    int port_ = 0;
    // Atomic because the destructor's thread writes it while the serving thread reads it.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The length is counted in bytes, so "version: 7" is announced as 10. The reason phrase is just a
// placeholder, as the tests look at the number.
std::string Reply(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// Polls as the game loop would, for at most a few seconds of wall time.
void PollUntilDone(CurlHttp& http, const HttpHandle& request) {
    // Giving up is silent: the function returns with the request still not done, and the caller's
    // own checks have to report it.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request->done && std::chrono::steady_clock::now() < give_up) {
        http.Poll(0.016);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(CurlHttp, AGetCompletesWithStatusAndBodyAfterPolling) {
    OneShotServer server([](const std::string&) { return Reply(200, "version: 7"); });
    CurlHttp http;
    HttpHandle request = http.Get(server.Url("/Pellantine/version"));
    EXPECT_FALSE(request->done) << "a request completes in a later poll, never inside Get";
    PollUntilDone(http, request);
    ASSERT_TRUE(request->done);
    EXPECT_EQ(request->error, "");
    EXPECT_EQ(request->status, 200);
    EXPECT_EQ(request->text, "version: 7");
    EXPECT_FLOAT_EQ(request->progress, 1);
    EXPECT_EQ(http.InFlight(), 0u);
    // rfind with position 0 can match only at the start, so this says the request begins with that
    // line.
    EXPECT_EQ(server.received.rfind("GET /Pellantine/version HTTP/1.1", 0), 0u);
}

TEST(CurlHttp, APostSendsItsFieldsUrlEncodedInOrder) {
    OneShotServer server([](const std::string&) { return Reply(200, "Done"); });
    CurlHttp http;
    HttpHandle request = http.PostForm(server.Url("/post"), {{"name", "Zoë & co"}, {"score", "120"}});
    PollUntilDone(http, request);
    EXPECT_EQ(request->text, "Done");
    // The pattern starts with the blank line, so the fields must open the body. The two UTF-8
    // bytes of the accented letter become %C3%AB, a space becomes %20 and not a plus, and the &
    // inside the value becomes %26 so that it can't be read as a separator.
    EXPECT_NE(server.received.find("\r\n\r\nname=Zo%C3%AB%20%26%20co&score=120"), std::string::npos)
        << server.received;
    EXPECT_NE(server.received.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
}

TEST(CurlHttp, AnHttpErrorStatusKeepsItsBodyAndIsNoTransportError) {
    OneShotServer server([](const std::string&) { return Reply(404, "not here"); });
    CurlHttp http;
    HttpHandle request = http.Get(server.Url("/missing"));
    PollUntilDone(http, request);
    EXPECT_EQ(request->error, "");
    EXPECT_EQ(request->status, 404);
    EXPECT_EQ(request->text, "not here");
}

struct TransportCase {
    const char* name;
    CurlHttpOptions options;
    std::chrono::milliseconds delay;
    std::string body;
    // When false no server is started and the request goes to a port that refuses it; delay and
    // body are then unused.
    bool serve;
};

class CurlHttpFailures : public ::testing::TestWithParam<TransportCase> {};

TEST_P(CurlHttpFailures, CompleteAsAnErrorWithAnEmptyReply) {
    const TransportCase& c = GetParam();
    // Declared before the client, so it is destroyed after it and outlives every request the
    // client makes.
    std::unique_ptr<OneShotServer> server;
    std::string url = "http://127.0.0.1:9/refused";  // the discard port: nothing listens on loopback
    if (c.serve) {
        const std::string body = c.body;
        server =
            std::make_unique<OneShotServer>([body](const std::string&) { return Reply(200, body); }, c.delay);
        url = server->Url("/slow");
    }
    CurlHttp http(c.options);
    HttpHandle request = http.Get(url);
    PollUntilDone(http, request);
    ASSERT_TRUE(request->done);
    EXPECT_NE(request->error, "");
    // Text must be empty even if part of a body had already come in before the failure.
    EXPECT_EQ(request->text, "");
    EXPECT_EQ(http.InFlight(), 0u);
}

// The second row waits 2 s against a limit of 0.3 s. The third sends 64 bytes to a client that
// takes 16, with a time limit of 30 s, so that the size and not the time makes it fail.
INSTANTIATE_TEST_SUITE_P(
    Transport, CurlHttpFailures,
    ::testing::Values(TransportCase{"refused", {}, {}, "", false},
                      TransportCase{"slower_than_the_total_time_out",
                                    {10, 0.3, 1u << 20},
                                    std::chrono::milliseconds(2000),
                                    "late",
                                    true},
                      TransportCase{
                          "longer_than_the_client_accepts", {10, 30, 16}, {}, std::string(64, 'x'), true}),
    [](const ::testing::TestParamInfo<TransportCase>& param) { return std::string(param.param.name); });

TEST(CurlHttp, ClosingTheClientCompletesWhatIsStillRunning) {
    OneShotServer server([](const std::string&) { return Reply(200, "late"); },
                         std::chrono::milliseconds(1500));
    // Held outside the block so that the result can be read after the client is gone. The server's
    // delay of 1.5 s keeps the reply from arriving before that.
    HttpHandle request;
    {
        CurlHttp http;
        request = http.Get(server.Url("/slow"));
        http.Poll(0.016);
    }
    EXPECT_TRUE(request->done);
    EXPECT_EQ(request->error, "the HTTP client was closed");
}

}  // namespace
}  // namespace zentharo::platform
