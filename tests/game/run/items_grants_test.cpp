// Instant items: grants kept in the profile the moment they are taken and held at their limits,
// the hoverboard spent when used, the score multiplier kept as run state (its label follows 0.3 s
// later and is never read back) and saturating, the secret box, the TNT coin loss, and the
// downloaded mission and challenge indices checked before use.
#include <climits>
#include <set>

#include "game/run/items/ModulesItems.h"
#include "game/run/items_fixture.h"
#include "game/state/SaveLoadData.h"
#include "game/world/pickups/ModulesModels.h"

namespace zentharo::test {
namespace {

// Runs pick-ups through RunFunctionItem on a hero already standing in a run, then compares the
// static Modules counters, the text held by SaveLoadData and, for the multiplier, the label. Tests
// write the Modules values they depend on directly, which changes memory but not the save, so a
// saved value proves that the item code wrote it. Random items reseed the engine before each
// pick-up and gather the results in a set, which checks the whole range of outcomes in a
// repeatable way. Timed effects are reached by ticking frames.
std::string Saved(std::string_view key) {
    return SaveLoadData::LoadData(key, true);
}

// total points at the live Modules counter, so a case both sets up and reads the real value. start
// must lie below max, because the first pick-up is expected to add one.
struct GrantCase {
    const char* name;
    TypeItems kind;
    int32_t* total;
    int32_t start, max;
    const char* key;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the struct's raw bytes.
void PrintTo(const GrantCase& c, std::ostream* os) {
    *os << c.name;
}

class ItemGrant : public ItemsTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(ItemGrant, IsSavedAtOnceAndHeldAtItsLimit) {
    const GrantCase& c = GetParam();
    HeroController& h = Run();
    *c.total = c.start;
    // Below the limit one pick-up adds exactly one: headStart goes from 2 to 3 and "3" is saved.
    h.RunFunctionItem(c.kind, 0, false);
    EXPECT_EQ(*c.total, c.start + 1);
    EXPECT_EQ(Saved(c.key), std::to_string(c.start + 1)) << "saved the moment it was taken";
    *c.total = c.max;
    // At the limit the count must hold. For spinWheel the limit is INT32_MAX, where a plain + 1
    // would be signed overflow, so the bound has to be tested before adding.
    h.RunFunctionItem(c.kind, 0, false);
    EXPECT_EQ(*c.total, c.max);
    // The save still held start + 1 until this pick-up, so finding max here shows that a capped
    // grant is written too.
    EXPECT_EQ(Saved(c.key), std::to_string(c.max));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ItemGrant,
    ::testing::Values(
        GrantCase{"hoverboard", TypeItems::hoverboard, &Modules::totalSkis, 4, 9999, "SaveSkis"},
        GrantCase{"headStart", TypeItems::headStart, &Modules::totalHeadStart, 2, 10, "SaveHeadStart"},
        GrantCase{"scoreBooster", TypeItems::scoreBooster, &Modules::totalScoreBooster, 0, 9999,
                  "SaveScoreBooster"},
        GrantCase{"spinWheel", TypeItems::spinWheel, &Modules::totalWheelSpin, 1, INT32_MAX,
                  "SaveSpinWheel"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ItemsTest, UsingAHoverboardSpendsOneAndSavesIt) {
    HeroController& h = Run();
    Modules::totalSkis = 3;
    h.UseSkis();
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, 2);
    EXPECT_EQ(Saved("SaveSkis"), "2");
    platform::GameObject* board = ModulesModels::GetModelUseItem(&h.gameObject(), "Skis");
    ASSERT_NE(board, nullptr);
    ASSERT_NE(equipment::SkisOf(board), nullptr);
    // The model worn on the hero must be the board selected in codeSkisUse, not just some board.
    EXPECT_EQ(equipment::SkisOf(board)->idSkis, Modules::codeSkisUse);
    // Another one while riding is refused, and the count stays.
    h.UseSkis();
    EXPECT_EQ(Modules::totalSkis, 2);
}

TEST_F(ItemsTest, NoBoardIsUsedWithoutOneInStock) {
    HeroController& h = Run();
    Modules::totalSkis = 0;
    h.UseSkis();
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, 0);
}

TEST_F(ItemsTest, MultiplierDoublesFromTheRunStateAndTheLabelFollowsLater) {
    HeroController& h = Run();
    platform::GameObject* text = scene().CreateObject("TextXPointPlay");
    auto* label = text->AddComponent<platform::Label>();
    Modules::textXPointPlay = text;
    // The multiplier falls back to 2 + 1 = 3 when the item ends, so the run starts at that same 3
    // and doubles to 6.
    Modules::countScoreUse = 2;
    Modules::xPointSecretBox = 1;
    Modules::xPointPlayer = 3;
    label->text = "x999";  // whatever the label shows, the run's own value counts
    h.RunFunctionItem(TypeItems::xpoint, 0, false);
    EXPECT_EQ(Modules::xPointPlayer, 6);
    EXPECT_EQ(label->text, "x999") << "the label waits its short delay";
    // 20 frames at 60 a second are about 0.33 s, just past the label's 0.3 s delay.
    Tick(20);
    EXPECT_EQ(label->text, "x6");
    h.RemoveXPointItem();
    EXPECT_EQ(Modules::xPointPlayer, 3) << "countScoreUse + xPointSecretBox";
    // No tick comes between the removal and this check: ending the item updates the label at once,
    // unlike taking it.
    EXPECT_EQ(label->text, "x3");
}

TEST_F(ItemsTest, RepeatedDoublingSaturatesInsteadOfOverflowing) {
    HeroController& h = Run();
    // Starting from 1, the 31st doubling would give 2^31, one more than INT32_MAX; the pick-ups
    // after it must stay at the limit.
    for (int i = 0; i < 40; ++i) h.RunFunctionItem(TypeItems::xpoint, 0, false);
    EXPECT_EQ(Modules::xPointPlayer, INT32_MAX);
}

TEST_F(ItemsTest, SecretBoxAtTimesOneGivesTheRoundMultipliersAndEndsAfterAMinute) {
    HeroController& h = Run();
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine.random().Seed(seed);
        // Each round starts again at x1 with no bonus, because the multipliers expected below are
        // those given at times one.
        Modules::xPointPlayer = 1;
        Modules::xPointSecretBox = 0;
        h.RunFunctionItem(TypeItems::secretBox, 0, false);
        seen.insert(Modules::xPointPlayer);
        h.RemoveXPointSecretBox();
        EXPECT_EQ(Modules::xPointPlayer, 1);
    }
    // Comparing whole sets fails both on a multiplier that never came up and on one outside the
    // five.
    EXPECT_EQ(seen, (std::set<int>{30, 50, 80, 100, 150}));

