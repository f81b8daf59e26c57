/*
 * Runs real game servers inside the test process and sends them HTTP requests. A test takes
 * Settings(), changes what it needs, hands them to Start(), and then names a server by its start
 * index, 0 unless told otherwise. Servers started from one harness's settings share its folder,
 * database, clock and log list, so a test can write through one and read through another. Replies
 * come back as a status and a body, and Rows() cuts a board body into fields.
 */
#pragma once
// Starts a game server on 127.0.0.1, any port, on a fresh SQLite file or a fresh PostgreSQL
// schema, with a clock the test moves; and talks to it over real HTTP.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "BoardStore.h"
#include "GameServer.h"
#include "SqlConnection.h"
#include "Validation.h"
#include "Week.h"

namespace zentharo::server::testing {

class TestClock final : public Clock {
  public:
    explicit TestClock(std::int64_t start) : now_(start) {}
    std::int64_t NowSeconds() const override { return now_.load(); }
    void Set(std::int64_t t) { now_ = t; }
    void Advance(std::int64_t seconds) { now_ += seconds; }

  private:
    // Atomic because the test moves the clock while server threads may be reading it.
    std::atomic<std::int64_t> now_;
};

enum class Backend { kSqlite, kPostgres };

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw enum value.
inline void PrintTo(Backend b, std::ostream* os) {
    *os << (b == Backend::kSqlite ? "SQLite" : "PostgreSQL");
}

// Becomes the suffix of the test name, where GoogleTest accepts only letters, digits and
// underscores.
inline std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::kSqlite ? "Sqlite" : "Postgres";
}

// Tuesday of week 2900 plus an hour: far from either end of the week.
inline constexpr std::int64_t kTestStart = WeekStart(2900) + 24 * 3600 + 3600;

// Status 0 means no HTTP reply arrived at all; the body then reads "transport error".
struct Reply {
    int status = 0;
    std::string body;
};

class ServerHarness {
  public:
    ServerHarness(Backend backend, const std::string& name) : backend_(backend) {
        // The test name and process id keep test programs running side by side out of each other's
        // files. Process ids come round again, so a leftover folder is removed before use.
        folder_ = std::filesystem::temp_directory_path() /
                  ("zentharo-server-test-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        if (backend_ == Backend::kPostgres) {
#ifdef ZENTHARO_SERVER_POSTGRES
            auto conn = OpenPostgres("postgresql://");
            // Tables are dropped by name: one missing from this list would carry its rows over
            // into the next test.
            for (const char* t : {"players", "weekly_reward", "schema_migrations"}) {
                conn->Query(std::string("DROP TABLE IF EXISTS ") + t);
            }
#endif
        }
    }
    ~ServerHarness() {
        // Servers go first, before their database folder is deleted. Left to the implicit member
        // destruction, they would also outlive logMutex_ and logLines_, which are declared later
        // and so destroyed earlier, while the log callback still points at both.
        servers_.clear();
        std::filesystem::remove_all(folder_);
    }

    ServerSettings Settings() {
        ServerSettings s;
        s.host = "127.0.0.1";
        // Port 0 lets the system pick a free port; the requests below ask the running server for
        // the real one.
        s.port = 0;
        s.dataFolder = folder_;
        s.database = backend_ == Backend::kPostgres ? "postgresql://" : (folder_ / "boards.db").string();
        s.workers = 8;
        s.clock = clock;
        // The callback holds a plain pointer to this harness, so the harness must outlive every
        // server given these settings. The lock is there because lines can come from several
        // server threads.
        s.log = [this](std::string_view line) {
            std::lock_guard lock(logMutex_);
            logLines_.emplace_back(line);
        };
        return s;
    }

