// Flights: a jetpack, cable ride or jet ball lifts the hero to 20, doubles the track's speed and
// holds the hero up until its timer panel ends; the trampoline throws it to the same height at a
// fixed base speed and puts the run's speed back afterwards, and a speed it saved is never lost.
#include "game/run/items/ModulesItems.h"
#include "game/run/items_fixture.h"
#include "game/world/pickups/ModulesModels.h"

namespace zentharo::test {
namespace {

// One row per flight kind. flag holds the address of a live Modules flag, so every check reads its
// value at that moment and not one copied when the suite was set up.
struct FlightCase {
    const char* name;
    TypeItems kind;
    bool* flag;
    TypeAniRun mode;
    const char* model;
};

// gtest finds this overload through the parameter's namespace and prints the short name of a
// failing case; without it the struct would be shown as raw bytes.
void PrintTo(const FlightCase& c, std::ostream* os) {
    *os << c.name;
}

class Flight : public ItemsTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(Flight, HoldsAtTheFlightHeightWithDoubleSpeedUntilItsPanelEnds) {
    const FlightCase& c = GetParam();
    HeroController& h = Run();
    // Taken before the item starts, because the flight doubles this scale and the check after
    // landing needs the original width.
    const float width = h.myCollider.Get()->localScale().x;
    h.RunFunctionItem(c.kind, 4.6f, false);
    EXPECT_EQ(h.numberLaneNew, 1) << "snapped to the item's lane";
    EXPECT_TRUE(*c.flag);
    EXPECT_EQ(h.typeAniRun, c.mode);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 2);
    EXPECT_FLOAT_EQ(h.myCollider.Get()->localScale().x, 2 * width);
    EXPECT_NE(ModulesModels::GetModelUseItem(&h.gameObject(), c.model), nullptr);
    PanelShowUseItem* panel = ModulesItems::FindPanelShowItem(c.kind);
    // Fatal, because the wait further down reads totalTime through this pointer.
    ASSERT_NE(panel, nullptr);

    // Up in under 2 s, then held at 20 while the panel lives.
    Steps(100);
    EXPECT_NEAR(HeroPosition().y, 20, 1e-3);
    // totalTime counts physics steps. The climb has used 100 and 2 are left as a margin, so a
    // panel of 500 steps would be checked at step 498, just before it closes.
    Steps(panel->totalTime - 100 - 2);
    EXPECT_NEAR(HeroPosition().y, 20, 1e-3);
    EXPECT_TRUE(*c.flag);

    // The panel closes, and the flight ends at the top: the hero falls back at normal speed.
    Steps(40);
    // The 40 steps cover the 2 left over and the closing. Flag, speed factor, width and model must
    // all be back by now, whether or not the hero has landed.
    EXPECT_FALSE(*c.flag);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1);
    EXPECT_FLOAT_EQ(h.myCollider.Get()->localScale().x, width);
    EXPECT_EQ(ModulesModels::GetModelUseItem(&h.gameObject(), c.model), nullptr);
    // Landing is a separate wait of at most 300 ticks of 0.02 s, which is 6 s.
    ASSERT_TRUE(TickUntil([&] { return Standing(); }, 300, 0.02));
    EXPECT_NEAR(HeroPosition().y, 0, 0.05);
}

