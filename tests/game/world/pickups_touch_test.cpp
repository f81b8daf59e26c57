// Touching an item during a run: the hero's trigger takes coins (worth the bought product times
// the double-coin power-up times the secret box), keys (saved the moment they are taken) and
// power-ups, hides what it took except pads and ramps, and leaves coins alone that are not
// revealed yet or already flying to a magnet.
#include <gtest/gtest.h>

#include <functional>

#include "game/run/HeroFixture.h"
#include "game/state/SaveLoadData.h"
#include "game/world/CameraController.h"
#include "game/world/ItemInformation.h"
#include "game/world/pickups/CoinValue.h"
#include "game/world/pickups/HighItemsController.h"
#include "game/world/pickups/MagnetController.h"
#include "game/world/pickups/MoveToMagnet.h"
#include "game/world/pickups/PickupPools.h"
#include "game/world/pickups/PlayParticle.h"

namespace zentharo::test {
namespace {

using platform::GameObject;
using platform::Vec3;

// A hero in a started run with the effect pools in place. Touch makes items overlap the hero, so
// most tests go through the real trigger instead of calling the hero's handler.
class PickupsTouch : public HeroTest {
  protected:
    PickupsTouch() {
        BuildPickupPools(scene());
        StartRun();
    }
    // An item started in front of the hero, then moved onto it so the trigger fires next step,
    // in the given state of the game.
    ItemInformation& Touch(TypeItems kind, bool reveal = true, StatusGame during = StatusGame::play,
                           const std::function<void(ItemInformation&)>& prepare = {}) {
        GameObject* o = MakePickup(scene(), nullptr, kind, false, "Item");
        o->SetActive(true);
        // At z 30 the item is clear of the hero, so starting and revealing it cannot already count
        // as a touch.
        o->SetPosition(Vec3(0, 1.2f, 30));
        auto* item = o->GetComponent<ItemInformation>();
        // Fields the item needs at its start, such as a gate's anchor, have to be set before
        // CallStart.
        if (prepare) prepare(*item);
        item->CallStart();
        if (reveal) item->UpdateShowItems();
        // Set only now, so that an item touched in another state was still started and revealed in
        // the state before it.
        Modules::statusGame = during;
        o->SetPosition(HeroPosition() + Vec3(0, 1.5f, 0.2f));
        Tick(2);
        // The reference stays usable after the touch because a taken item is hidden, not
        // destroyed.
        return *item;
    }
    int PlayingEffects(const std::vector<platform::ObjectRef>& pool) {
        int n = 0;
        for (const auto& ref : pool) n += ref->GetComponent<PlayParticle>()->IsPlaying();
        return n;
    }
};

TEST_F(PickupsTouch, ARevealedCoinIsTakenHiddenAndCounted) {
    ItemInformation& coin = Touch(TypeItems::coin);
    EXPECT_EQ(Modules::coinPlayer, 1);
    EXPECT_FALSE(coin.gameObject().activeSelf());
    // A taken coin also stops counting as started, besides being hidden.
    EXPECT_FALSE(coin.startNow);
    EXPECT_EQ(PlayingEffects(HighItemsController::Instance()->listParEatCoins), 1);
}

TEST_F(PickupsTouch, ACoinNotYetRevealedOrFlyingToAMagnetIsNotTaken) {
    // Started but not revealed: the coin lies on the hero and yet stays active and uncounted.
    ItemInformation& hidden = Touch(TypeItems::coin, false);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_TRUE(hidden.gameObject().activeSelf());
    // The same overlap does not take it later either: touching begins once.
    hidden.UpdateShowItems();
    Tick(3);
    EXPECT_EQ(Modules::coinPlayer, 0);

    GameObject* o = MakePickup(scene(), nullptr, TypeItems::coin, false, "Pulled");
    o->SetActive(true);
    auto* pulled = o->GetComponent<ItemInformation>();
    pulled->CallStart();
    // This second coin is revealed, so its flight to the magnet is the only thing that keeps it
    // from being taken.
    pulled->UpdateShowItems();
    auto* flight = o->AddComponent<MoveToMagnet>();
    flight->speedMove = 0;  // held where it is
    flight->radiusEnd = 0;
    flight->myMagnet = &hero->gameObject();
    // The handler is called directly, so the result does not depend on where the held coin lies.
    hero->OnTriggerEnter(*o->GetComponent<platform::Collider>());
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_TRUE(o->activeSelf());
}

struct ValueCase {
    int bought;
    bool doubleOn;
    int secretBox;
    int value;
};

TEST_F(PickupsTouch, ACoinIsWorthTheBoughtProductTimesDoubleCoinsTimesTheSecretBox) {
    // The three factors multiply, each alone and then together: bought 2, double on and a box of 4
    // give 2 x 2 x 4 = 16.
    const ValueCase cases[] = {{1, false, 1, 1}, {2, false, 1, 2}, {1, true, 1, 2},
                               {2, true, 1, 4},  {1, false, 4, 4}, {2, true, 4, 16}};
    for (const auto& c : cases) {
        Modules::buyDoubleCoins = c.bought;
        Modules::useDouble = c.doubleOn;
        Modules::xDiamondSecretBox = c.secretBox;
        // Starting from 10 shows that the value is added to what the player has: the last case
        // ends at 26.
        Modules::coinPlayer = 10;
        Touch(TypeItems::coin);
        EXPECT_EQ(Modules::coinPlayer, 10 + c.value)
            << "bought " << c.bought << ", double " << c.doubleOn << ", box " << c.secretBox;
        // The helper must agree with what the touch really paid, as both depend on the same three
        // settings.
        EXPECT_EQ(CoinValueNow(), c.value);
    }
}

TEST_F(PickupsTouch, AKeyGoesToTheProfileAndIsSavedAtOnce) {
    // Compared with the count before the touch, since keys belong to the profile and need not
    // start at zero.
    const int before = Modules::totalKey;
    Touch(TypeItems::key);
    EXPECT_EQ(Modules::totalKey, before + 1);
    // Saved now, not at the end of the run: a crash or a quit from here keeps it.
    EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), std::to_string(before + 1));
}

