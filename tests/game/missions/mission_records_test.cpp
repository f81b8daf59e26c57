// The daily records: what a download may offer, what the run reads from the record in play, and
// the challenge word cut into letters.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/missions/MissionRecords.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

// Checks how daily mission and challenge records are accepted from a reply and then read for a
// run. The parameterised suites pass a raw reply, a new-day flag and the old record to the Accept
// functions and compare the optional result, while the plain tests put a record into the Modules
// statics and call the Reset functions. Those statics outlive a test, so SetUp resets them, binds
// the engine and loads the catalogues each time, and TearDown unbinds the engine before the base
// class takes it down.
class MissionTest : public EngineTest {
  protected:
    void SetUp() override {
        Modules::ResetToInitialValues();
        Modules::BindEngine(&engine);
        ASSERT_TRUE(LoadMissionCatalogues(ZENTHARO_CONTENT_DIR).empty());
        // The words containing É below pass only if that letter is in the catalogue, so it is
        // added here after the content has loaded.
        Modules::listChallenge.push_back({"É", {}});
    }
    void TearDown() override {
        Modules::BindEngine(nullptr);
        EngineTest::TearDown();
    }
};

struct ReplyCase {
    std::string name, reply;
    bool isNew;
    // An equal old record blocks the reply only while isNew is false: the same text is refused in
    // OldSameDay and offered in OldNextDay.
    std::string old;
    // Empty when the reply must be refused; otherwise the exact text handed on, without the
    // reply's line ending.
    std::optional<std::string> offered;
};

// GoogleTest finds this overload by the argument's type, so a failure prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const ReplyCase& c, std::ostream* os) {
    *os << c.name;
}

class MissionReply : public MissionTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(MissionReply, OfferedOnlyWhenValidAndNew) {
    const ReplyCase& c = GetParam();
    EXPECT_EQ(AcceptMissionReply(c.reply, c.isNew, c.old), c.offered);
}

// A valid mission has exactly six fields, of which the last four are item index, item count,
// reward kind and amount. Each refused record with six fields breaks one of them, such as an
// amount of 1000001 or a count written as +3.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissionReply,
    ::testing::Values(ReplyCase{"Null", "null", true, "", std::nullopt},
                      ReplyCase{"Empty", "", true, "", std::nullopt},
                      ReplyCase{"SixFields", "a;b;0;3;0;500", false, "", "a;b;0;3;0;500"},
                      ReplyCase{"SevenFields", "a;b;0;3;0;500;x", true, "", std::nullopt},
                      ReplyCase{"FiveFields", "a;b;0;3;0", true, "", std::nullopt},
                      ReplyCase{"OldSameDay", "a;b;0;3;0;500", false, "a;b;0;3;0;500", std::nullopt},
                      ReplyCase{"OldNextDay", "a;b;0;3;0;500", true, "a;b;0;3;0;500", "a;b;0;3;0;500"},
                      ReplyCase{"IndexPastTheItems", "a;b;5;3;0;500", true, "", std::nullopt},
                      ReplyCase{"CountZero", "a;b;0;0;0;500", true, "", std::nullopt},
                      ReplyCase{"RewardKindUnknown", "a;b;0;3;7;500", true, "", std::nullopt},
                      ReplyCase{"AmountPastTheCap", "a;b;0;3;0;1000001", true, "", std::nullopt},
                      ReplyCase{"SignedNumber", "a;b;0;+3;0;500", true, "", std::nullopt},
                      ReplyCase{"Crlf", "a;b;0;3;0;500\r\n", true, "", "a;b;0;3;0;500"},
                      ReplyCase{"TrailingLineFeed", "a;b;0;3;0;100\n", true, "", "a;b;0;3;0;100"}),
    [](const ::testing::TestParamInfo<ReplyCase>& p) { return p.param.name; });

class ChallengeReply : public MissionTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(ChallengeReply, OfferedOnlyWhenValidAndNew) {
    const ReplyCase& c = GetParam();
    EXPECT_EQ(AcceptChallengeReply(c.reply, c.isNew, c.old), c.offered);
}

