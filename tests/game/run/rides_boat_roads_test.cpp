// The boat ride over water, and the bonus road's entry and exit behind its overlay: the exit
// waits for the overlay to cover the screen but never for ever.
#include "game/run/items_fixture.h"
#include "platform/anim/Animator.h"

namespace zentharo::test {
namespace {

platform::GameObject* Water(platform::Scene& scene, float z, float length) {
    platform::GameObject* water = scene.CreateObject("Water");
    water->SetTag("WaterSurface");
    water->SetLayer("ZQT-Terrain", false);
    water->SetPosition(platform::Vec3(0, -3, z));
    water->SetLocalScale(platform::Vec3(15, 1, length));
    water->AddComponent<platform::BoxCollider>();
    return water;
}

TEST_F(ItemsTest, TouchingWaterStartsABoatThatCarriesTheHero) {
    // Water only: the hero drops onto it from the start.
    MakeHero();
    Water(scene(), 0, 400);
    Tick(1);
    Modules::statusGame = StatusGame::play;
    hero->ReStart(0);
    ASSERT_TRUE(TickUntil([&] { return Modules::useBoat; }, 120));
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runSkis);
    EXPECT_EQ(Modules::distanceEnemy(), 2);
    platform::GameObject* boat = Modules::GetModelUseItem(&hero->gameObject(), "Skis");
    ASSERT_NE(boat, nullptr);
    ASSERT_NE(equipment::BoatOf(boat), nullptr);
    EXPECT_EQ(hero->boatNow.Get(), boat);
    Tick(120);
    EXPECT_NEAR(HeroPosition().y, -2.5, 0.05) << "riding on the water";
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(ItemsTest, ABoatEndsAHoverboardAndItsPanel) {
    HeroController& h = Run();
    Modules::totalSkis = 2;
    h.UseSkis();
    Steps(5);
    h.CallBoats();
    EXPECT_TRUE(Modules::useBoat);
    EXPECT_FALSE(Modules::useSkis);
    Steps(2);
    PanelShowUseItem* panel = Modules::FindPanelShowItem(TypeItems::hoverboard);
    EXPECT_TRUE(panel == nullptr || panel->removingPanel);
    EXPECT_EQ(Modules::totalSkis, 1) << "the board spent is not given back";
}

TEST_F(ItemsTest, AWaterRampThrowsTheBoatIntoAJump) {
    HeroController& h = Run();
    h.CallBoats();
    h.RunFunctionItem(TypeItems::waterRamp, 0, false);
    EXPECT_TRUE(h.mesStartJump);
    EXPECT_FALSE(h.doneJumpHero);
    Steps(20);
    EXPECT_GT(HeroPosition().y, 2);
}

class BonusRoad : public ItemsTest {
  public:
    platform::GameObject* overlay = nullptr;
    void SetUpOverlay(bool withStates) {
        overlay = scene().CreateObject("PanelBGEffectBonus");
        overlay->SetActive(false);
        Modules::panelBGEffectBonus = overlay;
        if (!withStates) return;
        platform::AnimatorTable table;
        table.states = {{"BGEffectBonusRoadHide", 0, "", {}},
                        {"BGEffectBonusRoadOpen", 0.25f, "BGEffectBonusRoadShow", {}},
                        {"BGEffectBonusRoadShow", 0, "", {}}};
        table.transitions = {{"TriOpen", {}, "BGEffectBonusRoadOpen"},
                             {"TriClose", {}, "BGEffectBonusRoadHide"}};
        overlay->AddComponent<platform::Animator>()->SetTable(std::move(table));
    }
    // A state machine that never reaches the covering state.
    void StuckOverlay() {
        platform::AnimatorTable table;
        table.states = {{"Stuck", 0, "", {}}};
        overlay->AddComponent<platform::Animator>()->SetTable(std::move(table));
    }
};

TEST_F(BonusRoad, EntryEndsEveryPowerUpAndLaunchesTheHero) {
    SetUpOverlay(true);
    HeroController& h = Run();
    h.RunFunctionItem(TypeItems::magnet, 0, false);
    h.RunFunctionItem(TypeItems::sneaker, 0, false);
    h.RunFunctionItem(TypeItems::roadBonus, 0, false);
    EXPECT_TRUE(Modules::useBonus);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_FALSE(Modules::useMagnet);
    EXPECT_FALSE(Modules::usePower);
    EXPECT_EQ(h.typeAniRun, TypeAniRun::runNormal);
    EXPECT_TRUE(overlay->activeSelf());
}

TEST_F(BonusRoad, TheLaunchLaysTheRoadEvenIfTheOverlayNeverCovers) {
    SetUpOverlay(false);
    StuckOverlay();
    HeroController& h = Run();
    h.RunFunctionItem(TypeItems::roadBonus, 0, false);
    ASSERT_TRUE(TickUntil([&] { return h.hideMeshBonus; }, 4 * 60)) << "the road switch waited for ever";
    EXPECT_EQ(h.numberLaneNew, 0);
    Modules::startBonusRoad = true;  // the track has laid and turned the road
    ASSERT_TRUE(TickUntil([] { return Modules::statusGame == StatusGame::play; }, 10));
    EXPECT_FALSE(h.hideMeshBonus);
}

// The exit: a crash on the road ends the road, not the run.
TEST_F(BonusRoad, ACrashOnTheRoadLeavesItAndTheRunGoesOn) {
    SetUpOverlay(true);
    HeroController& h = Run();
    Modules::useBonus = true;
    h.ColliderWithBarrier(TypeFalling::front);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_TRUE(h.overBonusRoad);
    Tick(60);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(Modules::useBonus);
    EXPECT_FALSE(h.overBonusRoad);
    EXPECT_TRUE(Modules::runAffterDownBonus);
}

struct ExitCase {
    const char* name;
    bool overlayStates;  // false: an overlay that never reports covering the screen
    bool temple;
};

class RoadExit : public BonusRoad, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(RoadExit, NeverStaysWaitingForTheOverlay) {
    const ExitCase& c = GetParam();
    SetUpOverlay(c.overlayStates);
    if (!c.overlayStates) StuckOverlay();
    HeroController& h = Run();
    (c.temple ? Modules::useTemple : Modules::useBonus) = true;
    Modules::speedTempleRunBefore = 0.8f;
    if (c.temple)
        h.SetDownTempleRun(0, 0, true);
    else
        h.SetDownBonusRoad(0, 0, true);
    ASSERT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    ASSERT_TRUE(TickUntil([] { return Modules::statusGame == StatusGame::play; }, 5 * 60));
    EXPECT_FALSE(Modules::useBonus || Modules::useTemple);
    EXPECT_NEAR(HeroPosition().y, h.jumpCableHeight, 1.0) << "dropped from the flight height";
    if (c.temple) {
        EXPECT_FLOAT_EQ(Modules::speedGame, 0.8f);
    }
    ASSERT_TRUE(TickUntil([&] { return Standing(); }, 300));
}

INSTANTIATE_TEST_SUITE_P(Overlays, RoadExit,
                         ::testing::Values(ExitCase{"bonus_covering", true, false},
                                           ExitCase{"bonus_never_covering", false, false},
                                           ExitCase{"temple_covering", true, true},
                                           ExitCase{"temple_never_covering", false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BonusRoad, TheRoadIsLeftOnlyOnceAtATime) {
    SetUpOverlay(true);
    HeroController& h = Run();
    Modules::useBonus = true;
    h.SetDownBonusRoad(2, 2, false);
    h.SetDownBonusRoad(1, 0, true);  // ignored: already leaving
    Tick(60);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect) << "the first call's 2 s delay still runs";
    ASSERT_TRUE(TickUntil([] { return Modules::statusGame == StatusGame::play; }, 4 * 60));
}

}  // namespace
}  // namespace zentharo::test
