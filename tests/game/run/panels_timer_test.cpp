// The power-up timer panels: the duration drawn in whole seconds of fixed steps from the upgrade
// level's range, a second pick-up restarting the panel, the slots with and without the in-run
// buttons, the time standing still in flights, and the end of a run.
#include <set>

#include "game/run/items/ModulesItems.h"
#include "game/run/items_fixture.h"
#include "game/world/pickups/ModulesModels.h"

namespace zentharo::test {
namespace {

// Opens timer panels either directly with SetPanelShowItem or through RunFunctionItem, then
// advances them with Steps and reads runTimeCool against totalTime. Both count fixed steps, 50 to
// a second, so times compare exactly as integers. A panel is tied to a Modules flag such as
// usePower: running out clears the flag, while the end of a run removes the panel and leaves the
// flag set. The direct route opens a panel without taking the item, which suits the checks of
// durations and slots.
struct DurationCase {
    const char* name;
    TypeItems kind;
    int32_t* level;
    int levelValue;
    int minSeconds, maxSeconds;
};

// Keeps failure messages to the case name; the default would dump the struct's bytes, pointers
// included.
void PrintTo(const DurationCase& c, std::ostream* os) {
    *os << c.name;
}

class PanelDuration : public ItemsTest, public ::testing::WithParamInterface<DurationCase> {};

// Every draw is a whole number of seconds inside the level's range, counted in 0.02 s steps, and
// over enough draws both ends of the range come up.
TEST_P(PanelDuration, DrawsWholeSecondsOfTheLevelsRangeInFixedSteps) {
    const DurationCase& c = GetParam();
    *c.level = c.levelValue;
    std::set<int> seconds;
    // Each range holds five or six whole seconds, so with fairly even draws 300 of them
    // practically cannot miss either end.
    for (int i = 0; i < 300; ++i) {
        PanelShowUseItem* panel = ModulesItems::SetPanelShowItem(c.kind, "icon");
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->totalTime % 50, 0) << "a whole number of seconds at 50 steps each";
        // Turns steps back into seconds: 250 steps are stored as 5.
        seconds.insert(panel->totalTime / 50);
    }
    // std::set is ordered, so its first and last elements are the shortest and longest draws.
    EXPECT_EQ(*seconds.begin(), c.minSeconds);
    EXPECT_EQ(*seconds.rbegin(), c.maxSeconds);
    EXPECT_EQ(Panels().size(), 1u) << "each pick-up restarted the one panel";
}

// Limits are in seconds, both ends included: magnet_level3 allows 14 to 19 s, which is 700 to 950
// steps.
INSTANTIATE_TEST_SUITE_P(
    Levels, PanelDuration,
    ::testing::Values(
        DurationCase{"jetpack_level0", TypeItems::jetpack, &Modules::levelUpgradeRocket, 0, 5, 10},
        DurationCase{"jetpack_level4", TypeItems::jetpack, &Modules::levelUpgradeRocket, 4, 11, 16},
        DurationCase{"magnet_level0", TypeItems::magnet, &Modules::levelUpgradeMagnet, 0, 5, 10},
        DurationCase{"magnet_level3", TypeItems::magnet, &Modules::levelUpgradeMagnet, 3, 14, 19},
        DurationCase{"sneaker_level0", TypeItems::sneaker, &Modules::levelUpgradePower, 0, 22, 26},
        DurationCase{"double_level2", TypeItems::doubleCoin, &Modules::levelUpgradeDouble, 2, 16, 21}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ItemsTest, SecondMagnetRestartsTheSamePanelWithAFreshDuration) {
    HeroController& h = Run();
    h.RunFunctionItem(TypeItems::magnet, 0, false);
    // at(0) throws when no panel was opened, which fails the test instead of reading past an empty
    // vector.
    PanelShowUseItem* first = Panels().at(0);
    // Until 3 s before its end.
    Steps(first->totalTime - 150);
    // runTimeCool counts up by one a step from 0, so 150 steps, or 3 s, are left here.
    ASSERT_EQ(first->runTimeCool, first->totalTime - 150);
    h.RunFunctionItem(TypeItems::magnet, 0, false);
    ASSERT_EQ(Panels().size(), 1u);
    EXPECT_EQ(Panels()[0], first);
    EXPECT_EQ(first->runTimeCool, 0) << "restarted, not extended";
    // 250 steps are 5 s, the shortest magnet duration at level 0.
    EXPECT_GE(first->totalTime, 250);
    // It runs the whole new duration: still on 3 s later.
    Steps(160);
    // 160 steps go past the 150 that were left before the second pick-up, yet stay under the 250
    // of the shortest new duration, so the magnet is still on only if the timer really restarted.
    EXPECT_TRUE(Modules::useMagnet);
}

TEST_F(ItemsTest, SlotsFillTheLowestFreeRowOfTheLeftColumn) {
    Run();
    PanelShowUseItem* a = ModulesItems::SetPanelShowItem(TypeItems::sneaker, "");
    PanelShowUseItem* b = ModulesItems::SetPanelShowItem(TypeItems::magnet, "");
    PanelShowUseItem* c = ModulesItems::SetPanelShowItem(TypeItems::xpoint, "");
    // Left column slots are the even numbers, so the row is the slot divided by two: slots 0, 2
    // and 4 are rows 0, 1 and 2.
    EXPECT_EQ(a->numberSlot, 0);
    EXPECT_EQ(b->numberSlot, 2);
    EXPECT_EQ(c->numberSlot, 4);
    for (PanelShowUseItem* p : {a, b, c})
        EXPECT_EQ(p->gameObject().localPosition().x, PanelShowUseItem::kLeftX);
    EXPECT_EQ(b->gameObject().localPosition().y, PanelShowUseItem::kRowHeight);
}

TEST_F(ItemsTest, WithButtonsShownPanelsStayLeftAndSlideDownWhenOneCloses) {
    Run();
    // A child in the button holder is what makes the in-run buttons count as shown.
    scene().CreateObject("ButtonHeadStart", Modules::containButtonBuy.Get());
    PanelShowUseItem* first = ModulesItems::SetPanelShowItem(TypeItems::sneaker, "");
    PanelShowUseItem* second = ModulesItems::SetPanelShowItem(TypeItems::magnet, "");
    EXPECT_EQ(first->numberSlot, 0);
    EXPECT_EQ(second->numberSlot, 2);
    first->RemovePanel(true);
    Steps(1);
    EXPECT_TRUE(first->removingPanel);
    // 20 steps of 0.02 s are 0.4 s. After them the first panel has left the holder, so the checks
    // below no longer touch its pointer.
    Tick(20, 0.02);  // past the 0.3 s close
    ASSERT_EQ(Panels().size(), 1u);
    // The remaining panel moves from slot 2 to the freed slot 0, and its height drops from one row
    // to 0.
    EXPECT_EQ(second->numberSlot, 0);
    EXPECT_EQ(second->gameObject().localPosition().y, 0);
}

TEST_F(ItemsTest, GroundTimersStandStillInAFlightWhileTheFlightsOwnRuns) {
    HeroController& h = Run();
    h.RunFunctionItem(TypeItems::sneaker, 0, false);
    PanelShowUseItem* sneaker = ModulesItems::FindPanelShowItem(TypeItems::sneaker);
    Steps(10);
    const int before = sneaker->runTimeCool;
    EXPECT_EQ(before, 10);
    h.RunFunctionItem(TypeItems::jetpack, 0, false);
    PanelShowUseItem* jetpack = ModulesItems::FindPanelShowItem(TypeItems::jetpack);
    // One second, well inside the shortest jetpack time of 5 s, so the flight is still on when the
    // two timers are compared.
    Steps(50);
    EXPECT_EQ(sneaker->runTimeCool, before) << "paused in the flight";
    EXPECT_EQ(jetpack->runTimeCool, 50);
    EXPECT_TRUE(Modules::usePower);
}

TEST_F(ItemsTest, AtTheEndOfARunEveryPanelGoesWithoutEndingItsPowerUp) {
    HeroController& h = Run();
    h.RunFunctionItem(TypeItems::sneaker, 0, false);
    h.RunFunctionItem(TypeItems::magnet, 0, false);
    Modules::statusGame = StatusGame::over;
    // Gives the panels time to notice the new status and be destroyed.
    Steps(2);
    EXPECT_TRUE(Panels().empty());
    EXPECT_TRUE(Modules::usePower);
    EXPECT_TRUE(Modules::useMagnet);
}

TEST_F(ItemsTest, TheTimerEndsItsPowerUpAndTheBarShowsTheTimeLeft) {
    HeroController& h = Run();
    h.RunFunctionItem(TypeItems::sneaker, 0, false);
    PanelShowUseItem* panel = ModulesItems::FindPanelShowItem(TypeItems::sneaker);
    auto* bar = panel->imgProgressBar.Get()->GetComponent<platform::Picture>();
    Steps(panel->totalTime / 2);
    // The bar shows the share of time left, so it falls from full to empty: after 550 of 1100
    // steps it stands at 0.5.
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.01f);
    EXPECT_TRUE(Modules::usePower);
    Steps(panel->totalTime / 2 + 2);
    EXPECT_FALSE(Modules::usePower);
    // Ending the power-up must also take the worn shoe off the hero, not just clear the flag.
    EXPECT_EQ(ModulesModels::GetModelUseItem(&h.gameObject(), "ShoeLeft"), nullptr);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
}

TEST_F(ItemsTest, AHoverboardWhoseTimeRunsOutInTheAirStaysUntilTheLanding) {
    HeroController& h = Run();
    Modules::totalSkis = 3;
    h.UseSkis();
    ASSERT_TRUE(Modules::useSkis);
    PanelShowUseItem* panel = ModulesItems::FindPanelShowItem(TypeItems::hoverboard);
    // The jump starts five steps before the time is up, so the ten steps after it run the timer
    // out in mid-air.
    Steps(panel->totalTime - 5);
    h.MoveUp(false);
    Steps(10);
    // Guards the premise: had the hero already landed, the next check would say nothing about
    // riding in the air.
    ASSERT_FALSE(h.IsFinishJump());
    EXPECT_TRUE(Modules::useSkis) << "still riding in the air";
    ASSERT_TRUE(TickUntil([&] { return h.IsFinishJump(); }, 200, 0.02));
    // The board is dropped in the steps after the landing, not necessarily in the same one.
    Steps(2);
    EXPECT_FALSE(Modules::useSkis);
}

}  // namespace
}  // namespace zentharo::test
