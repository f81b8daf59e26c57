/*
 * Names, lists and thins out the replay files of one folder. The file name alone carries the end
 * time and the score, so listing and ranking open no file. NewReplayPath writes the pattern that
 * ParseName reads back, so the two must change together. BestReplays and PruneReplays both build
 * on ListReplays, which reads the folder afresh on each call.
 */
#include "game/replay/ReplayFolder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

namespace zentharo {

namespace {

namespace fs = std::filesystem;

bool Digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "run-YYYYMMDD-HHMMSS[-N]-SCORE.zreplay"
bool ParseName(const std::string& name, KeptReplay& out) {
    constexpr std::string_view kHead = "run-", kTail = ".zreplay";
    // The 17 is the shortest middle: 15 characters of stamp, a dash and one digit of score.
    // Checking the length first keeps the subtraction for the tail from wrapping.
    if (name.size() < kHead.size() + kTail.size() + 17 || name.rfind(kHead, 0) != 0 ||
        name.compare(name.size() - kTail.size(), kTail.size(), kTail) != 0)
        return false;
    const std::string core = name.substr(kHead.size(), name.size() - kHead.size() - kTail.size());
    // The score follows the last dash: "20261231-034400-2-1234" splits into the stamp
    // "20261231-034400-2" and the score 1234.
    const size_t lastDash = core.rfind('-');
    if (lastDash == std::string::npos) return false;
    const std::string stamp = core.substr(0, lastDash), score = core.substr(lastDash + 1);
    // Fifteen digits fit a long long, so std::stoll below cannot overflow.
    if (!Digits(score) || score.size() > 15) return false;
    if (stamp.size() < 15 || !Digits(stamp.substr(0, 8)) || stamp[8] != '-' || !Digits(stamp.substr(9, 6)))
        return false;
    if (stamp.size() > 15 && (stamp[15] != '-' || !Digits(stamp.substr(16)))) return false;
    out.stamp = stamp;
    out.score = std::stoll(score);
    return true;
}

// Oldest first: by stamp, a second file of the same second after the first.
bool Older(const KeptReplay& a, const KeptReplay& b) {
    const std::string sa = a.stamp.substr(0, 15), sb = b.stamp.substr(0, 15);
    if (sa != sb) return sa < sb;
    // Compared as numbers, so that -10 comes after -2; a stamp without a suffix counts as 1, where
    // NewReplayPath starts.
    const int na = a.stamp.size() > 16 ? std::stoi(a.stamp.substr(16)) : 1;
    const int nb = b.stamp.size() > 16 ? std::stoi(b.stamp.substr(16)) : 1;
    return na < nb;
}

}  // namespace

std::string NewReplayPath(const std::string& folder, const platform::LocalDateTime& when, double score) {
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", when.year, when.month, when.day,
                                          when.hour, when.minute, when.second);
    // A zero, negative or NaN score becomes 0; a minus sign would add a dash that ParseName
    // refuses.
    const long long points = score > 0 ? std::llround(score) : 0;
    std::error_code ec;
    for (int n = 1;; ++n) {
        const std::string name = n == 1 ? fmt::format("run-{}-{}.zreplay", stamp, points)
                                        : fmt::format("run-{}-{}-{}.zreplay", stamp, n, points);
        const fs::path path = fs::path(folder) / name;
        if (!fs::exists(path, ec)) return path.string();
    }
}

std::vector<KeptReplay> ListReplays(const std::string& folder) {
    std::vector<KeptReplay> out;
    std::error_code ec;
    // Errors go to ec instead of being thrown, so a folder that does not exist gives an empty
    // list.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        KeptReplay k;
        if (!ParseName(it->path().filename().string(), k)) continue;
        k.path = it->path().string();
        out.push_back(std::move(k));
    }
    std::sort(out.begin(), out.end(), Older);
    return out;
}

std::vector<std::string> PruneReplays(const std::string& folder, size_t keepLast, size_t keepBest) {
    const std::vector<KeptReplay> all = ListReplays(folder);
    std::set<std::string> keep;
    // With 30 files and keepLast 20 this starts at index 10; the comparison keeps the unsigned
    // subtraction from wrapping when there are fewer.
    for (size_t i = all.size() > keepLast ? all.size() - keepLast : 0; i < all.size(); ++i)
        keep.insert(all[i].path);
    std::vector<std::string> best = BestReplays(folder);
    // A file both new and among the best is in the set once, so 20 and 5 leave between 20 and 25
    // of a larger number.
    for (size_t i = 0; i < best.size() && i < keepBest; ++i) keep.insert(best[i]);
    std::vector<std::string> removed;
    std::error_code ec;
    for (const KeptReplay& k : all)
        if (!keep.count(k.path) && fs::remove(k.path, ec)) removed.push_back(k.path);
    return removed;
}

std::vector<std::string> BestReplays(const std::string& folder) {
    std::vector<KeptReplay> all = ListReplays(folder);
    // Newest first among equal scores: a stable sort of the newest-first list.
    std::reverse(all.begin(), all.end());
    std::stable_sort(all.begin(), all.end(),
                     [](const KeptReplay& a, const KeptReplay& b) { return a.score > b.score; });
    std::vector<std::string> out;
    for (const KeptReplay& k : all) out.push_back(k.path);
    return out;
}

}  // namespace zentharo
