// Traps, sinking bonus tiles and the temple chest: where a dropped trap comes to rest, what an
// exploding trap costs, that a pooled trap is only hidden, that a sinking tile dips, rises and
// drops and stands in place again on its next activation, and the chest's reward.
#include <gtest/gtest.h>

#include "game/state/Modules.h"
#include "game/world/BonusRoadDown.h"
#include "game/world/OpenChestTemple.h"
#include "game/world/TrapController.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Label.h"
#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

using platform::GameObject;
using platform::Vec3;

// Modules keeps coins and labels between tests, so each test starts from reset values and unbinds
// the engine before it goes.
class Traps : public EngineTest {
  public:
    Traps() {
        Modules::ResetToInitialValues();
        Modules::BindEngine(&engine);
    }
    ~Traps() override { Modules::BindEngine(nullptr); }

    // The collider keeps its default size and the object's scale gives the box its extents, so
    // size holds the full width, height and depth as long as the parent is unscaled.
    GameObject* Box(const std::string& name, Vec3 centre, Vec3 size, GameObject* parent) {
        GameObject* o = scene().CreateObject(name, parent);
        o->SetPosition(centre);
        o->SetLocalScale(size);
        o->AddComponent<platform::BoxCollider>();
        return o;
    }

    // The trap is left with its default inPool, which the pooling test relies on. It doesn't fall
    // until SetTrapDrop is called.
    TrapController& MakeTrap() {
        GameObject* t = scene().CreateObject("Trap");
        auto* trap = t->AddComponent<TrapController>();
        trap->speedDrop = 10;
        return *trap;
    }
};

// restY is the top of the surface under the trap; in the gap case it isn't read, since nothing
// stops the fall.
struct LandCase {
    const char* name;
    bool water, gap;
    float restY;
};

void PrintTo(const LandCase& c, std::ostream* os) {
    *os << c.name;
}

class TrapDrop : public Traps, public ::testing::WithParamInterface<LandCase> {};

