// The prize wheel page: every prize code adds its counter and saves it; a tap turns the wheel once
// over 5 s and a hold of a second six times over 30 s; it stops exactly on the drawn sector from
// any start; the spin is used up at the stop; taps and the back key do nothing while it turns; an
// empty wheel does not spin and says so once; the border lights run their phases.
#include "game/rewards/RewardRules.h"
#include "game/rewards/WheelParts.h"
#include "support/RewardPagesFixture.h"

namespace zentharo::test {
namespace {

using SpinWheelPage = RewardPagesTest;

TEST_F(SpinWheelPage, EveryPrizeCodeAddsItsCounterAndSavesIt) {
    struct Case {
        int32_t code;
        int32_t* total;
        int32_t before, after;
        const char* key;  // null: the counter lives until the game ends
        // Set for prizes that open a page of their own; the loop then also checks that the wheel
        // is hidden and where that page leads next.
        platform::ObjectRef* opens = nullptr;
    };
    // Codes 0 and 3 add 5 and 1 boosters and stop at 9999, so 9997 + 5 gives 9999. Code 12 lies
    // past the last prize and must leave the total as it was.
    const Case cases[] = {
        {0, &Modules::totalScoreBooster, 3, 8, "SaveScoreBooster"},
        {0, &Modules::totalScoreBooster, 9997, 9999, "SaveScoreBooster"},
        {1, &Modules::totalKey, 2, 7, "SaveKey"},
        {2, &Modules::totalSkis, 1, 16, "SaveSkis"},
        {2, &Modules::totalSkis, 9990, 10005, "SaveSkis"},  // boards from the wheel are not held at the limit
        {3, &Modules::totalScoreBooster, 9999, 9999, "SaveScoreBooster"},
        {3, &Modules::totalScoreBooster, 4, 5, "SaveScoreBooster"},
        {4, &Modules::totalCoin, 100, 2600, "SaveCoin"},
        {5, &Modules::totalSkis, 0, 10, "SaveSkis"},
        {6, &Modules::totalMysteryBox, 0, 3, nullptr, &Modules::containOpenBox},
        {7, &Modules::totalScratchCard, 0, 1, nullptr, &Modules::containScratchCard},
        {8, &Modules::totalCoin, 0, 1000, "SaveCoin"},
        {9, &Modules::totalMysteryBox, 2, 3, nullptr, &Modules::containOpenBox},
        {10, &Modules::totalSkis, 5, 10, "SaveSkis"},
        {11, &Modules::totalCoin, 7, 5007, "SaveCoin"},
        {12, &Modules::totalCoin, 7, 7, nullptr},
    };
    for (const Case& c : cases) {
        Modules::totalWheelSpin = 1;
        // Both prize pages are hidden first, so a page shown at the end was opened by this case
        // and not left over from an earlier one.
        for (platform::ObjectRef* r : {&Modules::containOpenBox, &Modules::containScratchCard})
            (*r)->SetActive(false);
        Open(Modules::containWheelSpin);
        // The two pages get different next pages so that the checks below can tell them apart. A
        // prize that opens a page replaces the value with "WheelSpin" and moves the earlier one to
        // the matching Old field.
        Modules::nextPageOpenBox = "ShowAchievement", Modules::nextPageScratchCard = "ShowOpenBox";
        *c.total = c.before;
        Wheel().HandleBonus(c.code);
        Tick(1);
        EXPECT_EQ(*c.total, c.after) << "code " << c.code;
        if (c.key) {
            EXPECT_EQ(engine().store().GetString(c.key, ""), std::to_string(c.after)) << "code " << c.code;
        }
        if (c.opens) {
            EXPECT_TRUE(Shown(*c.opens)) << "code " << c.code;
            EXPECT_FALSE(Shown(Modules::containWheelSpin)) << "code " << c.code;
            const bool box = c.opens == &Modules::containOpenBox;
            EXPECT_EQ(box ? Modules::nextPageOpenBox : Modules::nextPageScratchCard, "WheelSpin")
                << "code " << c.code;
            EXPECT_EQ(box ? Modules::nextPageOpenBoxOld : Modules::nextPageScratchCardOld,
                      box ? "ShowAchievement" : "ShowOpenBox")
                << "code " << c.code;
        } else {
            EXPECT_TRUE(Shown(Modules::containWheelSpin)) << "code " << c.code;
        }
    }
}

TEST_F(SpinWheelPage, ATapTurnsOnceAndAHoldSixTimes) {
    struct Case {
        double hold;
        int32_t turns;
        double seconds;
    };
    // Each turn lasts 5 s, so the seconds are turns × 5. A hold of 0.4 s gives 0.4 × 5 + 1 = 3
    // turns and 15 s; past 1 s the turns stay at 6.
    const Case cases[] = {{0, 1, 5}, {0.4, 3, 15}, {1, 6, 30}, {2, 6, 30}};
    for (const Case& c : cases) {
        // Starting with two spins shows that exactly one is used, since a count of 1 must remain.
        Modules::totalWheelSpin = 2;
        Open(Modules::containWheelSpin);
        // Code 8 pays coins, which opens no other page, so the wheel stays in view for the checks.
        WheelGives(8);
        const double turned = SpinOnce(c.hold);
        EXPECT_EQ(Wheel().randomTime, c.turns) << c.hold;
        // The margin is 0.05 s, three frames at 60 a second.
        EXPECT_NEAR(turned, c.seconds, 3.0 / 60) << c.hold;
        EXPECT_EQ(Modules::totalWheelSpin, 1) << c.hold;
    }
}

TEST_F(SpinWheelPage, ItStopsOnTheDrawnSectorFromAnyStart) {
    // Starts such as 17 and 95.5 are not multiples of the 30-degree sector, so the stop cannot
    // depend on where the wheel stood before.
    const float starts[] = {0, 17, 95.5f, 200, 359};
    for (float start : starts) {
        Modules::totalWheelSpin = 1;
        Open(Modules::containWheelSpin);
        Wheel().SetWheelAngle(start);
        SpinOnce();
        PageSpinWheel& w = Wheel();
        EXPECT_EQ(rewards::SectorAtAngle(w.WheelAngle(), w.anglePerItem, 12), w.itemNumber) << start;
        // Both sides are brought into one turn before comparing, as the wheel's angle may include
        // whole turns. Sector 3 of 12, for example, must rest at 90 degrees.
        EXPECT_NEAR(std::fmod(w.WheelAngle() + 360, 360), std::fmod(w.anglePerItem * w.itemNumber, 360), 1e-3)
            << start;
        // The drawn number is a position in the prize list, not the prize code itself; the code is
        // looked up from it.
        EXPECT_EQ(w.codeResult, w.prize[static_cast<size_t>(w.itemNumber)]) << start;
        EXPECT_TRUE(w.openDone && w.allowTap) << start;
    }
}

TEST_F(SpinWheelPage, TheSpinIsUsedUpAtTheStopAndTapsWaitForIt) {
    Modules::totalWheelSpin = 1;
    // The store must hold "1" before the spin, or the check in mid-turn would have nothing to
    // compare with.
    Modules::SaveSpinWheel();
    Open(Modules::containWheelSpin);
    WheelGives(8);
    Wheel().ButtonDown();
    Wheel().ButtonUp();
    // One turn takes 5 s, so after 2 s the wheel is still moving.
    TickSeconds(2);
    PageSpinWheel& w = Wheel();
    ASSERT_TRUE(w.spinning);
    EXPECT_EQ(Modules::totalWheelSpin, 1);
    EXPECT_EQ(engine().store().GetString("SaveSpinWheel", ""), "1");
    EXPECT_TRUE(w.AllowCollider());
    // A tap, a second press and the back key while it turns change nothing.
    w.TapScene();
    // If this were accepted, a hold of 5 s would set six turns; randomTime staying at 1 shows that
    // it was ignored.
    w.ClickSpin(5);
    w.ButtonHomeClick();
    // The key goes down and up in separate frames, so the page gets a frame in which it is held.
    engine().input().QueueKey(platform::Key::Escape, true);
    Tick(1);
    engine().input().QueueKey(platform::Key::Escape, false);
    Tick(1);
    EXPECT_TRUE(Shown(Modules::containWheelSpin));
    EXPECT_EQ(w.randomTime, 1);
    // About 3 s of the turn remain; the limit of 600 frames, 10 s, ends the loop even if the wheel
    // does not stop.
    for (int i = 0; i < 600 && w.spinning; ++i) Tick(1);
    Tick(1);
    EXPECT_EQ(Modules::totalWheelSpin, 0);
    EXPECT_EQ(engine().store().GetString("SaveSpinWheel", ""), "0");
}

TEST_F(SpinWheelPage, NoSpinOrNoSectorsDoesNotTurn) {
    // No spin: the page is left.
    Modules::totalWheelSpin = 0;
    Modules::nextPageWheelSpin = "MenuGame";
    // The main page is hidden beforehand, so seeing it afterwards proves that leaving the wheel
    // opened it.
    Modules::containMainGame->SetActive(false);
    Open(Modules::containWheelSpin);
    Wheel().ClickSpin(0);
    Tick(1);
    EXPECT_FALSE(Wheel().spinning);
    EXPECT_FALSE(Shown(Modules::containWheelSpin));
    EXPECT_TRUE(Shown(Modules::containMainGame));
    // No sectors: one error line, however often it is pressed.
    Modules::totalWheelSpin = 1;
    Open(Modules::containWheelSpin);
    Wheel().prize.clear();
    // CallStart runs again after the list is cleared so that the sector angle is worked out anew,
    // here as 0.
    Wheel().CallStart();
    std::vector<std::string> errors;
    // The sink holds a reference to the local list, so it must be removed before the test returns.
    engine().log().SetSink([&errors](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Error) errors.emplace_back(line);
    });
    // Both ways in are tried, the button and ClickSpin, six attempts in all for the one expected
    // line.
    for (int i = 0; i < 3; ++i) {
        Wheel().ButtonDown();
        Wheel().ButtonUp();
        Tick(1);
        Wheel().ClickSpin(0);
    }
    engine().log().SetSink(nullptr);
    EXPECT_EQ(errors,
              std::vector<std::string>{"PageSpinWheel: the wheel has no prize sectors; it cannot spin"});
    EXPECT_FALSE(Wheel().spinning);
    EXPECT_EQ(Wheel().anglePerItem, 0);
    // A refused spin is not used up.
    EXPECT_EQ(Modules::totalWheelSpin, 1);
}

TEST_F(SpinWheelPage, TheCountersShowSpinsLeftAfterThisOne) {
    Modules::totalWheelSpin = 3;
    Modules::totalKey = 12, Modules::totalCoin = 345;
    Open(Modules::containWheelSpin);
    // The label already leaves out the spin about to be made, 3 - 1 = 2, although the total itself
    // drops at the stop.
    EXPECT_EQ(LabelText(Wheel().textWheel), "2");
    EXPECT_EQ(LabelText(Wheel().textKey), "12");
    EXPECT_EQ(LabelText(Wheel().textCoin), "345");
    EXPECT_EQ(LabelText(Wheel().textStatus), "Touch to Spin\n(Press longer to spin faster)");
    SpinOnce();
    EXPECT_EQ(LabelText(Wheel().textStatus), "Tap to continue");
}

TEST_F(SpinWheelPage, TheBorderLightsRunTheirPhases) {
    Modules::totalWheelSpin = 1;
    Open(Modules::containWheelSpin);
    auto* lights = Wheel().borderWheel->GetComponent<BlinkLightWheel>();
    ASSERT_NE(lights, nullptr);
    const size_t n = lights->containLight.size();
    ASSERT_EQ(n, 16u);
    // The page is already open, so the lights are put back to a known start, all off and in phase
    // 0, before blinks are counted.
    lights->RestartLights();
    for (size_t i = 0; i < n; ++i) EXPECT_FALSE(lights->LightOn(i));
    // A phase of filling takes one blink per light: 16 blinks turn all on and lead to phase 1, and
    // 16 more turn all off and lead to phase 2.
    for (size_t i = 0; i < n; ++i) lights->Blink();
    for (size_t i = 0; i < n; ++i) EXPECT_TRUE(lights->LightOn(i));
    EXPECT_EQ(lights->phase, 1);
    for (size_t i = 0; i < n; ++i) lights->Blink();
    for (size_t i = 0; i < n; ++i) EXPECT_FALSE(lights->LightOn(i));
    EXPECT_EQ(lights->phase, 2);
    // In phase 2 neighbouring lights take turns: light 0 is on while light 1 is off, and the next
    // blink swaps them.
    lights->Blink();
    EXPECT_TRUE(lights->LightOn(0) && !lights->LightOn(1));
    lights->Blink();
    EXPECT_TRUE(!lights->LightOn(0) && lights->LightOn(1));
    // With the two blinks above this makes 20 in phase 2, after which the cycle is back at phase
    // 0, 52 blinks from the restart.
    for (int i = 0; i < 18; ++i) lights->Blink();
    EXPECT_EQ(lights->phase, 0);
}

TEST_F(SpinWheelPage, ThePointerReadsTheSectorsPassingUnderIt) {
    // The pointer is a still body of the interface's physics: each sector's trigger that turns in
    // under it is read out, each pin on the rim knocks it once.
    struct Case {
        double hold;
        float start;
    };
    const Case cases[] = {{0, 0}, {0, 95.5f}, {1, 200}};
    for (const Case& c : cases) {
        Modules::totalWheelSpin = 1;
        Open(Modules::containWheelSpin);
        Wheel().SetWheelAngle(c.start);
        Tick(2);
        auto* arrow = Modules::containWheelSpin->FindDescendant("Pointer")->GetComponent<ArrowSpinCollider>();
        ASSERT_NE(arrow, nullptr);
        // Cleared after the wheel has been placed and two frames have passed, so that contacts
        // from setting the start angle are not counted.
        arrow->ticks = 0;
        const float from = Wheel().WheelAngle();
        SpinOnce(c.hold);
        PageSpinWheel& w = Wheel();
        // The way turned is the stop angle less the start. From 95.5 with one turn to sector 3 it
        // is 450 - 95.5 = 354.5 degrees, or about 11.8 sectors, so 11 or 12 ticks pass; the margin
        // of 1 covers a start between two pins.
        const float turned = rewards::SpinTargetAngle(w.anglePerItem, w.itemNumber, w.randomTime) - from;
        EXPECT_NEAR(arrow->ticks, turned / static_cast<float>(w.anglePerItem), 1.0f) << c.start;
        EXPECT_EQ(arrow->sectorShown, w.itemNumber) << c.start;
        platform::GameObject* sector = w.contentWheel->child(static_cast<size_t>(w.itemNumber));
        EXPECT_EQ(LabelText(w.textResult), sector->child(1)->GetComponent<platform::Label>()->text)
            << c.start;
        // Between spins it reads nothing.
        const int32_t ticks = arrow->ticks;
        // 45 degrees is one and a half sectors, enough to bring another one under the pointer, yet
        // ticks and sector must stay as they were.
        w.SetWheelAngle(w.WheelAngle() + 45);
        Tick(2);
        EXPECT_EQ(arrow->ticks, ticks) << c.start;
        EXPECT_EQ(arrow->sectorShown, w.itemNumber) << c.start;
    }
}

TEST_F(SpinWheelPage, TheStandAloneWheelNamesItsCurveAndPrize) {
    platform::GameObject* o = engine().scene().CreateObject("StandAloneWheel");
    auto* wheel = o->AddComponent<WheelSpin>();
    wheel->prize = {10, 20, 30, 40};
    // With a single curve the choice is fixed, so the log line can be expected to name curve 0.
    wheel->animationCurves = {rewards::WheelCurve{{{0, 0}, {1, 1}}}};
    std::vector<std::string> lines;
    engine().log().SetSink([&lines](platform::LogLevel, std::string_view line) {
        // Other log lines are left out, so the exact comparison at the end sees just the two this
        // wheel writes.
        if (line.starts_with("Animation") || line.starts_with("Prize")) lines.emplace_back(line);
    });
    Tick(1);
    wheel->ClickSpin(0);
    EXPECT_TRUE(wheel->spinning);
    // A click without a hold gives one turn of 5 s; the extra 0.2 s lets it finish.
    TickSeconds(5.2);
    EXPECT_FALSE(wheel->spinning);
    // This wheel turns its own object, so the angle is read from there; four prizes make sectors
    // of 90 degrees.
    EXPECT_EQ(rewards::SectorAtAngle(o->localEulerAngles().z, 90, 4), wheel->itemNumber);
    const std::vector<std::string> expected = {
        "Animation Curve No. : 0",
        "Prize: " + std::to_string(wheel->prize[static_cast<size_t>(wheel->itemNumber)])};
    EXPECT_EQ(lines, expected);
    engine().log().SetSink(nullptr);
}

}  // namespace
}  // namespace zentharo::test
