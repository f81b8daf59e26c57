/*
 * Runs the game's HTTP server: score posts, boards, likes, weekly rewards, daily records and
 * files. Start builds an Impl, whose Open loads the records, opens the store and registers the
 * routes; Listen then binds the port and starts the serving thread, and must come second because
 * it logs from the open store. A request first meets the method check and the address limit. Most
 * routes then run inside Route's wrapper, which closes a finished week when due, calls the route's
 * body and turns exceptions into replies. Requests run in parallel on worker threads, so the week
 * rollover and the avatar map each have a mutex.
 */
#include "GameServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "AvatarPicture.h"
#include "BoardStore.h"
#include "DailyRecords.h"
#include "RateLimiter.h"
#include "Validation.h"
#include "Week.h"

namespace zentharo::server {
namespace {

constexpr std::string_view kBase = "/Pellantine/Morquill/";
constexpr int kMaxLimit = 15;

// Path names, relative to the base.
constexpr std::string_view kPostScore = "PostScoreKV.php";
constexpr std::string_view kPostDogeScore = "PostDCScoreKV.php";
constexpr std::string_view kGetWorld = "GetScoreKV.php";
constexpr std::string_view kGetCountry = "GetScoreCountryKV.php";
constexpr std::string_view kGetDoge = "GetDCScoreKV.php";
constexpr std::string_view kGetRank = "GetScoreRankKV.php";
constexpr std::string_view kGetTop = "GetToperKV.php";
constexpr std::string_view kPostTop = "PostToperKV.php";
constexpr std::string_view kLike = "PostLikeKV.php";
constexpr std::string_view kMissions = "GetMissions.php";
constexpr std::string_view kChallenge = "GetChallenge.php";
constexpr std::string_view kVersion = "AssetBundles/GetVersion.php";
constexpr std::string_view kBundle = "AssetBundles/Android/terrainsdata";
constexpr std::string_view kAvatars = "Avatars/";

std::string Path(std::string_view name) {
    return std::string(kBase) + std::string(name);
}

// A reply the handlers give up with: status and a short text.
struct Refusal {
    // Thrown by the route bodies and by Form, and caught in Route's wrapper, so it can end a
    // request from any depth of helper calls.
    int status;
    std::string text;
};

void Reply(httplib::Response& res, int status, const std::string& body) {
    res.status = status;
    res.set_content(body, "text/plain");
}

// The fields of a URL-encoded body: each at most once.
class Form {
  public:
    // Keeps only a reference, so a Form must not outlive its request; the handlers use theirs
    // within one call.
    explicit Form(const httplib::Request& req) : req_(req) {}

    // A repeated field is refused because get_param_value would quietly return just one of the
    // values. A field that is present but empty passes and comes back as an empty string.
    std::string Required(const std::string& name) const {
        if (req_.get_param_value_count(name) > 1) throw Refusal{400, "Field \"" + name + "\" given twice"};
        if (!req_.has_param(name)) throw Refusal{400, "Missing field \"" + name + "\""};
        return req_.get_param_value(name);
    }
    // Absence is allowed here but repetition is not, since the value is still read through
    // Required.
    std::optional<std::string> Optional(const std::string& name) const {
        if (!req_.has_param(name)) return std::nullopt;
        return Required(name);
    }
    std::int64_t Int(const std::string& name, std::int64_t lo, std::int64_t hi) const {
        const auto v = ParseStrictInt(Required(name), lo, hi);
        if (!v) throw Refusal{400, "Field \"" + name + "\" is not a whole number in range"};
        return *v;
    }
    void Expect(const std::string& name, std::string_view value) const {
        if (Required(name) != value) throw Refusal{400, "Unknown " + name};
    }

