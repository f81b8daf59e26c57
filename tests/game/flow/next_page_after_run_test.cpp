// The first page after a run's result: the scratch card page when a card waits, else the wheel
// when a spin waits, else the mystery box page when a box waits, else the leaderboard; each with
// the next-page text that leads on to the next prize. The chain through the pages is played in
// tests/game/rewards.
#include "game/flow/ModulesFlow.h"
#include "support/MainSceneFixture.h"

namespace zentharo::test {
namespace {

using NextPageAfterRun = MainSceneTest;

bool Shown(const platform::ObjectRef& ref) {
    return ref && ref->activeInHierarchy();
}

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
    platform::ObjectRef* pages[] = {&Modules::containAchievement, &Modules::containOpenBox,
                                    &Modules::containWheelSpin, &Modules::containScratchCard};
    for (const Case& c : cases) {
        Page().ResetGame();
        Tick(1);
        Modules::totalScratchCard = c.cards, Modules::totalWheelSpin = c.spins,
        Modules::totalMysteryBox = c.boxes;
        Modules::nextPageOpenBox = Modules::nextPageWheelSpin = Modules::nextPageScratchCard = "unset";
        ModulesFlow::CheckNextPageGameOver(Modules::containMainGame.Get());
        const std::string name = std::to_string(c.cards) + " cards, " + std::to_string(c.spins) + " spins, " +
                                 std::to_string(c.boxes) + " boxes";
        EXPECT_FALSE(Shown(Modules::containMainGame)) << name;
        for (platform::ObjectRef* p : pages)
            EXPECT_EQ(Shown(*p), p == c.page) << name << ": " << (*p)->name();
        if (c.next) {
            EXPECT_EQ(*c.next, c.value) << name;
        }
    }
}

}  // namespace
}  // namespace zentharo::test
