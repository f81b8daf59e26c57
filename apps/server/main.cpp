// zentharo-server: the game server on one machine. Defaults: 127.0.0.1:8080, an SQLite file in
// the data folder. Stops on SIGINT or SIGTERM.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "GameServer.h"
#include "Validation.h"

namespace {

using zentharo::server::ParseStrictInt;

std::filesystem::path DefaultDataFolder() {
    // A variable that is set but empty counts as unset. With neither variable usable, the folder
    // is relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "zentharo-server";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "zentharo-server";
    }
    return "zentharo-server-data";
}

// "HOST:PORT" or "[V6]:PORT".
bool ParseListen(const std::string& text, std::string& host, int& port) {
    // The last colon splits the text, so those inside a bracketed IPv6 address stay with the host:
    // "[::1]:8080" gives "::1" and 8080.
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    host = text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    // An empty port, as in "localhost:", is refused here. By then host has already been
    // overwritten, so the caller must not use it after a false return.
    const auto p = ParseStrictInt(text.substr(colon + 1), 0, 65535);
    if (!p) return false;
    port = static_cast<int>(*p);
    return true;
}

#ifdef ZENTHARO_SERVER_TEST_CLOCK
// A clock that started at a chosen moment and runs at the real pace (debug builds only).
class ShiftedClock final : public zentharo::server::Clock {
  public:
    // With a start of 1000 while the real clock reads 5000, the offset is -4000; ten real seconds
    // later the clock reads 1010.
    explicit ShiftedClock(std::int64_t start) : offset_(start - real_.NowSeconds()) {}
    std::int64_t NowSeconds() const override { return real_.NowSeconds() + offset_; }

  private:
    // Must stay declared before offset_, whose initialiser reads it.
    zentharo::server::SystemClock real_;
    std::int64_t offset_;
};
#endif

}  // namespace

// Parses the options, checks what the parser cannot, blocks the signals, starts the server and
// then sleeps until one arrives. Exit code 2 means a bad --listen or --store-link-path, 1 a server
// that did not start.
int main(int argc, char** argv) {
    zentharo::server::ServerSettings s;
    CLI::App app{"zentharo-server: the game server (boards, likes, weekly rewards, daily records, bundle)"};
    std::string listen = "127.0.0.1:8080";
    std::string data;
    bool noLimits = false;
    app.add_option("--listen", listen, "HOST:PORT to listen on; port 0 picks a free one")
        ->capture_default_str();
    app.add_option(
        "--db", s.database,
        "database: an SQLite file (default: zentharo-server.db in the data folder) or postgresql://...");
    app.add_option("--data", data,
                   "data folder: missions.txt, challenges.txt, AssetBundles/ (default: " +
                       DefaultDataFolder().string() + ")");
    // A worker stays with its keep-alive client, so more open connections than workers leaves some
    // clients waiting.
    app.add_option("--workers", s.workers, "worker threads; keep it above the number of connections")
        ->check(CLI::Range(1, 4096))
        ->capture_default_str();
    app.add_option("--posts-per-minute", s.postsPerDevicePerMinute,
                   "score posts per device per minute (0: off)")
        ->check(CLI::Range(0, 1000000))
        ->capture_default_str();
    app.add_option("--likes-per-minute", s.likesPerAddressPerMinute, "likes per address per minute (0: off)")
        ->check(CLI::Range(0, 1000000))
        ->capture_default_str();
    app.add_option("--requests-per-minute", s.requestsPerAddressPerMinute,
                   "requests per address per minute (0: off)")
        ->check(CLI::Range(0, 100000000))
        ->capture_default_str();
    app.add_flag("--no-rate-limits", noLimits, "turn every rate limit off (load tests)");
    app.add_option("--score-cap", s.scoreCap, "highest plausible score")
        ->check(CLI::Range(1LL, 999999999999LL))
        ->capture_default_str();
    app.add_option("--store-link-path", s.storeLinkPath, "address of the store-link request")
        ->capture_default_str();
    app.add_option("--store-link", s.storeLinks, "store link handed out for index 0, 1, ... (repeat)");
    app.add_flag("--log-requests", s.logRequests, "log one line per request");
#ifdef ZENTHARO_SERVER_TEST_CLOCK
    // Optional rather than a plain number, so that 0 remains a time one can ask for.
    std::optional<std::int64_t> testTime;
    app.add_option("--test-time", testTime, "start the clock at this Unix time (test builds only)");
#endif
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives as a ParseError; exit prints the matching text and
        // returns the code for it.
        return app.exit(e);
    }
    if (!ParseListen(listen, s.host, s.port)) {
        std::cerr << "zentharo-server: --listen wants HOST:PORT, got \"" << listen << "\"\n";
        return 2;
    }
    if (!s.storeLinkPath.starts_with("/")) {
        std::cerr << "zentharo-server: --store-link-path must start with \"/\"\n";
        return 2;
    }
    // Keeps at least one entry in the list, so index 0 exists.
    if (s.storeLinks.empty()) s.storeLinks = {""};
    s.dataFolder = data.empty() ? DefaultDataFolder() : std::filesystem::path(data);
    // Applied after parsing, so the flag wins over the separate limit options wherever it stands
    // on the command line.
    if (noLimits) s.postsPerDevicePerMinute = s.likesPerAddressPerMinute = s.requestsPerAddressPerMinute = 0;
#ifdef ZENTHARO_SERVER_TEST_CLOCK
    if (testTime) s.clock = std::make_shared<ShiftedClock>(*testTime);
#endif

    // Signals are taken by this thread alone: block them before the workers start.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // New threads inherit the mask of the thread that creates them. Blocking after Start would
    // leave the server's threads open to SIGINT and SIGTERM, whose default action ends the process
    // without Stop.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    auto started = zentharo::server::GameServer::Start(s);
    if (!started.server) {
        std::cerr << "zentharo-server: " << started.error << '\n';
        return 1;
    }
    // Port() gives the port really bound, which differs from s.port when that is 0. endl flushes,
    // so a program reading this output through a pipe sees the line at once.
    std::cout << "zentharo-server listening on " << s.host << ':' << started.server->Port() << std::endl;
    int sig = 0;
    // Blocks until one of the two signals is pending. One that arrived during Start is not lost:
    // it stays pending and is taken here at once.
    sigwait(&signals, &sig);
    // Runs on the main thread as ordinary code, not in a signal handler, so it may lock and join
    // threads.
    started.server->Stop();
    return 0;
}
