// The ad flows of the save-me dialog, one case a row: the video network ready and its three
// endings; the mobile-ads video loaded while the dialog waits, loaded after it closed (not
// shown), failing to load (the run ends with the wait); a reward after the wait ran out and one
// delivered twice (one revival at most, the run's coins counted once). After every case the
// clock runs. Then the interstitial on every close without revival, an old video's late events
// and the "not ready yet" lines.
#include "support/AdsFixture.h"

namespace zentharo::test {
namespace {

struct FlowCase {
    const char* name;
    const char* answer;
    const char* reward;
    double after;
    // Tells the two "late" rows apart: 0.5 still revives, 9 comes when the run is already over.
    // The test goes on for 12 seconds in the menu so that even the 9 is outlasted; a larger value
    // needs a longer wait there.
    double lateBy;
    bool revived;
    // Separate from revived because a shown video need not pay out: MobileClosedWithoutReward is
    // shown and still ends the run.
    bool mobileShown;
};

// GoogleTest finds this through argument-dependent lookup and prints the row's name on a failure;
// without it the struct would appear as raw bytes.
void PrintTo(const FlowCase& c, std::ostream* os) {
    *os << c.name;
}

// The name becomes the last part of the test's name, so each row needs its own, made of letters,
// digits or underscores.
std::string CaseName(const ::testing::TestParamInfo<FlowCase>& info) {
    return info.param.name;
}

// AdsTest already is a fixture, so the parameter comes in through WithParamInterface, which adds
// GetParam without a second test base class.
class AdFlows : public AdsTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(AdFlows, ThePressOnTheVideoButtonEndsAsScripted) {
    const FlowCase& c = GetParam();
    Script(c.answer, c.reward, c.after);
    // Script has no parameter for lateBy. It is set after Script so that it holds whatever the
    // parse wrote into the answer.
    Fake().answer.lateBy = c.lateBy;
    PlayUntilControl();
    // Round numbers that show how often the run was settled: 1000 means not at all, 1040 once,
    // 1080 twice.
    Modules::totalCoin = 1000;
    Modules::coinPlayer = 40;
    const int32_t revivals = Modules::timeSaveMe;
    CrashIntoBarrier();
    ASSERT_TRUE(Click("Dialogs/SaveMe/Box/ButtonSaveMe"));
    // Stops as soon as the dialog is decided either way. After 1200 ticks it gives up, so a dialog
    // that never ends fails the checks below instead of hanging the test.
    for (int i = 0; i < 60 * 20 && Modules::statusGame == StatusGame::over; ++i) Tick(1);
    // Then long enough for what may still come: a late reward, the close.
    TickSeconds(Modules::statusGame == StatusGame::menu ? 12 : 1.5);

