#pragma once
// Board reads served from memory. Everyone reads the same few boards (the week's top, a country's
// top, the rank tiers), and a post changes a cached board only when its player is on it or the new
// score reaches the board's last row, so a post drops just the boards it can change. A fill that
// raced a post is checked against the posts made since it started, from a short log; a fill older
// than the log is not kept. Entries also age out after maxAge, so other servers writing to the same
// database are seen within that time.
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "BoardStore.h"

namespace zentharo::server {

enum class BoardKind { kWeek, kCountry, kDoge, kRank };

struct BoardKey {
    BoardKind kind = BoardKind::kWeek;
    std::int64_t from = 0;  // the week, or the rank tier's lowest score
    std::int64_t to = 0;    // the rank tier's score above the tier
    std::string country;
    int limit = 0;
};

class BoardCache {
  public:
    using Clock = std::chrono::steady_clock;
    explicit BoardCache(Clock::duration maxAge, std::size_t capacity = 4096);

    // Taken before the database read whose rows are then offered to Store.
    std::uint64_t Generation() const;
    std::optional<std::vector<BoardRow>> Find(const BoardKey& key, Clock::time_point now);
    void Store(const BoardKey& key, std::vector<BoardRow> rows, std::uint64_t readGeneration,
               Clock::time_point now);

    // A score post (doge: the dogecoin board's) that wrote row rowId.
    void Posted(std::int64_t rowId, const ScorePost& post, bool doge);
    // Something else of the row changed (its likes).
    void RowChanged(std::int64_t rowId);
    // Rows were written in bulk: every board may have changed.
    void Clear();

    std::uint64_t Hits() const;

  private:
    struct Change {
        std::int64_t rowId = 0;
        std::optional<ScorePost> post;  // empty: only the row's other columns changed
        bool doge = false;
        bool everything = false;
    };
    struct Entry {
        BoardKey key;
        std::vector<BoardRow> rows;
        Clock::time_point filled;
    };
    static std::string KeyText(const BoardKey& key);
    static bool Changes(const Entry& entry, const Change& change);
    void Apply(const Change& change);

    Clock::duration maxAge_;
    std::size_t capacity_;
    mutable std::mutex mutex_;
    std::map<std::string, Entry> entries_;
    std::deque<Change> recent_;  // the changes of generations generation_-recent_.size()+1 .. generation_
    std::uint64_t generation_ = 0;
    std::uint64_t hits_ = 0;
};

}  // namespace zentharo::server
