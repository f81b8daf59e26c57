// The scratch card page: the cover finishes the card above 80 % erased, the quick button at once,
// and either way the prize is granted once; every row 0..6 comes up whatever the number of
// pictures, a row's picture shows only when there is one; boards stop at their limit; three
// cards loop showing 2, 1 and 0 cards left; the count never falls below 0.
#include <set>

#include "support/RewardPagesFixture.h"

namespace zentharo::test {
namespace {

using ScratchCardPage = RewardPagesTest;

ScratchCover& Cover(PageScratchCard& page) {
    return *page.meshSurfaceCard->GetComponent<ScratchCover>();
}

// Erases whole cells from the bottom row up until the share reaches `share`.
void EraseTo(ScratchCover& cover, float share) {
    const float saved = cover.brushRadius;
    cover.brushRadius = 0.5f;
    for (int32_t y = 0; y < cover.rows; ++y)
        for (int32_t x = 0; x < cover.columns; ++x) {
            if (cover.ErasedShare() + 1e-6f >= share) {
                cover.brushRadius = saved;
                return;
            }
            cover.EraseAt((x + 0.5f) / cover.columns, (y + 0.5f) / cover.rows);
        }
    cover.brushRadius = saved;
}

TEST_F(ScratchCardPage, TheCoverFinishesAboveEightyPerCentAndGrantsOnce) {
    struct Case {
        float share;
        bool done;
    };
    // The cover has 24 × 14 = 336 cells: 269 cells is 80.06 %, 273 is 81.25 %.
    const Case cases[] = {{0.5f, false}, {0.80f, false}, {0.81f, true}};
    for (const Case& c : cases) {
        Modules::totalScratchCard = 1;
        Open(Modules::containScratchCard);
        CardIs(1, 7);
        Modules::totalKey = 10;
        EraseTo(Cover(Card()), c.share);
        Tick(1);
        EXPECT_EQ(Card().isDone, c.done) << c.share;
        EXPECT_EQ(Modules::totalKey, c.done ? 17 : 10) << c.share;
        // The quick button after the cover finished grants nothing more.
        Card().ButtonQuickScratch();
        Tick(1);
        EXPECT_EQ(Modules::totalKey, 17) << c.share;
        EXPECT_EQ(engine().store().GetString("SaveKey", ""), "17") << c.share;
        EXPECT_EQ(Modules::totalScratchCard, 0) << c.share;
        EXPECT_FALSE(Card().butQuickScratch->activeSelf());
        EXPECT_TRUE(Card().textStatus->activeSelf());
    }
}

TEST_F(ScratchCardPage, EachRowGrantsItsPrizeWithItsLimit) {
    struct Case {
        const char* name;
        int32_t row, amount;
        int32_t* total;
        int32_t before, after;
        const char* key;
    };
    const Case cases[] = {
        {"boards to the limit", 0, 15, &Modules::totalSkis, 9990, 9999, "SaveSkis"},
        {"keys", 1, 5, &Modules::totalKey, 1, 6, "SaveKey"},
        {"spins", 2, 3, &Modules::totalWheelSpin, 0, 3, "SaveSpinWheel"},
        {"boosters to the limit", 3, 7, &Modules::totalScoreBooster, 9995, 9999, "SaveScoreBooster"},
        {"coins", 4, 5000, &Modules::totalCoin, 10, 5010, "SaveCoin"},
        {"more coins", 6, 15000, &Modules::totalCoin, 10, 15010, "SaveCoin"},
        {"a row outside the table", 7, 99, &Modules::totalCoin, 10, 10, nullptr},
    };
    for (const Case& c : cases) {
        Modules::totalScratchCard = 1;
        Open(Modules::containScratchCard);
        *c.total = c.before;
        CardIs(c.row, c.amount);
        Card().ButtonQuickScratch();
        Tick(1);
        EXPECT_EQ(*c.total, c.after) << c.name;
        if (c.key) {
            EXPECT_EQ(engine().store().GetString(c.key, ""), std::to_string(c.after)) << c.name;
        }
    }
}

TEST_F(ScratchCardPage, EveryRowComesUpWhateverTheNumberOfPictures) {
    for (size_t pictures : {5u, 9u}) {
        std::set<int32_t> rows;
        for (int i = 0; i < 300; ++i) {
            Modules::totalScratchCard = 1;
            Card().listIconBonus.assign(pictures, "icon");
            Card().CallStart();
            const int32_t row = Card().indexBonus;
            rows.insert(row);
            const auto range = rewards::ScratchAmountRange(row);
            ASSERT_TRUE(range) << row;
            EXPECT_GE(Card().valueBonus, range->first);
            EXPECT_LE(Card().valueBonus, range->second);
            EXPECT_EQ(LabelText(Card().valueShow), "x" + std::to_string(Card().valueBonus));
            // A row past the pictures shows none; row 0 shows the player's board, or its own picture.
            const bool picture = static_cast<size_t>(row) < pictures ||
                                 (row == 0 && !Modules::ChangeIconHoverboard("").empty());
            EXPECT_EQ(Card().iconShow->activeSelf(), picture) << row;
        }
        EXPECT_EQ(rows, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6})) << pictures << " pictures";
    }
}

