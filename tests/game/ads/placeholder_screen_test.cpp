// The placeholder screen the desktop shows for ads: a rewarded video counts down in real seconds
// with the game held; SKIP before the end is a skipped video (the save-me wait goes on), CLOSE
// after it a finished one (the hero revives); an interstitial closes by its button or by itself.
// The banner strip shows once the banner loads.
#include "game/ads/AdScreen.h"
#include "support/AdsFixture.h"

namespace zentharo::test {
namespace {

class PlaceholderScreen : public AdsTest {
  protected:
    AdScreen& Screen() {
        EXPECT_NE(AdScreen::Current(), nullptr);
        return *AdScreen::Current();
    }
    bool VideoShown() { return Screen().video->activeSelf(); }
    std::string Count() { return LabelText(Screen().textCount); }
    void PressVideoAfterACrash() {
        Script("Placeholder");
        PlayUntilControl();
        CrashIntoBarrier();
        ASSERT_TRUE(Click("Dialogs/SaveMe/Box/ButtonSaveMe"));
        ASSERT_TRUE(VideoShown());
        EXPECT_EQ(LabelText(Screen().textKind), "REWARDED VIDEO");
    }
    void Press(platform::ObjectRef& button) {
        ASSERT_TRUE(button->GetComponent<platform::Button>()->Click());
        Tick(1);
    }
};

TEST_F(PlaceholderScreen, SkippingBeforeTheEndLeavesTheWaitToRunOut) {
    PressVideoAfterACrash();
    EXPECT_EQ(engine().time().timeScale(), 0);
    TickSeconds(2);
    EXPECT_EQ(Count(), "Reward in 3");
    Press(Screen().buttonSkip);
    EXPECT_FALSE(VideoShown());
    EXPECT_EQ(engine().time().timeScale(), 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    UntilMenu(10);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

TEST_F(PlaceholderScreen, ClosingAfterTheEndRevives) {
    PressVideoAfterACrash();
    TickSeconds(5.2);
    EXPECT_EQ(Count(), "Reward earned: CLOSE to collect it");
    EXPECT_EQ(Modules::statusGame, StatusGame::over) << "held under the screen";
    Press(Screen().buttonClose);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(engine().time().timeScale(), 1);
}

TEST_F(PlaceholderScreen, TheBackKeySkipsAndTheInterstitialGoesByItself) {
    PressVideoAfterACrash();
    engine().input().QueueKey(platform::Key::Escape, true);
    Tick(1);
    engine().input().QueueKey(platform::Key::Escape, false);
    Tick(1);
    EXPECT_FALSE(VideoShown()) << "the back key skips";
    UntilMenu(10);
    TickSeconds(0.6);
    ASSERT_TRUE(VideoShown()) << "the interstitial after the lost run";
    EXPECT_EQ(LabelText(Screen().textKind), "INTERSTITIAL");
    EXPECT_FALSE(Screen().buttonSkip->activeSelf());
    EXPECT_EQ(engine().time().timeScale(), 0);
    TickSeconds(Screen().secondsInterstitial + 0.2f);
    EXPECT_FALSE(VideoShown());
    EXPECT_EQ(engine().time().timeScale(), 1);
    EXPECT_EQ(LogCount("HandleInterstitialClosed event received"), 1);
    EXPECT_TRUE(Screen().banner->activeSelf()) << "the banner strip";
}

}  // namespace
}  // namespace zentharo::test
