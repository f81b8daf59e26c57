// The watch buttons: a finished video pays the screen that asked (the menu's free key, the free key
// and free board dialogs, the leaderboard's double coins); a skipped one pays nothing. Either way
// the clock runs again.
#include "game/online/PageAchievement.h"
#include "game/rewards/FreeRewards.h"
#include "platform/time/Clock.h"
#include "support/AdsFixture.h"

namespace zentharo::test {
namespace {

// Each case scripts the ads fake with one answer, presses one screen's watch button and checks how
// far one running total moved. Press brings the game to the chosen screen and clicks; the test
// body sets the totals before it and ticks past the video's end after it. The totals are static
// fields of Modules that the cases share, so they are assigned afresh each time and the check is
// on the gain, not on the final number.
enum class Screen { menuKey, keyDialog, skisDialog, doubleCoins };

struct WatchCase {
    const char* name;
    Screen screen;
    const char* answer;
    int32_t* total;
    // Both ends are included. A fixed reward has lo equal to hi, and the board dialog accepts a
    // gain of 1 or 2.
    int32_t lo, hi;  // what the total gains
};

void PrintTo(const WatchCase& c, std::ostream* os) {
    *os << c.name;
}

// GoogleTest allows only letters, digits and underscores in these names, and they must be unique,
// so case names hold no spaces.
std::string WatchName(const ::testing::TestParamInfo<WatchCase>& info) {
    return info.param.name;
}

class WatchButtons : public AdsTest, public ::testing::WithParamInterface<WatchCase> {
  protected:
    // The cast is unchecked and relies on the fixture's engine running on a FakeClock.
    platform::FakeClock& Clock() { return static_cast<platform::FakeClock&>(engine().clock()); }
    // Presses the screen's watch button with its ring full.
    void Press(Screen screen) {
        Clock().Set({2025, 10, 26, 1, 30, 0});
        // Both times are saved before the clock moves on by 60; saved afterwards, they would show
        // no time elapsed.
        Modules::SaveNewDateTime("GetKey");
        Modules::SaveNewDateTime("GetSkis");
        Clock().Advance(60);
        switch (screen) {
            case Screen::menuKey:
                ASSERT_TRUE(Click("Menu/Buttons/ButtonViewAds"));
                break;
            case Screen::keyDialog:
            case Screen::skisDialog: {
                const bool key = screen == Screen::keyDialog;
                ASSERT_TRUE(Click(key ? "Menu/ButtonKeyMenu" : "Menu/ButtonSkisMenu"));
                ASSERT_TRUE(
                    Click(key ? "Dialogs/GetKeys/Box/ButtonViewAds" : "Dialogs/GetSkis/Box/ButtonViewAds"));
                break;
            }
            case Screen::doubleCoins: {
                // The score page is set up by hand instead of by playing a run. With 120 coins
                // earned and a total of 1000, a finished video must bring the total to 1120.
                Modules::showScorePlay = true;
                Modules::coinPlayer = 120;
                Modules::containAchievement->SetActive(true);
                Modules::containAchievement->FindPath("MainCamera")->SendMessage("CallStart");
                Tick(1);
                auto* page =
                    Modules::containAchievement->FindPath("MainCamera")->GetComponent<PageAchievement>();
                ASSERT_NE(page, nullptr);
                page->doubleCoin->GetComponent<platform::Button>()->Click();
                Tick(1);
                break;
            }
        }
    }
};

TEST_P(WatchButtons, AFinishedVideoPaysTheScreenThatAsked) {
    const WatchCase& c = GetParam();
    // The answer has to be in place before the press, because the press is what asks for the
    // video.
    Script(c.answer, "", 1);
    Modules::totalKey = 3;
    Modules::totalSkis = 2;
    Modules::totalCoin = 1000;
    const int32_t before = *c.total;
    Press(c.screen);
    EXPECT_EQ(*c.total, before) << "nothing before the video's end";
    TickSeconds(1.5);
    EXPECT_GE(*c.total - before, c.lo);
    EXPECT_LE(*c.total - before, c.hi);
    EXPECT_EQ(engine().time().timeScale(), 1);
    EXPECT_EQ(Fake().videosShown(), 1);
    if (c.screen == Screen::keyDialog) {
        // The total alone is not enough here: the label must follow it too, showing 4 after a
        // finished video and 3 after a failed one.
        EXPECT_EQ(LabelText(Page().textTotalKeys), std::to_string(Modules::totalKey)) << "the menu's count";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, WatchButtons,
    ::testing::Values(
        WatchCase{"MenuKeyFinished", Screen::menuKey, "Finished", &Modules::totalKey, 1, 1},
        WatchCase{"MenuKeySkipped", Screen::menuKey, "Skipped", &Modules::totalKey, 0, 0},
        WatchCase{"KeyDialogFinished", Screen::keyDialog, "Finished", &Modules::totalKey, 1, 1},
        WatchCase{"KeyDialogFailed", Screen::keyDialog, "Failed", &Modules::totalKey, 0, 0},
        WatchCase{"BoardDialogFinished", Screen::skisDialog, "Finished", &Modules::totalSkis, 1, 2},
        WatchCase{"BoardDialogSkipped", Screen::skisDialog, "Skipped", &Modules::totalSkis, 0, 0},
        WatchCase{"DoubleCoinsFinished", Screen::doubleCoins, "Finished", &Modules::totalCoin, 120, 120},
        WatchCase{"DoubleCoinsSkipped", Screen::doubleCoins, "Skipped", &Modules::totalCoin, 0, 0}),
    WatchName);

}  // namespace
}  // namespace zentharo::test
