// The server's replies read strictly: boards, the weekly reward record, the version and the daily
// records, with the replies the real server never sends.
#include <gtest/gtest.h>

#include "game/online/Replies.h"
#include "game/online/ResourceRegistry.h"

namespace zentharo::online {
namespace {

// Builds a row of nine fields, with the score written both as the all-time score and as the
// board's score. Row("A", 5) gives A;Null;5;5;2870;3600;7;2;FR.
std::string Row(const std::string& name, int score, const std::string& id = "7",
                const std::string& extra = "") {
    return name + ";Null;" + std::to_string(score) + ";" + std::to_string(score) + ";2870;3600;" + id +
           ";2;FR" + extra;
}

struct BoardCase {
    const char* name;
    std::string reply;
    size_t rows;    // slots, empty ones included
    size_t filled;  // rows with data
    bool complete;
};

class BoardReplies : public ::testing::TestWithParam<BoardCase> {};

// An incomplete board still returns the rows read before the fault, so the counts are checked in
// both outcomes. A row slot is an optional, and an empty one counts in rows but not in filled.
TEST_P(BoardReplies, ParseWholeOrSayWhy) {
    const BoardCase& c = GetParam();
    const BoardReply board = ParseBoard(c.reply);
    EXPECT_EQ(board.rows.size(), c.rows);
    size_t filled = 0;
    for (const auto& r : board.rows) filled += r ? 1 : 0;
    EXPECT_EQ(filled, c.filled);
    EXPECT_EQ(board.complete, c.complete) << board.error;
    if (!c.complete) {
        EXPECT_FALSE(board.error.empty());
    }
}

// Scores fall from 1000 and ids rise from 1, and the lines are joined with no line feed after the
// last, so a case adds its own ending.
std::string Rows(int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += (i ? "\n" : "") + Row("P" + std::to_string(i), 1000 - i, std::to_string(i + 1));
    return text;
}

// Blank lines at the end are dropped, but a blank line between rows keeps its slot, so that case
// has three slots and two filled. A bad row ends the reading: A is kept, B is not. The word null
// and an empty reply are complete boards without rows, while Done is an error.
INSTANTIATE_TEST_SUITE_P(
    Table, BoardReplies,
    ::testing::Values(BoardCase{"null", "null", 0, 0, true}, BoardCase{"empty", "", 0, 0, true},
                      BoardCase{"trailing_newlines", Rows(2) + "\n\n", 2, 2, true},
                      BoardCase{"crlf", Row("A", 5) + "\r\n" + Row("B", 4) + "\r\n", 2, 2, true},
                      BoardCase{"empty_row_in_middle", Row("A", 5) + "\n\n" + Row("B", 4), 3, 2, true},
                      BoardCase{"too_few_fields", Row("A", 5) + "\nB;Null;4;4", 1, 1, false},
                      BoardCase{"non_numeric_score", Row("A", 5) + "\nB;Null;x;4;1;1;2;0;US", 1, 1, false},
                      BoardCase{"signed_fraction", "B;Null;4.5;4;1;1;2;0;US", 0, 0, false},
                      BoardCase{"twenty_rows", Rows(20), 20, 20, true},
                      BoardCase{"done_is_not_a_board", "Done\n", 0, 0, false}),
    [](const ::testing::TestParamInfo<BoardCase>& p) { return std::string(p.param.name); });

TEST(BoardRow, FieldsAndCleanedName) {
    // The literal is split after the control character because a hex escape takes as many hex
    // digits as follow it. Written together, \x01b would be the single character 0x1B.
    const BoardReply board = ParseBoard(
        "<color=red>Bo\x01"
        "b</color>;http://h/a.jpg;12345;678;2870;59;42;3;de\n");
    ASSERT_TRUE(board.complete);
    ASSERT_EQ(board.rows.size(), 1u);
    const BoardRow& r = *board.rows[0];
    EXPECT_EQ(r.name.find('\x01'), std::string::npos);
    EXPECT_EQ(r.name.find("<color"), std::string::npos) << r.name;  // tags escaped
    EXPECT_EQ(r.allTimeScore, 12345);
    EXPECT_EQ(r.boardScore, 678);
    EXPECT_EQ(r.rowId, "42");
    // The country is passed on as received, in lower case here. Since the flag lookup respects
    // case, a caller has to convert it first.
    EXPECT_EQ(r.country, "de");
    // There is one row, so the second and third places are filled with -1.
    EXPECT_EQ(TopThreeIds(board), "42,-1,-1");
}

TEST(BoardRow, NameBoundedInCodePoints) {
    std::string name;
    // Each é takes two bytes in UTF-8. A limit counted in bytes would leave half as many letters,
    // which is why the expected size is twice the limit.
    for (int i = 0; i < 40; ++i) name += "\xc3\xa9";  // é
    const BoardReply board = ParseBoard(name + ";Null;1;1;1;1;1;0;FR");
    ASSERT_TRUE(board.complete);
    EXPECT_EQ(board.rows[0]->name.size(), 2 * kMaxNameCodePoints);
}

// The blank second row becomes -1 and the third id stays third. Closing the gap would move player
// 11 up to second place.
TEST(TopThree, EmptyRowsAreMinusOne) {
    EXPECT_EQ(TopThreeIds(ParseBoard(Row("A", 5, "9") + "\n\n" + Row("C", 3, "11"))), "9,-1,11");
}

struct RewardCase {
    const char* name;
    std::string reply;
    int rank;
    std::string flags;
};

class WeekRewards : public ::testing::TestWithParam<RewardCase> {};

// A rank of 0 means there is nothing to claim, and the flags are then left out of the check. For a
// real rank they must be the list to send back, with the player's own place marked.
TEST_P(WeekRewards, ClaimRank) {
    const RewardCase& c = GetParam();
    const WeekRewardReply reply = ParseWeekReward(c.reply);
    ASSERT_EQ(reply.rows.size(), 1u) << reply.error;
    std::string flags;
    EXPECT_EQ(ClaimRank(reply.rows[0], &flags), c.rank);
    if (c.rank) {
        EXPECT_EQ(flags, c.flags);
    }
}

// In second_place the ids are 5,42,9 and the player is 42, so the rank is 2 and the flags go from
// 0,0,0 to 0,1,0. In already_claimed the player is first, but that flag is already 1. The value -1
// stands for an empty place, so a player id of -1 must not match it.
INSTANTIATE_TEST_SUITE_P(
    Table, WeekRewards,
    ::testing::Values(RewardCase{"second_place", "7;5,42,9;0,0,0;42\n", 2, "0,1,0"},
                      RewardCase{"already_claimed", "7;42,5,9;1,0,0;42", 0, ""},
                      RewardCase{"minus_one_never_matches", "7;42,-1,-1;0,0,0;-1", 0, ""},
                      RewardCase{"empty_id_never_matches", "7;,5,9;0,0,0;", 0, ""},
                      RewardCase{"fewer_flags_than_ids", "7;42,5,9;0,0;42", 0, ""},
                      RewardCase{"crlf", "7;42,5,9;0,0,0;42\r\n", 1, "1,0,0"}),
    [](const ::testing::TestParamInfo<RewardCase>& p) { return std::string(p.param.name); });

TEST(Version, OnlyVersionPrefixCounts) {
    EXPECT_EQ(ParseVersion("version: 12"), 12);
    EXPECT_EQ(ParseVersion("version: 12\n"), 12);
    EXPECT_EQ(ParseVersion("12"), 0);
    EXPECT_EQ(ParseVersion(""), 0);
    // What follows the prefix must be a number to its end, so 1x is refused and not read as 1. The
    // next value does not fit in a 32-bit int and gives 0 as well.
    EXPECT_EQ(ParseVersion("version: 1x"), 0);
    EXPECT_EQ(ParseVersion("version: 99999999999"), 0);
}

// The second argument is the exact number of fields: seven are refused where six are expected,
// just as too few are.
TEST(DailyRecord, ExactFieldCount) {
    EXPECT_TRUE(ParseDailyRecord("a;b;1;2;3;4\n", 6));
    EXPECT_FALSE(ParseDailyRecord("a;b;1;2;3;4;5", 6));
    EXPECT_FALSE(ParseDailyRecord("null", 5));
}

TEST(DailyRecord, AWordIsKeptWholeOrRefused) {
    // The line ending is trimmed and the accented letter's two bytes are kept. The next case has
    // the first of those bytes alone, which is not valid UTF-8, and the whole record is refused
    // rather than repaired.
    EXPECT_EQ(ParseDailyRecord("a;b;CAF\xC3\x89;0;1,2\r\n", 5), "a;b;CAF\xC3\x89;0;1,2");
    EXPECT_FALSE(ParseDailyRecord("a;b;CAF\xC3;0;1,2", 5)) << "broken UTF-8";
    EXPECT_FALSE(ParseDailyRecord("a;b;RU\x01N;0;1,2", 5)) << "a control character";
    EXPECT_FALSE(ParseDailyRecord("a;b;R\nUN;0;1,2", 5)) << "two lines";
    EXPECT_FALSE(ParseDailyRecord("a;b;" + std::string(1100, 'A') + ";0;1,2", 5));
}

TEST(Wire, RoundingAndOutgoingText) {
    // Halves go to the even neighbour: 1234.5 becomes 1234 and 1235.5 becomes 1236. Rounding
    // halves up would give 1235 for the first.
    EXPECT_EQ(WireNumber(1234.5), "1234");
    EXPECT_EQ(WireNumber(1235.5), "1236");
    EXPECT_EQ(WireNumber(1234.6), "1235");
    // Semicolons and line breaks are removed because they separate the fields and rows of a
    // message. The comma goes only when the second argument asks for it, as it separates the items
    // of a list inside a field.
    EXPECT_EQ(CleanOutgoing("a;b\nc\rd,e"), "abcd,e");
    EXPECT_EQ(CleanOutgoing("a;b,c", true), "abc");
    EXPECT_TRUE(IsNoData("null\n"));
    EXPECT_FALSE(IsNoData("Done"));
}

// Space around the address is trimmed, but a line break inside it is refused, so two addresses are
// never cut down to the first.
TEST(StoreLink, OnlyABoundedSingleLineWebAddress) {
    EXPECT_EQ(ParseStoreLink("  https://store.example/app\n").value_or(""), "https://store.example/app");
    EXPECT_FALSE(ParseStoreLink(""));
    EXPECT_FALSE(ParseStoreLink("ftp://x/y"));
    EXPECT_FALSE(ParseStoreLink("https://a\nhttps://b"));
    EXPECT_FALSE(ParseStoreLink("https://" + std::string(600, 'a')));
}

}  // namespace
}  // namespace zentharo::online