  private:
    const httplib::Request& req_;
};

// Writes one line of nine fields per row, with no newline after the last; week and secondsLeft
// repeat on each line. A row with all-time score 900, board score 300, id 7 and 2 likes, in week 5
// with 60 seconds left, becomes "Ann;Null;900;300;5;60;7;2;US". An empty board is the word "null".
std::string FormatRows(const std::vector<BoardRow>& rows, std::int64_t week, std::int64_t secondsLeft) {
    if (rows.empty()) return "null";
    std::string out;
    for (const auto& r : rows) {
        if (!out.empty()) out += '\n';
        out += r.name + ';' + r.avatar + ';' + std::to_string(r.score) + ';' + std::to_string(r.boardScore) +
               ';' + std::to_string(week) + ';' + std::to_string(secondsLeft) + ';' + std::to_string(r.id) +
               ';' + std::to_string(r.likes) + ';' + r.country;
    }
    return out;
}

// Binary mode keeps the bytes as stored, which the bundle needs. The whole file is held in memory,
// and nullopt means it could not be opened.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

class GameServer::Impl {
  public:
    // Members are initialised in the order they are declared, and the clock and limiters read s_,
    // so s_ has to stay the first member. They read s_ and not settings, which has been moved from
    // by then.
    explicit Impl(ServerSettings settings)
        : s_(std::move(settings)),
          clock_(s_.clock ? s_.clock : std::make_shared<SystemClock>()),
          posts_(s_.postsPerDevicePerMinute),
          likes_(s_.likesPerAddressPerMinute),
          requests_(s_.requestsPerAddressPerMinute) {}

    // The serving thread uses the other members, so it has to be joined before they are destroyed.
    ~Impl() { Stop(); }

    // An empty string means success; other text is the reason for the failure, as in Listen.
    std::string Open() {
        std::error_code ec;
        // The result in ec is not looked at: if the folder could not be made, loading the daily
        // records fails next and names the file.
        std::filesystem::create_directories(s_.dataFolder, ec);
        std::string error;
        auto daily = LoadDailyRecords(s_.dataFolder, error);
        if (!daily) return error;
        daily_ = std::move(*daily);
        try {
            store_ = OpenStore();
            if (auto week = store_->NewestRecordedWeek()) rolled_ = *week;
        } catch (const std::exception& e) {
            return e.what();
        }
        if (!store_)
            return "zentharo-server was built without PostgreSQL (configure with -DZENTHARO_POSTGRES=ON)";
        Routes();
        return "";
    }

