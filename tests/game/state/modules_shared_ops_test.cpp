// The small shared operations of the record: the chaser distance rule, power-up durations, fixed
// steps, the multiplier label, the digit reader and the scene helpers.
#include <gtest/gtest.h>

#include <string>

#include "game/state/support/ProfileFixture.h"
#include "platform/render/Shape.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace zentharo::test {
namespace {

using ModulesSharedOps = ProfileTest;

// On a boat a write of 0 or 1 is ignored and the old distance stays, while 2 and 5 are stored. The
// start of 3 tells ignoring from clamping: a clamp would turn a write of 0 into 2, not leave 3.
// Off the boat even -1 goes through.
TEST_F(ModulesSharedOps, OnABoatTheChaserCannotComeClose) {
    struct Case {
        bool boat;
        int32_t start, write, after;
    };
    const Case cases[] = {{true, 3, 0, 3},  {true, 3, 1, 3},  {true, 3, 2, 2},   {true, 1, 5, 5},
                          {false, 3, 0, 0}, {false, 3, 1, 1}, {false, 0, -1, -1}};
    for (const Case& c : cases) {
        Modules::useBoat = c.boat;
        // Set directly on the static, past the rule, so that a boat case can start at 1.
        Modules::distanEnemy = c.start;
        Modules::distanceEnemy(c.write);
        EXPECT_EQ(Modules::distanceEnemy(), c.after) << c.boat << " " << c.write;
    }
}

// A level adds the same amount to both ends of the item's base pair. The jetpack starts at 5 to 10
// and gains 1.5 a level, so level 4 gives 5 + 6 = 11 and 10 + 6 = 16. The coin and endBag rows
// follow levelUpgradeSkis like the hoverboard: the lower end is 22, 25 and 28 at levels 0, 1 and
// 2.
TEST_F(ModulesSharedOps, PowerUpDurationsGrowWithTheirUpgradeLevel) {
    struct Case {
        TypeItems item;
        // Points at the level static that the item is expected to read, so one loop can raise a
        // different field for each row.
        int32_t* level;
        int32_t at;
        float lo, hi;
    };
    const Case cases[] = {
        {TypeItems::jetpack, &Modules::levelUpgradeRocket, 0, 5, 10},
        {TypeItems::jetpack, &Modules::levelUpgradeRocket, 4, 11, 16},
        {TypeItems::jetpack, &Modules::levelUpgradeRocket, 10, 20, 25},
        {TypeItems::magnet, &Modules::levelUpgradeMagnet, 10, 35, 40},
        {TypeItems::sneaker, &Modules::levelUpgradePower, 2, 28, 32},
        {TypeItems::xpoint, &Modules::levelUpgradeXPoint, 1, 25, 29},
        {TypeItems::hoverbike, &Modules::levelUpgradeCable, 2, 8, 13},
        {TypeItems::jetball, &Modules::levelUpgradeJetBall, 3, 9.5f, 14.5f},
        {TypeItems::doubleCoin, &Modules::levelUpgradeDouble, 1, 13, 18},
        {TypeItems::hoverboard, &Modules::levelUpgradeSkis, 1, 25, 29},
        {TypeItems::coin, &Modules::levelUpgradeSkis, 0, 22, 26},
        {TypeItems::endBag, &Modules::levelUpgradeSkis, 2, 28, 32},
    };
    for (const Case& c : cases) {
        // Puts the other levels back to their initial values, so an item that reads the wrong
        // level field comes out at its base time and fails.
        Modules::ResetToInitialValues();
        *c.level = c.at;
        const Modules::Vec2 pair = Modules::GetTimeItemUse(c.item);
        EXPECT_FLOAT_EQ(pair.x, c.lo) << static_cast<int>(c.item) << " level " << c.at;
        EXPECT_FLOAT_EQ(pair.y, c.hi) << static_cast<int>(c.item) << " level " << c.at;
    }
    // Another item's level leaves a duration alone.
    Modules::ResetToInitialValues();
    Modules::levelUpgradeMagnet = 10;
    EXPECT_FLOAT_EQ(Modules::GetTimeItemUse(TypeItems::jetpack).x, 5);
}

// A part of a step counts as a whole one: 10 s at 0.03 is 333.3 steps and gives 334, and 1 s at
// 0.015 is 66.7 and gives 67. An exact quotient must not gain a step through floating-point error,
// so 1 s at 0.02 stays 50.
TEST_F(ModulesSharedOps, SecondsBecomeWholeFixedSteps) {
    const struct {
        double step;
        int32_t seconds, steps;
    } cases[] = {{0.02, 10, 500}, {0.03, 10, 334},  {0.02, 0, 0},
                 {0.02, 1, 50},   {0.02, 26, 1300}, {0.015, 1, 67}};
    for (const auto& c : cases) {
        engine.time().SetFixedDeltaTime(c.step);
        EXPECT_EQ(Modules::SecondsToTimePerFrame(c.seconds), c.steps) << c.step << " " << c.seconds;
    }
}

// Each character takes the value to value * 10 + (character - '0'), modulo 2^32. So "-5" is -3 *
// 10 + 5 = -25 and "1a" is 1 * 10 + 49 = 59. The twenty nines are 10^20 - 1, which leaves
// 1661992959. Signed overflow is undefined in C++, so the wrapping has to happen in unsigned
// arithmetic.
TEST_F(ModulesSharedOps, IntParseFastReadsDigitsAndWrapsLikeA32BitInteger) {
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"", 0},
        {"007", 7},
        {"5000", 5000},
        {"2147483647", 2147483647},
        {"2147483648", -2147483648},  // wraps, never undefined
        {"4294967296", 0},
        {"99999999999999999999", 1661992959},
        {"-5", -25},  // no sign: '-' counts as -3
        {"1a", 59},   // no checking: 'a' counts as 49
    };
    for (const auto& c : cases) EXPECT_EQ(Modules::IntParseFast(c.text), c.value) << c.text;
}

