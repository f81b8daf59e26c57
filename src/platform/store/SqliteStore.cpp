// The SQLite settings store: the player's profile in one file.
//
// One table kv(key TEXT PRIMARY KEY, text TEXT, num INTEGER); a row holds either a text or a
// number, never both. The journal is WAL with synchronous=FULL, and every write goes into an open
// transaction that Flush commits: a flush is one durable commit, so values written together (a
// plain copy and its check copy) land together or not at all, and a crash loses only what was
// not yet flushed. Reads on the same connection see the pending writes.
//
// A file that is not a usable database is moved aside (with its -wal and -shm) and reported in one
// log line before a fresh store starts, so nothing is lost silently. No failure escapes: each is
// logged in one line, reads then give their defaults and the game keeps going.
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/log/Log.h"
#include "platform/store/SettingsStore.h"

namespace zentharo::platform {

namespace {

namespace fs = std::filesystem;

// Keys come from outside input: every statement is prepared once and takes them as parameters.
constexpr const char* kGetText = "SELECT text FROM kv WHERE key = ?1";
constexpr const char* kGetNum = "SELECT num FROM kv WHERE key = ?1";
constexpr const char* kHas = "SELECT 1 FROM kv WHERE key = ?1";
constexpr const char* kGetRow = "SELECT text, num FROM kv WHERE key = ?1";
constexpr const char* kDataVersion = "PRAGMA data_version";
constexpr const char* kSetText = "INSERT OR REPLACE INTO kv(key, text, num) VALUES(?1, ?2, NULL)";
constexpr const char* kSetNum = "INSERT OR REPLACE INTO kv(key, text, num) VALUES(?1, NULL, ?2)";
constexpr const char* kDelete = "DELETE FROM kv WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM kv";

// Resets a statement when the call that used it ends, whatever way it ends.
class StatementUse {
  public:
    explicit StatementUse(sqlite3_stmt* s) : s_(s) {}
    ~StatementUse() {
        if (s_) {
            sqlite3_reset(s_);
            sqlite3_clear_bindings(s_);
        }
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

  private:
    sqlite3_stmt* s_;
};

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

struct Statements {
    sqlite3_stmt* getText = nullptr;
    sqlite3_stmt* getNum = nullptr;
    sqlite3_stmt* has = nullptr;
    sqlite3_stmt* setText = nullptr;
    sqlite3_stmt* setNum = nullptr;
    sqlite3_stmt* del = nullptr;
    sqlite3_stmt* delAll = nullptr;
    sqlite3_stmt* getRow = nullptr;
    sqlite3_stmt* dataVersion = nullptr;

