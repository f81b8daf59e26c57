// The board cache: a change drops exactly the cached boards it can change, a fill that raced a
// change is not kept, and entries age out.
#include <gtest/gtest.h>

#include "BoardCache.h"

namespace zentharo::server {
namespace {

using namespace std::chrono_literals;
// Tests pass their own time points to the cache, so ageing is checked without sleeping.
const BoardCache::Clock::time_point kT0{};

// Rows 1, 2, 3 with board scores 300, 200, 100 (all-time scores the same).
std::vector<BoardRow> ThreeRows() {
    std::vector<BoardRow> rows;
    for (std::int64_t i = 1; i <= 3; ++i)
        rows.push_back({"P", "Null", 400 - i * 100, 400 - i * 100, i, 0, "FR"});
    return rows;
}

ScorePost Post(std::int64_t week, std::int64_t weekScore, std::int64_t score = 0,
               std::string country = "FR") {
    ScorePost p;
    p.deviceId = "d";
    p.country = std::move(country);
    p.week = week;
    p.weekScore = weekScore;
    p.score = score;
    return p;
}

// One cached board, one change to row rowId, and whether that change must drop the board.
struct ChangeCase {
    const char* name;
    BoardKey board;
    std::int64_t rowId;
    std::optional<ScorePost> post;  // empty: a like
    bool doge;
    bool dropped;
};

// The last field is the row limit. ThreeRows() fills a limit of 3 exactly, which makes its last
// score, 100, the mark a new row has to reach.
const BoardKey kWeek5{BoardKind::kWeek, 5, 0, "", 3};
const BoardKey kCountry5{BoardKind::kCountry, 5, 0, "FR", 3};
const BoardKey kDoge5{BoardKind::kDoge, 5, 0, "", 3};
// Here 1000 is the upper end of the score range, and the all-time score decides instead of the
// week's score.
const BoardKey kRankLow{BoardKind::kRank, 0, 1000, "", 3};

class BoardCacheChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(BoardCacheChangeTest, DropsOnlyBoardsTheChangeCanReach) {
    const ChangeCase& c = GetParam();
    BoardCache cache(1s);
    cache.Store(c.board, ThreeRows(), cache.Generation(), kT0);
    // Proves the board was cached first, so a miss further down can only come from the change.
    ASSERT_TRUE(cache.Find(c.board, kT0));
    if (c.post) {
        cache.Posted(c.rowId, *c.post, c.doge);
    } else {
        cache.RowChanged(c.rowId);
    }
    EXPECT_EQ(!cache.Find(c.board, kT0).has_value(), c.dropped);
}

// Rows 1 to 3 are on the board and row 9 is not. Row 9 with 50 stays below the last score of 100
// and leaves the board alone, while 100 only ties and already drops it. Row 2 drops it even with
// 10, since its own entry is shown. The rank cases post a week score of 0, so 2000 and 150 are
// judged as all-time scores.
const ChangeCase kChangeCases[] = {
    {"BelowAFullBoard", kWeek5, 9, Post(5, 50), false, false},
    {"ReachingTheLastRow", kWeek5, 9, Post(5, 100), false, true},
    {"ARowOnTheBoardRenamed", kWeek5, 2, Post(5, 10), false, true},
    {"AnotherWeek", kWeek5, 9, Post(6, 1000), false, false},
    {"ADogecoinPostOnTheWeekBoard", kWeek5, 9, Post(5, 1000), true, false},
    {"ADogecoinPostOnTheDogecoinBoard", kDoge5, 9, Post(5, 1000), true, true},
    {"AnotherCountry", kCountry5, 9, Post(5, 1000, 0, "VN"), false, false},
    {"TheSameCountry", kCountry5, 9, Post(5, 1000), false, true},
    {"ARankScoreAboveTheTier", kRankLow, 9, Post(5, 0, 2000), false, false},
    {"ARankScoreInTheTier", kRankLow, 9, Post(5, 0, 150), false, true},
    {"ALikeOfARowOnTheBoard", kWeek5, 3, std::nullopt, false, true},
    {"ALikeOfAnotherRow", kWeek5, 9, std::nullopt, false, false},
};
// The case names become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, BoardCacheChangeTest, ::testing::ValuesIn(kChangeCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Three rows under a limit of 5 leave two places open, so even a score of 1 would appear and the
// board must go.
TEST(BoardCacheTest, ABoardThatIsNotFullTakesAnyNewRowOfItsRange) {
    BoardCache cache(1s);
    const BoardKey top5{BoardKind::kWeek, 5, 0, "", 5};
    cache.Store(top5, ThreeRows(), cache.Generation(), kT0);
    cache.Posted(9, Post(5, 1), false);
    EXPECT_FALSE(cache.Find(top5, kT0));
}

TEST(BoardCacheTest, AFillThatRacedAChangeIsKeptOnlyWhenTheChangeCannotReachIt) {
    BoardCache cache(1s);
    // Taken before the change, as a reader would before querying the database. Store() uses it to
    // tell which changes came in during the read.
    std::uint64_t started = cache.Generation();
    cache.Posted(9, Post(5, 50), false);  // below the board: the rows read are still right
    cache.Store(kWeek5, ThreeRows(), started, kT0);
    EXPECT_TRUE(cache.Find(kWeek5, kT0));

    const BoardKey week6{BoardKind::kWeek, 6, 0, "", 3};
    started = cache.Generation();
    cache.Posted(9, Post(6, 1000), false);  // may be missing from the rows read
    cache.Store(week6, ThreeRows(), started, kT0);
    EXPECT_FALSE(cache.Find(week6, kT0));
}

TEST(BoardCacheTest, AFillOlderThanTheChangeLogAndABulkWriteAreNotKept) {
    BoardCache cache(1s);
    const std::uint64_t started = cache.Generation();
    // No week 7 post can reach the week 5 board, yet the fill is refused: after 2000 changes the
    // log no longer goes back to its start, so nothing can be ruled out. The count must stay above
    // the log's capacity.
    for (int i = 0; i < 2000; ++i) cache.Posted(9, Post(7, 1), false);
    cache.Store(kWeek5, ThreeRows(), started, kT0);
    EXPECT_FALSE(cache.Find(kWeek5, kT0));

    cache.Store(kWeek5, ThreeRows(), cache.Generation(), kT0);
    cache.Clear();
    EXPECT_FALSE(cache.Find(kWeek5, kT0));
}

TEST(BoardCacheTest, EntriesAgeOutAndHitsAreCounted) {
    BoardCache cache(1s);
    cache.Store(kWeek5, ThreeRows(), cache.Generation(), kT0);
    // The age limit is inclusive: an entry exactly one second old is still served, and one
    // millisecond more makes it a miss. Only the first lookup counts as a hit.
    EXPECT_TRUE(cache.Find(kWeek5, kT0 + 1s));
    EXPECT_FALSE(cache.Find(kWeek5, kT0 + 1001ms));
    EXPECT_EQ(cache.Hits(), 1u);
}

}  // namespace
}  // namespace zentharo::server
