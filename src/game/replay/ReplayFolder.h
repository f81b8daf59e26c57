#pragma once
// The replays the desktop keeps in its data folder (replays/): one file a finished run, named by
// when it ended and its score ("run-20261231-034400-1234.zreplay"). The newest 20 and the best 5
// are kept; other files of that pattern are removed, anything else in the folder is left alone.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/time/Clock.h"

namespace zentharo {

struct KeptReplay {
    std::string path;
    std::string stamp;  // "20261231-034400" (and "-2" ... for a second one in the same second)
    long long score = 0;
};

// A new file's path in the folder for a run that ended at `when` with `score`; never an existing file.
std::string NewReplayPath(const std::string& folder, const platform::LocalDateTime& when, double score);
// The folder's replays, oldest first.
std::vector<KeptReplay> ListReplays(const std::string& folder);
// Removes all but the newest `keepLast` and the best `keepBest`; the paths removed.
std::vector<std::string> PruneReplays(const std::string& folder, size_t keepLast = 20, size_t keepBest = 5);
// The best run's file (the newest of equal scores), best first; empty when there is none.
std::vector<std::string> BestReplays(const std::string& folder);

}  // namespace zentharo