    void FinalizeAll() {
        for (sqlite3_stmt** s :
             {&getText, &getNum, &has, &setText, &setNum, &del, &delAll, &getRow, &dataVersion}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
    }
};

enum class OpenStatus { Ok, Damaged, Failed };

struct OpenAttempt {
    OpenStatus status = OpenStatus::Failed;
    sqlite3* db = nullptr;
    Statements statements;
    std::string reason;
    bool walRefused = false;
};

std::string ErrorText(sqlite3* db, int rc) {
    if (db) return sqlite3_errmsg(db);
    return sqlite3_errstr(rc);
}

// Runs a statement that needs no parameters and returns the text of its first row's first column.
int RunOne(sqlite3* db, const char* sql, std::string* firstValue, bool* moreRows = nullptr) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(s);
    if (rc == SQLITE_ROW && firstValue) {
        const auto* p = sqlite3_column_text(s, 0);
        *firstValue = p ? std::string(reinterpret_cast<const char*>(p), sqlite3_column_bytes(s, 0)) : "";
    }
    if (rc == SQLITE_ROW && moreRows) *moreRows = sqlite3_step(s) == SQLITE_ROW;
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = SQLITE_OK;
    sqlite3_finalize(s);
    return rc;
}

// "file:" URI of a path, for opening a file that cannot be locked (a read-only folder).
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : fs::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02x}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri + "?immutable=1";
}

enum class OpenMode { readWrite, readOnly, immutable };

OpenAttempt TryOpen(const std::string& path, const SqliteStoreOptions& options, OpenMode mode) {
    OpenAttempt a;
    auto fail = [&a](OpenStatus status, std::string reason) {
        a.statements.FinalizeAll();
        sqlite3_close_v2(a.db);
        a.db = nullptr;
        a.status = status;
        a.reason = std::move(reason);
        return std::move(a);
    };

    const bool writable = mode == OpenMode::readWrite;
    const int flags = writable                     ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                      : mode == OpenMode::readOnly ? SQLITE_OPEN_READONLY
                                                   : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    const std::string name = mode == OpenMode::immutable ? ImmutableUri(path) : path;
    int rc = sqlite3_open_v2(name.c_str(), &a.db, flags, nullptr);
    if (rc != SQLITE_OK)
        return fail(IsDamage(rc) ? OpenStatus::Damaged : OpenStatus::Failed, ErrorText(a.db, rc));
    sqlite3_extended_result_codes(a.db, 1);
    sqlite3_busy_timeout(a.db, std::max(0, options.busyTimeoutMs));
    // Until the file has passed its checks, closing must not fold the -wal into it or delete the
    // -wal and -shm: a damaged profile is moved aside exactly as it was found.
    sqlite3_db_config(a.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // The first read of the file: a foreign or broken file shows here.
    std::string check;
    bool moreRows = false;
    rc = RunOne(a.db, "PRAGMA quick_check", &check, &moreRows);
    if (rc != SQLITE_OK) {
        return fail(IsDamage(rc) ? OpenStatus::Damaged : OpenStatus::Failed, ErrorText(a.db, rc));
    }
    if (check != "ok" || moreRows) return fail(OpenStatus::Damaged, "quick_check: " + check);

    if (writable) {
        std::string journal;
        rc = RunOne(a.db, "PRAGMA journal_mode=WAL", &journal);
        if (rc != SQLITE_OK)
            return fail(IsDamage(rc) ? OpenStatus::Damaged : OpenStatus::Failed, ErrorText(a.db, rc));
        a.walRefused = journal != "wal";
        rc = RunOne(a.db, "PRAGMA synchronous=FULL", nullptr);
    }
    if (rc == SQLITE_OK && writable) {
        rc = RunOne(a.db, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, text TEXT, num INTEGER)",
                    nullptr);
    }
    if (rc != SQLITE_OK)
        return fail(IsDamage(rc) ? OpenStatus::Damaged : OpenStatus::Failed, ErrorText(a.db, rc));

    Statements& st = a.statements;
    const std::pair<sqlite3_stmt**, const char*> wanted[] = {
        {&st.getText, kGetText},  {&st.getNum, kGetNum}, {&st.has, kHas},
        {&st.setText, kSetText},  {&st.setNum, kSetNum}, {&st.del, kDelete},
        {&st.delAll, kDeleteAll}, {&st.getRow, kGetRow}, {&st.dataVersion, kDataVersion},
    };
    for (const auto& [slot, sql] : wanted) {
        rc = sqlite3_prepare_v3(a.db, sql, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr);
        if (rc != SQLITE_OK) {
            // A database whose kv table has another shape is not our profile either.
            const OpenStatus status = writable && ((rc & 0xff) == SQLITE_ERROR || IsDamage(rc))
                                          ? OpenStatus::Damaged
                                          : OpenStatus::Failed;
            return fail(status, ErrorText(a.db, rc));
        }
    }
    sqlite3_db_config(a.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    a.status = OpenStatus::Ok;
    return a;
}

// Moves "<path>" and its -wal and -shm to "<path>.bad-<unix time>[-n]" (+ "-wal", "-shm").
bool MoveAside(const std::string& path, std::string& movedTo, std::string& why) {
    const std::string base = path + ".bad-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    movedTo = base;
    std::error_code ec;
    for (int n = 1; fs::exists(movedTo, ec) || fs::exists(movedTo + "-wal", ec); ++n) {
        movedTo = base + "-" + std::to_string(n);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string from = path + suffix;
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, movedTo + suffix, ec);
        if (ec) {
            why = "cannot rename " + from + ": " + ec.message();
            return false;
        }
    }
    return true;
}

class SqliteStore final : public SettingsStore {
  public:
    SqliteStore(std::string path, sqlite3* db, Statements statements, Log& log,
                const SqliteStoreOptions& options, bool readOnly)
        : path_(std::move(path)),
          db_(db),
          st_(statements),
          log_(log),
          options_(options),
          readOnly_(readOnly) {}