// The trap starts at height 8, above a trigger box at 3 and, unless there is a gap, a ground box
// belonging to the chunk. Coming to rest at restY therefore also shows that it fell through the
// trigger.
TEST_P(TrapDrop, ComesToRestOrFallsAway) {
    const LandCase& c = GetParam();
    GameObject* chunk = scene().CreateObject("Chunk");
    if (!c.gap) {
        // The box is 1 high, so its top lies half a unit above its centre: -0.5 gives 0 for
        // ground, and -3 gives -2.5 for water.
        GameObject* ground = Box("Ground", Vec3(0, c.water ? -3 : -0.5f, 0), Vec3(15, 1, 60), chunk);
        if (c.water) ground->SetTag("WaterSurface");
    }
    // A pick-up trigger on the way is no ground for a trap.
    Box("Coin", Vec3(0, 3, 0), Vec3(1, 1, 1), nullptr)->GetComponent<platform::BoxCollider>()->isTrigger =
        true;
    GameObject* container = scene().CreateObject("Drops");
    TrapController& trap = MakeTrap();
    trap.SetTrapDrop(Vec3(0, 8, 0), container);
    // The trap starts at a tenth of its size and must have grown to full size by the time it
    // rests.
    EXPECT_FLOAT_EQ(trap.gameObject().localScale().x, 0.1f);
    // Ten seconds of frames; the gap case has the longest way, from 8 to below -50.
    Tick(600);
    EXPECT_FALSE(trap.mesDrop);
    if (c.gap) {
        EXPECT_FALSE(trap.gameObject().activeSelf()) << "hidden below -50";
    } else {
        EXPECT_TRUE(trap.gameObject().activeSelf());
        EXPECT_EQ(trap.gameObject().parent(), chunk) << "it rides on with the chunk it landed in";
        EXPECT_NEAR(trap.gameObject().position().y, c.restY, 1e-4f);
        EXPECT_FLOAT_EQ(trap.gameObject().localScale().x, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Traps, TrapDrop,
                         ::testing::Values(LandCase{"Ground", false, false, 0},
                                           LandCase{"Water", true, false, -2.5f},
                                           LandCase{"Gap", false, true, 0}),
                         [](const ::testing::TestParamInfo<LandCase>& p) {
                             return std::string(p.param.name);
                         });

// The cost of 20 exceeds the 15 coins held, so the count stops at 0 instead of reaching -5, while
// the message still shows the full -20.
TEST_F(Traps, AnExplosionNeverLeavesTheRunBelowZeroCoins) {
    GameObject* label = scene().CreateObject("TextCoin");
    label->AddComponent<platform::Label>();
    Modules::textCoinPlay = label;
    GameObject* container = scene().CreateObject("Boom");
    GameObject* message = scene().CreateObject("MesDeduction");
    message->AddComponent<platform::Label>();
    message->SetActive(false);
    Modules::mesDiamondDeduction = message;
    Modules::containMesBoom = container;
    Modules::coinPlayer = 15;
    ExploTrapBoom(20);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_EQ(label->GetComponent<platform::Label>()->text, "0");
    ASSERT_EQ(container->childCount(), 1u);
    EXPECT_EQ(container->child(0)->GetComponent<platform::Label>()->text, "-20");
}

// The same trap is blown up twice, first as a pooled one and then with inPool off. Starting from
// 100 coins keeps the stop at zero out of play, so a result of 71 to 90 means a cost of 10 to 29.
TEST_F(Traps, APooledTrapIsHiddenNotDestroyed) {
    Modules::coinPlayer = 100;
    TrapController& trap = MakeTrap();
    GameObject* burst = scene().CreateObject("Burst", &trap.gameObject());
    auto* d = burst->AddComponent<DestroyTrap>();
    d->parentTrap = &trap.gameObject();
    d->DestroyMyTrap();
    // A removal would take effect by the end of this frame, so finding the trap afterwards proves
    // that it was only hidden. FindAny finds inactive objects too.
    Tick(1);
    ASSERT_NE(scene().FindAny("Trap"), nullptr);
    EXPECT_FALSE(trap.gameObject().activeSelf());
    EXPECT_GE(Modules::coinPlayer, 71);
    EXPECT_LE(Modules::coinPlayer, 90);
    trap.inPool = false;
    trap.gameObject().SetActive(true);
    d->DestroyMyTrap();
    // After this frame the trap no longer exists, so its reference must not be used again.
    Tick(1);
    EXPECT_EQ(scene().FindAny("Trap"), nullptr);
}

TEST_F(Traps, ASinkingTileDipsRisesDropsAndIsBackOnItsNextPass) {
    GameObject* tile = scene().CreateObject("Tile");
    tile->SetLocalPosition(Vec3(0, -0.5f, 40));
    auto* sink = tile->AddComponent<BonusRoadDown>();
    // The tile is its own parentTran, so the whole motion can be read from its local position.
    sink->parentTran = tile;
    Tick(1);
    sink->statusRun = true;  // the hero stepped on it
    sink->startRunStart = true;
    float lowest = 0;
    // The 40 frames hold the whole dip and rise: down 16 x 0.2 = 3.2, from -0.5 to about -3.7, and
    // up again. The lowest point has to be caught on the way, since the end position alone
    // wouldn't show it.
    for (int i = 0; i < 40; ++i) {
        Tick(1);
        lowest = std::min(lowest, tile->localPosition().y);
    }
    EXPECT_NEAR(lowest, -0.5f - 16 * 0.2f, 0.3f) << "the dip under the step";
    EXPECT_NEAR(tile->localPosition().y, -0.5f - 3.2f + 3.2f, 0.3f) << "and back up";
    // Up to a second of frames, twice the longest wait; the loop stops as soon as the fall begins.
    for (int i = 0; i < 60 && !sink->GetStatusTrap(); ++i) Tick(1);
    ASSERT_TRUE(sink->GetStatusTrap()) << "the fall starts 0.1 to 0.5 s after the rise";
    Tick(180);
    EXPECT_LT(tile->localPosition().y, -100);
    // The tile is still active after its fall, so it has to be switched off first for the next
    // line to count as a new activation.
    tile->SetActive(false);
    tile->SetActive(true);  // the bonus road is laid again
    EXPECT_EQ(tile->localPosition(), Vec3(0, -0.5f, 40));
    EXPECT_FALSE(sink->statusRun);
    EXPECT_FALSE(sink->GetStatusTrap());
}

// Either reward may come up, so the chest is opened 20 times and indexBonus tells which range the
// amount has to lie in: 8 to 18 for the first, 3 to 6 for the other.
TEST_F(Traps, TheChestPaysOneOfItsTwoRewards) {
    GameObject* chest = scene().CreateObject("Chest");
    auto* open = chest->AddComponent<OpenChestTemple>();
    GameObject* holder = scene().CreateObject("Models", chest);
    GameObject* model = scene().CreateObject("Board");
    model->SetActive(false);
    open->containModelBonus = holder;
    open->listItemBonus = {model, model};
    for (int run = 0; run < 20; ++run) {
        open->StartOpen();
        EXPECT_EQ(holder->childCount(), 1u);
        Tick(125);  // past timeBonus (2 s)
        if (open->indexBonus == 0) {
            EXPECT_GE(open->lastAmount, 8);
            EXPECT_LE(open->lastAmount, 18);
        } else {
            EXPECT_GE(open->lastAmount, 3);
            EXPECT_LE(open->lastAmount, 6);
        }
        open->ResetChest();
        // The model shown is gone from the holder by the end of this frame; a leftover would make
        // the next opening count two children.
        Tick(1);
        EXPECT_EQ(holder->childCount(), 0u);
    }
}

}  // namespace
}  // namespace zentharo::test