    EXPECT_EQ(engine().time().timeScale(), 1) << "the clock runs after every ending";
    EXPECT_EQ(Fake().shown(AdKind::rewarded), c.mobileShown ? 1 : 0);
    if (c.revived) {
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_EQ(Modules::timeSaveMe, revivals + 1) << "one revival";
        EXPECT_EQ(Modules::totalCoin, 1000) << "the run goes on: nothing settled";
        EXPECT_FALSE(SaveMeObject()->activeSelf());
    } else {
        EXPECT_EQ(Modules::statusGame, StatusGame::menu) << "the wait ran out";
        // Compared with zero and not with revivals: the end of the run is expected to clear the
        // count, while a revival adds one to it.
        EXPECT_EQ(Modules::timeSaveMe, 0);
        EXPECT_EQ(Modules::totalCoin, 1040) << "the run's coins counted once";
    }
}

// Rows with the same answer differ in timing or reward. A video loading after 2 seconds meets the
// waiting dialog, one loading after 8 finds it closed and must not be shown. A single row runs
// under a name such as SaveMe/AdFlows.ThePressOnTheVideoButtonEndsAsScripted/RewardTwice.
INSTANTIATE_TEST_SUITE_P(
    SaveMe, AdFlows,
    ::testing::Values(FlowCase{"VideoNetworkFinished", "Finished", "", 2, 0.5, true, false},
                      FlowCase{"VideoNetworkSkipped", "Skipped", "", 2, 0.5, false, false},
                      FlowCase{"VideoNetworkFailed", "Failed", "", 2, 0.5, false, false},
                      FlowCase{"MobileLoadedWhileWaiting", "Loaded", "onTime", 2, 0.5, true, true},
                      FlowCase{"MobileLoadedAfterTheDialogClosed", "Loaded", "onTime", 8, 0.5, false, false},
                      FlowCase{"MobileFailedToLoad", "FailedToLoad", "", 1, 0.5, false, false},
                      FlowCase{"RewardAfterTheWaitRanOut", "Loaded", "late", 1, 9, false, true},
                      FlowCase{"RewardJustAfterTheClose", "Loaded", "late", 1, 0.5, true, true},
                      FlowCase{"RewardTwice", "Loaded", "twice", 1, 0.5, true, true},
                      FlowCase{"MobileClosedWithoutReward", "Loaded", "none", 1, 0.5, false, true}),
    CaseName);

TEST_F(AdsTest, TheFlowsLogWhatTheNetworksReport) {
    Script("FailedToLoad");
    PlayUntilControl();
    CrashIntoBarrier();
    ASSERT_TRUE(Click("Dialogs/SaveMe/Box/ButtonSaveMe"));
    UntilMenu(10);
    // LogCount compares whole lines with "info: " in front, so one changed word in the log text
    // makes this count 0.
    EXPECT_EQ(LogCount("HandleRewardedAdFailedToLoad event received with message: No fill"), 1);
    EXPECT_EQ(LogCount("HandleAdLoaded event received"), 1) << "the bottom banner, once at the start";
    EXPECT_TRUE(Ads().BannerShown());
    EXPECT_EQ(Ads().bannerView->position, 1);
}

TEST_F(AdsTest, TheInterstitialFollowsEveryCloseWithoutRevivalAndShowsWhenLoaded) {
    for (int run = 1; run <= 2; ++run) {
        PlayUntilControl();
        // The video button is left alone here, so the run ends by the wait running out.
        CrashIntoBarrier();
        UntilMenu(10);
        ASSERT_EQ(Modules::statusGame, StatusGame::menu);
        // The counts add up over both runs. In run 2 two interstitials have been created and one
        // shown, until the next 0.6 seconds bring the second.
        EXPECT_EQ(Fake().created(AdKind::interstitial), run);
        EXPECT_EQ(Fake().shown(AdKind::interstitial), run - 1) << "not loaded yet";
        TickSeconds(0.6);
        EXPECT_EQ(Fake().shown(AdKind::interstitial), run) << "shown as soon as it loads";
        EXPECT_EQ(LogCount("HandleInterstitialLoaded event received"), run);
    }
    // A revival asks for none.
    Script("Finished", "", 1);
    PlayUntilControl();
    CrashIntoBarrier();
    ASSERT_TRUE(Click("Dialogs/SaveMe/Box/ButtonSaveMe"));
    TickSeconds(2);
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    // Still the two from the lost runs above; a third would mean the revival had asked for one.
    EXPECT_EQ(Fake().created(AdKind::interstitial), 2);
}

TEST_F(AdsTest, ANewRequestDropsTheOldVideoAndItsLateEvents) {
    Script("Loaded", "onTime", 2);
    PlayUntilControl();
    CrashIntoBarrier();
    ASSERT_TRUE(Click("Dialogs/SaveMe/Box/ButtonSaveMe"));
    // Keeps hold of the first video, since the second request puts another one into rewardedAd and
    // the old one is examined afterwards.
    const AdHandlePtr old = Ads().rewardedAd;
    TickSeconds(1);
    Ads().ShowRewardedRevive();
    EXPECT_TRUE(old->destroyed);
    EXPECT_FALSE(old->onLoaded) << "its events are unsubscribed";
    // Now 2.5 seconds after the press: the old video would have loaded at 2, the new one, asked
    // for at 1, loads at 3. A count of 0 at this moment therefore proves that the old one is cut
    // off.
    TickSeconds(1.5);
    EXPECT_EQ(LogCount("HandleRewardedAdLoaded event received"), 0) << "the old video's load reached nobody";
    TickSeconds(3);
    EXPECT_EQ(LogCount("HandleRewardedAdLoaded event received"), 1);
    EXPECT_EQ(Fake().shown(AdKind::rewarded), 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(engine().time().timeScale(), 1);
}

TEST_F(AdsTest, ShowingWhatIsNotLoadedSaysNotReadyYet) {
    // The fixture's destructor sets this back to true, so the next test finds loading ads again.
    Fake().othersLoad = false;
    Ads().RequestInterstitial();
    Ads().ShowInterstitial();
    EXPECT_EQ(LogCount("Interstitial is not ready yet"), 1);
    Ads().ShowRewardedAd();
    EXPECT_EQ(LogCount("Rewarded ad is not ready yet"), 1);
    TickSeconds(1);
    EXPECT_EQ(LogCount("HandleInterstitialFailedToLoad event received with message: No fill"), 1);
    EXPECT_EQ(AdsManager::outputMessage,
              "HandleInterstitialFailedToLoad event received with message: No fill");
}

TEST_F(AdsTest, TheVideoNetworkReadyMeansTheMobileNetworkIsNotAsked) {
    Script("Finished", "", 1);
    PlayUntilControl();
    CrashIntoBarrier();
    ASSERT_TRUE(Click("Dialogs/SaveMe/Box/ButtonSaveMe"));
    EXPECT_EQ(engine().time().timeScale(), 0) << "the video freezes the run";
    EXPECT_TRUE(SaveMe().VideoShowing());
    TickSeconds(1.2);
    // Stricter than the table above, which checks that no rewarded ad was shown: here none may
    // even have been created.
    EXPECT_EQ(Fake().created(AdKind::rewarded), 0);
    EXPECT_EQ(Fake().videosShown(), 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(engine().time().timeScale(), 1);
}

TEST(AdsAnswers, BadScriptsAreRefusedInOneLine) {
    const std::pair<const char*, const char*> bad[] = {{"Later", ""}, {"Loaded", "sometimes"}};
    for (const auto& [answer, reward] : bad) {
        // Fresh for each row, so a message left by the row before cannot satisfy the check that
        // why is filled.
        FakeAdsAnswer a;
        std::string why;
        EXPECT_FALSE(ParseFakeAdsAnswer(answer, reward, 1, a, why)) << answer;
        EXPECT_EQ(why.find('\n'), std::string::npos);
        EXPECT_FALSE(why.empty());
    }
    FakeAdsAnswer a;
    std::string why;
    // The negative time is the one thing wrong here; "Finished" with an empty reward and a time of
    // 1 is accepted in the tests above.
    EXPECT_FALSE(ParseFakeAdsAnswer("Finished", "", -1, a, why));
}

}  // namespace
}  // namespace zentharo::test
