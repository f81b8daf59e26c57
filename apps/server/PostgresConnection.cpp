/*
 * Runs SQL on PostgreSQL through libpqxx behind the SqlConnection interface. Query turns each
 * distinct statement text into a prepared statement, sends the values as text and copies the
 * result into rows of strings. While Transaction runs its body, tx_ is set and Query joins that
 * transaction; otherwise a query runs and commits on its own. The members are shared without a
 * lock, so one connection must not be used by two threads at once.
 */
#include <pqxx/pqxx>

#include <memory>
#include <string>
#include <unordered_map>

#include "SqlConnection.h"

namespace zentharo::server {
namespace {

class PostgresConnection final : public SqlConnection {
  public:
    // The function try block also catches what the conn_ initialiser throws, which a try inside
    // the body could not.
    explicit PostgresConnection(const std::string& url) try : conn_(url) {
    } catch (const std::exception& e) {
        throw DatabaseError(std::string("cannot connect to PostgreSQL: ") + OneLine(e.what()));
    }

    SqlDialect Dialect() const override { return SqlDialect::kPostgres; }

    std::vector<SqlRow> Query(std::string_view sql, std::span<const SqlValue> params = {}) override {
        try {
            const std::string& name = Prepared(sql);
            std::vector<std::string> args;
            args.reserve(params.size());
            for (const auto& p : params) {
                if (const auto* n = std::get_if<std::int64_t>(&p)) {
                    args.push_back(std::to_string(*n));
                } else {
                    args.push_back(std::get<std::string>(p));
                }
            }
            pqxx::result r;
            if (tx_) {
                r = tx_->exec_prepared(name, pqxx::prepare::make_dynamic_params(args));
            } else {
                pqxx::nontransaction tx(conn_);
                r = tx.exec_prepared(name, pqxx::prepare::make_dynamic_params(args));
            }
            // Kept here because the result is gone by the time Changes is called.
            changes_ = static_cast<std::int64_t>(r.affected_rows());
            std::vector<SqlRow> rows;
            rows.reserve(r.size());
            for (const auto& row : r) {
                SqlRow out;
                out.reserve(row.size());
                for (const auto& field : row) out.emplace_back(field.is_null() ? "" : field.c_str());
                rows.push_back(std::move(out));
            }
            return rows;
        } catch (const DatabaseError&) {
            throw;
        } catch (const std::exception& e) {
            throw DatabaseError(std::string("PostgreSQL: ") + OneLine(e.what()));
        }
    }

    std::int64_t Changes() override { return changes_; }

    void Transaction(bool /*write*/, const std::function<void()>& body) override {
        try {
            tx_ = std::make_unique<pqxx::work>(conn_);
            body();
            tx_->commit();
            tx_.reset();
        } catch (const DatabaseError&) {
            tx_.reset();
            throw;
        } catch (const std::exception& e) {
            // Destroying an uncommitted work rolls it back, and clearing tx_ sends later queries
            // down the autocommit path again.
            tx_.reset();
            throw DatabaseError(std::string("PostgreSQL: ") + OneLine(e.what()));
        }
    }

  private:
    static std::string OneLine(std::string text) {
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        for (char& c : text) {
            if (c == '\n' || c == '\r') c = ' ';
        }
        return text;
    }

    // The first text becomes "s1", the second "s2". The returned reference stays valid as the map
    // grows, since rehashing does not move its elements.
    const std::string& Prepared(std::string_view sql) {
        std::string key(sql);
        auto it = names_.find(key);
        if (it != names_.end()) return it->second;
        std::string name = "s" + std::to_string(names_.size() + 1);
        conn_.prepare(name, key);
        return names_.emplace(std::move(key), std::move(name)).first->second;
    }

    pqxx::connection conn_;
    // Declared after conn_ so that it is destroyed first; a transaction must not outlive its
    // connection.
    std::unique_ptr<pqxx::work> tx_;
    std::unordered_map<std::string, std::string> names_;
    std::int64_t changes_ = 0;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenPostgres(const std::string& url) {
    return std::make_unique<PostgresConnection>(url);
}

}  // namespace zentharo::server
