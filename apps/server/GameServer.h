#pragma once
// The game server: every address the game calls under "/Pellantine/Morquill/", on SQLite or
// PostgreSQL. The zentharo-server program runs it; the game can start one in-process on loopback
// (StartEmbedded). Replies are text/plain; anything unknown is 404, a known path with the wrong
// method 405.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Clock.h"

namespace zentharo::server {

struct ServerSettings {
    std::string host = "127.0.0.1";
    int port = 8080;  // 0: any free port (GameServer::Port tells which)
    // "" (an SQLite file in the data folder), a file path, "sqlite:PATH", or "postgresql://...".
    std::string database;
    // Daily missions and challenges lists, the chunk bundle (AssetBundles/), store links.
    std::filesystem::path dataFolder = ".";

    // Workers: each holds one connection while it serves a keep-alive client.
    int workers = 32;
    int keepAliveSeconds = 5;
    int readTimeoutSeconds = 5;
    std::size_t maxBodyBytes = 4096;

    // Rate limits per minute; 0 turns one off.
    int postsPerDevicePerMinute = 30;
    int likesPerAddressPerMinute = 120;
    int requestsPerAddressPerMinute = 1200;

    // Scores above this are refused as implausible.
    std::int64_t scoreCap = 999'999'999;
    // The store-link address (Modules.linkChange) and the links it hands out, by index.
    std::string storeLinkPath = "/Pellantine/Morquill/GetLinkStore.php";
    std::vector<std::string> storeLinks = {""};

    std::shared_ptr<const Clock> clock;  // the system clock when empty
    // One line per event; the server adds no newline. Standard error when empty.
    std::function<void(std::string_view)> log;
    bool logRequests = false;  // a line per request (method, path, status)
};

class GameServer {
  public:
    struct StartResult;
    // Opens the database (migrating it), loads the daily lists, binds and starts serving on a
    // thread of its own. On failure: no server and a one-line reason.
    static StartResult Start(ServerSettings settings);

    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    int Port() const;
    const std::string& Host() const;
    // Chunk bundles served (whole transfers of AssetBundles/Android/terrainsdata) since the start.
    int BundleTransfers() const;
    // Stops accepting, finishes the requests in flight and joins the thread. Idempotent.
    void Stop();

    class Impl;

  private:
    explicit GameServer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

struct GameServer::StartResult {
    std::unique_ptr<GameServer> server;
    std::string error;
};

// The embedded default: on 127.0.0.1 (port 0 = any), with an SQLite file and the lists in folder.
GameServer::StartResult StartEmbedded(const std::filesystem::path& folder, int port = 0);

}  // namespace zentharo::server
