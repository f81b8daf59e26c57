// The desktop's replay folder keeps the newest 20 runs and the best 5, and nothing else it made.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game/replay/ReplayFolder.h"
#include "platform/support/TempFolder.h"

namespace zentharo::test {
namespace {

TEST(ReplayFolder, KeepsTheNewestTwentyAndTheBestFive) {
    testing_support::TempFolder folder;
    const std::string dir = folder.Path().string();
    // 30 runs a minute apart; the old ones 1 to 10 score high (1000 + i), the later ones low.
    for (int i = 0; i < 30; ++i) {
        const platform::LocalDateTime when{2026, 12, 31, 3, i, 0};
        const std::string path = NewReplayPath(dir, when, i < 10 ? 1000 + i : i);
        testing_support::WriteFile(path, "x");
    }
    // Two runs ending in the same second get two names.
    const platform::LocalDateTime last{2026, 12, 31, 4, 0, 0};
    const std::string a = NewReplayPath(dir, last, 5);
    testing_support::WriteFile(a, "x");
    const std::string b = NewReplayPath(dir, last, 5);
    EXPECT_NE(a, b);
    testing_support::WriteFile(b, "x");
    testing_support::WriteFile(folder.File("notes.txt"), "mine");

    EXPECT_EQ(PruneReplays(dir).size(), 32u - 25u);
    const std::vector<KeptReplay> kept = ListReplays(dir);
    ASSERT_EQ(kept.size(), 25u);
    EXPECT_EQ(kept.back().path, b);  // the newest
    std::vector<long long> scores;
    for (const KeptReplay& k : kept) scores.push_back(k.score);
    for (long long best : {1005, 1006, 1007, 1008, 1009})
        EXPECT_NE(std::find(scores.begin(), scores.end(), best), scores.end()) << best;
    EXPECT_EQ(std::find(scores.begin(), scores.end(), 1004), scores.end());
    EXPECT_TRUE(std::filesystem::exists(folder.File("notes.txt")));
    EXPECT_EQ(BestReplays(dir).front(), ListReplays(dir)[4].path);  // 1009, the tenth run
}

}  // namespace
}  // namespace zentharo::test
