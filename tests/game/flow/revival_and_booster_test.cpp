// Revivals: keys cost 2 to the power of the revivals so far (saturating), every revival starts
// the crash grace and keeps the run's score, coins and speed while the power-ups and the secret
// box bonus go; the track around the hero is cleared except what may never be removed. The score
// boosters raise the speed to their floors and turn the meter's needle.
#include <climits>

#include "game/flow/ModulesFlow.h"
#include "game/world/BarrierController.h"
#include "game/world/BarrierInformation.h"
#include "platform/physics/Physics.h"
#include "support/MainSceneFixture.h"

namespace zentharo::test {
namespace {

using Revival = MainSceneTest;

// The first loop pays 1, 2, 4 and 8 out of 15 keys, so the balance runs 14, 12, 8, 0. The second
// run stops one key short of its third price.
TEST_F(Revival, KeysCostOneTwoFourEightAndAShortfallChangesNothing) {
    PlayUntilControl();
    Modules::totalKey = 1 + 2 + 4 + 8;
    const int expectedPrices[] = {1, 2, 4, 8};
    for (int i = 0; i < 4; ++i) {
        Crash();
        // The price is read before the revival, because a paid revival raises timeSaveMe and with
        // it the next price.
        EXPECT_EQ(ModulesFlow::RebornKeyPrice(), expectedPrices[i]) << "revival " << i + 1;
        const int before = Modules::totalKey;
        ASSERT_TRUE(ModulesFlow::HandleReborn()) << "revival " << i + 1;
        EXPECT_EQ(Modules::totalKey, before - expectedPrices[i]);
        // The stored balance is compared as text after each payment, so a revival that deducts
        // keys without saving them fails here.
        EXPECT_EQ(engine().store().GetString("SaveKey", ""), std::to_string(Modules::totalKey))
            << "keys saved";
        Tick(2);
    }
    EXPECT_EQ(Modules::totalKey, 0);

    // With 3 keys the third revival (4 keys) fails and nothing is deducted.
    Page().ResetGame();
    // The scene is rebuilt on the tick after the reset, so the next run must not start before it.
    Tick(1);
    PlayUntilControl();
    Modules::totalKey = 3;
    Crash();
    ASSERT_TRUE(ModulesFlow::HandleReborn());
    Crash();
    ASSERT_TRUE(ModulesFlow::HandleReborn());
    EXPECT_EQ(Modules::totalKey, 0);
    // The first two revivals cost 1 + 2 and emptied the balance. Three keys are put back so that
    // the third, at 4, is refused by a single key.
    Modules::totalKey = 3;
    Crash();
    EXPECT_FALSE(ModulesFlow::HandleReborn());
    EXPECT_EQ(Modules::totalKey, 3);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    // Still 2: a refused revival does not count, so the next price stays 4.
    EXPECT_EQ(Modules::timeSaveMe, 2);
}

// The price depends on timeSaveMe alone, so no run is played. 1 << 30 is the largest power of two
// an int32_t holds; 31 revivals would need 2147483648, one more than INT32_MAX, and a negative
// count is priced like none.
TEST_F(Revival, ThePriceSaturatesInsteadOfOverflowing) {
    struct Case {
        int revivals;
        int32_t price;
    };
    const Case cases[] = {{0, 1},          {1, 2},          {10, 1024}, {30, 1 << 30},
                          {31, INT32_MAX}, {40, INT32_MAX}, {-1, 1}};
    for (const Case& c : cases) {
        Modules::timeSaveMe = c.revivals;
        EXPECT_EQ(ModulesFlow::RebornKeyPrice(), c.price) << c.revivals << " revivals";
    }
}

TEST_F(Revival, EveryRevivalStartsTheCrashGraceAndKeepsTheRun) {
    // Both ways back go through the same checks; the video way deducts no keys and is tied to the
    // id of the crashed run.
    for (const bool byKeys : {true, false}) {
        Page().ResetGame();
        Tick(1);
        PlayUntilControl();
        TickSeconds(2);
        Modules::coinPlayer = 17;
        Modules::countScoreUse = 3;
        Modules::xPointSecretBox = 2;
        // 5 is the 3 of the boosters plus the 2 of the secret box, so the revival must bring it
        // down to 3.
        Modules::xPointPlayer = 5;
        Modules::useMagnet = Modules::useSkis = true;
        Modules::speedPercentSkis = 0.1f;
        const float score = Modules::scorePlayer;
        const float speed = Modules::speedGame;
        // Cleared so that the stamp left by the keys pass cannot satisfy the check in the video
        // pass.
        Modules::timeSaveMeLatest = 0;
        Crash();
        // The second between crash and revival tells the two moments apart: a grace counted from
        // the crash would miss the expected time by 1 s.
        TickSeconds(1);
        const double now = engine().time().time();
        Modules::totalKey = 10;
        ASSERT_TRUE(byKeys ? ModulesFlow::HandleReborn() : ModulesFlow::RebornNowForRun(Page().runIdNow));
        const char* how = byKeys ? "keys" : "video";
        EXPECT_NEAR(Modules::timeSaveMeLatest, now, 1e-3) << how;
        EXPECT_EQ(Modules::statusGame, StatusGame::play) << how;
        EXPECT_EQ(Modules::scorePlayer, score) << how;
        EXPECT_EQ(Modules::coinPlayer, 17) << how;
        EXPECT_EQ(Modules::speedGame, speed) << how;
        EXPECT_EQ(Modules::xPointPlayer, 3) << how << ": back to the boosters' multiplier";
        EXPECT_EQ(Modules::xPointSecretBox, 0) << how;
        EXPECT_EQ(LabelText(Modules::textXPointPlay), "x3") << how;
        EXPECT_FALSE(Modules::useMagnet || Modules::useSkis) << how;
        EXPECT_EQ(Modules::speedPercentSkis, 0) << how;
        EXPECT_EQ(Modules::distanceEnemy(), 2) << how;
        EXPECT_EQ(Hero()->statusHero, StatusHero::run) << how;
    }
}

TEST_F(Revival, TheTrackAroundTheHeroIsClearedButNotItsWalls) {
    PlayUntilControl();
    platform::Scene& scene = engine().scene();
    // Builds a barrier as a root with the controller and one trigger part that carries the
    // position and the neverDestroy flag. The root is returned because clearing is judged by the
    // root's active state.
    auto barrier = [&](const char* name, float z, bool neverDestroy) {
        platform::GameObject* root = scene.CreateObject(name);
        root->AddComponent<BarrierController>();
        platform::GameObject* part = scene.CreateObject("Part", root);
        part->SetPosition(platform::Vec3(0, 1, z));
        part->SetLocalScale(platform::Vec3(4, 2, 1));
        part->AddComponent<platform::BoxCollider>()->isTrigger = true;
        part->AddComponent<BarrierInformation>()->neverDestroy = neverDestroy;
        return root;
    };
    platform::GameObject* near = barrier("Near", 20, false);
    // Nearer to the hero than the cleared barrier, so its flag and not its distance must be what
    // keeps it.
    platform::GameObject* wall = barrier("Wall", 10, true);
    platform::GameObject* far = barrier("Far", 200, false);  // beyond 100 x 0.75
    Tick(2);
    Crash();
    ASSERT_TRUE(ModulesFlow::RebornNow());
    // The cleared barrier is switched off rather than destroyed, so the pointer can still be read.
    EXPECT_FALSE(near->activeSelf());
    EXPECT_TRUE(wall->activeSelf());
    EXPECT_TRUE(far->activeSelf());
}

TEST_F(Revival, BoosterFloorsRaiseTheSpeedOnly) {
    struct Case {
        int countScoreUse;
        float speed, expected;
    };
    // Counts 2 to 8 have floors from 0.8 to 1.15, while 0, 1 and 9 leave the speed alone. A speed
    // already above its floor stays: 0.85 with two boosters is not pulled down to 0.8.
    const Case cases[] = {
        {1, 0.75f, 0.75f}, {2, 0.75f, 0.8f},  {3, 0.75f, 0.9f}, {4, 0.75f, 0.95f},
        {5, 0.75f, 1.0f},  {6, 0.75f, 1.05f}, {7, 0.75f, 1.1f}, {8, 0.75f, 1.15f},
        {9, 0.75f, 0.75f}, {2, 0.85f, 0.85f}, {8, 1.2f, 1.2f},  {0, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        Modules::countScoreUse = c.countScoreUse;
        // Set again for each case because the call writes its result into speedGame.
        Modules::speedGame = c.speed;
        Modules::UpdateSpeedScoreBooster();
        EXPECT_FLOAT_EQ(Modules::speedGame, c.expected)
            << "boosters " << c.countScoreUse << " at " << c.speed;
    }
}

TEST_F(Revival, TheSeventhBoosterLightsEverySegmentAndTurnsTheNeedleFully) {
    PlayUntilControl();
    // A count of 1 has no floor of its own, so the seventh step is reached at 8.
    Modules::countScoreUse = 8;
    Page().RunEffectScoreBooster();
    EXPECT_FLOAT_EQ(Page().angleArrowMeter, -159.6f);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.15f);
    platform::GameObject* meter = Page().backgroundMeter.Get();
    ASSERT_TRUE(meter && meter->activeSelf());
    int lit = 0;
    for (size_t i = 0; i < 7; ++i) lit += meter->child(0)->child(i)->activeSelf() ? 1 : 0;
    EXPECT_EQ(lit, 7);
    TickSeconds(2);
    // The needle turns over time, hence the wait and the half degree of tolerance. The target of
    // -159.6 reads as 200.4 once normalized to a positive angle.
    EXPECT_NEAR(platform::NormalizeAngle(meter->child(2)->localEulerAngles().z), 360 - 159.6f, 0.5f);
    // 2 + 3.5 = 5.5 s after the booster, just past the hiding time.
    TickSeconds(3.5);
    EXPECT_FALSE(meter->activeSelf()) << "the meter hides 5 s after the last booster";
}

}  // namespace
}  // namespace zentharo::test
