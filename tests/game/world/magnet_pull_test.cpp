// The magnet and the coins it pulls: the magnet takes every revealed coin within its radius, the
// sneaker and board sources only the coins the hero has just passed over in its own lane and only
// while the magnet is off; a pulled coin always arrives, however fast it flies, and goes back to its
// chunk hidden, and a coin whose target is gone goes back uncollected.
#include <gtest/gtest.h>

#include "game/run/HeroFixture.h"
#include "game/world/ItemInformation.h"
#include "game/world/pickups/MagnetController.h"
#include "game/world/pickups/MoveToMagnet.h"
#include "game/world/pickups/PickupPools.h"
#include "platform/physics/Collider.h"

namespace zentharo::test {
namespace {

using platform::GameObject;
using platform::Vec3;

class MagnetPull : public HeroTest {
  protected:
    MagnetPull() {
        BuildPickupPools(scene());
        StartRun();
        chunk = scene().CreateObject("Chunk");
    }
    // A source worn on the hero at its middle.
    MagnetController& Source(TypeMagnet kind, float radius, float speed, float end) {
        GameObject* o = scene().CreateObject("Source", &hero->gameObject());
        o->SetLocalPosition(Vec3(0, 1.5f, 0));
        auto* m = o->AddComponent<MagnetController>();
        m->typeMagnet = kind;
        m->radiusMagnet = radius;
        m->speedMove = speed;
        m->radiusEnd = end;
        return *m;
    }
    // A coin of the chunk at p; revealed unless asked not to be.
    GameObject* Coin(Vec3 p, bool revealed = true) {
        GameObject* o = MakePickup(scene(), chunk, TypeItems::coin, false, "Coin");
        o->SetActive(true);
        o->SetPosition(Vec3(p.x, p.y, 30));
        auto* item = o->GetComponent<ItemInformation>();
        item->CallStart();
        if (revealed) item->UpdateShowItems();
        o->SetPosition(p);
        return o;
    }
    static bool Pulled(const GameObject* coin) { return coin->GetComponent<MoveToMagnet>() != nullptr; }
    // Collected by the pull: back under its chunk, hidden, whole again.
    void ExpectReturned(const GameObject* coin) {
        EXPECT_FALSE(coin->activeSelf());
        EXPECT_EQ(coin->parent(), chunk);
        EXPECT_FALSE(Pulled(coin));
        EXPECT_TRUE(coin->GetComponent<platform::Collider>()->enabled());
        EXPECT_FALSE(coin->GetComponent<ItemInformation>()->startNow);
    }
    GameObject* chunk = nullptr;
};

TEST_F(MagnetPull, TheMagnetCollectsEveryRevealedCoinWithinItsRadius) {
    Source(TypeMagnet::magnet, 15, 50, 2);
    GameObject* left = Coin(Vec3(-5, 1.2f, 8));
    GameObject* right = Coin(Vec3(5, 1.2f, 10));
    GameObject* centre = Coin(Vec3(0, 1.2f, 12));
    GameObject* far = Coin(Vec3(5, 1.2f, 20));
    GameObject* unrevealed = Coin(Vec3(-5, 1.2f, -3), false);  // behind the hero: never revealed
    Tick(8);  // the first scan comes 0.1 s after the source's start
    EXPECT_TRUE(Pulled(left) && Pulled(right) && Pulled(centre));
    EXPECT_EQ(left->parent(), nullptr) << "a pulled coin leaves its chunk";
    EXPECT_FALSE(left->GetComponent<platform::Collider>()->enabled());
    Tick(60);
    EXPECT_EQ(Modules::coinPlayer, 3);
    for (GameObject* coin : {left, right, centre}) ExpectReturned(coin);
    EXPECT_TRUE(far->activeSelf());
    EXPECT_FALSE(Pulled(far));
    EXPECT_TRUE(unrevealed->activeSelf());
    EXPECT_FALSE(Pulled(unrevealed));
}

// A pull of 240 units a second at 30 frames a second steps 8 units a frame, far more than the end
// radius: the step that would pass the target collects the coin instead.
TEST_F(MagnetPull, AFastCoinCannotOvershootItsTarget) {
    Source(TypeMagnet::magnet, 15, 240, 0.1f);
    GameObject* coin = Coin(Vec3(0, 1.5f, 13));
    Tick(10, 1.0 / 30.0);
    EXPECT_EQ(Modules::coinPlayer, 1);
    ExpectReturned(coin);
}

struct SourceCase {
    const char* name;
    TypeMagnet kind;
    bool magnetOn, sneakersOn;
    Vec3 coin;  // from the hero
    bool taken;
};

TEST_F(MagnetPull, SneakersAndBoardTakeOnlyCoinsPassedOverInTheLaneWhileTheMagnetIsOff) {
    const SourceCase cases[] = {
        {"sneakers: below and behind in the lane",
         TypeMagnet::sneaker,
         false,
         false,
         {0.4f, -0.5f, -2},
         true},
        {"sneakers: half a unit aside", TypeMagnet::sneaker, false, false, {0.6f, -0.5f, -2}, false},
        {"sneakers: not below", TypeMagnet::sneaker, false, false, {0, 0.5f, -2}, false},
        {"sneakers: not behind", TypeMagnet::sneaker, false, false, {0, -0.5f, 2}, false},
        {"sneakers: the magnet is on", TypeMagnet::sneaker, true, false, {0, -0.5f, -2}, false},
        {"board: passed over", TypeMagnet::hoverboard, false, false, {0, -0.5f, -2}, true},
        {"board: the magnet is on", TypeMagnet::hoverboard, true, false, {0, -0.5f, -2}, false},
        {"board: the sneakers are on", TypeMagnet::hoverboard, false, true, {0, -0.5f, -2}, false},
        {"magnet: ahead and aside", TypeMagnet::magnet, true, true, {5, 1, 5}, true},
    };
    for (const auto& c : cases) {
        Modules::useMagnet = c.magnetOn;
        Modules::usePower = c.sneakersOn;
        // The coin is held where it is taken, out of the hero's reach.
        MagnetController& source = Source(c.kind, 8, 0, 0);
        GameObject* coin = Coin(HeroPosition() + c.coin);
        Tick(12);
        EXPECT_EQ(Pulled(coin), c.taken) << c.name;
        if (c.taken && Pulled(coin)) {
            EXPECT_EQ(coin->GetComponent<MoveToMagnet>()->myMagnet.Get(),
                      c.kind == TypeMagnet::magnet ? &source.gameObject() : &hero->gameObject())
                << c.name;
        }
        scene().Destroy(&source.gameObject());
        scene().Destroy(coin);
        Tick(1);
    }
}

TEST_F(MagnetPull, ACoinGoesBackUncollectedWhenItsTargetIsGoneOrTheRunEnds) {
    for (bool runEnds : {false, true}) {
        Modules::statusGame = StatusGame::play;
        MagnetController& source = Source(TypeMagnet::magnet, 15, 0, 0);
        GameObject* coin = Coin(Vec3(5, 1.2f, 8));
        Tick(12);
        ASSERT_TRUE(Pulled(coin));
        if (runEnds)
            Modules::statusGame = StatusGame::over;
        else
            scene().Destroy(&source.gameObject());
        Tick(2);
        EXPECT_EQ(Modules::coinPlayer, 0);
        ExpectReturned(coin);
        if (runEnds) scene().Destroy(&source.gameObject());
    }
}

}  // namespace
}  // namespace zentharo::test