    std::string Listen() {
        // The library takes ownership of the pool returned here. The worker count is also the
        // store's pool size, so each worker can hold a connection at the same time.
        http_.new_task_queue = [n = s_.workers] { return new httplib::ThreadPool(static_cast<size_t>(n)); };
        // SO_REUSEADDR only: the library's default adds SO_REUSEPORT, which would let a second
        // server share the port unnoticed.
        http_.set_socket_options([](socket_t sock) {
            int yes = 1;
            setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        http_.set_tcp_nodelay(true);  // short replies: do not wait for a delayed ack
        http_.set_keep_alive_timeout(s_.keepAliveSeconds);
        http_.set_keep_alive_max_count(100000);
        http_.set_read_timeout(s_.readTimeoutSeconds, 0);
        http_.set_write_timeout(s_.readTimeoutSeconds, 0);
        // A larger body is answered with 413, which the error handler in Routes gives its text.
        http_.set_payload_max_length(s_.maxBodyBytes);
        const std::string where = s_.host + ":" + std::to_string(s_.port);
        // Port 0 lets the system choose a free port; Port() then reports the chosen one.
        if (s_.port == 0) {
            port_ = http_.bind_to_any_port(s_.host);
            if (port_ <= 0) return "cannot listen on " + s_.host + " (any port)";
        } else {
            // Binding happens on the caller's thread, so a port in use comes back as an error from
            // Start.
            if (!http_.bind_to_port(s_.host, s_.port)) return "cannot listen on " + where;
            port_ = s_.port;
        }
        // listen_after_bind blocks until the server is stopped, hence the separate thread.
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        // Waits for the accept loop to come up before returning, for at most 5000 pauses of 1 ms.
        for (int i = 0; i < 5000 && !http_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Log("listening on " + s_.host + ":" + std::to_string(port_) + ", " +
            (store_->Dialect() == SqlDialect::kSqlite ? "SQLite" : "PostgreSQL") + " schema " +
            std::to_string(store_->SchemaVersion()));
        return "";
    }

    // May be called repeatedly: a thread that never started or is already joined is not joinable,
    // and a second caller waits on the mutex until the first has finished joining. It must not be
    // called from a request handler, because the join waits for running handlers to end.
    void Stop() {
        std::lock_guard lock(stopMutex_);
        if (!thread_.joinable()) return;
        http_.stop();
        thread_.join();
        Log("stopped");
    }

    int Port() const { return port_; }
    int BundleTransfers() const { return bundleTransfers_.load(); }
    const std::string& Host() const { return s_.host; }

  private:
    std::unique_ptr<BoardStore> OpenStore() {
        const std::string& db = s_.database;
        if (db.starts_with("postgresql://") || db.starts_with("postgres://")) {
#ifdef ZENTHARO_SERVER_POSTGRES
            return std::make_unique<BoardStore>([db] { return OpenPostgres(db); }, s_.workers);
#else
            return nullptr;
#endif
        }
        // "sqlite:" is seven characters, so "sqlite:data/a.db" gives "data/a.db"; text without the
        // prefix is taken as the path itself.
        std::string path = db.starts_with("sqlite:") ? db.substr(7) : db;
        if (path.empty()) path = (s_.dataFolder / "zentharo-server.db").string();
        // The lambda holds its own copy of the path, since the store keeps the opener and calls it
        // after this function has returned.
        return std::make_unique<BoardStore>([path] { return OpenSqlite(path); }, s_.workers);
    }

    void Log(const std::string& line) const {
        if (s_.log) {
            s_.log(line);
        } else {
            std::cerr << "zentharo-server: " << line << '\n';
        }
    }

    std::int64_t Now() const {
        return clock_->NowSeconds();
    }

    // The finished week's top three are fixed by the first request after the week ends.
    void RollOverIfDue(std::int64_t now) {
        // During week 12 the finished week is 11. Once rolled_ is 11, later requests leave at the
        // next line without taking the mutex.
        const std::int64_t finished = WeekOf(now) - 1;
        if (rolled_.load() >= finished) return;
        std::lock_guard lock(rollMutex_);
        // Checked again under the lock, as another request may have closed the week while this one
        // waited.
        if (rolled_.load() >= finished) return;
        store_->RollOver(finished);
        // Set only after RollOver returned: if it throws, this request gets a 500 and the next one
        // tries again.
        rolled_ = finished;
        const auto record = store_->WeekRecordOf(finished);
        Log("week " + std::to_string(finished) + " closed, top three " + (record ? record->ids : "?"));
    }

    using Body = std::function<std::string(const httplib::Request&, std::int64_t now)>;

    // Takes a name relative to the base path, while Route takes the full path.
    void Post(std::string_view name, Body body) {
        Route(Path(name), true, std::move(body));
    }

    void Route(const std::string& path, bool post, Body body) {
        auto handler = [this, body = std::move(body)](const httplib::Request& req, httplib::Response& res) {
            try {
                // The library puts query parameters and form fields into the same set, so a query
                // string could pass for body fields.
                if (req.target.find('?') != std::string::npos && req.method == "POST") {
                    throw Refusal{400, "Fields go in the body"};
                }
                const std::int64_t now = Now();
                // Comes before the body runs, so a request for last week's winners finds their
                // record already stored.
                RollOverIfDue(now);
                Reply(res, 200, body(req, now));
            } catch (const Refusal& r) {
                // Refusal does not derive from std::exception, so it needs its own catch.
                Reply(res, r.status, r.text);
            } catch (const std::exception& e) {
                // The client gets a fixed text while the details go to the log, passed through
                // SanitiseForLog because the path comes from the client.
                Log("error on " + SanitiseForLog(req.path) + ": " + SanitiseForLog(e.what(), 200));
                Reply(res, 500, "Server error");
            }
        };
        if (post) {
            http_.Post(path, handler);
        } else {
            http_.Get(path, handler);
        }
    }

    // Checks a score post and builds the row to write. boardField is "scoreWeek" or "scoreDoge"
    // depending on the route, and either one lands in weekScore. The first bad field ends the
    // request, so nothing is stored from a partly valid post.
    ScorePost ReadPost(const Form& f, const std::string& boardField, std::int64_t now) {
        f.Expect("table", "useKestrovan");
        ScorePost p;
        p.deviceId = f.Required("idUser");
        if (!IsValidDeviceId(p.deviceId)) throw Refusal{400, "Bad idUser"};
        const auto name = CleanName(f.Required("name"));
        if (!name) throw Refusal{400, "Bad name"};
        p.name = *name;
        const auto avatar = CheckAvatar(f.Required("avatar"));
        if (!avatar) throw Refusal{400, "Bad avatar"};
        p.avatar = *avatar;
        const auto country = CheckCountry(f.Required("country"));
        if (!country) throw Refusal{400, "Bad country"};
        p.country = *country;
        p.score = f.Int("score", 0, s_.scoreCap);
        p.weekScore = f.Int(boardField, 0, s_.scoreCap);
        // The week comes from the server's clock, not from the client.
        p.week = WeekOf(now);
        // These fields may be left out. When present they must be valid numbers, but their values
        // are not stored.
        for (const char* extra : {"win", "lose", "fail"}) {
            if (f.Optional(extra) && !ParseStrictInt(f.Required(extra), 0, s_.scoreCap)) {
                throw Refusal{400, std::string("Field \"") + extra + "\" is not a whole number in range"};
            }
        }
        // Asked last, so a post refused for a bad field does not use up the device's allowance.
        if (!posts_.Allow(p.deviceId, now)) {
            // Logs a hash in place of the device id.
            Log("score posts over the limit for device " + ShortHash(p.deviceId));
            throw Refusal{429, "Too many requests"};
        }
        return p;
    }

    // A limit outside 1 to 15 is refused, not clamped.
    int Limit(const Form& f) const {
        return static_cast<int>(f.Int("limit", 1, kMaxLimit));
    }

    void Routes() {
        // Runs ahead of the routes and so covers those that bypass Route, such as the bundle and
        // the avatars. Unknown paths also count against the address limit before they end as 404.
        http_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
            const std::string path = req.path;
            const bool isPost = postPaths_.count(path) > 0;
            const bool isGet =
                path == Path(kVersion) || path == Path(kBundle) || path.starts_with(Path(kAvatars));
            // HEAD is let through because the library answers it with the GET handlers.
            if ((isPost && req.method != "POST") || (isGet && req.method != "GET" && req.method != "HEAD")) {
                res.set_header("Allow", isPost ? "POST" : "GET, HEAD");
                Reply(res, 405, "Method not allowed");
                return httplib::Server::HandlerResponse::Handled;
            }
            if (!requests_.Allow(req.remote_addr, Now())) {
                Reply(res, 429, "Too many requests");
                return httplib::Server::HandlerResponse::Handled;
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });
        http_.set_error_handler(
            httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
                // Called for error statuses. A reply that already has a text keeps it; only empty
                // ones are filled in below.
                if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
                Reply(res, res.status,
                      res.status == 404   ? "Not found"
                      : res.status == 413 ? "Body too large"
                                          : "Bad request");
                return httplib::Server::HandlerResponse::Handled;
            }));
        if (s_.logRequests) {
            http_.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
                Log(req.method + " " + SanitiseForLog(req.path, 96) + " " + std::to_string(res.status));
            });
        }