    ~SqliteStore() override {
        // A clean exit loses nothing that can be written.
        Flush();
        st_.FinalizeAll();
        sqlite3_close_v2(db_);
    }

    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        if (const Pending* p = FindPending(key))
            return p->kind == Kind::text ? p->text : std::string(defaultValue);
        if (clearAll_) return std::string(defaultValue);
        const Row* row = Stored(key);
        return row && row->hasText ? row->text : std::string(defaultValue);
    }

    void SetString(std::string_view key, std::string_view value) override {
        if (value.size() > static_cast<size_t>(INT_MAX)) {
            log_.Error(fmt::format("settings store: value for \"{}\" is too long to keep", key));
            return;
        }
        Pending& p = pending_[std::string(key)];
        p.kind = Kind::text;
        p.text.assign(value);
        p.number = 0;
    }

    int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
        if (const Pending* p = FindPending(key)) return p->kind == Kind::number ? p->number : defaultValue;
        if (clearAll_) return defaultValue;
        const Row* row = Stored(key);
        return row && row->hasNumber ? row->number : defaultValue;
    }

    void SetInt(std::string_view key, int32_t value) override {
        Pending& p = pending_[std::string(key)];
        p.kind = Kind::number;
        p.text.clear();
        p.number = value;
    }

    bool HasKey(std::string_view key) const override {
        if (const Pending* p = FindPending(key)) return p->kind != Kind::deleted;
        if (clearAll_) return false;
        const Row* row = Stored(key);
        return row && row->exists;
    }

    void DeleteKey(std::string_view key) override {
        Pending& p = pending_[std::string(key)];
        p.kind = Kind::deleted;
        p.text.clear();
        p.number = 0;
    }

    void DeleteAll() override {
        pending_.clear();
        clearAll_ = true;
    }

    // Everything written since the last good flush goes into one transaction: all of it lands or
    // none of it does. When the file is locked for longer than the busy timeout (another process
    // holding its write lock) or cannot be written, the values stay here, reads keep seeing them,
    // and the next flush tries again.
    bool Flush() override {
        if (pending_.empty() && !clearAll_) return true;
        std::string why;
        if (readOnly_) {
            why = "the profile is open read-only";
        } else if (!Begin(why) || !WritePending(why) || !Commit(why)) {
            if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        } else {
            // What this connection wrote is read again from the file when next asked for.
            if (clearAll_)
                cache_.clear();
            else
                for (const auto& [key, p] : pending_) cache_.erase(key);
            pending_.clear();
            clearAll_ = false;
            if (failing_)
                log_.Info(fmt::format("settings store {}: saved again; nothing kept in memory", path_));
            failing_ = false;
            return true;
        }
        // One line when saving starts to fail, not one per save while it goes on failing.
        if (!failing_)
            log_.Error(fmt::format(
                "settings store {}: cannot save ({}); {} change(s) kept in memory and saved at the "
                "next save",
                path_, why, pending_.size() + (clearAll_ ? 1 : 0)));
        failing_ = true;
        return false;
    }

    std::string KeepCopy(std::string_view tag, std::string& why) override {
        Flush();  // a copy of what the game has written, as far as it can be written
        const std::string base =
            fmt::format("{}.{}-{}", path_, tag, static_cast<long long>(std::time(nullptr)));
        std::string to = base;
        std::error_code ec;
        for (int n = 1; fs::exists(to, ec); ++n) to = base + "-" + std::to_string(n);
        sqlite3_stmt* s = nullptr;
        int rc = sqlite3_prepare_v2(db_, "VACUUM INTO ?1", -1, &s, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_bind_text(s, 1, to.data(), static_cast<int>(to.size()), SQLITE_TRANSIENT);
            rc = sqlite3_step(s);
        }
        sqlite3_finalize(s);
        if (rc != SQLITE_DONE && rc != SQLITE_OK) {
            why = sqlite3_errmsg(db_);
            return {};
        }
        return to;
    }

  private:
    enum class Kind { text, number, deleted };
    struct Pending {
        Kind kind = Kind::deleted;
        std::string text;
        int32_t number = 0;
    };

    // A row of the file as last read: kept until this connection writes its key or another
    // connection commits (SQLite's data version tells).
    struct Row {
        bool exists = false;
        bool hasText = false;
        std::string text;
        bool hasNumber = false;
        int32_t number = 0;
    };

    int64_t DataVersion() const {
        sqlite3_stmt* s = st_.dataVersion;
        StatementUse use(s);
        return sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
    }

    // The stored row of the key (null when it could not be read: reported, and read again next time).
    const Row* Stored(std::string_view key) const {
        const int64_t version = DataVersion();
        if (version < 0 || version != cacheVersion_) cache_.clear();
        cacheVersion_ = version;
        if (auto it = cache_.find(key); it != cache_.end()) return &it->second;
        Row row;
        sqlite3_stmt* s = st_.getRow;
        StatementUse use(s);
        if (!BindKey(s, key, "read")) return nullptr;
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            row.exists = true;
            if (sqlite3_column_type(s, 0) == SQLITE_TEXT) {
                const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
                row.hasText = true;
                row.text.assign(p ? p : "", p ? static_cast<size_t>(sqlite3_column_bytes(s, 0)) : 0);
            }
            if (sqlite3_column_type(s, 1) == SQLITE_INTEGER) {
                const sqlite3_int64 v = sqlite3_column_int64(s, 1);
                // Only SetInt writes here; a hand-edited number out of range reads as absent.
                if (v >= INT32_MIN && v <= INT32_MAX) {
                    row.hasNumber = true;
                    row.number = static_cast<int32_t>(v);
                }
            }
        } else if (rc != SQLITE_DONE) {
            Report("read", key, rc);
            return nullptr;
        }
        return &cache_.emplace(std::string(key), std::move(row)).first->second;
    }

    const Pending* FindPending(std::string_view key) const {
        const auto it = pending_.find(key);
        return it == pending_.end() ? nullptr : &it->second;
    }

    bool Begin(std::string& why) {
        int rc = SQLITE_OK;
        for (int attempt = 0; attempt < std::max(1, options_.beginAttempts); ++attempt) {
            rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            if (rc == SQLITE_OK) return true;
            if ((rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED) break;
        }
        why = fmt::format("cannot begin a transaction: {}", sqlite3_errmsg(db_));
        return false;
    }

    bool WritePending(std::string& why) {
        if (clearAll_) {
            sqlite3_stmt* s = st_.delAll;
            StatementUse use(s);
            if (sqlite3_step(s) != SQLITE_DONE) {
                why = fmt::format("cannot delete all keys: {}", sqlite3_errmsg(db_));
                return false;
            }
        }
        for (const auto& [key, p] : pending_) {
            sqlite3_stmt* s = p.kind == Kind::text     ? st_.setText
                              : p.kind == Kind::number ? st_.setNum
                                                       : st_.del;
            StatementUse use(s);
            if (!BindKey(s, key, "write")) {
                why = fmt::format("cannot write \"{}\"", key);
                return false;
            }
            if (p.kind == Kind::text)
                sqlite3_bind_text(s, 2, p.text.data(), static_cast<int>(p.text.size()), SQLITE_TRANSIENT);
            else if (p.kind == Kind::number)
                sqlite3_bind_int64(s, 2, p.number);
            if (sqlite3_step(s) != SQLITE_DONE) {
                why = fmt::format("cannot write \"{}\": {}", key, sqlite3_errmsg(db_));
                return false;
            }
        }
        return true;
    }

    bool Commit(std::string& why) {
        const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) return true;
        why = fmt::format("commit failed: {}", sqlite3_errmsg(db_));
        return false;
    }

    bool BindKey(sqlite3_stmt* s, std::string_view key, const char* what) const {
        if (key.size() > static_cast<size_t>(INT_MAX)) {
            log_.Error(fmt::format("settings store: cannot {} a key that long", what));
            return false;
        }
        const int rc = sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (rc != SQLITE_OK) Report(what, key, rc);
        return rc == SQLITE_OK;
    }

    void Report(const char* what, std::string_view key, int rc) const {
        log_.Error(fmt::format("settings store {}: cannot {} \"{}\": {} ({})", path_, what, key,
                               sqlite3_errmsg(db_), rc));
    }

    std::string path_;
    sqlite3* db_;
    Statements st_;
    Log& log_;
    SqliteStoreOptions options_;
    bool readOnly_;
    std::map<std::string, Pending, std::less<>> pending_;
    bool clearAll_ = false;  // DeleteAll since the last good flush
    mutable std::map<std::string, Row, std::less<>> cache_;
    mutable int64_t cacheVersion_ = -1;
    bool failing_ = false;  // the last flush failed (and said so)
};

