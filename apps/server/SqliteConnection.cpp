#include <sqlite3.h>

#include <mutex>
#include <string>
#include <unordered_map>

#include "SqlConnection.h"

namespace zentharo::server {
namespace {

class SqliteConnection final : public SqlConnection {
  public:
    explicit SqliteConnection(const std::string& path) {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            db_ = nullptr;
            throw DatabaseError("cannot open SQLite file " + path + ": " + why);
        }
        sqlite3_busy_timeout(db_, 5000);
        // WAL lets readers run beside the one writer; NORMAL syncs at checkpoints only, so a power
        // cut may lose the last transactions but never corrupts the file.
        Query("PRAGMA journal_mode=WAL");
        Query("PRAGMA synchronous=NORMAL");
        // The file is mapped into memory (shared by every connection through the OS page cache)
        // and each connection keeps 16 MiB of pages of its own: a board of a million rows stays hot.
        Query("PRAGMA mmap_size=1073741824");
        Query("PRAGMA cache_size=-16384");
    }
    ~SqliteConnection() override {
        for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }

    SqlDialect Dialect() const override { return SqlDialect::kSqlite; }

    std::vector<SqlRow> Query(std::string_view sql, std::span<const SqlValue> params = {}) override {
        sqlite3_stmt* stmt = Prepare(sql);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        for (std::size_t i = 0; i < params.size(); ++i) {
            const int at = static_cast<int>(i + 1);
            if (const auto* n = std::get_if<std::int64_t>(&params[i])) {
                sqlite3_bind_int64(stmt, at, *n);
            } else {
                const auto& s = std::get<std::string>(params[i]);
                sqlite3_bind_text(stmt, at, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            }
        }
        std::vector<SqlRow> rows;
        for (;;) {
            const int rc = sqlite3_step(stmt);
            if (rc == SQLITE_DONE) break;
            if (rc != SQLITE_ROW) {
                std::string why = sqlite3_errmsg(db_);
                sqlite3_reset(stmt);
                throw DatabaseError("SQLite: " + why);
            }
            const int n = sqlite3_column_count(stmt);
            SqlRow row(static_cast<std::size_t>(n));
            for (int c = 0; c < n; ++c) {
                const auto* text = sqlite3_column_text(stmt, c);
                if (text)
                    row[static_cast<std::size_t>(c)].assign(reinterpret_cast<const char*>(text),
                                                            sqlite3_column_bytes(stmt, c));
            }
            rows.push_back(std::move(row));
        }
        sqlite3_reset(stmt);
        return rows;
    }

    std::int64_t Changes() override { return sqlite3_changes64(db_); }

    void Transaction(bool write, const std::function<void()>& body) override {
        Query(write ? "BEGIN IMMEDIATE" : "BEGIN", {});
        try {
            body();
            Query("COMMIT", {});
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

  private:
    // Statements are prepared once per connection; "$N" placeholders become SQLite's "?N".
    sqlite3_stmt* Prepare(std::string_view sql) {
        std::string key(sql);
        if (auto it = statements_.find(key); it != statements_.end()) return it->second;
        std::string text = key;
        for (char& c : text) {
            if (c == '$') c = '?';
        }
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, text.c_str(), static_cast<int>(text.size()), &stmt, nullptr) !=
            SQLITE_OK) {
            throw DatabaseError(std::string("SQLite: ") + sqlite3_errmsg(db_));
        }
        statements_.emplace(std::move(key), stmt);
        return stmt;
    }

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenSqlite(const std::string& path) {
    // Memory statistics take a global lock on every allocation; the server does not read them.
    // (Refused, harmlessly, when SQLite was already started in this process.)
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
    return std::make_unique<SqliteConnection>(path);
}

}  // namespace zentharo::server