// A challenge has five fields: the word is the third and the last is a range written as low,high.
// Equal ends are allowed, reversed ones are not. In BrokenUtf8 the byte C3 opens a two-byte letter
// that the semicolon cuts short.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChallengeReply,
    ::testing::Values(ReplyCase{"FiveFields", "a;b;RUN;0;100,200", true, "", "a;b;RUN;0;100,200"},
                      ReplyCase{"SixFields", "a;b;RUN;0;100,200;x", true, "", std::nullopt},
                      ReplyCase{"LetterNotInTheCatalogue", "a;b;RUN!;0;100,200", true, "", std::nullopt},
                      ReplyCase{"NonAsciiLetterKnown", "a;b;CAFÉ;0;100,200", true, "", "a;b;CAFÉ;0;100,200"},
                      ReplyCase{"BrokenUtf8", "a;b;CAF\xC3;0;100,200", true, "", std::nullopt},
                      ReplyCase{"RangeReversed", "a;b;RUN;0;200,100", true, "", std::nullopt},
                      ReplyCase{"RangeEqual", "a;b;RUN;0;100,100", true, "", "a;b;RUN;0;100,100"},
                      ReplyCase{"RangeOneNumber", "a;b;RUN;0;100", true, "", std::nullopt},
                      ReplyCase{"EmptyWord", "a;b;;0;100,200", true, "", std::nullopt}),
    [](const ::testing::TestParamInfo<ReplyCase>& p) { return p.param.name; });

TEST_F(MissionTest, TheWordIsCutByCodePoint) {
    Modules::dataChallengeUse = "a;b;CAFÉ;1;100,100";
    ResetChallenge();
    // É takes two bytes in UTF-8, so a cut by bytes would give five pieces instead of four.
    EXPECT_EQ(Modules::listTextRequire, (std::vector<std::string>{"C", "A", "F", "É"}));
    EXPECT_EQ(Modules::indexBonusChallenge, 1);
    EXPECT_EQ(Modules::totalBonusChallenge, 100);
}

TEST_F(MissionTest, ARangeNeverGivesItsMaximum) {
    Modules::dataChallengeUse = "a;b;RUN;0;100,200";
    // The amount is drawn anew at each reset, so one call would prove little. Over 200 draws the
    // results must stay within 100 to 199.
    for (int i = 0; i < 200; ++i) {
        ResetChallenge();
        EXPECT_GE(Modules::totalBonusChallenge, 100);
        EXPECT_LT(Modules::totalBonusChallenge, 200);
    }
}

TEST_F(MissionTest, TheRecordInPlayIsReadForTheRunOrDropped) {
    Modules::dataMissionsUse = "a;b;2;3;1;40";
    // A count left over from an earlier run, set so that the restart at 0 can be seen.
    Modules::runItemMissions = 2;
    ResetMissions();
    EXPECT_EQ(Modules::indexItemMissions, 2);
    EXPECT_EQ(Modules::totalItemMissions, 3);
    EXPECT_EQ(Modules::indexBonusMissions, 1);
    EXPECT_EQ(Modules::totalBonusMissions, 40);
    EXPECT_EQ(Modules::runItemMissions, 0) << "the count restarts with every run";

    Modules::dataMissionsUse = "a;b;0;0;0;500";  // could never complete
    ResetMissions();
    EXPECT_EQ(Modules::dataMissionsUse, "");

    // A saved challenge edited into a word the track cannot lay is dropped with its key.
    Modules::dataChallengeUse = "a;b;RUN?;0;100,200";
    // Writes the bad record to the store first; otherwise the empty key at the end would prove
    // nothing about the reset having cleared it.
    Modules::SaveDataChallenge();
    ResetChallenge();
    EXPECT_EQ(Modules::dataChallengeUse, "");
    EXPECT_TRUE(Modules::listTextRequire.empty());
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataChallenge", true), "");
}

}  // namespace
}  // namespace zentharo::test