TEST_F(ScratchCardPage, ThreeCardsLoopThenGoOn) {
    Modules::totalScratchCard = 3;
    Modules::totalWheelSpin = 0;
    Modules::nextPageScratchCard = "ShowAchievement";
    Modules::containAchievement->SetActive(false);
    Open(Modules::containScratchCard);
    for (const char* left : {"2", "1", "0"}) {
        ASSERT_TRUE(Shown(Modules::containScratchCard)) << left;
        EXPECT_EQ(LabelText(Card().textBox), left);
        CardIs(4, 5000);
        Card().TapScene();  // not done yet: nothing
        Tick(1);
        EXPECT_FALSE(Card().isDone);
        Card().ButtonQuickScratch();
        Tick(1);
        Card().TapScene();
        Tick(1);
    }
    EXPECT_FALSE(Shown(Modules::containScratchCard));
    EXPECT_TRUE(Shown(Modules::containAchievement));
    EXPECT_EQ(Modules::totalScratchCard, 0);
    // A card granted with none counted leaves the count at 0.
    Modules::totalScratchCard = 0;
    Open(Modules::containScratchCard);
    Card().ButtonQuickScratch();
    EXPECT_EQ(Modules::totalScratchCard, 0);
}

TEST_F(ScratchCardPage, TheCardShowsItsCaptionsAndToday) {
    Clock().Set({2025, 10, 26, 1, 30, 0});
    Modules::totalScratchCard = 1;
    Open(Modules::containScratchCard);
    EXPECT_EQ(LabelText(Card().textDateCard), "2025/10/26");
    EXPECT_EQ(LabelText(Card().textTitleCard), "SCRATCH CARD BONUS");
    EXPECT_EQ(LabelText(Card().textQuickScratch), "QUICK SCRATCH");
    EXPECT_EQ(LabelText(Card().textStatus), "Tap to continue");
    EXPECT_FALSE(Card().textStatus->activeSelf());
}

TEST_F(ScratchCardPage, TheCoverErasesUnderTheBrushAndRestarts) {
    ScratchCover& cover = Cover(Card());
    cover.Restart();
    EXPECT_EQ(cover.ErasedShare(), 0);
    cover.EraseAt(0.5f, 0.5f);
    EXPECT_TRUE(cover.Erased(cover.columns / 2, cover.rows / 2));
    EXPECT_FALSE(cover.Erased(0, 0));
    const float one = cover.ErasedShare();
    EXPECT_GT(one, 0);
    cover.EraseAt(0.5f, 0.5f);
    EXPECT_EQ(cover.ErasedShare(), one);
    cover.EraseAt(-5, 7);
    EXPECT_EQ(cover.ErasedShare(), one);
    cover.Restart();
    EXPECT_EQ(cover.ErasedShare(), 0);
}

TEST_F(ScratchCardPage, ADragAndTheArrowKeysEraseAlongTheirWay) {
    struct Case {
        const char* name;
        bool drag;           // else the right arrow held
        int32_t fromColumn;  // the middle row is erased from this column to the right edge
    };
    const Case cases[] = {{"a fast drag across the cover", true, 0}, {"the right arrow held", false, 10}};
    for (const Case& c : cases) {
        Modules::totalScratchCard = 1;
        Open(Modules::containScratchCard);
        TickSeconds(1);  // the card has come in
        ScratchCover& cover = Cover(Card());
        platform::Input& in = engine().input();
        if (c.drag) {
            // Across the whole cover in three frames: far more than the brush per frame.
            const platform::UiBox box = Card().meshSurfaceCard->GetComponent<platform::UiRect>()->screenBox();
            const float y = box.min.y + box.size.y * 0.5f;
            in.QueuePointer(0, {box.min.x + 1, y});
            Tick(1);
            in.QueuePointer(1, {box.min.x + box.size.x * 0.5f, y});
            Tick(1);
            in.QueuePointer(1, {box.max().x - 1, y});
            Tick(1);
            in.QueuePointer(2, {box.max().x - 1, y});
            Tick(1);
        } else {
            in.QueueKey(platform::Key::Right, true);
            TickSeconds(0.8);
            in.QueueKey(platform::Key::Right, false);
            Tick(1);
        }
        for (int32_t x = 0; x < cover.columns; ++x)
            EXPECT_EQ(cover.Erased(x, cover.rows / 2), x >= c.fromColumn) << c.name << ", column " << x;
        EXPECT_FALSE(cover.Erased(0, 0)) << c.name;
        EXPECT_FALSE(Card().isDone) << c.name;
    }
}

}  // namespace
}  // namespace zentharo::test
