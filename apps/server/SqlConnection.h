#pragma once
// One connection to the database, as the board store uses it: parameterised statements only
// (placeholders $1, $2, ... in the text), values as 64-bit integers or text, results as text.
// Errors are thrown as DatabaseError; the request handler turns them into a server-error reply.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zentharo::server {

class DatabaseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

using SqlValue = std::variant<std::int64_t, std::string>;
using SqlRow = std::vector<std::string>;  // NULL reads as ""

enum class SqlDialect { kSqlite, kPostgres };

class SqlConnection {
  public:
    virtual ~SqlConnection() = default;
    virtual SqlDialect Dialect() const = 0;
    // Runs one statement; returns its rows (empty for statements without a result).
    virtual std::vector<SqlRow> Query(std::string_view sql, std::span<const SqlValue> params = {}) = 0;
    // Rows changed by the last statement that Query ran.
    virtual std::int64_t Changes() = 0;
    // Runs body inside one transaction: committed when body returns, rolled back when it throws.
    // write: the transaction writes (SQLite takes the write lock at its start).
    virtual void Transaction(bool write, const std::function<void()>& body) = 0;
};

// SQLite file at path (created when missing): WAL journal, synchronous NORMAL, a busy time-out.
std::unique_ptr<SqlConnection> OpenSqlite(const std::string& path);

#ifdef ZENTHARO_SERVER_POSTGRES
// A libpqxx connection ("postgresql://..." or an empty text for the PG* environment variables).
std::unique_ptr<SqlConnection> OpenPostgres(const std::string& url);
#endif

}  // namespace zentharo::server
