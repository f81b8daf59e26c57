// The start protocols a chunk's content runs when the chunk is laid: a barrier shows, or gives way
// to its alternatives and hides, by the game state, the safe zone in front of a new run, flights
// and a percentage roll; items follow the same shape with their own exceptions.
#include <gtest/gtest.h>

#include "game/world/BarrierController.h"
#include "game/world/ItemInformation.h"
#include "platform/render/Shape.h"
#include "support/TrackFixture.h"

namespace zentharo::test {
namespace {

using platform::GameObject;
using platform::Vec3;

// Builds small scene objects and runs their start protocol on them directly, with no chunk or
// track around them. The tests set the shared static Modules state first, then create the object,
// then call CallStart, because the outcome depends on the state at the moment of that call.
// Results are read back from the object's active flag, its startNow flag and the objects linked to
// it.
class StartProtocol : public TrackTest {
  protected:
    // The z given here is the barrier's centre, so its near edge lies half a length closer to the
    // hero. Length and speed must be set before CallStart, which judges the safe zone by them.
    BarrierController& Barrier(float z, float length = 1, float speed = 0) {
        GameObject* o = scene().CreateObject("Barrier");
        o->SetLocalPosition(Vec3(0, 0, z));
        auto* b = o->AddComponent<BarrierController>();
        b->lengthBarrier = length;
        b->speedMove = speed;
        return *b;
    }
    ItemInformation& Item(float z, TypeItems kind = TypeItems::key) {
        GameObject* o = scene().CreateObject("Item");
        o->SetLocalPosition(Vec3(0, 1.5f, z));
        // The model has to be child 0, since the coin test reads child(0) to tell a hidden model
        // from a hidden item.
        scene().CreateObject("Model", o);
        auto* i = o->AddComponent<ItemInformation>();
        i->typeItem = kind;
        return *i;
    }
    // Starts hidden, so finding it active later proves that the start protocol showed it.
    GameObject* Plain(const std::string& name) {
        GameObject* o = scene().CreateObject(name);
        o->SetActive(false);
        return o;
    }
};

// One row holds the game state, the barrier and the expected result; shown is checked against both
// the active flag and startNow.
struct BarrierCase {
    const char* name;
    StatusGame status;
    float z, length, speed;
    bool bonus, tutorial, bag, flying;
    bool shown;
};

TEST_F(StartProtocol, BarrierShowsOrHidesByStateSafeZoneAndFlight) {
    // The edge rows sit on both sides of a limit measured at the near edge. In the menu, 70.5 -
    // 0.5 = 70 is still inside and 70.6 - 0.5 = 70.1 is clear; for the 20 long train, 130 - 10 =
    // 120 is inside and 130.5 - 10 = 120.5 is clear. In a flight, length 3 still counts as short
    // and 3.5 as a train.
    const BarrierCase cases[] = {
        {"play shows anywhere", StatusGame::play, 5, 1, 0, false, false, false, false, true},
        {"menu: inside the take-off stretch", StatusGame::menu, 70.5f, 1, 0, false, false, false, false,
         false},
        {"menu: just past it", StatusGame::menu, 70.6f, 1, 0, false, false, false, false, true},
        {"start: a train at 0.5 needs 120", StatusGame::start, 130, 20, 0.5f, false, false, false, false,
         false},
        {"start: a train at 0.5 past 120", StatusGame::start, 130.5f, 20, -0.5f, false, false, false, false,
         true},
        {"flight scene keeps the stretch clear", StatusGame::flyScene, 40, 1, 0, false, false, false, false,
         false},
        {"bonus effect off the bonus road", StatusGame::bonusEffect, 40, 1, 0, false, false, false, false,
         false},
        {"bonus effect on the bonus road", StatusGame::bonusEffect, 40, 1, 0, true, false, false, false,
         true},
        {"over hides", StatusGame::over, 300, 1, 0, false, false, false, false, false},
        {"stop hides", StatusGame::stop, 300, 1, 0, false, false, false, false, false},
        {"the tutorial hides every barrier", StatusGame::play, 300, 1, 0, false, true, false, false, false},
        {"a bag delivery hides every barrier", StatusGame::play, 300, 1, 0, false, false, true, false, false},
        {"flying hides short barriers", StatusGame::play, 300, 3, 0, false, false, false, true, false},
        {"flying keeps trains", StatusGame::play, 300, 3.5f, 0, false, false, false, true, true},
    };
    for (const auto& c : cases) {
        // Every flag the table varies is written for each row, because Modules is static and a
        // value left from the row before would change the next result.
        Modules::statusGame = c.status;
        Modules::useBonus = c.bonus;
        Modules::gameGuide = c.tutorial ? "YES" : "NO";
        Modules::useTakeBag = c.bag;
        Modules::useRocket = c.flying;
        // A new barrier for each row keeps an earlier hide or startNow from leaking into this one.
        BarrierController& b = Barrier(c.z, c.length, c.speed);
        b.CallStart();
        EXPECT_EQ(b.gameObject().activeSelf(), c.shown) << c.name;
        EXPECT_EQ(b.startNow, c.shown) << c.name;
    }
}

TEST_F(StartProtocol, TheRollDecidesBetweenTheBarrierAndItsAlternatives) {
    Modules::statusGame = StatusGame::play;
    // Only 100 and 0 give a certain outcome from a random roll, so the test needs no seed.
    for (int percent : {100, 0}) {
        BarrierController& b = Barrier(200);
        GameObject* extra = Plain("Ramp");
        GameObject* other = Plain("Coins");
        // objectMore appears together with the barrier, while objectOther takes its place when the
        // roll fails.
        b.objectMore = {extra};
        b.objectOther = {other};
        b.percentShow = percent;
        // Twenty rolls make it likely that a wrong comparison at either end of the range shows up.
        // All three objects are reset each time, or a result left by the previous pass could
        // satisfy the checks.
        for (int i = 0; i < 20; ++i) {
            extra->SetActive(false);
            other->SetActive(false);
            b.gameObject().SetActive(true);
            b.CallStart();
            EXPECT_EQ(b.gameObject().activeSelf(), percent == 100);
            EXPECT_EQ(extra->activeSelf(), percent == 100);
            EXPECT_EQ(other->activeSelf(), percent == 0);
        }
    }
}

TEST_F(StartProtocol, AShownTrainHasItsLightsOffAndOneLiveryOnEveryCar) {
    Modules::statusGame = StatusGame::play;
    // Each livery is a pure primary whose channels sum to 1, so the sum check below holds
    // whichever one is picked, while a white car would give 3.
    Modules::listMaterTrain = {"#ff0000", "#00ff00", "#0000ff"};
    BarrierController& b = Barrier(300, 41);
    GameObject* lights = scene().CreateObject("Lights", &b.gameObject());
    std::vector<GameObject*> cars;
    for (int i = 0; i < 2; ++i) {
        cars.push_back(scene().CreateObject("Car", &b.gameObject()));
        cars.back()->AddComponent<platform::Shape>();
        b.listMaterials.emplace_back(cars.back());
    }
    b.listLights = lights;
    // Set to true beforehand so that the false checked below can only come from CallStart.
    b.statusPlay = true;
    b.CallStart();
    EXPECT_FALSE(lights->activeSelf());
    EXPECT_FALSE(b.statusPlay);
    ASSERT_FALSE(b.liveryNow.empty());
    const platform::Vec4 c0 = cars[0]->GetComponent<platform::Shape>()->colour;
    EXPECT_EQ(c0, cars[1]->GetComponent<platform::Shape>()->colour);
    EXPECT_EQ(c0.x + c0.y + c0.z, 1.0f);
}

TEST_F(StartProtocol, StartingAListShowsGroupsAndStartsTheirItems) {
    Modules::statusGame = StatusGame::play;
    GameObject* group = Plain("Group");
    std::vector<ItemInformation*> coins;
    for (int i = 0; i < 3; ++i) {
        GameObject* coin = scene().CreateObject("Coin", group);
        // Each coin is switched off itself, not just through its group, so showing the group alone
        // would not pass. These coins also have no model child, unlike those from Item().
        coin->SetActive(false);
        coin->SetLocalPosition(Vec3(0, 1.2f, 200));
        coins.push_back(coin->AddComponent<ItemInformation>());
    }
    BarrierController& inner = Barrier(300);
    inner.gameObject().SetActive(false);
    // The empty middle entry must be passed over without stopping the walk; the barrier after it
    // proves that the list goes on.
    BarrierController::CallStartObject({group, {}, &inner.gameObject()});
    EXPECT_TRUE(group->activeSelf());
    for (auto* c : coins) {
        EXPECT_TRUE(c->gameObject().activeSelf());
        EXPECT_TRUE(c->startNow);
        EXPECT_TRUE(c->checkShowItems);  // coins wait for the reveal
    }
    EXPECT_TRUE(inner.startNow);
}

// Here high goes to heightItem, which marks an item as meant for the air and so lets it stay
// during a flight.
struct ItemCase {
    const char* name;
    TypeItems kind;
    StatusGame status;
    float z;
    bool tutorial, bag, flying, high;
    bool shown;
};

TEST_F(StartProtocol, ItemsFollowTheSameShapeWithTheirOwnExceptions) {
    // Items have no length, so the menu limit applies to z itself: 70 is hidden and 70.1 is shown.
    // The last two rows rely on no mission or challenge being set in Modules, so this test must
    // not set one.
    const ItemCase cases[] = {
        {"a key in play", TypeItems::key, StatusGame::play, 5, false, false, false, false, true},
        {"a key in the tutorial", TypeItems::key, StatusGame::play, 300, true, false, false, false, false},
        {"a trap in the tutorial", TypeItems::trap, StatusGame::play, 300, true, false, false, false, true},
        {"a sound marker in the tutorial", TypeItems::playAudio, StatusGame::play, 300, true, false, false,
         false, true},
        {"a sound marker in any state", TypeItems::playAudio, StatusGame::over, 5, false, false, false, false,
         true},
        {"a coin during a bag delivery", TypeItems::coin, StatusGame::play, 300, false, true, false, false,
         false},
        {"the bag's end marker", TypeItems::endBag, StatusGame::play, 300, false, true, false, false, true},
        {"menu: the centre decides", TypeItems::key, StatusGame::menu, 70, false, false, false, false, false},
        {"menu: past the stretch", TypeItems::key, StatusGame::menu, 70.1f, false, false, false, false, true},
        {"over hides", TypeItems::key, StatusGame::over, 300, false, false, false, false, false},
        {"flying hides ground items", TypeItems::coin, StatusGame::play, 300, false, false, true, false,
         false},
        {"flying keeps air items", TypeItems::coin, StatusGame::play, 300, false, false, true, true, true},
        {"flying keeps traps", TypeItems::trap, StatusGame::play, 300, false, false, true, false, true},
        {"no mission: no token", TypeItems::missions, StatusGame::play, 300, false, false, false, false,
         false},
        {"no challenge: no letter", TypeItems::challenge, StatusGame::play, 300, false, false, false, false,
         false},
    };
    for (const auto& c : cases) {
        Modules::statusGame = c.status;
        Modules::gameGuide = c.tutorial ? "YES" : "NO";
        Modules::useTakeBag = c.bag;
        // The flight is a cable here and a rocket in the barrier test, so between them the two
        // tables cover both flags.
        Modules::useCable = c.flying;
        ItemInformation& item = Item(c.z, c.kind);
        item.heightItem = c.high;
        item.CallStart();
        EXPECT_EQ(item.gameObject().activeSelf(), c.shown) << c.name;
        // An item turned away by these rules is not counted as started, unlike the letter without
        // a model in the last test.
        EXPECT_EQ(item.startNow, c.shown) << c.name;
    }
}

TEST_F(StartProtocol, CoinsStartWithTheirModelHiddenForTheReveal) {
    Modules::statusGame = StatusGame::play;
    ItemInformation& coin = Item(300, TypeItems::coin);
    coin.CallStart();
    EXPECT_TRUE(coin.gameObject().activeSelf());
    // The coin object itself stays active and only its model is off; checkShowItems marks that the
    // reveal is still due. The key below is the contrast, with its model visible at once.
    EXPECT_FALSE(coin.gameObject().child(0)->activeSelf());
    EXPECT_TRUE(coin.checkShowItems);
    ItemInformation& key = Item(300, TypeItems::key);
    key.CallStart();
    EXPECT_TRUE(key.gameObject().child(0)->activeSelf());
    EXPECT_FALSE(key.checkShowItems);
}

TEST_F(StartProtocol, AChallengeLetterTakesTheModelOfTheNextLetter) {
    Modules::statusGame = StatusGame::play;
    Modules::dataChallengeUse = "RUN";
    Modules::listTextRequire = {"R", "U", "N"};
    // The number of collected letters is the index of the next one: one collected gives index 1,
    // which is U in the required list.
    Modules::listTextColect = {"R"};
    GameObject* modelU = Plain("LetterU");
    // N is left without a model on purpose, for the second half of the test.
    Modules::listChallenge = {{"R", Plain("LetterR")}, {"U", modelU}};
    ItemInformation& letter = Item(300, TypeItems::challenge);
    letter.CallStart();
    EXPECT_EQ(letter.valueText, "U");
    EXPECT_EQ(letter.indexText, 1);
    // Stops the test here if no model was attached, because the next lines dereference meshShow.
    ASSERT_TRUE(letter.meshShow);
    EXPECT_EQ(letter.meshShow->parent(), &letter.gameObject());
    EXPECT_EQ(letter.meshShow->name(), "LetterU");
    EXPECT_TRUE(letter.gameObject().activeSelf());
    // A letter with no model hides itself but still counts as started.
    Modules::listTextColect = {"R", "U"};
    // Two letters are now collected, so the index is 2 and the letter is N, which listChallenge
    // does not hold.
    ItemInformation& next = Item(300, TypeItems::challenge);
    next.CallStart();
    EXPECT_FALSE(next.gameObject().activeSelf());
    EXPECT_TRUE(next.startNow);
}

}  // namespace
}  // namespace zentharo::test