std::unique_ptr<SettingsStore> OpenSqliteStoreUnguarded(const std::string& path, Log& log,
                                                        const SqliteStoreOptions& options) {
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (ec)
        log.Warning(
            fmt::format("settings store: cannot create folder {}: {}", parent.string(), ec.message()));

    OpenAttempt a = TryOpen(path, options, OpenMode::readWrite);
    if (a.status == OpenStatus::Damaged) {
        std::string movedTo, why;
        if (!MoveAside(path, movedTo, why)) {
            log.Error(
                fmt::format("settings store {} is unusable ({}) and could not be moved aside ({}); "
                            "no profile store",
                            path, a.reason, why));
            return nullptr;
        }
        log.Error(fmt::format("settings store {} was unusable ({}); moved it to {} and started a fresh store",
                              path, a.reason, movedTo));
        a = TryOpen(path, options, OpenMode::readWrite);
    }
    if (a.status != OpenStatus::Ok && fs::exists(path, ec)) {
        // A profile that can be read but not written (a read-only folder or file) is still the
        // player's: its values are read, and saves fail loudly instead of landing nowhere.
        for (const OpenMode mode : {OpenMode::readOnly, OpenMode::immutable}) {
            OpenAttempt r = TryOpen(path, options, mode);
            if (r.status != OpenStatus::Ok) continue;
            log.Error(
                fmt::format("settings store {}: cannot open it for writing ({}); read it read-only, and "
                            "changes are kept in memory only",
                            path, a.reason));
            return std::make_unique<SqliteStore>(path, r.db, r.statements, log, options, true);
        }
    }
    if (a.status != OpenStatus::Ok) {
        log.Error(fmt::format("settings store {}: cannot open: {}", path, a.reason));
        return nullptr;
    }
    if (a.walRefused) log.Warning(fmt::format("settings store {}: WAL journal not available here", path));
    return std::make_unique<SqliteStore>(path, a.db, a.statements, log, options, false);
}

}  // namespace

std::unique_ptr<SettingsStore> OpenSqliteStore(const std::string& path, Log& log,
                                               const SqliteStoreOptions& options) {
    try {
        return OpenSqliteStoreUnguarded(path, log, options);
    } catch (const std::exception& e) {
        log.Error(fmt::format("settings store {}: cannot open: {}", path, e.what()));
        return nullptr;
    }
}

std::string DefaultProfilePath() {
    // Only an absolute XDG_DATA_HOME counts; a relative one is to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return (fs::path(xdg) / "zentharo" / "profile.db").string();
    const char* home = std::getenv("HOME");
    std::string homeDir = home && home[0] ? home : "";
    if (homeDir.empty()) {
        passwd pw{};
        passwd* found = nullptr;
        char buffer[4096];
        if (getpwuid_r(getuid(), &pw, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir) {
            homeDir = found->pw_dir;
        }
    }
    if (homeDir.empty()) return (fs::path("zentharo") / "profile.db").string();
    return (fs::path(homeDir) / ".local" / "share" / "zentharo" / "profile.db").string();
}

}  // namespace zentharo::platform
