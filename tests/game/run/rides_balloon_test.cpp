// The balloon ride: the hero rises to the balloon's height, floats there for its time, falls back
// onto the track, and the balloon left where it landed goes by itself 3 s later.
#include "game/run/items/ModulesItems.h"
#include "game/run/items_fixture.h"
#include "game/world/pickups/ModulesModels.h"

namespace zentharo::test {
namespace {

// The phases are waited for in their order, rise, float, fall and landing, each with its own frame
// limit, so a ride that gets stuck fails at the phase where it stopped.
TEST_F(ItemsTest, ABalloonLiftsTheHeroFloatsAndLandsBackInPlay) {
    HeroController& h = Run();
    h.CallBoats();
    ASSERT_TRUE(Modules::useBoat);
    platform::GameObject* balloon = scene().CreateObject("Balloon", &h.gameObject());
    h.myHotAirBalloon = balloon;
    // The balloon destroys itself before the test ends. The reference then gives null, where the
    // raw pointer would be left dangling.
    const platform::ObjectRef balloonRef(balloon);

    h.RunFunctionItem(TypeItems::balloon, -5.2f, false);
    EXPECT_EQ(Modules::statusGame, StatusGame::flyScene);
    EXPECT_EQ(h.numberLaneNew, -1);
    EXPECT_FALSE(Modules::useBoat) << "the balloon ends a boat ride";
    EXPECT_EQ(h.mesAniRunNow, TypeAniRun::balloonUp);

    ASSERT_TRUE(TickUntil([&] { return h.isFlying; }, 6 * 60));
    EXPECT_NEAR(HeroPosition().y, h.balloonHeight, 1e-3);
    ASSERT_TRUE(TickUntil([&] { return h.checkFalling; }, 6 * 60)) << "the fall after timeFlying";
    ASSERT_TRUE(TickUntil([] { return Modules::statusGame == StatusGame::play; }, 10 * 60));
    EXPECT_NEAR(HeroPosition().y, 0, 0.05);
    EXPECT_TRUE(balloonRef.Get() != nullptr && !balloonRef.Get()->IsChildOf(&h.gameObject()))
        << "left on the ground it landed on";
    // Three seconds at 60 frames each, with five frames to spare.
    Tick(3 * 60 + 5);
    EXPECT_EQ(balloonRef.Get(), nullptr);
}

TEST_F(ItemsTest, ABoardHiddenForTheBalloonComesBackAfterTheLanding) {
    HeroController& h = Run();
    Modules::totalSkis = 1;
    h.UseSkis();
    Tick(30);
    platform::GameObject* board = ModulesModels::GetModelUseItem(&h.gameObject(), "Skis");
    ASSERT_NE(board, nullptr);
    h.RunFunctionItem(TypeItems::balloon, 0, false);
    EXPECT_FALSE(board->activeSelf());
    EXPECT_EQ(h.typeAniRun, TypeAniRun::runSkis);
    ASSERT_TRUE(TickUntil([] { return Modules::statusGame == StatusGame::play; }, 16 * 60));
    EXPECT_TRUE(board->activeSelf());
    EXPECT_TRUE(Modules::useSkis);
}

TEST_F(ItemsTest, ABalloonEndsAFlight) {
    HeroController& h = Run();
    h.RunFunctionItem(TypeItems::jetpack, 0, false);
    Steps(30);
    h.RunFunctionItem(TypeItems::balloon, 0, false);
    EXPECT_FALSE(Modules::useRocket);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1);
    EXPECT_FLOAT_EQ(Modules::speedPercentJetpack, 0);
    EXPECT_EQ(ModulesModels::GetModelUseItem(&h.gameObject(), "Rocket"), nullptr);
    Steps(2);
    PanelShowUseItem* panel = ModulesItems::FindPanelShowItem(TypeItems::jetpack);
    EXPECT_TRUE(panel == nullptr || panel->removingPanel);
}

}  // namespace
}  // namespace zentharo::test

namespace zentharo::test {
namespace {

// A balloon that comes down over water lands the hero on a boat: on foot it would stand in the
// water, and the next chunk's ground, above its feet, would let it drop out of the world.
TEST_F(ItemsTest, ABalloonLandingOnWaterEndsOnABoat) {
    HeroController& h = Run();
    for (platform::GameObject* root : scene().roots())
        if (root->name() == "Chunk") root->SetActive(false);
    platform::GameObject* water =
        MakeBox("Water", platform::Vec3(0, -3, 0), platform::Vec3(60, 1, 400), "ZQT-Terrain");
    water->SetTag("WaterSurface");
    h.RunFunctionItem(TypeItems::balloon, 0, false);
    ASSERT_TRUE(TickUntil([] { return Modules::statusGame == StatusGame::play; }, 20 * 60));
    EXPECT_TRUE(Modules::useBoat);
    Tick(3 * 60);
    EXPECT_NEAR(HeroPosition().y, -2.5f, 0.1f);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

}  // namespace
}  // namespace zentharo::test
