// The menu scene: the character used is one the player owns from the catalogue, it stands on the
// stand and does trick jumps; the weekly reward is paid once at the claim and shown once; the
// hoverboard reminder comes only to a player short of boards who is not on one.
#include "support/MainSceneFixture.h"

namespace zentharo::test {
namespace {

// Plays the real main scene through the Modules statics and the page. Several tests run a whole
// table in one scene, so a case has to set the inputs it depends on and go back through ResetGame
// before the next.
class MenuScene : public MainSceneTest {
  protected:
    // A second character in the catalogue: a copy of the first with its own code.
    void AddCharacter(const std::string& code) {
        platform::GameObject* first = Modules::listHeroUse.front().Get();
        platform::GameObject* copy = engine().scene().Instantiate(*first, first->parent(), false);
        // The copy starts with the first character's code, so it needs its own before a lookup by
        // code can tell the two apart. It goes to the end of the list, which leaves the
        // catalogue's first entry unchanged.
        copy->GetComponent<HeroController>()->idHero = code;
        Modules::listHeroUse.emplace_back(copy);
    }
    std::string HeroShown() { return Hero() ? Hero()->idHero : "<none>"; }
};

TEST_F(MenuScene, TheCharacterIsOneOfTheCatalogueThatThePlayerOwns) {
    AddCharacter("002");
    struct Case {
        const char* name;
        std::string use, trying;
        std::vector<std::string> owned;
        // A trial changes who is shown but not the selection: with use "001" and trying "002",
        // "002" stands in the menu while the selection stays "001".
        std::string shown, useAfter, tryingAfter;
    };
    // The order of the owned list decides the fallback, not the catalogue's. With "019", "002",
    // "001" owned, "019" has no template, so "002" is taken although "001" comes first in the
    // catalogue.
    const Case cases[] = {
        {"owned and in the catalogue", "002", "", {"001", "002"}, "002", "002", ""},
        {"in the catalogue but not owned", "002", "", {"001"}, "001", "001", ""},
        {"owned but not in the catalogue", "009", "", {"009", "002"}, "002", "002", ""},
        {"first owned that the catalogue has", "019", "", {"019", "002", "001"}, "002", "002", ""},
        {"a trial wins while it has a template", "001", "002", {"001"}, "002", "001", "002"},
        {"a trial without a template is dropped", "001", "015", {"001"}, "001", "001", ""},
        {"nothing owned: the catalogue's first", "019", "", {}, "001", "001", ""},
    };
    for (const Case& c : cases) {
        Modules::codeHeroUse = c.use;
        Modules::codeHeroTrying = c.trying;
        Modules::listHeroUnlock = c.owned;
        // The selection is made in here from the three values above, so they must be set first.
        Page().ResetGame();
        Tick(1);
        EXPECT_EQ(HeroShown(), c.shown) << c.name;
        EXPECT_EQ(Modules::codeHeroUse, c.useAfter) << c.name;
        EXPECT_EQ(Modules::codeHeroTrying, c.tryingAfter) << c.name;
    }
    // The last case left no trial behind, so only ownership decides: "002" has a template but is
    // not owned, and "001" replaces it in the store as well.
    Modules::codeHeroUse = "002";
    Modules::listHeroUnlock = {"001"};
    Page().ResetGame();
    EXPECT_EQ(engine().store().GetString("SaveBodyHero", ""), "001") << "the changed selection is saved";
}

TEST_F(MenuScene, TheHeroStandsInTheMenuAndJumpsNowAndThen) {
    platform::GameObject* hero = Modules::mainCharacter.Get();
    ASSERT_NE(hero, nullptr);
    TickSeconds(1);
    const float ground = hero->position().y;
    EXPECT_NEAR(ground, Modules::pointHeroTerrain, 0.05f) << "it settles on the stand";
    float highest = ground;
    bool jumped = false;
    // At 60 ticks a second this is 16 s, just past the longest wait for a jump. The flag is
    // gathered over the loop because it may be cleared again before the end.
    for (int i = 0; i < 60 * 16; ++i) {
        Tick(1);
        highest = std::max(highest, hero->position().y);
        jumped = jumped || Page().mesFakeJump;
    }
    EXPECT_TRUE(jumped) << "a trick jump within 5 to 15 s";
    EXPECT_GT(highest, ground + 1.5f);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

TEST_F(MenuScene, AWeeklyRewardIsPaidOnceAtTheClaimAndShownOnce) {
    Modules::totalCoin = 1000;
    ClaimWeekReward(2);
    EXPECT_EQ(Modules::totalCoin, 151000);
    // Read before any tick, so the saving belongs to the claim and not to the box shown later:
    // 1000 + 150000 = 151000.
    EXPECT_EQ(engine().store().GetString("SaveCoin", ""), "151000") << "saved at the claim";
    Tick(1);
    platform::GameObject* box = Page().mesWeekReward.Get();
    ASSERT_TRUE(box && box->activeSelf());
    // The box's texts are found by child position, so reordering its children in the scene breaks
    // these two checks.
    EXPECT_EQ(LabelText(box->child(1)), "2");
    EXPECT_NE(LabelText(box->child(3)).find("150000"), std::string::npos);
    // With the pending reward back at 0, there is nothing left to show a second time.
    EXPECT_EQ(Modules::typeWeekReward, 0);
    TickSeconds(10.1);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(Modules::totalCoin, 151000) << "showing it paid nothing more";
    // Ranks outside the paid places leave the wallet as it was.
    for (int rank : {0, 4, -1}) ClaimWeekReward(rank);
    EXPECT_EQ(Modules::totalCoin, 151000);
}

TEST_F(MenuScene, TheHoverboardReminderIsForAPlayerShortOfBoards) {
    struct Case {
        const char* name;
        int owned;
        bool onBoard;
        bool shown;
    };
    // With none owned the button would show a count of 0 and do nothing when pressed.
    const Case cases[] = {{"none owned", 0, false, false},
                          {"one owned", 1, false, true},
                          {"three owned", 3, false, true},
                          {"four owned", 4, false, false},
                          {"on a board", 0, true, false}};
    for (const Case& c : cases) {
        Page().ResetGame();
        Tick(1);
        PlayUntilControl();
        Modules::totalSkis = c.owned;
        Modules::useSkis = c.onBoard;
        // Hidden first, so a visible button can only come from this case's check and not from the
        // one before.
        Modules::buttonHoverboard->SetActive(false);
        // Dates the last reminder back by a full interval, so the next one is due on the next
        // tick. At time 50 with an interval of 20, oldTime becomes 30.
        Page().oldTime = static_cast<float>(engine().time().time()) - Page().timeShowWarning;
        Tick(1);
        EXPECT_EQ(Modules::buttonHoverboard->activeSelf(), c.shown) << c.name;
        // The interval must stay from 10 up to but not including 30 whether or not the button was
        // shown.
        EXPECT_GE(Page().timeShowWarning, 10) << c.name;
        EXPECT_LT(Page().timeShowWarning, 30) << c.name;
        Modules::useSkis = false;
        Crash();
    }
}

TEST_F(MenuScene, TheMenuShowsHowManyBoardsAndKeysCameIn) {
    TickSeconds(2.1);  // the first check after start shows the whole count
    // Added to the current total, so the expected "+3" is the difference from the count last seen,
    // whatever the player started with.
    Modules::totalKey += 3;
    TickSeconds(2);
    EXPECT_EQ(Page().oldValueKeys, Modules::totalKey);
    platform::GameObject* at = Page().parentKey.Get();
    ASSERT_NE(at, nullptr);
    // Guards the lookup below, where an empty parent would make childCount() - 1 an invalid index.
    // The newest notice is taken to be the last child.
    ASSERT_GE(at->childCount(), 1u);
    EXPECT_EQ(LabelText(at->child(at->childCount() - 1)->FindPath("TextXPoint")), "+3");
    EXPECT_EQ(LabelText(Page().textTotalKeys), std::to_string(Modules::totalKey));
}

}  // namespace
}  // namespace zentharo::test