struct StayCase {
    TypeItems kind;
    bool stays;
};

TEST_F(PickupsTouch, PadsAndRampsStayWhereTheyAreAndEverythingElseIsHidden) {
    // The ones that launch the hero come last.
    const StayCase cases[] = {{TypeItems::key, false},       {TypeItems::headStart, false},
                              {TypeItems::spinWheel, false}, {TypeItems::waterRamp, true},
                              {TypeItems::trampoline, true}, {TypeItems::roadBonus, true}};
    for (const auto& c : cases) {
        // Put back before each item is created and started, so a state left by the previous case
        // cannot carry over.
        Modules::statusGame = StatusGame::play;
        ItemInformation& item = Touch(c.kind);
        EXPECT_EQ(item.gameObject().activeSelf(), c.stays) << static_cast<int>(c.kind);
        // Staying in view does not mean staying usable: pads and ramps are marked as used by the
        // touch as well.
        EXPECT_FALSE(item.startNow) << static_cast<int>(c.kind);
        // An item that stays would still lie near the hero and could mix with the next case.
        item.gameObject().SetActive(false);
    }
}

TEST_F(PickupsTouch, MarkersSetTheirFlagsAndStay) {
    ItemInformation& start = Touch(TypeItems::startBridge);
    EXPECT_TRUE(Modules::underBridge);
    EXPECT_TRUE(start.gameObject().activeSelf());
    // The start marker is put away first, so the end marker is the only one touched next.
    start.gameObject().SetActive(false);
    Touch(TypeItems::endBridge);
    EXPECT_FALSE(Modules::underBridge);
}

TEST_F(PickupsTouch, AChallengeLetterIsRecordedOnTheHero) {
    Modules::dataChallengeUse = "GO";
    Modules::listTextRequire = {"G", "O"};
    // G is already collected, so the letter on offer is O, at index 1 of the required word.
    Modules::listTextColect = {"G"};
    GameObject* model = scene().CreateObject("LetterO");
    model->SetActive(false);
    Modules::listChallenge = {{"O", model}};
    Touch(TypeItems::challenge);
    EXPECT_EQ(hero->valueChallenge, "O");
    EXPECT_EQ(hero->indexChallenge, 1);
}

