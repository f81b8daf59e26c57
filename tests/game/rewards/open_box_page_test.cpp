// The mystery box page: each kind grants its amount with the coin rounding and the limits and
// saves it, the title reads as the page shows it, taps while a box opens are ignored, a missing
// prize model still grants its prize, and the boxes loop before the page goes on.
#include "support/RewardPagesFixture.h"

namespace zentharo::test {
namespace {

using OpenBoxPage = RewardPagesTest;

// The tests set the shared counters in Modules, open the page, and then either call GrantPrize
// directly or tap as a player does. A tap opens the box, the prize comes after a delay and uses up
// one box, and a later tap brings the next box or, with none left, the page named in Modules. The
// counters and page names outlast a table row, so each row sets the ones it depends on before it
// opens the page again.
TEST_F(OpenBoxPage, EachKindGrantsWithItsRoundingAndLimit) {
    struct Case {
        const char* name;
        int32_t kind, amount, indexInfo;
        int32_t* total;
        int32_t before, after;
        const char* key;
        const char* title;
    };
    // Coins go to the nearest hundred, halves to the even one: 250 is 2.5 hundreds and gives 200,
    // 350 is 3.5 and gives 400. 30 would come to 0 and gives 100 instead. The row that starts from
    // 5 shows that the prize is added to the total. At a limit only the total is cut: 9998 boards
    // and 3 more stop at 9999, while the title still says 3x.
    const Case cases[] = {
        {"30 coins", 0, 30, 0, &Modules::totalCoin, 0, 100, "SaveCoin", "100 DIAMONDS"},
        {"250 coins", 0, 250, 0, &Modules::totalCoin, 0, 200, "SaveCoin", "200 DIAMONDS"},
        {"350 coins", 0, 350, 0, &Modules::totalCoin, 0, 400, "SaveCoin", "400 DIAMONDS"},
        {"300 coins", 0, 300, 0, &Modules::totalCoin, 5, 305, "SaveCoin", "300 DIAMONDS"},
        {"keys", 1, 2, 1, &Modules::totalKey, 1, 3, "SaveKey", "2 KEY"},
        {"boards", 2, 3, 2, &Modules::totalSkis, 0, 3, "SaveSkis", "3x HOVERBOARD"},
        {"boards to the limit", 2, 3, 2, &Modules::totalSkis, 9998, 9999, "SaveSkis", "3x HOVERBOARD"},
        {"head starts to the limit", 3, 2, 3, &Modules::totalHeadStart, 9, 10, "SaveHeadStart",
         "2x HEADSTART"},
        {"boosters", 4, 1, 4, &Modules::totalScoreBooster, 0, 1, "SaveScoreBooster", "1x SCOREBOOSTER"},
    };
    for (const Case& c : cases) {
        Modules::totalMysteryBox = 1;
        Open(Modules::containOpenBox);
        *c.total = c.before;
        // Called without a tap, so the row and not the page decides the kind and the amount.
        Box().GrantPrize(c.kind, c.amount, c.indexInfo);
        EXPECT_EQ(*c.total, c.after) << c.name;
        EXPECT_EQ(engine().store().GetString(c.key, ""), std::to_string(c.after)) << c.name;
        EXPECT_EQ(LabelText(Box().textTitleItem), c.title) << c.name;
        EXPECT_TRUE(Box().openDone) << c.name;
        EXPECT_EQ(Modules::totalMysteryBox, 0) << c.name;
        EXPECT_EQ(LabelText(Box().textStatus), "Tap to continue") << c.name;
    }
}

TEST_F(OpenBoxPage, ATapOpensTheBoxAndTapsWaitForThePrize) {
    // Two boxes, so that one is left to go on to after the first prize.
    Modules::totalMysteryBox = 2;
    // Kind 3 is the head start in the table above; with this off it must not come up, which
    // kindLast is checked for below.
    Modules::allowHoverbike = false;
    Open(Modules::containOpenBox);
    // The label counts the boxes behind the one on show: 1 of two here, 0 once the last is up.
    EXPECT_EQ(LabelText(Box().textBox), "1");
    EXPECT_EQ(LabelText(Box().textStatus), "Tap to open!");
    ASSERT_TRUE(Box().mysteryBoxUse);
    Box().TapScene();
    TickSeconds(0.25);
    Box().TapScene();  // opening: ignored
    EXPECT_FALSE(Box().openDone);
    // 0.6 seconds since the tap: past the half second of the prize, short of the full second that
    // taps wait for.
    TickSeconds(0.35);
    EXPECT_TRUE(Box().openDone);  // the prize after half a second
    EXPECT_FALSE(Box().allowTap);
    EXPECT_TRUE(Box().itemBonus);
    EXPECT_NE(Box().kindLast, 3);
    // Were this tap taken, the page would already go on to the next box and the checks after it
    // would fail.
    Box().TapScene();  // still within the second: ignored
    EXPECT_EQ(Modules::totalMysteryBox, 1);
    // 1.1 seconds since the first tap, so the wait is over.
    TickSeconds(0.5);
    EXPECT_TRUE(Box().allowTap);
    EXPECT_FALSE(Box().mysteryBoxUse);  // the opened box is gone
    Box().TapScene();                   // the next box
    Tick(1);
    EXPECT_FALSE(Box().openDone);
    EXPECT_EQ(LabelText(Box().textBox), "0");
    EXPECT_TRUE(Box().mysteryBoxUse);
}

TEST_F(OpenBoxPage, AMissingPrizeModelStillGrants) {
    Modules::totalMysteryBox = 1;
    Open(Modules::containOpenBox);
    // By reference, so the page's own entries are emptied and whatever prize comes up finds no
    // model.
    for (platform::ObjectRef& t : Box().listItemBonus) t = {};
    // The kind is left to the page here, so the totals are noted to tell afterwards which one
    // moved.
    const int32_t coins = Modules::totalCoin, keys = Modules::totalKey, boards = Modules::totalSkis,
                  boosters = Modules::totalScoreBooster;
    Box().TapScene();
    TickSeconds(1.1);
    EXPECT_TRUE(Box().openDone);
    EXPECT_FALSE(Box().itemBonus);
    EXPECT_EQ(Modules::totalMysteryBox, 0);
    // Without a model the amount range is empty: coins still come to 100, the others to 0.
    EXPECT_TRUE(Modules::totalCoin == coins + 100 ||
                (Modules::totalKey == keys && Modules::totalSkis == boards &&
                 Modules::totalScoreBooster == boosters));
}

TEST_F(OpenBoxPage, TheLastBoxGoesOnByItsNextPage) {
    // next and old are the page's two exits, and old only counts when next is the wheel and no
    // spin is left.
    struct Case {
        const char* next;
        const char* old;
        int32_t spins;
        platform::ObjectRef* page;
    };
    // The three wheel rows differ in spins and old: with one spin the wheel opens, with none the
    // player goes where old says, the leaderboard or the menu.
    const Case cases[] = {
        {"ShowAchievement", "", 0, &Modules::containAchievement},
        {"ShopItems", "", 0, &Modules::containShopItem},
        {"WheelSpin", "ShowAchievement", 1, &Modules::containWheelSpin},
        {"WheelSpin", "ShowAchievement", 0, &Modules::containAchievement},
        {"WheelSpin", "MenuGame", 0, &Modules::containMainGame},
    };
    for (const Case& c : cases) {
        // All four are hidden first, or a page left open by the row before would pass for this
        // row's exit.
        for (platform::ObjectRef* r : {&Modules::containAchievement, &Modules::containShopItem,
                                       &Modules::containWheelSpin, &Modules::containMainGame})
            (*r)->SetActive(false);
        Modules::totalMysteryBox = 1, Modules::totalWheelSpin = c.spins;
        Modules::nextPageOpenBox = c.next, Modules::nextPageOpenBoxOld = c.old;
        Open(Modules::containOpenBox);
        OpenBoxOnce();
        // The same tap that brings the next box leaves the page when none is left.
        Box().TapScene();
        Tick(1);
        EXPECT_FALSE(Shown(Modules::containOpenBox)) << c.next << " " << c.old;
        EXPECT_TRUE(Shown(*c.page)) << c.next << " " << c.old << " " << c.spins;
    }
}

}  // namespace
}  // namespace zentharo::test
