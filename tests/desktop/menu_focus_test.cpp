// The real main screen, played with keys alone (the desktop drives the focus from keys and the
// gamepad): arrows reach every button of the menu, the first key lands on the play button,
// pressing it starts a run, the pause dialog opened with Escape takes the focus from the run's
// heads-up display, and every page the menu opens is left again with Enter or Escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/app/Game.h"
#include "game/state/Modules.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiFocus.h"

namespace zentharo::test {
namespace {

using platform::Button;
using platform::FocusMove;

std::string NameOf(const Button* b) {
    return b ? b->gameObject().name() : "(none)";
}

class MenuFocus : public ::testing::Test {
  protected:
    Game game;
    platform::UiFocus focus{game.engine().ui()};

    void SetUp() override {
        game.Launch();
        game.engine().input().SetScreenSize(540, 960);
        Frames(120);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) game.Frame(1.0 / 60);
    }
    // Frames until the game reaches the state, at most `seconds` of them.
    bool Until(StatusGame status, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (Modules::statusGame == status) return true;
            game.Frame(1.0 / 60);
        }
        return Modules::statusGame == status;
    }
    void Key(platform::Key key) {
        game.engine().input().QueueKey(key, true);
        game.engine().input().QueueKey(key, false);
        Frames(1);
    }
};

TEST_F(MenuFocus, ArrowsReachEveryMenuButtonFromThePlayButton) {
    ASSERT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_EQ(NameOf(focus.Move(FocusMove::Down)), "ButtonPlay");
    std::set<std::string> all;
    for (const Button* b : focus.Candidates()) all.insert(NameOf(b));
    EXPECT_TRUE(all.count("ButtonHero") && all.count("ButtonSetting") && all.count("ButtonSkisMenu"))
        << all.size();

    // Every button is reached by some path of arrows from the play button.
    std::set<std::string> seen{"ButtonPlay"};
    std::vector<std::vector<FocusMove>> paths{{}};
    for (size_t i = 0; i < paths.size() && seen.size() < all.size(); ++i)
        for (FocusMove m : {FocusMove::Up, FocusMove::Down, FocusMove::Left, FocusMove::Right}) {
            focus.Clear();
            focus.Move(FocusMove::Down);  // back on the play button
            for (FocusMove step : paths[i]) focus.Move(step);
            const std::string landed = NameOf(focus.Move(m));
            if (seen.insert(landed).second) {
                paths.push_back(paths[i]);
                paths.back().push_back(m);
            }
        }
    EXPECT_EQ(seen, all);
}

TEST_F(MenuFocus, EnterTwiceStartsARunAndThePauseDialogTakesTheFocus) {
    EXPECT_FALSE(focus.Press());  // marks the play button
    EXPECT_EQ(NameOf(focus.Focused()), "ButtonPlay");
    EXPECT_TRUE(focus.Press());
    ASSERT_TRUE(Until(StatusGame::play, 10));
    Frames(120);  // past the intro: the run takes the player's controls

    // Over the run, the heads-up display's pause button is what a tap could reach.
    std::vector<std::string> hud;
    for (const Button* b : focus.Candidates()) hud.push_back(NameOf(b));
    EXPECT_NE(std::find(hud.begin(), hud.end(), "ButtonPause"), hud.end());

    Key(platform::Key::Escape);
    Frames(30);
    focus.Refresh();
    const Button* main = focus.Focused();
    ASSERT_NE(main, nullptr) << "the pause dialog has no button the keys can reach";
    EXPECT_NE(main->gameObject().Path().find("PauseGame"), std::string::npos) << main->gameObject().Path();
    for (const Button* b : focus.Candidates())
        EXPECT_NE(b->gameObject().Path().find("PauseGame"), std::string::npos)
            << b->gameObject().Path() << " is behind the dialog";
    EXPECT_EQ(game.engine().time().timeScale(), 0);
}

TEST_F(MenuFocus, EveryPageTheMenuOpensIsLeftByKeys) {
    auto menuShown = [this] {
        for (const Button* b : focus.Candidates())
            if (NameOf(b) == "ButtonPlay") return true;
        return false;
    };
    std::vector<std::string> names;
    for (const Button* b : focus.Candidates()) names.push_back(NameOf(b));
    int pages = 0;
    for (const std::string& name : names) {
        if (name == "ButtonPlay") continue;
        SCOPED_TRACE(name);
        // Both ways back: Enter on the page's marked button, and Escape (the back key).
        for (bool escape : {false, true}) {
            Button* opener = nullptr;
            for (Button* b : focus.Candidates())
                if (NameOf(b) == name) opener = b;
            ASSERT_NE(opener, nullptr) << "the menu button is out of reach after coming back";
            opener->Click();
            Frames(60);
            if (menuShown()) break;  // a dialog this build has no content for: nothing opened
            ++pages;
            focus.SetShown(true);
            focus.Refresh();
            const Button* marked = focus.Focused();
            ASSERT_NE(marked, nullptr) << "the page has no button the keys can reach";
            if (escape)
                Key(platform::Key::Escape);
            else
                EXPECT_TRUE(focus.Press()) << NameOf(marked);
            Frames(90);
            EXPECT_TRUE(menuShown()) << (escape ? "Escape" : "Enter on " + NameOf(marked))
                                     << " did not lead back";
        }
    }
    EXPECT_GE(pages, 2) << "the menu opened no page";
}

}  // namespace
}  // namespace zentharo::test
