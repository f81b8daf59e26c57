/*
 * Keeps leaderboard rows by query and drops the boards that a change could alter. A reader takes
 * Generation() before it reads the rows from their source and passes that number to Store, which
 * checks the rows against the changes made since. Posted, RowChanged and Clear all go through
 * Apply. One mutex guards the entries, the recent changes and the counters.
 */
#include "BoardCache.h"

#include <algorithm>

namespace zentharo::server {

namespace {
// How many changes a fill can be checked against; a fill that took longer is dropped.
constexpr std::size_t kRecentChanges = 512;
}  // namespace

BoardCache::BoardCache(Clock::duration maxAge, std::size_t capacity) : maxAge_(maxAge), capacity_(capacity) {}

// The separators keep neighbouring numbers apart: 1 and 23 do not read like 12 and 3.
std::string BoardCache::KeyText(const BoardKey& key) {
    return std::to_string(static_cast<int>(key.kind)) + '|' + std::to_string(key.from) + '|' +
           std::to_string(key.to) + '|' + key.country + '|' + std::to_string(key.limit);
}

bool BoardCache::Changes(const Entry& entry, const Change& change) {
    if (change.everything) return true;
    const auto& rows = entry.rows;
    if (std::any_of(rows.begin(), rows.end(), [&](const BoardRow& r) { return r.id == change.rowId; }))
        return true;
    if (!change.post) return false;
    const ScorePost& p = *change.post;
    const BoardKey& k = entry.key;
    // A board that is not full takes any new row of its range; a full one only a score that
    // reaches its last row.
    auto reaches = [&](std::int64_t score) {
        // Relies on rows sorted from the highest score down. On a full board ending at 500, a
        // score of 500 counts and 499 does not.
        return rows.size() < static_cast<std::size_t>(k.limit) || rows.empty() ||
               score >= rows.back().boardScore;
    };
    switch (k.kind) {
        case BoardKind::kWeek:
            return !change.doge && p.week == k.from && reaches(p.weekScore);
        case BoardKind::kCountry:
            return !change.doge && p.week == k.from && p.country == k.country && reaches(p.weekScore);
        case BoardKind::kDoge:
            return change.doge && p.week == k.from && reaches(p.weekScore);
        case BoardKind::kRank:
            return p.score >= k.from && p.score < k.to && reaches(p.score);
    }
    return true;
}

std::uint64_t BoardCache::Generation() const {
    std::lock_guard lock(mutex_);
    return generation_;
}

std::optional<std::vector<BoardRow>> BoardCache::Find(const BoardKey& key, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    const auto it = entries_.find(KeyText(key));
    if (it == entries_.end()) return std::nullopt;
    if (now - it->second.filled > maxAge_) {
        entries_.erase(it);
        return std::nullopt;
    }
    ++hits_;
    return it->second.rows;
}

void BoardCache::Store(const BoardKey& key, std::vector<BoardRow> rows, std::uint64_t readGeneration,
                       Clock::time_point now) {
    std::lock_guard lock(mutex_);
    // The difference is the number of changes since the read. From 10 to 13, the last three are
    // checked; if more happened than are still held, the rows cannot be verified and are dropped.
    if (generation_ - readGeneration > recent_.size()) return;
    Entry entry{key, std::move(rows), now};
    // The rows were read at readGeneration or later: any change since may be missing from them.
    for (std::size_t i = recent_.size() - (generation_ - readGeneration); i < recent_.size(); ++i) {
        if (Changes(entry, recent_[i])) return;
    }
    // A full cache is emptied whole, without choosing an entry to evict.
    if (entries_.size() >= capacity_) entries_.clear();
    entries_.insert_or_assign(KeyText(key), std::move(entry));
}

// Call this once the source holds the change, or a read begun in between could store old rows
// under the new generation.
void BoardCache::Apply(const Change& change) {
    std::lock_guard lock(mutex_);
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (Changes(it->second, change)) {
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    // Recorded even when no entry matched, because a fill may be under way.
    recent_.push_back(change);
    if (recent_.size() > kRecentChanges) recent_.pop_front();
    ++generation_;
}

void BoardCache::Posted(std::int64_t rowId, const ScorePost& post, bool doge) {
    Apply({rowId, post, doge});
}

void BoardCache::RowChanged(std::int64_t rowId) {
    Apply({rowId, std::nullopt, false});
}

void BoardCache::Clear() {
    Apply({0, std::nullopt, false, true});
}

std::uint64_t BoardCache::Hits() const {
    std::lock_guard lock(mutex_);
    return hits_;
}

}  // namespace zentharo::server
