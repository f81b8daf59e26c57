// The life of an item once its chunk has placed it: coins and air items are revealed about 50
// units ahead of the hero and never behind it, every live item spins, moves by its own speed once
// near, plays its sound once, and is retired 10 units behind the hero. The start protocol checks
// the downloaded mission and challenge indices before it uses them.
#include <gtest/gtest.h>

#include <cmath>

#include "game/world/ItemInformation.h"
#include "game/world/pickups/HighItemsController.h"
#include "game/world/pickups/PickupPools.h"
#include "platform/render/Shape.h"
#include "platform/sound/Sound.h"
#include "support/TrackFixture.h"

namespace zentharo::test {
namespace {

using platform::GameObject;
using platform::Vec3;

class ItemsShow : public TrackTest {
  protected:
    ItemsShow() {
        Modules::statusGame = StatusGame::play;
        chunk = scene().CreateObject("Chunk");
    }
    // An item of the chunk at z, started as the chunk's laying starts it.
    ItemInformation& Item(TypeItems kind, float z, float x = 0, bool air = false) {
        GameObject* o = MakePickup(scene(), chunk, kind, air, "Item");
        o->SetActive(true);
        o->SetPosition(Vec3(x, air ? kAirItemHeight : 1.2f, z));
        auto* item = o->GetComponent<ItemInformation>();
        item->CallStart();
        return *item;
    }
    bool ModelShown(const ItemInformation& item) { return item.gameObject().child(0)->activeSelf(); }
    // The track moves the chunk towards the hero.
    void MoveChunkTo(float z) {
        chunk->SetPosition(Vec3(0, 0, z));
        Tick(1);
    }
    GameObject* chunk = nullptr;
};

TEST_F(ItemsShow, ACoinIsRevealedAboutFiftyAheadAndNeverBehindTheHero) {
    ItemInformation& ahead = Item(TypeItems::coin, 200);
    ItemInformation& beside = Item(TypeItems::coin, 200, 51);
    Tick(1);
    EXPECT_FALSE(ModelShown(ahead));
    MoveChunkTo(-149);  // the coin at 51
    EXPECT_FALSE(ModelShown(ahead));
    MoveChunkTo(-150);  // at 50
    EXPECT_TRUE(ModelShown(ahead));
    EXPECT_FALSE(ahead.checkShowItems);
    EXPECT_FALSE(ModelShown(beside)) << "more than 50 to the side";

    // One that first comes up behind the hero (a chunk laid under the hero) stays hidden.
    ItemInformation& behind = Item(TypeItems::coin, -1);
    Tick(3);
    EXPECT_FALSE(ModelShown(behind));
    EXPECT_TRUE(behind.gameObject().activeSelf());
}

struct RevealCase {
    const char* name;
    bool air;
    bool rocket, jumper;
    bool shown;
};

TEST_F(ItemsShow, GroundCoinsWaitDuringFlightsAndAirCoinsShowOnlyInTheAir) {
    const RevealCase cases[] = {
        {"a ground coin on foot", false, false, false, true},
        {"a ground coin in a flight", false, true, false, false},
        {"a ground coin on a trampoline jump", false, false, true, true},
        {"an air coin on foot", true, false, false, false},
        {"an air coin in a flight", true, true, false, true},
        {"an air coin on a trampoline jump", true, false, true, true},
    };
    for (const auto& c : cases) {
        Modules::useRocket = false;
        ItemInformation& coin = Item(TypeItems::coin, 30, 0, c.air);
        Modules::useRocket = c.rocket;
        Modules::useJumper = c.jumper;
        Tick(1);
        EXPECT_EQ(ModelShown(coin), c.shown) << c.name;
        coin.gameObject().SetActive(false);
    }
}

TEST_F(ItemsShow, TheRevealSparkleFollowsTheEffectSetting) {
    BuildPickupPools(scene());
    HighItemsController& pools = *HighItemsController::Instance();
    for (int level : {1, 2}) {
        Modules::reducedEffect = level;
        ItemInformation& coin = Item(TypeItems::coin, 30);
        Tick(1);
        ASSERT_TRUE(ModelShown(coin));
        int sparkles = 0;
        for (const auto& ref : pools.listParCoins) sparkles += ref->parent() == &coin.gameObject();
        EXPECT_EQ(sparkles, level < 2 ? 1 : 0) << "effect level " << level;
        coin.gameObject().SetActive(false);
    }
}

TEST_F(ItemsShow, ItemsAreRetiredTenBehindTheHeroOnlyDuringPlay) {
    ItemInformation& key = Item(TypeItems::key, 5);
    MoveChunkTo(-14.9f);
    EXPECT_TRUE(key.gameObject().activeSelf()) << "9.9 behind";
    Modules::statusGame = StatusGame::over;
    MoveChunkTo(-15);
    EXPECT_TRUE(key.gameObject().activeSelf()) << "a run that ended keeps its track as it is";
    Modules::statusGame = StatusGame::play;
    Tick(1);
    EXPECT_FALSE(key.gameObject().activeSelf());
}

TEST_F(ItemsShow, ALiveItemSpinsItsModelButALetterDoesNot) {
    ItemInformation& key = Item(TypeItems::key, 300);
    key.speedRotate = 90;
    Tick(30, 1.0 / 60.0);  // half a second
    EXPECT_NEAR(key.Model()->localEulerAngles().y, 45, 0.5f);

    Modules::dataChallengeUse = "AB";
    Modules::listTextRequire = {"A", "B"};
    GameObject* letterModel = scene().CreateObject("LetterA");
    letterModel->SetActive(false);
    Modules::listChallenge = {{"A", letterModel}};
    ItemInformation& letter = Item(TypeItems::challenge, 300);
    ASSERT_TRUE(letter.meshShow);
    Tick(30);
    EXPECT_NEAR(letter.meshShow->localEulerAngles().y, 0, 1e-3f);
}

TEST_F(ItemsShow, AMovingItemAdvancesByItsOwnSpeedOnceWithinReach) {
    Modules::speedGame = 1;
    ItemInformation& far = Item(TypeItems::key, 151);
    far.speedMove = -0.2f;
    ItemInformation& near = Item(TypeItems::key, 150);
    near.speedMove = -0.2f;
    Tick(6, 0.1);  // 0.6 s: 0.6 x 0.2 x 1 x 50 = 6 units
    EXPECT_NEAR(far.gameObject().position().z, 151, 1e-4f) << "not yet within 150";
    EXPECT_NEAR(near.gameObject().position().z, 144, 1e-3f);
}

TEST_F(ItemsShow, AnItemSoundsOnceWhenItComesNear) {
    scene().CreateObject("Voice")->AddComponent<platform::AudioSource>();
    Modules::audioSource = {scene().FindAny("Voice")};
    ItemInformation& horn = Item(TypeItems::playAudio, 80);
    horn.audioPlay = "Whistle";
    Tick(1);
    MoveChunkTo(-29);
    MoveChunkTo(-31);  // at 49
    MoveChunkTo(-40);
    int plays = 0;
    for (const auto& p : engine.sound().Played()) plays += p.clip == "Whistle";
    EXPECT_EQ(plays, 1);
    EXPECT_TRUE(horn.playedAudio);
}

TEST_F(ItemsShow, CoinsLookDifferentWhileDoubleCoinsAreOn) {
    BuildPickupPools(scene());  // gives the two looks
    ItemInformation& coin = Item(TypeItems::coin, 30);
    Tick(2);
    const auto* shape = coin.gameObject().child(0)->GetComponent<platform::Shape>();
    ASSERT_NE(shape, nullptr);
    Modules::useDouble = true;
    Tick(2);
    EXPECT_NEAR(shape->colour.y, 0x4f / 255.0f, 1e-4f);
    Modules::useDouble = false;
    Tick(2);
    EXPECT_NEAR(shape->colour.y, 0xd6 / 255.0f, 1e-4f);
}

struct TokenCase {
    const char* name;
    TypeItems kind;
    int missionIndex;
    std::vector<std::string> collected;
    bool shown;
};

// The mission index and the challenge word come from the server; an index past the lists hides
// the token instead of reading past them.
TEST_F(ItemsShow, DownloadedIndicesAreCheckedBeforeTheTokenTakesItsModel) {
    Modules::dataMissionsUse = "m";
    Modules::dataChallengeUse = "c";
    GameObject* model = scene().CreateObject("TokenModel");
    model->SetActive(false);
    Modules::listMissions = {ListMissionsClass{}, ListMissionsClass{}};
    Modules::listMissions[0].model = model;
    Modules::listMissions[1].model = model;
    Modules::listTextRequire = {"A"};
    Modules::listChallenge = {{"A", model}};
    const TokenCase cases[] = {
        {"a mission in range", TypeItems::missions, 1, {}, true},
        {"a mission index past the list", TypeItems::missions, 2, {}, false},
        {"a negative mission index", TypeItems::missions, -1, {}, false},
        {"the next letter", TypeItems::challenge, 0, {}, true},
        {"every letter collected", TypeItems::challenge, 0, {"A"}, false},
        {"more collected than the word has", TypeItems::challenge, 0, {"A", "A"}, false},
    };
    for (const auto& c : cases) {
        Modules::indexItemMissions = c.missionIndex;
        Modules::listTextColect = c.collected;
        ItemInformation& token = Item(c.kind, 300);
        EXPECT_EQ(token.gameObject().activeSelf(), c.shown) << c.name;
        EXPECT_TRUE(token.startNow) << c.name;
        EXPECT_EQ(static_cast<bool>(token.meshShow), c.shown) << c.name;
    }
}

}  // namespace
}  // namespace zentharo::test
