// The boat ride over water, the far bank of the harbour (the water ramp lifts the boat onto the
// road however the hero passes it), and the bonus road's entry and exit behind its overlay: the
// exit waits for the overlay to cover the screen but never for ever.
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "game/run/items/ModulesItems.h"
#include "game/run/items_fixture.h"
#include "game/world/ChunkLoader.h"
#include "game/world/pickups/ModulesModels.h"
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

// Water only: the hero drops onto it from the start and takes a boat.
class OnWater : public ItemsTest {
  public:
    void StartOnWater() {
        MakeHero();
        Water(scene(), 0, 400);
        Tick(1);
        Modules::statusGame = StatusGame::play;
        hero->ReStart(0);
        ASSERT_TRUE(TickUntil([&] { return Modules::useBoat; }, 120));
    }
};

TEST_F(OnWater, TouchingWaterStartsABoatThatCarriesTheHero) {
    StartOnWater();
    if (HasFatalFailure()) return;
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runSkis);
    EXPECT_EQ(Modules::distanceEnemy(), 2);
    platform::GameObject* boat = ModulesModels::GetModelUseItem(&hero->gameObject(), "Skis");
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
    PanelShowUseItem* panel = ModulesItems::FindPanelShowItem(TypeItems::hoverboard);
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

// The harbour's far bank as the game lays it (content/chunks/water_02.json): the road begins 2.5
// above the water, and only the water ramp before it takes the hero over the road's edge. Water
// is added before the chunk and road after it, so the hero has room to get set and to land.
class HarbourBank : public ItemsTest {
  public:
    static constexpr float kBankZ = 10;          // where the road begins, in the chunk
    static constexpr float kRampFrontZ = -5.5f;  // the near face of the water ramp, in the chunk

    void SetUpBank() {
        const ChunkLoad load = LoadChunkFile(
            scene(), std::string(ZENTHARO_CONTENT_DIR) + "/chunks/water_02.json", "water_02.json", nullptr);
        ASSERT_TRUE(load.ok()) << load.error;
        chunk = load.root;
        chunk->SetActive(true);
        Water(scene(), -130, 200)->SetParent(chunk);
        MakeBox("Road", platform::Vec3(0, -0.5f, 280), platform::Vec3(15, 1, 500), "ZQT-Terrain")
            ->SetParent(chunk);
        chunk->SetPosition(platform::Vec3(0, 0, 100));
        MakeHero();
        Steps(1);
        Modules::statusGame = StatusGame::play;
        hero->ReStart(0);
        ASSERT_TRUE(TickUntil([] { return Modules::useBoat; }, 120, 0.02));
        Steps(10);
    }

    // The ramp just ahead of the hero, then the track at `speed` u/s until the hero stands on the
    // road; returns the lowest the hero's feet were over the road.
    float CrossAt(float speed) {
        MoveChunkTo(1.0f - kRampFrontZ);
        float lowest = 1e9f;
        for (int step = 0; step < 5 * 50; ++step) {
            MoveChunkTo(chunk->position().z - speed * 0.02f);
            Steps(1);
            if (chunk->position().z + kBankZ <= 0.5f) lowest = std::min(lowest, HeroPosition().y);
            if (chunk->position().z + kBankZ < -5 && Standing()) break;
        }
        return lowest;
    }

    void MoveChunkTo(float z) { chunk->SetPosition(platform::Vec3(0, 0, z)); }

    platform::GameObject* chunk = nullptr;
};

struct BankCase {
    const char* name;
    std::function<void(HarbourBank&)> set;  // how the hero comes to the ramp
};

void PrintTo(const BankCase& c, std::ostream* os) {
    *os << c.name;
}

class HarbourBankCases : public HarbourBank,
                         public ::testing::WithParamInterface<std::tuple<BankCase, float>> {};

// Rolling shrinks the box under the height of a hero running on the road; a jump from the water
// takes the box above it, and the hero comes down short of the bank unless the ramp throws him
// again. At the start speed, the cap and the cap after every score mark.
TEST_P(HarbourBankCases, TheWaterRampLiftsTheBoatOntoTheRoad) {
    const auto& [how, speed] = GetParam();
    SetUpBank();
    if (HasFatalFailure()) return;
    // The game's speed for that track speed (the scenes' numEditSpeed is 35): a fall's push grows with it.
    Modules::speedGame = speed / 35;
    how.set(*this);
    const float lowest = CrossAt(speed);
    EXPECT_GE(lowest, -0.05f) << "came in under the road's edge";
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_TRUE(Standing());
    EXPECT_NEAR(HeroPosition().y, 0, 0.05) << "on the road";
    EXPECT_FALSE(Modules::useBoat) << "the boat stays at the bank";
}

INSTANTIATE_TEST_SUITE_P(
    AtTheRamp, HarbourBankCases,
    ::testing::Combine(::testing::Values(BankCase{"riding", [](HarbourBank&) {}},
                                         BankCase{"rolling",
                                                  [](HarbourBank& bank) { bank.hero->MoveDown(false); }},
                                         BankCase{"jumping_off_the_water",
                                                  [](HarbourBank& bank) { bank.hero->MoveUp(false); }},
                                         BankCase{"falling_from_a_sneaker_jump",
                                                  [](HarbourBank& bank) {
                                                      Modules::usePower = true;
                                                      bank.hero->MoveUp(false);
                                                      // Coming down, still above a hero running on the road.
                                                      EXPECT_TRUE(bank.TickUntil(
                                                          [&] {
                                                              return bank.hero->checkFalling &&
                                                                     bank.HeroPosition().y < 4.3f;
                                                          },
                                                          200, 0.02));
                                                  }}),
                       ::testing::Values(26.0f, 55.0f, 70.0f)),
    [](const auto& p) {
        return std::string(std::get<0>(p.param).name) + "_at_" +
               std::to_string(static_cast<int>(std::get<1>(p.param)));
    });

// A ride may set the hero down anywhere, on water too: past the far bank's ramp the bank's face
// lifts the boat as the ramp would have.
TEST_F(HarbourBank, ABoatSetDownPastTheRampClimbsTheBank) {
    SetUpBank();
    if (HasFatalFailure()) return;
    Modules::speedGame = 26.0f / 35;
    MoveChunkTo(0);  // the hero between the ramp and the bank
    Steps(5);
    float lowest = 1e9f;
    for (int step = 0; step < 5 * 50; ++step) {
        MoveChunkTo(chunk->position().z - 26.0f * 0.02f);
        Steps(1);
        lowest = std::min(lowest, HeroPosition().y);
        if (chunk->position().z + kBankZ < -5 && Standing()) break;
    }
    EXPECT_GE(lowest, -2.55f) << "sank at the quay";
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_NEAR(HeroPosition().y, 0, 0.05) << "on the road";
    EXPECT_FALSE(Modules::useBoat);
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

void PrintTo(const ExitCase& c, std::ostream* os) {
    *os << c.name;
}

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
