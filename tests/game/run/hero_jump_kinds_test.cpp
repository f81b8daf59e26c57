// The kinds of jump: which kind the conditions pick (first match wins), the speed and top height
// each gives, and the same facts through a hero on the ground: normal, sneakers with and without
// headroom, the water ramp, and the flights that climb to their absolute height.
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "game/run/JumpKinds.h"

namespace zentharo::test {
namespace {

// Every speed and height different, so a swapped field shows.
HeroSettings DistinctSettings() {
    // numSpeedAct multiplies each speed, so the table below expects the doubled value:
    // speedJumpNormal 3 becomes 6, speedJumpBonus 9 becomes 18. The heights are not multiplied.
    HeroSettings s;
    s.numSpeedAct = 2;
    s.speedJumpNormal = 3, s.jumpNormalHeight = 5;
    s.speedJumpPower = 4, s.jumpPowerHeight = 8;
    s.speedJumpRocket = 5, s.jumpRocketHeight = 21;
    s.speedJumpJumper = 6, s.jumpJumperHeight = 22;
    s.speedJumpCable = 7, s.jumpCableHeight = 23;
    s.speedJumpJetBall = 8, s.jumpJetBallHeight = 24;
    s.speedJumpBonus = 9, s.jumpBonusHeight = 10;
    return s;
}

// One set of conditions and the whole plan expected from ChooseJump; lag is compared with
// timeLerpJump.
struct KindRow {
    std::string name;
    JumpConditions when;
    JumpKind kind;
    float speed, height, lag;
    bool kinematic, sneakerBonus, lanePullIn;
};

// Turns the words of a row into condition flags. An unknown word is skipped without an error and
// leaves its flag unset, so a new condition needs its own line in the loop. The defaults are a
// take-off from height 0 with free headroom.
JumpConditions When(std::initializer_list<std::string> flags, float takeOff = 0, bool headroom = true) {
    JumpConditions w;
    w.takeOffHeight = takeOff;
    w.headroom = headroom;
    for (const std::string& f : flags) {
        if (f == "bonus") w.bonusLaunch = true;
        if (f == "jumper") w.useJumper = true;
        if (f == "rocket") w.useRocket = true;
        if (f == "cable") w.useCable = true;
        if (f == "jetBall") w.useJetBall = true;
        if (f == "power") w.usePower = true;
        if (f == "ramp") w.useWaterRamp = true;
    }
    return w;
}

TEST(JumpKinds, FirstMatchingKindGivesItsSpeedHeightAndExtras) {
    const HeroSettings s = DistinctSettings();
    // Normal and power heights count from the take-off: 7 + 5 = 12 and 7 + 8 = 15. The flights'
    // heights are absolute, so the jetpack leaving from 3 still gets 21. powerLow takes the normal
    // speed and height yet keeps the sneaker bonus, and the water ramp gives it with or without
    // sneakers. Rows with several flags pin the order: bonus launch, then trampoline before
    // jetpack.
    const std::vector<KindRow> rows = {
        {"normal on the ground", When({}), JumpKind::normal, 6, 5, 1, false, false, false},
        {"normal from a roof", When({}, 7), JumpKind::normal, 6, 12, 1, false, false, false},
        {"sneakers with headroom", When({"power"}, 7), JumpKind::power, 8, 15, 0.5f, false, true, false},
        {"sneakers under a roof", When({"power"}, 0, false), JumpKind::powerLow, 6, 5, 1, false, true, false},
        {"water ramp", When({"ramp"}), JumpKind::powerLow, 6, 5, 1, false, true, false},
        {"water ramp on sneakers", When({"ramp", "power"}), JumpKind::powerLow, 6, 5, 1, false, true, false},
        {"jetpack", When({"rocket"}, 3), JumpKind::rocket, 10, 21, 0.02f, true, false, true},
        {"trampoline", When({"jumper"}, 3), JumpKind::jumper, 12, 22, 0.015f, true, false, true},
        {"cable", When({"cable"}), JumpKind::cable, 14, 23, 0.02f, true, false, true},
        {"jet ball", When({"jetBall"}), JumpKind::jetBall, 16, 24, 0.02f, true, false, true},
        {"trampoline before jetpack", When({"rocket", "jumper", "power"}), JumpKind::jumper, 12, 22, 0.015f,
         true, false, true},
        {"bonus launch before all", When({"bonus", "rocket", "power"}), JumpKind::bonus, 18, 10, 0.02f, true,
         false, false},
    };
    for (const KindRow& r : rows) {
        SCOPED_TRACE(r.name);
        const JumpPlan plan = ChooseJump(r.when, s);
        // Comparing the names makes a failure print the kinds in words.
        EXPECT_EQ(JumpKindName(plan.kind), JumpKindName(r.kind));
        EXPECT_FLOAT_EQ(plan.speedJump, r.speed);
        EXPECT_FLOAT_EQ(plan.maxHeightJump, r.height);
        EXPECT_FLOAT_EQ(plan.timeLerpJump, r.lag);
        EXPECT_EQ(plan.kinematic, r.kinematic);
        EXPECT_EQ(plan.sneakerBonus, r.sneakerBonus);
        EXPECT_EQ(plan.lanePullIn, r.lanePullIn);
    }
}

class HeroJump : public HeroTest {
  protected:
    // The highest the hero's feet get in this jump, ticking until it stands again.
    float JumpAndWatchPeak(int maxFrames = 600) {
        // Starting from the present height gives a right peak even if the hero never rises. When
        // maxFrames runs out the peak so far is returned, so callers check Standing() themselves.
        float peak = HeroPosition().y;
        for (int i = 0; i < maxFrames; ++i) {
            Tick(1);
            peak = std::max(peak, HeroPosition().y);
            // The first six frames cannot end the watch, so a hero still counted as standing just
            // after take-off is not taken for one that has landed.
            if (i > 5 && Standing()) break;
        }
        return peak;
    }
};

TEST_F(HeroJump, ThroughTheHeroOnTheGround) {
    struct Row {
        std::string name;
        // Runs after StartRun, because the flags and the roof must apply to a hero already
        // standing on the ground; it gets the fixture so that it can add boxes.
        std::function<void(HeroTest&)> setup;
        bool waterRamp;
        float speed, height, sneakerBonus;
    };
    // The played values: normal 7, super 9 (x numSpeedAct 2); heights 5 and 8.
    const std::vector<Row> rows = {
        {"normal", [](HeroTest&) {}, false, 14, 5, 0},
        {"sneakers", [](HeroTest&) { Modules::usePower = true; }, false, 18, 8, 0.35f},
        {"sneakers under a low roof",
         [](HeroTest& t) {
             Modules::usePower = true;
             // The last vector is the full size, so a box 1 high centred at 12 reaches down to 12
             // - 0.5 = 11.5.
             t.MakeBox("Roof", platform::Vec3(0, 12, 0),
                       platform::Vec3(10, 1, 10));  // underside 11.5 <= 12.1
         },
         false, 14, 5, 0.35f},
        {"sneakers under a high roof",
         [](HeroTest& t) {
             Modules::usePower = true;
             t.MakeBox("Roof", platform::Vec3(0, 13, 0), platform::Vec3(10, 1, 10));  // underside 12.5 > 12.1
         },
         false, 18, 8, 0.35f},
        {"water ramp", [](HeroTest&) {}, true, 14, 5, 0.35f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Modules is shared by all rows, so a usePower left from the row before would change this
        // jump. The engine and gameGuide are set again after the reset and before the run starts.
        Modules::ResetToInitialValues();
        Modules::BindEngine(&engine);
        Modules::gameGuide = "NO";
        StartRun();
        ASSERT_TRUE(Standing());
        r.setup(*this);
        hero->JumpHero(r.waterRamp);
        // Speed, height and bonus are read before the first tick, as the bonus is back at 0 once
        // the hero lands.
        EXPECT_FLOAT_EQ(hero->speedJump, r.speed);
        EXPECT_FLOAT_EQ(hero->maxHeightJump, r.height);
        EXPECT_FLOAT_EQ(Modules::speedSneakerJump, r.sneakerBonus);
        // The peak must equal the planned height within float rounding, so the rise has to stop at
        // that height: a last frame that steps past it would fail.
        EXPECT_FLOAT_EQ(JumpAndWatchPeak(), r.height);
        EXPECT_TRUE(Standing()) << "landed";
        EXPECT_FLOAT_EQ(Modules::speedSneakerJump, 0) << "the bonus ends on landing";
        engine.ResetWorld();
    }
}

TEST_F(HeroJump, UnderABridgeHighUpThereIsNoHeadroom) {
    StartRun();
    Modules::usePower = true;
    Modules::underBridge = true;
    EXPECT_TRUE(hero->HasHeadroom()) << "on the ground the bridge is high enough";
    // No tick follows the move, so HasHeadroom() must work from the present position and not from
    // a value kept since the last frame.
    hero->gameObject().SetPosition(platform::Vec3(0, 7, 0));  // a train roof: 8 above the camera's base
    EXPECT_FALSE(hero->HasHeadroom());
}

TEST_F(HeroJump, FlightsClimbKinematicallyToTheirAbsoluteHeight) {
    struct Row {
        const char* name;
        // Points at the shared Modules flag: the test sets it to choose the flight and reads it
        // after landing to see that the flight cleared it.
        bool* flag;
    };
    const Row rows[] = {{"jetpack", &Modules::useRocket},
                        {"trampoline", &Modules::useJumper},
                        {"cable", &Modules::useCable},
                        {"jet ball", &Modules::useJetBall}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        StartRun();
        *r.flag = true;
        hero->JumpHero(false);
        EXPECT_TRUE(hero->body()->isKinematic);
        // The four flights share speed and height in the played values, so this test cannot tell
        // their settings apart; the table with DistinctSettings does that.
        EXPECT_FLOAT_EQ(hero->speedJump, 16);  // 8 x numSpeedAct
        EXPECT_FLOAT_EQ(hero->maxHeightJump, 20);
        EXPECT_FLOAT_EQ(JumpAndWatchPeak(), 20);
        EXPECT_FALSE(*r.flag) << "the flight ends at the top";
        EXPECT_TRUE(Standing()) << "and the hero lands";
        engine.ResetWorld();
        Modules::ResetToInitialValues();
        Modules::BindEngine(&engine);
        Modules::gameGuide = "NO";
    }
}

TEST_F(HeroJump, FlightOnAWideTrackPullsTheHeroInOneLane) {
    StartRun(5);
    // Five lanes run from -2 to 2, so two finished moves put the hero in the outermost lane, at x
    // = 10.
    for (int i = 0; i < 2; ++i) {
        hero->MoveRight(true);
        ASSERT_TRUE(TickUntil([&] { return !hero->mesStartMove; }, 60));
    }
    ASSERT_EQ(hero->numberLaneNew, 2);
    Modules::useJumper = true;
    hero->JumpHero(false);
    // The target lane changes within JumpHero, while the position follows over the next frames,
    // hence the wait before x is checked: lane 1 x 5 = 5.
    EXPECT_EQ(hero->numberLaneNew, 1);
    ASSERT_TRUE(TickUntil([&] { return !hero->mesStartMove; }, 60));
    EXPECT_FLOAT_EQ(HeroPosition().x, 5);
}

// The rise slows by 0.01 of its speed divisor each frame, so it is counted at a fixed frame
// time: at 60 Hz a normal jump rises 5 in 0.42 s and is back on the ground after about 1.1 s.
TEST_F(HeroJump, RiseAndAirTimeAtSixtyFrames) {
    StartRun();
    hero->MoveUp(true);
    EXPECT_EQ(hero->statusHero, StatusHero::jump);
    int rise = 0;
    // The limit of 200 frames ends the loop if the hero never reaches 5; the check on the count
    // then fails instead of the test hanging.
    while (HeroPosition().y < 5 && rise < 200) {
        Tick(1);
        ++rise;
    }
    EXPECT_EQ(rise, 25);
    // Counting goes on from the rise, so air is the whole time since take-off: 60 to 70 frames are
    // 1.0 to 1.17 s.
    int air = rise;
    while (!Standing() && air < 300) {
        Tick(1);
        ++air;
    }
    EXPECT_GE(air, 60);
    EXPECT_LE(air, 70);
}

TEST_F(HeroJump, SecondJumpRefusedWhileRisingAndAllowedAfterLanding) {
    StartRun();
    hero->MoveUp(false);
    // After 5 of the 25 rising frames the hero is well above the ground. Since a normal jump adds
    // its height to the take-off height, an accepted second jump would raise maxHeightJump, which
    // is how the refusal shows.
    Tick(5);
    const float maxHeight = hero->maxHeightJump;
    hero->MoveUp(false);
    EXPECT_FLOAT_EQ(hero->maxHeightJump, maxHeight);
    EXPECT_EQ(hero->addMoreMove, 0) << "not buffered without the flag";
    ASSERT_TRUE(TickUntil([&] { return Standing(); }, 300));
    hero->MoveUp(false);
    EXPECT_TRUE(hero->mesStartJump);
}

TEST_F(HeroJump, RollingInTheAirDropsTheHeroFast) {
    StartRun();
    hero->MoveUp(true);
    Tick(10);
    hero->MoveDown(true);
    EXPECT_TRUE(hero->isDown);
    EXPECT_FALSE(hero->mesStartJump);
    // Set by MoveDown itself, before any tick: 25 x 0.75 x 2 gives 37.5 downwards, and the rise is
    // cancelled at the same time.
    EXPECT_FLOAT_EQ(hero->body()->velocity.y, -25 * 0.75f * 2);
}

}  // namespace
}  // namespace zentharo::test
