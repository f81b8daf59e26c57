// The new-best page: a run above the best opens it (not the reward pages); the best counts up on
// the fixed step over 12 steps, climbing by a tenth on each of the first 11 (to 1.1 times the
// score) and showing the exact score on the last, its text growing and shrinking back to its own
// size and colour; the selected character walks to its place; a tap goes on to the reward pages.
#include "game/flow/EffectUpScore.h"
#include "game/flow/PageHighScore.h"
#include "support/EndOfRunFixture.h"

namespace zentharo::test {
namespace {

class HighScorePage : public EndOfRunTest {
  protected:
    platform::GameObject* Number() {
        return Modules::containHighScore->FindPath("PageHighScore/TextHighScore");
    }
    PageHighScore& Controller() {
        return *Modules::containHighScore->FindPath("MainCamera")->GetComponent<PageHighScore>();
    }
    void EndWithANewBest(float best) {
        PlayUntilControl();
        TickSeconds(1);
        Modules::bonusFirst = 1;
        Modules::totalScore = best;
        CrashIntoBarrier();
        ASSERT_TRUE(Click("Dialogs/SaveMe/Box/ButtonKeys"));
        ASSERT_TRUE(Click("Dialogs/NeedKeys/Box/ButtonCancel"));
    }
};

TEST_F(HighScorePage, ABetterRunOpensItAndTheBestCountsUp) {
    EndWithANewBest(1);
    ASSERT_TRUE(Shown(Modules::containHighScore));
    EXPECT_FALSE(Shown(Modules::containMainGame));
    EXPECT_FALSE(Shown(Modules::containAchievement));
    auto* label = Number()->GetComponent<platform::Label>();
    auto* effect = Number()->GetComponent<EffectUpScore>();
    ASSERT_TRUE(effect->mesEffect);
    const float best = Modules::totalScore;
    const int restSize = label->fontSize;
    EXPECT_EQ(LabelText(Modules::containHighScore->FindPath("PageHighScore/TextTitleHighScore")),
              "NEW HIGH SCORE");

    // Step by fixed step: the number rises by a tenth of the best on each of 11 steps.
    const uint64_t first = engine().time().fixedStepCount();
    int steps = 0;
    int peak = restSize;
    std::vector<std::string> shown;
    while (effect->mesEffect && steps < 100) {
        const uint64_t before = engine().time().fixedStepCount();
        Tick(1);
        if (engine().time().fixedStepCount() == before) continue;
        shown.push_back(label->text);
        peak = std::max(peak, label->fontSize);
        steps = static_cast<int>(engine().time().fixedStepCount() - first);
    }
    EXPECT_EQ(steps, 12);
    EXPECT_EQ(peak, restSize + 5);
    EXPECT_EQ(label->text, std::to_string(platform::RoundHalfEven(best))) << "the exact best at the end";
    EXPECT_EQ(label->fontSize, restSize);
    EXPECT_EQ(label->color, effect->oldColor);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], std::to_string(platform::RoundHalfEven(1.1 * best)))
        << "11 tenths before the end";

    // The character walks to its place.
    platform::GameObject* model = Controller().myHero.Get();
    ASSERT_NE(model, nullptr);
    TickSeconds(3);
    EXPECT_EQ(model->position(), Controller().pointShowHero);

    ASSERT_TRUE(Modules::containHighScore->FindPath("PageHighScore/TapArea")
                    ->GetComponent<platform::Button>()
                    ->Click());
    Tick(1);
    EXPECT_FALSE(Shown(Modules::containHighScore));
    EXPECT_TRUE(Shown(Modules::containAchievement)) << "then the reward pages";
}

TEST_F(HighScorePage, TheBackKeyGoesOnToo) {
    EndWithANewBest(1);
    ASSERT_TRUE(Shown(Modules::containHighScore));
    Tick(2);
    engine().input().QueueKey(platform::Key::Escape, true);
    Tick(1);
    engine().input().QueueKey(platform::Key::Escape, false);
    Tick(1);
    EXPECT_FALSE(Shown(Modules::containHighScore));
    EXPECT_TRUE(Shown(Modules::containAchievement));
}

}  // namespace
}  // namespace zentharo::test