        // A new POST route has to be listed here as well, or a GET on it ends as 404 instead of
        // 405. The set is filled before the server listens and only read afterwards, so it needs
        // no lock.
        for (auto name : {kPostScore, kPostDogeScore, kGetWorld, kGetCountry, kGetDoge, kGetRank, kGetTop,
                          kPostTop, kLike, kMissions, kChallenge}) {
            postPaths_.insert(Path(name));
        }
        postPaths_.insert(s_.storeLinkPath);

        // The reply is "Done" whether or not the post raised a best.
        Post(kPostScore, [this](const httplib::Request& req, std::int64_t now) {
            store_->PostScore(ReadPost(Form(req), "scoreWeek", now));
            return std::string("Done");
        });
        Post(kPostDogeScore, [this](const httplib::Request& req, std::int64_t now) {
            store_->PostDogeScore(ReadPost(Form(req), "scoreDoge", now));
            return std::string("Done");
        });
        Post(kGetWorld, [this](const httplib::Request& req, std::int64_t now) {
            const Form f(req);
            f.Expect("table", "useKestrovan");
            const int limit = Limit(f);
            f.Expect("order", "ScoreWeek");
            // The board, the week number and the seconds left all derive from the same now, so a
            // week ending during the request cannot mix two weeks in one reply.
            return FormatRows(store_->WeekBoard(WeekOf(now), limit), WeekOf(now), SecondsLeftInWeek(now));
        });
        Post(kGetCountry, [this](const httplib::Request& req, std::int64_t now) {
            const Form f(req);
            f.Expect("table", "useKestrovan");
            const int limit = Limit(f);
            const auto country = CheckCountry(f.Required("country"));
            if (!country) throw Refusal{400, "Bad country"};
            f.Expect("order", "ScoreWeek");
            return FormatRows(store_->CountryBoard(WeekOf(now), *country, limit), WeekOf(now),
                              SecondsLeftInWeek(now));
        });
        Post(kGetDoge, [this](const httplib::Request& req, std::int64_t now) {
            const Form f(req);
            f.Expect("table", "useKestrovan");
            const int limit = Limit(f);
            f.Expect("order", "ScoreDoge");
            return FormatRows(store_->DogeBoard(WeekOf(now), limit), WeekOf(now), SecondsLeftInWeek(now));
        });
        Post(kGetRank, [this](const httplib::Request& req, std::int64_t now) {
            const Form f(req);
            f.Expect("table", "useKestrovan");
            const int limit = Limit(f);
            f.Expect("order", "Score");
            const std::int64_t min = f.Int("minScore", 0, s_.scoreCap);
            // The store treats the upper bound as exclusive, so without maxScore it is one above
            // the cap: with a cap of 1000 it becomes 1001, and a row at exactly 1000 is included.
            const std::int64_t max =
                f.Optional("maxScore") ? f.Int("maxScore", 0, s_.scoreCap) : s_.scoreCap + 1;
            // Equal bounds are refused too, since no score satisfies min <= score < min.
            if (max <= min) throw Refusal{400, "maxScore must be above minScore"};
            return FormatRows(store_->RankBoard(min, max, limit), WeekOf(now), SecondsLeftInWeek(now));
        });
        Post(kGetTop, [this](const httplib::Request& req, std::int64_t now) {
            const Form f(req);
            f.Expect("table", "WeeklyReward");
            const std::string id = f.Required("myID");
            // "Null" is answered before the id check below, which is meant for real ids.
            if (id == "Null") return std::string("null");
            if (!IsValidDeviceId(id)) throw Refusal{400, "Bad myID"};
            const auto row = store_->RowIdOf(id);
            const auto record = store_->WeekRecordOf(WeekOf(now) - 1);
            if (!row || !record) return std::string("null");
            std::string flags;
            // Place k is bit k of claimed: 5 is binary 101 and gives "1,0,1".
            for (int k = 0; k < 3; ++k)
                flags += std::string(k ? "," : "") + ((record->claimed >> k) & 1 ? "1" : "0");
            // For example "11;42,7,-1;1,0,1;7": the week, the three row ids, their claim flags,
            // and the asking device's own row id, which can be matched against the three.
            return std::to_string(record->week) + ';' + record->ids + ';' + flags + ';' +
                   std::to_string(*row);
        });
        Post(kPostTop, [this](const httplib::Request& req, std::int64_t now) {
            const Form f(req);
            f.Expect("table", "WeeklyReward");
            // Two kinds of request share this route: a report of winners, with idtoper alone, and
            // a claim, with both week and sttoper.
            const auto week = f.Optional("week");
            const auto flags = f.Optional("sttoper");
            const auto ids = f.Optional("idtoper");
            if (!week && !flags) {
                // The winners are the server's to compute: a client's report of them is ignored.
                if (!ids) throw Refusal{400, "Missing field \"week\""};
                return std::string("Done");
            }
            if (!week || !flags) throw Refusal{400, "A claim needs both \"week\" and \"sttoper\""};
            const auto w = ParseStrictInt(*week, 0, 1'000'000'000);
            if (!w) throw Refusal{400, "Field \"week\" is not a whole number in range"};
            int bits = 0;
            // The length is tested first, so the index reads here and in the loop stay inside the
            // text.
            if (flags->size() != 5 || (*flags)[1] != ',' || (*flags)[3] != ',')
                throw Refusal{400, "Bad sttoper"};
            // The flags sit at positions 0, 2 and 4: "1,0,1" sets bits 0 and 2, which makes 5.
            for (int k = 0; k < 3; ++k) {
                const char c = (*flags)[static_cast<std::size_t>(k * 2)];
                if (c != '0' && c != '1') throw Refusal{400, "Bad sttoper"};
                if (c == '1') bits |= 1 << k;
            }
            // The request is well formed but its week does not fit the present one, hence 409 and
            // not 400.
            if (*w != WeekOf(now) - 1) throw Refusal{409, "Only the last finished week can be claimed"};
            // Claim ORs the bits in, so repeating a claim changes nothing and a 0 does not clear
            // an earlier 1. "null" means the week has no record.
            if (!store_->Claim(*w, bits)) return std::string("null");
            return std::string("Done");
        });
        Post(kLike, [this](const httplib::Request& req, std::int64_t now) {
            const Form f(req);
            f.Expect("table", "useKestrovan");
            const std::int64_t id = f.Int("id", 1, std::numeric_limits<std::int64_t>::max() / 10);
            const std::string how = f.Required("like");
            if (how != "add" && how != "rem") throw Refusal{400, "Field \"like\" is \"add\" or \"rem\""};
            // Counted per address, and only once the fields have passed.
            if (!likes_.Allow(req.remote_addr, now)) throw Refusal{429, "Too many requests"};
            // "null" tells the client that no row has this id.
            return std::string(store_->Like(id, how == "add") ? "Done" : "null");
        });
        Post(kMissions, [this](const httplib::Request& req, std::int64_t now) {
            Form(req).Expect("table", "MissionsTarvo");
            return daily_.MissionOf(now);
        });
        Post(kChallenge, [this](const httplib::Request& req, std::int64_t now) {
            Form(req).Expect("table", "ChallengeTarvo");
            return daily_.ChallengeOf(now);
        });
        // The settings hold this path in full, so it goes through Route and not Post, which would
        // put the base in front.
        Route(s_.storeLinkPath, true, [this](const httplib::Request& req, std::int64_t) {
            const std::int64_t index = Form(req).Int("index", 0, 9999);
            // The empty text is filled in as "Not found" by the error handler.
            if (index >= static_cast<std::int64_t>(s_.storeLinks.size())) throw Refusal{404, ""};
            return s_.storeLinks[static_cast<std::size_t>(index)];
        });

        Route(Path(kVersion), false, [this](const httplib::Request&, std::int64_t) {
            // Read on each request, so a changed version.txt takes effect without a restart.
            const auto text = ReadFile(s_.dataFolder / "AssetBundles" / "version.txt");
            // A missing file counts as version 0 without a log line; a file that does not hold a
            // number is served as 0 and logged.
            std::string digits = text.value_or("0");
            // Cuts the line ending an editor leaves, so "12\n" is served as "version: 12".
            while (!digits.empty() &&
                   (digits.back() == '\n' || digits.back() == '\r' || digits.back() == ' ')) {
                digits.pop_back();
            }
            const auto version = ParseStrictInt(digits, 0, 1'000'000'000);
            if (!version) Log("AssetBundles/version.txt does not hold a whole number; serving version 0");
            return "version: " + std::to_string(version.value_or(0));
        });
        // Registered straight with the library because Route replies in plain text; a bundle
        // request therefore does not trigger the week rollover.
        http_.Get(Path(kBundle), [this](const httplib::Request&, httplib::Response& res) {
            const auto bytes = ReadFile(s_.dataFolder / "AssetBundles" / "Android" / "terrainsdata");
            if (!bytes) return Reply(res, 404, "Not found");
            // Counts requests for which the file was read, HEAD included, whether or not the
            // client received all of it.
            bundleTransfers_.fetch_add(1);
            res.set_content(*bytes, "application/octet-stream");
        });
        // The group cannot match a slash, so the code is a single path segment with ".jpg"
        // removed.
        http_.Get(Path(kAvatars) + R"(([^/]+)\.jpg)",
                  [this](const httplib::Request& req, httplib::Response& res) {
                      const std::string code = req.matches[1];
                      const auto jpeg = Avatar(code);
                      if (!jpeg) return Reply(res, 404, "Not found");
                      res.set_content(*jpeg, "image/jpeg");
                  });
    }

    std::optional<std::string> Avatar(const std::string& code) {
        // Checked before the lock, so a request with a bad code neither waits for nor builds a
        // picture.
        if (!IsCharacterCode(code)) return std::nullopt;
        // Held while the picture is made, so two requests for one code do not build it twice;
        // requests for other codes wait meanwhile.
        std::lock_guard lock(avatarMutex_);
        if (auto it = avatars_.find(code); it != avatars_.end()) return it->second;
        auto jpeg = AvatarJpeg(code);
        // Nothing is evicted: once 256 pictures are kept, further ones are built anew on each
        // request.
        if (jpeg && avatars_.size() < 256) avatars_.emplace(code, *jpeg);
        return jpeg;
    }

    ServerSettings s_;
    std::shared_ptr<const Clock> clock_;
    std::unique_ptr<BoardStore> store_;
    // Set in Open before the server listens. The lookups return references into its lists, so it
    // must not change while requests run.
    DailyRecords daily_;
    RateLimiter posts_, likes_, requests_;
    std::atomic<int> bundleTransfers_{0};
    std::set<std::string> postPaths_;
    std::mutex rollMutex_;
    // The newest week known to be closed. The lowest possible value means none yet, so the first
    // request closes the last finished week. It is atomic because requests test it before taking
    // rollMutex_.
    std::atomic<std::int64_t> rolled_{std::numeric_limits<std::int64_t>::min()};
    std::mutex avatarMutex_;
    std::map<std::string, std::string> avatars_;
    httplib::Server http_;
    // Must be joined before it is destroyed, since destroying a joinable std::thread ends the
    // program.
    std::thread thread_;
    std::mutex stopMutex_;
    // Written before the serving thread starts.
    int port_ = 0;
};

// On failure the first member is null and the text says why; impl goes out of scope then, which
// releases whatever Open had acquired.
GameServer::StartResult GameServer::Start(ServerSettings settings) {
    auto impl = std::make_unique<Impl>(std::move(settings));
    if (std::string error = impl->Open(); !error.empty()) return {nullptr, error};
    if (std::string error = impl->Listen(); !error.empty()) return {nullptr, error};
    return {std::unique_ptr<GameServer>(new GameServer(std::move(impl))), ""};
}

GameServer::GameServer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GameServer::~GameServer() {
    Stop();
}
int GameServer::Port() const {
    return impl_->Port();
}
const std::string& GameServer::Host() const {
    return impl_->Host();
}
int GameServer::BundleTransfers() const {
    return impl_->BundleTransfers();
}

void GameServer::Stop() {
    impl_->Stop();
}

// Listens on the loopback address only, so other machines cannot connect. With port 0, ask Port()
// for the one chosen. The eight workers also mean up to eight store connections.
GameServer::StartResult StartEmbedded(const std::filesystem::path& folder, int port) {
    ServerSettings s;
    s.host = "127.0.0.1";
    s.port = port;
    s.dataFolder = folder;
    s.workers = 8;
    return GameServer::Start(std::move(s));
}

}  // namespace zentharo::server