TEST_F(ModulesSharedOps, TheMultiplierLabelIsWrittenAndReadBack) {
    EXPECT_EQ(Modules::GetXScoreNow(), 0) << "no label";
    platform::GameObject* object = scene().CreateObject("TextXPoint");
    Modules::textXPointPlay = object;
    EXPECT_EQ(Modules::GetXScoreNow(), 0) << "an object without a label";
    auto* label = object->AddComponent<platform::Label>();
    Modules::xPointPlayer = 12;
    Modules::UpdateXPointText();
    EXPECT_EQ(label->text, "x12");
    EXPECT_EQ(Modules::GetXScoreNow(), 12);
    // xPointPlayer is still 12 here, so the 0 shows that the number is read out of the label's
    // text and not from the field.
    label->text = "x";
    EXPECT_EQ(Modules::GetXScoreNow(), 0);
    // A second x makes the text unreadable as a multiplier; the 3 between them is not picked out.
    label->text = "x3x";
    EXPECT_EQ(Modules::GetXScoreNow(), 0);
    // textXPointPlay was never cleared. A reference to a destroyed object has to behave like an
    // empty one, both when reading here and when writing below.
    scene().Destroy(object);
    EXPECT_EQ(Modules::GetXScoreNow(), 0);
    Modules::UpdateXPointText();  // nothing to write into
}

TEST_F(ModulesSharedOps, SceneHelpersFindMoveAndHide) {
    platform::GameObject* hero = scene().CreateObject("Hero");
    platform::GameObject* body = scene().CreateObject("Body", hero);
    platform::GameObject* shadow = scene().CreateObject("Shadow", hero);
    platform::GameObject* hand = scene().CreateObject("Hand", body);
    body->SetActive(false);
    EXPECT_EQ(Modules::GetChildObject(hero, "Hand"), hand) << "hidden ones too";
    EXPECT_EQ(Modules::GetChildObject(hero, "Tail"), nullptr);
    EXPECT_EQ(Modules::GetChildObject(nullptr, "Hand"), nullptr);

    Modules::SetLayer(hero, "ZQT-Hero", false);
    EXPECT_EQ(hero->layerName(), "ZQT-Hero");
    EXPECT_EQ(body->layerName(), "Default");
    // With true the layer goes down the whole branch: the hand sits under the body, two levels
    // below the hero.
    Modules::SetLayer(hero, "ZQT-Hero", true);
    EXPECT_EQ(hand->layerName(), "ZQT-Hero");

    auto* bodyShape = body->AddComponent<platform::Shape>();
    auto* handShape = hand->AddComponent<platform::Shape>();
    auto* shadowPicture = shadow->AddComponent<platform::Picture>();
    // The names are exceptions that keep their state, so the shadow's picture stays on. Hiding
    // works on the enabled flag of the drawing components, shapes here, and not on the objects'
    // active state.
    Modules::ShowHideParts(hero, false, {"Shadow"});
    EXPECT_FALSE(bodyShape->enabled());
    EXPECT_FALSE(handShape->enabled());
    EXPECT_TRUE(shadowPicture->enabled());
    Modules::ShowHideParts(hero, true);
    EXPECT_TRUE(bodyShape->enabled());
    EXPECT_TRUE(handShape->enabled());
}

TEST_F(ModulesSharedOps, APlusLabelFloatsForItsLifetime) {
    platform::GameObject* parent = scene().CreateObject("ParentSkis");
    Modules::ShowPanelEffectAddPoint(3, {0, 0, 0}, parent, 0.3f);  // no template: nothing
    EXPECT_EQ(parent->childCount(), 0u);

    platform::GameObject* templ = scene().CreateObject("PanelEffectAddPoint");
    scene().CreateObject("TextXPoint", templ)->AddComponent<platform::Label>();
    // The template itself is hidden and stays outside the parent, so the child counted below is a
    // new object made from it.
    templ->SetActive(false);
    Modules::panelEffectAddPoint = templ;
    Modules::ShowPanelEffectAddPoint(3, {1, 2, 0}, parent, 0.3f);
    ASSERT_EQ(parent->childCount(), 1u);
    platform::GameObject* shown = parent->child(0);
    EXPECT_EQ(shown->FindDescendant("TextXPoint")->GetComponent<platform::Label>()->text, "+3");
    // Read before the first tick, while the label is still where it was placed.
    EXPECT_FLOAT_EQ(shown->position().y, 2);
    // The lifetime of 0.3 s is 18 frames at 60 a second. The checks at 12 and 24 frames lie six
    // frames to either side, so a frame of rounding cannot upset them.
    Tick(12);  // 0.2 s
    EXPECT_EQ(parent->childCount(), 1u);
    Tick(12);  // 0.4 s
    EXPECT_EQ(parent->childCount(), 0u);
}

}  // namespace
}  // namespace zentharo::test