TEST_F(PickupsTouch, AGateLowersTheCameraForThreeQuartersOfASecond) {
    CameraController& camera = AddCameraController(*scene().CreateObject("MainCamera"), CameraSettings{});
    // The camera gets 12 steps to settle into following. The offsets read next are what the view
    // must return to.
    Tick(12);  // following the hero
    const Vec3 point = camera.deltaPoint, angle = camera.deltaAngle;
    GameObject* anchor = scene().CreateObject("GateAnchor");
    // Handed to Touch as its prepare step, so the gate has its anchor before it starts.
    const auto withAnchor = [&](ItemInformation& gate) { gate.pointFllow = anchor; };
    ItemInformation& gate = Touch(TypeItems::nextGate, true, StatusGame::play, withAnchor);
    EXPECT_TRUE(hero->usingNextGate);
    EXPECT_EQ(camera.deltaPoint, point + Vec3(0, -5, -3));
    EXPECT_EQ(camera.deltaAngle, angle + Vec3(-30, 0, 0));
    EXPECT_TRUE(gate.gameObject().activeSelf()) << "a gate is passed, not taken";
    // A second gate while the first one's view holds changes nothing.
    Touch(TypeItems::nextGate, true, StatusGame::play, withAnchor);
    // Had the second gate added its own shift, the offset would now be (0, -10, -6) from the
    // start.
    EXPECT_EQ(camera.deltaPoint, point + Vec3(0, -5, -3));
    // 45 steps are 0.75 s. With the two steps of the second touch, the first gate's time has run
    // out.
    Tick(45);
    EXPECT_FALSE(hero->usingNextGate);
    EXPECT_EQ(camera.deltaPoint, point);
    EXPECT_EQ(camera.deltaAngle, angle);
}

TEST_F(PickupsTouch, TunnelMarkersLockAndUnlockTheHeadStart) {
    Touch(TypeItems::startTunner);
    EXPECT_FALSE(Modules::allowUseHoverbike);
    Touch(TypeItems::endTunner);
    EXPECT_TRUE(Modules::allowUseHoverbike);
}

TEST_F(PickupsTouch, TempleWaterSplashesUnderTheHeroInAnyState) {
    GameObject* splash = scene().CreateObject("Splash");
    splash->SetActive(false);
    Modules::parWaterDown = splash;
    GameObject* water = scene().CreateObject("TempleWater");
    water->SetTag("WaterTemple");
    water->AddComponent<platform::BoxCollider>()->isTrigger = true;
    // The items in the other tests need the play state; water has to splash without it.
    Modules::statusGame = StatusGame::stop;
    water->SetPosition(HeroPosition() + Vec3(0, 1, 0));
    Tick(2);
    int splashes = 0;
    // The template is inactive and so is passed over. Only a splash that has been switched on is
    // counted.
    for (GameObject* root : scene().roots())
        if (root->name() == "Splash" && root->activeSelf()) {
            ++splashes;
            // The splash takes x and z from the hero but a fixed height of -2.8, at the water and
            // not at the hero's feet.
            EXPECT_EQ(root->position(), Vec3(HeroPosition().x, -2.8f, HeroPosition().z));
        }
    EXPECT_EQ(splashes, 1);
}

TEST_F(PickupsTouch, ABalloonIsCarriedAsACopyWithoutItsTrigger) {
    ItemInformation& balloon = Touch(TypeItems::balloon);
    EXPECT_FALSE(balloon.gameObject().activeSelf());
    GameObject* carried = hero->myHotAirBalloon.Get();
    ASSERT_NE(carried, nullptr);
    EXPECT_NE(carried, &balloon.gameObject());
    EXPECT_EQ(carried->parent(), &hero->gameObject());
    // The copy travels inside the hero's own space, so an enabled collider would keep touching the
    // hero.
    EXPECT_FALSE(carried->GetComponent<platform::Collider>()->enabled());
}

TEST_F(PickupsTouch, NothingIsTakenOutsidePlay) {
    // The coin is started and revealed as in the first test; only the state at the moment of
    // touching differs.
    ItemInformation& coin = Touch(TypeItems::coin, true, StatusGame::stop);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_TRUE(coin.gameObject().activeSelf());
}

}  // namespace
}  // namespace zentharo::test