// The last argument makes each row's name part of the test's name, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, Flight,
                         ::testing::Values(FlightCase{"jetpack", TypeItems::jetpack, &Modules::useRocket,
                                                      TypeAniRun::runRocket, "Rocket"},
                                           FlightCase{"cable", TypeItems::hoverbike, &Modules::useCable,
                                                      TypeAniRun::runCable, "Cable"},
                                           FlightCase{"jetball", TypeItems::jetball, &Modules::useJetBall,
                                                      TypeAniRun::runJetBall, "JetBall"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ItemsTest, ANewFlightEndsThePanelsOfTheOthers) {
    HeroController& h = Run();
    h.RunFunctionItem(TypeItems::hoverbike, 0, false);
    Steps(5);
    h.RunFunctionItem(TypeItems::jetpack, 0, false);
    Steps(2);
    PanelShowUseItem* cable = ModulesItems::FindPanelShowItem(TypeItems::hoverbike);
    // Two steps may or may not be enough for the old panel to go, so a panel that is already gone
    // and one still marked as closing both pass.
    EXPECT_TRUE(cable == nullptr || cable->removingPanel);
    EXPECT_EQ(ModulesModels::GetModelUseItem(&h.gameObject(), "Cable"), nullptr);
    EXPECT_EQ(h.typeAniRun, TypeAniRun::runRocket);
}

TEST_F(ItemsTest, TrampolineRunsAtItsOwnSpeedAndPutsTheRunsSpeedBack) {
    HeroController& h = Run();
    // 0.9 differs from the trampoline's 1.2 and from the -1 of an empty save, so each check below
    // can tell which value it sees.
    Modules::speedGame = 0.9f;
    h.RunFunctionItem(TypeItems::trampoline, 0, false);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.2f);
    // The trampoline replaces speedGame itself and leaves the factor at 1, while a flight keeps
    // speedGame and sets the factor to 2.
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1);
    EXPECT_FLOAT_EQ(h.oldSpeedRun, 0.9f);
    EXPECT_EQ(h.typeAniRun, TypeAniRun::runJumper);
    ASSERT_TRUE(TickUntil([&] { return !Modules::useJumper; }, 400, 0.02));
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.9f);
    EXPECT_FLOAT_EQ(h.oldSpeedRun, -1);
}

// At the second trampoline speedGame is already 1.2. Saving it again would overwrite the 0.9, and
// the run would go on at 1.2 after the jump.
TEST_F(ItemsTest, ASecondTrampolineKeepsTheSpeedTheFirstSaved) {
    HeroController& h = Run();
    Modules::speedGame = 0.9f;
    h.RunFunctionItem(TypeItems::trampoline, 0, false);
    Steps(10);
    h.RunFunctionItem(TypeItems::trampoline, 0, false);
    EXPECT_FLOAT_EQ(h.oldSpeedRun, 0.9f) << "not the trampoline's own 1.2";
    ASSERT_TRUE(TickUntil([&] { return !Modules::useJumper; }, 400, 0.02));
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.9f);
}

TEST_F(ItemsTest, AJetpackAfterATrampolinePutsTheSpeedBackAndLeavesItAlone) {
    HeroController& h = Run();
    Modules::speedGame = 0.9f;
    h.RunFunctionItem(TypeItems::trampoline, 0, false);
    Steps(10);
    h.RunFunctionItem(TypeItems::jetpack, 0, false);
    // Checked with no step in between: starting the jetpack must itself restore 0.9 and reset the
    // save to -1.
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.9f);
    EXPECT_FLOAT_EQ(h.oldSpeedRun, -1);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 2);
    // Both conditions are needed, as the flag drops while the hero is still high up. The speed
    // check that follows shows that the end of the flight restores nothing a second time.
    ASSERT_TRUE(TickUntil([&] { return !Modules::useRocket && Standing(); }, 1200, 0.02));
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.9f);
}

TEST_F(ItemsTest, AHoverboardRidesOnHiddenThroughAFlight) {
    HeroController& h = Run();
    Modules::totalSkis = 2;
    h.UseSkis();
    Steps(30);
    platform::GameObject* board = ModulesModels::GetModelUseItem(&h.gameObject(), "Skis");
    ASSERT_NE(board, nullptr);
    h.RunFunctionItem(TypeItems::jetpack, 0, false);
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_FALSE(board->activeSelf());
    // The board is switched off and not destroyed; skisHide must hold the very same object.
    EXPECT_EQ(h.skisHide.Get(), board);
}

}  // namespace
}  // namespace zentharo::test
