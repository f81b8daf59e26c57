// The reward panel: coin rewards are raised to 100 and rounded to the nearest hundred (halves to
// the even hundred), the other kinds are added and then held at their limits, each saved under
// its key (scratch cards are not saved); the panel shows the title (hidden when empty) and the
// amount granted. The win or lose banner shows its texts and pays its bonus once.
#include "game/flow/ModulesFlow.h"
#include "support/MainSceneFixture.h"

namespace zentharo::test {
namespace {

using RewardPanel = MainSceneTest;

// Reads the text of one line of the panel, child 0 being the title and child 2 the amount. A
// missing child or label gives a marker text, so the comparison fails with a message instead of a
// null access.
std::string PanelText(size_t child) {
    platform::GameObject* o = Modules::panelBonus->child(child);
    auto* label = o ? o->GetComponent<platform::Label>() : nullptr;
    return label ? label->text : "<no label>";
}

TEST_F(RewardPanel, CoinRewardsAreRoundedToHundredsWithHalvesToEven) {
    struct Case {
        int value, granted;
    };
    // Ties show the rule: 250 is 2.5 hundreds and goes to 2, while 350 is 3.5 and goes to 4.
    // Values below 100, zero and negatives included, end at 100, so a coin reward never takes
    // coins away.
    const Case cases[] = {{250, 200}, {350, 400},   {450, 400}, {0, 100},  {30, 100},
                          {150, 200}, {1234, 1200}, {-40, 100}, {99, 100}, {2550, 2600}};
    for (const Case& c : cases) {
        // Put back for each case so that the sums do not build up; 1234 must give 1000 + 1200 =
        // 2200.
        Modules::totalCoin = 1000;
        ModulesFlow::BonusMissionsChallenge(0, "Bag delivered", c.value, platform::Vec3(0), false);
        EXPECT_EQ(Modules::totalCoin, 1000 + c.granted) << c.value;
        EXPECT_EQ(engine().store().GetString("SaveCoin", ""), std::to_string(1000 + c.granted)) << c.value;
        EXPECT_EQ(PanelText(2), "x" + std::to_string(c.granted)) << c.value;
        // The rounding is also checked on its own, so a wrong total can be told apart from a wrong
        // rounding.
        EXPECT_EQ(ModulesFlow::RoundCoinReward(c.value), c.granted) << c.value;
    }
    EXPECT_TRUE(Modules::panelBonus->activeSelf());
}

TEST_F(RewardPanel, LimitsApplyAfterAdding) {
    struct Case {
        const char* name;
        int kind;
        int32_t* total;
        int before, value, after;
        const char* key;  // nullptr: not saved
    };
    // The limit cuts the sum, not the reward: 8 + 5 = 13 is held at 10, and 9990 + 20 = 10010 at
    // 9999. At the limit a further reward changes nothing.
    const Case cases[] = {
        {"head starts", 3, &Modules::totalHeadStart, 8, 5, 10, "SaveHeadStart"},
        {"head starts at the limit", 3, &Modules::totalHeadStart, 10, 1, 10, "SaveHeadStart"},
        {"hoverboards", 2, &Modules::totalSkis, 9990, 20, 9999, "SaveSkis"},
        {"hoverboards below", 2, &Modules::totalSkis, 3, 2, 5, "SaveSkis"},
        {"score boosters", 4, &Modules::totalScoreBooster, 9998, 3, 9999, "SaveScoreBooster"},
        {"keys have no limit", 1, &Modules::totalKey, 20000, 5, 20005, "SaveKey"},
        {"wheel spins", 5, &Modules::totalWheelSpin, 1, 2, 3, "SaveSpinWheel"},
        {"scratch cards live until the game ends", 6, &Modules::totalScratchCard, 0, 1, 1, nullptr},
    };
    for (const Case& c : cases) {
        *c.total = c.before;
        ModulesFlow::BonusMissionsChallenge(c.kind, "", c.value, platform::Vec3(0), false);
        EXPECT_EQ(*c.total, c.after) << c.name;
        if (c.key) {
            EXPECT_EQ(engine().store().GetString(c.key, ""), std::to_string(c.after)) << c.name;
        }
        // Unlike the total, the amount shown is not cut: 8 head starts plus 5 end at 10, yet the
        // panel says x5.
        EXPECT_EQ(PanelText(2), "x" + std::to_string(c.value)) << c.name;
    }
    EXPECT_FALSE(engine().store().HasKey("SaveScratchCard"));
}

TEST_F(RewardPanel, AnEmptyTitleHidesTheTitleLine) {
    ModulesFlow::BonusMissionsChallenge(1, "", 1, platform::Vec3(0), false);
    EXPECT_FALSE(Modules::panelBonus->child(0)->activeSelf());
    // The panel object is used again for each reward, so a title line hidden by the last one has
    // to be switched back on.
    ModulesFlow::BonusMissionsChallenge(1, "Task bonus", 1, platform::Vec3(0), false);
    EXPECT_TRUE(Modules::panelBonus->child(0)->activeSelf());
    EXPECT_EQ(PanelText(0), "Task bonus");
}

TEST_F(RewardPanel, ThePanelHidesByItselfAndOpensTheScratchCardPageWhenAsked) {
    // Starting from none, the card granted here is the one that makes the page open.
    Modules::totalScratchCard = 0;
    ModulesFlow::BonusMissionsChallenge(6, "Task bonus", 1, platform::Vec3(0), true);
    // The request is held in this flag while the panel is up and is cleared once the page has
    // opened.
    EXPECT_TRUE(Modules::effectBonusCard);
    TickSeconds(3);
    EXPECT_FALSE(Modules::panelBonus->activeSelf());
    EXPECT_TRUE(Modules::containScratchCard->activeSelf()) << "a card waits and the menu is up";
    EXPECT_FALSE(Modules::containMainGame->activeSelf());
    // The page was opened from the menu, so that is where it leads back to.
    EXPECT_EQ(Modules::nextPageScratchCard, "MenuGame");
    EXPECT_FALSE(Modules::effectBonusCard);
}

TEST_F(RewardPanel, TheWinOrLoseBannerShowsItsTextsAndPaysItsBonus) {
    platform::GameObject* banner = Modules::panelTextEffectWinLose.Get();
    // Looks the label up at each call without a null check, so the banner's children 0 to 3 must
    // each carry one.
    auto text = [&](size_t i) { return banner->child(i)->GetComponent<platform::Label>(); };
    Modules::totalCoin = 10;
    // The first argument picks the outcome: 0 gives the green win text, 1 the red lose text. The
    // bonus is paid during the call, 10 + 300 = 310, with no tick needed.
    ModulesFlow::ShowMessageWinLose(0, "Top of the world", 300, "(You beat your best)");
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(text(0)->text, "YOU WIN");
    EXPECT_EQ(text(0)->color, platform::Vec4(0, 1, 0, 1));
    EXPECT_EQ(text(1)->text, "Top of the world");
    EXPECT_EQ(text(2)->text, "+300 diamonds");
    EXPECT_EQ(text(3)->text, "(You beat your best)");
    EXPECT_EQ(Modules::totalCoin, 310);

    // The same 300 is passed again with an empty title, so both the bonus line and the payment
    // must depend on the title and not on the amount. The lines filled by the win must also
    // disappear from the reused banner.
    ModulesFlow::ShowMessageWinLose(1, "", 300, "");
    EXPECT_EQ(text(0)->text, "YOU LOSE");
    EXPECT_EQ(text(0)->color, platform::Vec4(1, 0, 0, 1));
    EXPECT_FALSE(banner->child(1)->activeSelf());
    EXPECT_FALSE(banner->child(2)->activeSelf());
    EXPECT_FALSE(banner->child(3)->activeSelf());
    EXPECT_EQ(Modules::totalCoin, 310) << "no title: no bonus";
}

}  // namespace
}  // namespace zentharo::test
