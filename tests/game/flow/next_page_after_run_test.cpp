// The first page after a run's result: the scratch card page when a card waits, else the wheel
// when a spin waits, else the mystery box page when a box waits, else the leaderboard; each with
// the next-page text that leads on to the next prize. The reward pages stand in until they are
// built, and leaving each goes on by its next-page text, so the chain ends at the menu.
#include "support/MainSceneFixture.h"
#include "game/flow/ModulesFlow.h"

namespace zentharo::test {
namespace {

using NextPageAfterRun = MainSceneTest;

bool Shown(const platform::ObjectRef& ref) { return ref && ref->activeInHierarchy(); }

TEST_F(NextPageAfterRun, EveryCombinationOfWaitingPrizesOpensItsPage) {
    struct Case {
        int cards, spins, boxes;
        platform::ObjectRef* page;
        std::string* next;  // the next-page text the page opened goes on by
        const char* value;
    };
    const Case cases[] = {
        {0, 0, 0, &Modules::containAchievement, nullptr, ""},
        {0, 0, 1, &Modules::containOpenBox, &Modules::nextPageOpenBox, "ShowAchievement"},
        {0, 1, 0, &Modules::containWheelSpin, &Modules::nextPageWheelSpin, "ShowAchievement"},
        {0, 1, 1, &Modules::containWheelSpin, &Modules::nextPageWheelSpin, "ShowOpenBox"},
        {1, 0, 0, &Modules::containScratchCard, &Modules::nextPageScratchCard, "ShowAchievement"},
        {1, 0, 1, &Modules::containScratchCard, &Modules::nextPageScratchCard, "ShowOpenBox"},
        {2, 1, 0, &Modules::containScratchCard, &Modules::nextPageScratchCard, "ShowWheelSpin"},
        {1, 1, 1, &Modules::containScratchCard, &Modules::nextPageScratchCard, "ShowWheelSpin"},
    };
    platform::ObjectRef* pages[] = {&Modules::containAchievement, &Modules::containOpenBox, &Modules::containWheelSpin,
                                    &Modules::containScratchCard};
    for (const Case& c : cases) {
        Page().ResetGame();
        Tick(1);
        Modules::totalScratchCard = c.cards, Modules::totalWheelSpin = c.spins, Modules::totalMysteryBox = c.boxes;
        Modules::nextPageOpenBox = Modules::nextPageWheelSpin = Modules::nextPageScratchCard = "unset";
        ModulesFlow::CheckNextPageGameOver(Modules::containMainGame.Get());
        const std::string name = std::to_string(c.cards) + " cards, " + std::to_string(c.spins) + " spins, " +
                                 std::to_string(c.boxes) + " boxes";
        EXPECT_FALSE(Shown(Modules::containMainGame)) << name;
        for (platform::ObjectRef* p : pages) EXPECT_EQ(Shown(*p), p == c.page) << name << ": " << (*p)->name();
        if (c.next) {
            EXPECT_EQ(*c.next, c.value) << name;
        }
    }
}

TEST_F(NextPageAfterRun, TheChainThroughEveryRewardPageEndsAtTheMenu) {
    PlayUntilControl();
    Crash();
    Modules::totalScratchCard = 1, Modules::totalWheelSpin = 1, Modules::totalMysteryBox = 1;
    ModulesFlow::CheckNextPageGameOver(Modules::containMainGame.Get());
    const platform::ObjectRef* order[] = {&Modules::containScratchCard, &Modules::containWheelSpin,
                                          &Modules::containOpenBox, &Modules::containAchievement};
    for (const platform::ObjectRef* page : order) {
        ASSERT_TRUE(Shown(*page)) << (*page)->name();
        // The stand-ins and the leaderboard page each have their home control.
        const char* homePath =
            page == &Modules::containAchievement ? "PageAchievement/ButtonHome" : "PagePlaceholder/ButtonHome";
        auto* home = (*page)->FindPath(homePath)->GetComponent<platform::Button>();
        ASSERT_TRUE(home->Click()) << (*page)->name();
        Tick(1);
        EXPECT_FALSE(Shown(*page)) << (*page)->name();
    }
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_TRUE(Shown(Modules::containMainGame));
    EXPECT_TRUE(Ui("Menu")->activeSelf());
}

TEST_F(NextPageAfterRun, TheWheelOpenedFromTheMenuGoesBackToTheMenu) {
    Modules::totalWheelSpin = 1;
    ASSERT_TRUE(Click("Menu/Buttons/ButtonSpinWheel"));
    ASSERT_TRUE(Shown(Modules::containWheelSpin));
    ASSERT_TRUE(Modules::containWheelSpin->FindPath("PagePlaceholder/ButtonHome")->GetComponent<platform::Button>()->Click());
    Tick(1);
    EXPECT_TRUE(Shown(Modules::containMainGame));
    EXPECT_FALSE(Shown(Modules::containOpenBox));
    EXPECT_FALSE(Shown(Modules::containAchievement));
}

}  // namespace
}  // namespace zentharo::test