    // Starts one more server on the same database; returns its index.
    int Start(ServerSettings s) {
        auto started = GameServer::Start(std::move(s));
        if (!started.server) {
            // Records the failure without stopping the test. The index -1 turns into a huge value
            // in Server(), where at() throws instead of reaching a wrong server.
            ADD_FAILURE() << "server did not start: " << started.error;
            return -1;
        }
        // The port comes first in the test output, for anyone reading a failure.
        std::cout << "server on 127.0.0.1:" << started.server->Port() << std::endl;
        // Servers are only appended until the harness is destroyed, so an index handed out earlier
        // keeps its meaning.
        servers_.push_back(std::move(started.server));
        return static_cast<int>(servers_.size() - 1);
    }
    int Start() {
        return Start(Settings());
    }

    GameServer& Server(int i = 0) {
        return *servers_.at(static_cast<std::size_t>(i));
    }
    const std::filesystem::path& Folder() const {
        return folder_;
    }

    Reply Post(const std::string& path, const httplib::Params& fields, int server = 0) {
        httplib::Client c("127.0.0.1", Server(server).Port());
        c.set_read_timeout(10, 0);
        auto r = c.Post(("/Pellantine/Morquill/" + path).c_str(), fields);
        if (!r) return {0, "transport error"};
        return {r->status, r->body};
    }
    // Sends the body exactly as given, so a test can post malformed or oddly encoded forms that
    // Post() would have encoded properly.
    Reply PostRaw(const std::string& path, const std::string& body, int server = 0) {
        httplib::Client c("127.0.0.1", Server(server).Port());
        auto r = c.Post(("/Pellantine/Morquill/" + path).c_str(), body, "application/x-www-form-urlencoded");
        if (!r) return {0, "transport error"};
        return {r->status, r->body};
    }
    Reply Get(const std::string& path, int server = 0) {
        httplib::Client c("127.0.0.1", Server(server).Port());
        auto r = c.Get(("/Pellantine/Morquill/" + path).c_str());
        if (!r) return {0, "transport error"};
        return {r->status, r->body};
    }

    // A score post as the game sends it.
    Reply PostScore(const std::string& device, const std::string& name, int score, int week,
                    const std::string& country = "VN", int server = 0) {
        return Post("PostScoreKV.php",
                    {{"table", "useKestrovan"},
                     {"idUser", device},
                     {"name", name},
                     {"avatar", "Null"},
                     {"score", std::to_string(score)},
                     {"scoreWeek", std::to_string(week)},
                     {"country", country},
                     {"win", "0"},
                     {"lose", "0"},
                     {"fail", "0"}},
                    server);
    }
    Reply World(int limit = 15, int server = 0) {
        return Post("GetScoreKV.php",
                    {{"table", "useKestrovan"}, {"limit", std::to_string(limit)}, {"order", "ScoreWeek"}},
                    server);
    }
    Reply Top(const std::string& device, int server = 0) {
        return Post("GetToperKV.php", {{"table", "WeeklyReward"}, {"myID", device}}, server);
    }

    std::vector<std::string> Log() {
        // Returns a copy made under the lock, so the caller can walk it while servers go on
        // logging.
        std::lock_guard lock(logMutex_);
        return logLines_;
    }

    // Each Settings() call hands out this same object, so moving it also moves the time of servers
    // already running.
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(kTestStart);

  private:
    Backend backend_;
    std::filesystem::path folder_;
    std::vector<std::unique_ptr<GameServer>> servers_;
    std::mutex logMutex_;
    std::vector<std::string> logLines_;
};

// The rows of a board reply, each split into its fields.
inline std::vector<std::vector<std::string>> Rows(const std::string& body) {
    std::vector<std::vector<std::string>> rows;
    // A board without rows is the bare word null; splitting it would give one row with the field
    // "null". Otherwise "a;b\nc;d" gives two rows of two fields.
    if (body == "null") return rows;
    for (const auto& line : SplitFields(body, '\n')) rows.push_back(SplitFields(line, ';'));
    return rows;
}

}  // namespace zentharo::server::testing