    Modules::xPointPlayer = 1;
    h.RunFunctionItem(TypeItems::secretBox, 0, false);
    const int boosted = Modules::xPointPlayer;
    // 59 * 60 frames stop one second short of the minute; the 70 after them reach frame 3610, ten
    // past the 3600 that make 60 s.
    Tick(59 * 60);
    EXPECT_EQ(Modules::xPointPlayer, boosted);
    Tick(70);
    EXPECT_EQ(Modules::xPointPlayer, 1) << "back to x1 60 s later";
    EXPECT_EQ(Modules::xPointSecretBox, 0);
}

TEST_F(ItemsTest, SecretBoxEndNeverLeavesTheMultiplierBelowOne) {
    HeroController& h = Run();
    Modules::xPointPlayer = 20;
    Modules::xPointSecretBox = 20;  // a multiplier reset under the bonus
    // Taking the bonus off would leave 20 - 20 = 0, which would wipe out scoring, so the
    // multiplier keeps its 20.
    h.RemoveXPointSecretBox();
    EXPECT_EQ(Modules::xPointPlayer, 20);
}

TEST_F(ItemsTest, TntTakesFifteenToThirtySevenCoinsAndNeverGoesBelowZero) {
    HeroController& h = Run();
    std::set<int> left;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        engine.random().Seed(seed);
        Modules::coinPlayer = 100;
        h.RunFunctionItem(TypeItems::boomTNT, 0, false);
        left.insert(Modules::coinPlayer);
    }
    // The largest loss leaves 100 - 37 = 63 and the smallest 100 - 15 = 85. That span holds 85 -
    // 63 + 1 = 23 values, so the size check shows that every loss in between was drawn as well.
    EXPECT_EQ(*left.begin(), 63);
    EXPECT_EQ(*left.rbegin(), 85);
    EXPECT_EQ(left.size(), 23u);
    // Even the smallest loss, 15, is more than these 10 coins, so the result is 0 whatever is
    // drawn.
    Modules::coinPlayer = 10;
    h.RunFunctionItem(TypeItems::boomTNT, 0, false);
    EXPECT_EQ(Modules::coinPlayer, 0);
}

TEST_F(ItemsTest, DoubleCoinsRunOnTheirPanelAndEndWithIt) {
    HeroController& h = Run();
    h.RunFunctionItem(TypeItems::doubleCoin, 0, false);
    EXPECT_TRUE(Modules::useDouble);
    PanelShowUseItem* panel = ModulesItems::FindPanelShowItem(TypeItems::doubleCoin);
    ASSERT_NE(panel, nullptr);
    EXPECT_GE(panel->totalTime, 10 * 50);
    // The two extra steps let the panel see its time run out and clear the flag.
    Steps(panel->totalTime + 2);
    EXPECT_FALSE(Modules::useDouble);
}

TEST_F(ItemsTest, AFlyingSceneIgnoresEveryItem) {
    HeroController& h = Run();
    Modules::statusGame = StatusGame::flyScene;
    const int skis = Modules::totalSkis;
    // One counted item and one timed item, so both kinds of effect are shown to be refused.
    h.RunFunctionItem(TypeItems::hoverboard, 0, false);
    h.RunFunctionItem(TypeItems::magnet, 0, false);
    EXPECT_EQ(Modules::totalSkis, skis);
    EXPECT_FALSE(Modules::useMagnet);
}

TEST_F(ItemsTest, ABonusBoxOffTheBonusRoadGivesNothing) {
    HeroController& h = Run();
    const int keys = Modules::totalKey, skis = Modules::totalSkis;
    h.RunFunctionItem(TypeItems::boxBonus, 0, false);
    EXPECT_EQ(Modules::totalKey, keys);
    EXPECT_EQ(Modules::totalSkis, skis);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(ItemsTest, ChallengeLettersOutOfOrderOrOutOfRangeAreIgnored) {
    HeroController& h = Run();
    Modules::listTextRequire = {"Z", "E", "N"};
    Modules::listTextColect.clear();
    // With three letters required and none collected, 1 is in range but skips a letter, -1 is
    // below the range, 3 is one past the last letter and 99 is far outside.
    for (int index : {-1, 1, 3, 99}) {
        h.indexChallenge = index;
        h.valueChallenge = "?";
        h.RunFunctionItem(TypeItems::challenge, 0, false);
        EXPECT_TRUE(Modules::listTextColect.empty()) << "index " << index;
    }
    h.indexChallenge = 0;
    h.valueChallenge = "Z";
    h.RunFunctionItem(TypeItems::challenge, 0, false);
    EXPECT_EQ(Modules::listTextColect, (Modules::StrList{"Z"}));
}

TEST_F(ItemsTest, AMissionRewardOfAnUnknownKindIsNotGranted) {
    HeroController& h = Run();
    Modules::dataMissionsUse = "m";
    // One item is needed and none is collected yet, so this single pick-up completes the mission
    // and brings the unknown reward index into play.
    Modules::totalItemMissions = 1;
    Modules::runItemMissions = 0;
    Modules::indexBonusMissions = 42;  // from a downloaded record
    Modules::totalBonusMissions = 5;
    const int keys = Modules::totalKey;
    h.RunFunctionItem(TypeItems::missions, 0, false);
    EXPECT_EQ(Modules::runItemMissions, 1);
    EXPECT_EQ(Modules::dataMissionsUse, "") << "the mission is complete";
    EXPECT_EQ(Modules::totalKey, keys);
}

}  // namespace
}  // namespace zentharo::test
