#pragma once
// The players' rows and the weekly reward records, on any SqlConnection. One connection per
// worker: a pool hands each request its own. Schema changes are numbered migrations, applied at
// start and recorded in schema_migrations.
#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "SqlConnection.h"

namespace zentharo::server {

class BoardCache;

struct ScorePost {
    std::string deviceId;
    std::string name;
    std::string avatar;          // "Null" or an address
    std::string country;         // "Null" or two capitals
    std::int64_t score = 0;      // all-time best
    std::int64_t weekScore = 0;  // the week's best (or the dogecoin week's best)
    std::int64_t week = 0;       // the week it counts for
};

struct BoardRow {
    std::string name;
    std::string avatar;
    std::int64_t score = 0;       // all-time
    std::int64_t boardScore = 0;  // the score the board is ordered by
    std::int64_t id = 0;
    std::int64_t likes = 0;
    std::string country;
};

struct WeekRecord {
    std::int64_t week = 0;
    std::string ids;  // "id1,id2,id3", "-1" for an empty place
    int claimed = 0;  // bit k: place k has claimed its reward
};

// The number of the newest migration; the schema the store expects.
int LatestSchemaVersion();

class BoardStore {
  public:
    using Opener = std::function<std::unique_ptr<SqlConnection>()>;
    // Opens one connection, applies the missing migrations, and keeps up to poolSize connections.
    BoardStore(Opener opener, int poolSize);
    ~BoardStore();

    SqlDialect Dialect() const { return dialect_; }
    int SchemaVersion();

    // Inserts or updates the device's row; bests only rise. Returns the row id.
    std::int64_t PostScore(const ScorePost& post);
    std::int64_t PostDogeScore(const ScorePost& post);

    // Best first, ties by the older row; at most limit rows.
    std::vector<BoardRow> WeekBoard(std::int64_t week, int limit);
    std::vector<BoardRow> CountryBoard(std::int64_t week, const std::string& country, int limit);
    std::vector<BoardRow> DogeBoard(std::int64_t week, int limit);
    // Rows with minScore <= all-time score < maxScore.
    std::vector<BoardRow> RankBoard(std::int64_t minScore, std::int64_t maxScore, int limit);

    std::optional<std::int64_t> RowIdOf(const std::string& deviceId);
    // Adds or takes one like; never below 0. False when no row has that id.
    bool Like(std::int64_t rowId, bool add);

    // Stores the finished week's top three once, whoever asks first (the week is a unique key).
    void RollOver(std::int64_t finishedWeek);
    std::optional<WeekRecord> WeekRecordOf(std::int64_t week);
    // The newest week that has a record, or nothing.
    std::optional<std::int64_t> NewestRecordedWeek();
    // ORs flags into the week's claim flags. False when the week has no record.
    bool Claim(std::int64_t week, int flags);

    // Board reads answered from memory since the store opened.
    std::uint64_t BoardCacheHits() const;

    // The plan of each board read (world, country, dogecoin, rank), one line each.
    std::vector<std::string> BoardQueryPlans();

    // Bench and test seeding: count rows with device ids prefix0 .. prefix(count-1), spread scores.
    void Seed(const std::string& prefix, std::int64_t count, std::int64_t week);

  private:
    struct PendingWrite;
    // A write on SQLite joins the queue; the first writer to find no batch running runs every
    // queued write in one transaction (one commit for many posts). On PostgreSQL it runs at once.
    std::int64_t Write(const std::function<std::int64_t(SqlConnection&)>& op);
    std::unique_ptr<SqlConnection> Acquire();
    void Release(std::unique_ptr<SqlConnection> conn);
    template <class F>
    auto With(F&& f);
    std::vector<BoardRow> Rows(const std::vector<SqlRow>& rows);
    template <std::size_t N>
    std::vector<BoardRow> CachedBoard(const struct BoardKey& key, const std::string& sql,
                                      const std::array<SqlValue, N>& params);
    void Migrate(SqlConnection& conn);

    Opener opener_;
    SqlDialect dialect_;
    std::size_t poolSize_;
    std::unique_ptr<BoardCache> cache_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<std::unique_ptr<SqlConnection>> idle_;
    std::size_t open_ = 0;
    // SQLite has one writer at a time: the writers of this process queue here rather than in
    // SQLite's busy loop.
    std::mutex sqliteWrite_;
    std::mutex queueMutex_;
    std::condition_variable queueDone_;
    std::vector<std::shared_ptr<PendingWrite>> queue_;
    bool batchRunning_ = false;
};

}  // namespace zentharo::server
