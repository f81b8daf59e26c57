// The menu's free key and hoverboard dialogs with the clock set: the ring fills over the
// cooldown ("Please wait!", then "Click view"), a clock earlier than the stamp restarts the
// cooldown with an empty ring and keeps the counter, a press when ready restarts it even if the dialog closes
// at once, and the rewards pay within their ranges and limits; the stamps hold across a relaunch. The
// double-coins reward pays only while the leaderboard page is shown.
#include "game/flow/EffectUpScore.h"
#include "support/RewardPagesFixture.h"

namespace zentharo::test {
namespace {

using FreeRewards = RewardPagesTest;

CooldownKey& KeyDialog(PageMainGame& page) {
    return *page.getKeysBox->GetComponent<CooldownKey>();
}
CooldownSkis& SkisDialog(PageMainGame& page) {
    return *page.getSkisBox->GetComponent<CooldownSkis>();
}
float Ring(CooldownDialog& d) {
    return d.runProgress->GetComponent<platform::Picture>()->fillAmount();
}

TEST_F(FreeRewards, TheRingFillsOverTheCooldown) {
    struct Case {
        double after;
        float ring;
        const char* status;
        bool ready;
    };
    const Case cases[] = {{0, 0, "Please wait!", false},
                          {7.5, 0.5f, "Please wait!", false},
                          {15, 1, "Click view", true},
                          {60, 1, "Click view", true}};
    for (const Case& c : cases) {
        Clock().Set({2025, 10, 26, 1, 30, 0});
        Modules::SaveNewDateTime("GetKey");
        Clock().Advance(c.after);
        ASSERT_TRUE(Click("Menu/ButtonKeyMenu"));
        CooldownKey& d = KeyDialog(Page());
        EXPECT_TRUE(d.gameObject().activeSelf()) << c.after;
        EXPECT_FLOAT_EQ(Ring(d), c.ring) << c.after;
        EXPECT_EQ(LabelText(d.textStatus), c.status) << c.after;
        EXPECT_EQ(d.allowClick, c.ready) << c.after;
        EXPECT_EQ(LabelText(d.textTitle), "GET KEYS");
        d.ButtonCloseClick();
        TickSeconds(0.5);
        EXPECT_FALSE(d.gameObject().activeSelf()) << c.after;
    }
}

TEST_F(FreeRewards, AnEarlierClockRestartsTheCooldownAndKeepsTheCounter) {
    struct Case {
        const char* name;
        platform::LocalDateTime stamp;
        double move;  // seconds the clock moves after the stamp
    };
    // At 02:00 in the night of a fall-back the clock reads 01:00 again: it is earlier than the stamp.
    const Case cases[] = {{"a second back", {2025, 10, 26, 1, 30, 0}, -1},
                          {"daylight saving ends", {2025, 10, 26, 2, 59, 50}, -3600 + 15}};
    for (const Case& c : cases) {
        Clock().Set(c.stamp);
        Modules::SaveNewDateTime("GetSkis");
        Modules::totalSkis = 7;
        Modules::SaveSkis();
        Clock().Advance(c.move);
        ASSERT_TRUE(Click("Menu/ButtonSkisMenu")) << c.name;
        CooldownSkis& d = SkisDialog(Page());
        EXPECT_EQ(Modules::totalSkis, 7) << c.name;
        EXPECT_EQ(engine().store().GetString("SaveSkis", ""), "7") << c.name;
        EXPECT_EQ(Modules::LoadOldDateTime("GetSkis").SecondsSinceEpoch(), Clock().Now().SecondsSinceEpoch())
            << c.name;
        TickSeconds(0.5);
        EXPECT_TRUE(d.gameObject().activeSelf()) << c.name;
        EXPECT_FLOAT_EQ(Ring(d), 0) << c.name;
        EXPECT_EQ(LabelText(d.textStatus), "Please wait!") << c.name;
        EXPECT_FALSE(d.allowClick) << c.name;
        // A whole cooldown from the renewed stamp makes it ready.
        Clock().Advance(15);
        TickSeconds(1.1);
        EXPECT_EQ(LabelText(d.textStatus), "Click view") << c.name;
        EXPECT_EQ(Modules::totalSkis, 7) << c.name;
        d.ButtonCloseClick();
        TickSeconds(0.5);
    }
}

TEST_F(FreeRewards, APressWhenReadyRestartsTheCooldownAndAsksForAVideo) {
    Clock().Set({2025, 10, 26, 1, 30, 0});
    Modules::SaveNewDateTime("GetKey");
    Modules::itemBonusViewAds = "Skis";
    Clock().Advance(14);
    ASSERT_TRUE(Click("Menu/ButtonKeyMenu"));
    CooldownKey& d = KeyDialog(Page());
    d.ButtonViewAdsClick();  // cooling down: only the sound
    EXPECT_EQ(Modules::itemBonusViewAds, "Skis");
    Clock().Advance(1);
    TickSeconds(1.1);  // the repeating step sees the full ring
    EXPECT_TRUE(d.allowClick);
    EXPECT_EQ(LabelText(d.textStatus), "Click view");
    const int32_t keys = Modules::totalKey;
    d.ButtonViewAdsClick();
    d.ButtonCloseClick();
    EXPECT_EQ(Modules::itemBonusViewAds, "Key");
    EXPECT_EQ(Modules::totalKey, keys);  // nobody shows the video: nothing is paid
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey").SecondsSinceEpoch(), Clock().Now().SecondsSinceEpoch());
    TickSeconds(0.5);
    ASSERT_TRUE(Click("Menu/ButtonKeyMenu"));
    EXPECT_FLOAT_EQ(Ring(d), 0);
    EXPECT_EQ(LabelText(d.textStatus), "Please wait!");
    // The video's end pays the key through the menu.
    Page().CallReward(true);
    EXPECT_EQ(Modules::totalKey, keys + 1);
    Page().CallReward(false);
    EXPECT_EQ(Modules::totalKey, keys + 1);
}

TEST_F(FreeRewards, RewardsPayWithinTheirRangesAndLimits) {
    struct Case {
        const char* reward;
        int32_t* total;
        int32_t before, lo, hi;
        const char* key;
    };
    const Case cases[] = {
        {"Skis", &Modules::totalSkis, 9998, 9999, 9999, "SaveSkis"},
        {"Skis", &Modules::totalSkis, 0, 1, 2, "SaveSkis"},
        {"Key", &Modules::totalKey, 4, 5, 5, "SaveKey"},
        {"DoubleCoins", &Modules::totalCoin, 300, 300, 300, nullptr},
    };
    for (const Case& c : cases)
        for (int i = 0; i < 20; ++i) {
            Modules::itemBonusViewAds = c.reward;
            *c.total = c.before;
            Page().CallReward(true);
            EXPECT_GE(*c.total, c.lo) << c.reward << " from " << c.before;
            EXPECT_LE(*c.total, c.hi) << c.reward << " from " << c.before;
            if (c.key) {
                EXPECT_EQ(engine().store().GetString(c.key, ""), std::to_string(*c.total)) << c.reward;
            }
        }
}

TEST_F(FreeRewards, DoubleCoinsPayTheRunOnceMoreOnTheLeaderboardPage) {
    platform::Scene& scene = engine().scene();
    platform::GameObject* host = scene.CreateObject("Offer", Modules::containAchievement.Get());
    auto* offer = host->AddComponent<DoubleCoinOffer>();
    platform::GameObject* button = scene.CreateObject("DoubleCoin", host);
    button->AddComponent<platform::Picture>();
    button->AddComponent<platform::Button>();
    platform::GameObject* caption = scene.CreateObject("Caption", button);
    caption->AddComponent<platform::Label>();
    platform::GameObject* wallet = scene.CreateObject("TextCoin", host);
    wallet->AddComponent<platform::Label>();
    platform::GameObject* runCoins = scene.CreateObject("TextHighCoin", host);
    runCoins->AddComponent<platform::Label>();
    auto* counting = runCoins->AddComponent<EffectUpScore>();
    offer->doubleCoin = button, offer->caption = caption, offer->textCoin = wallet,
    offer->textHighCoin = runCoins;
    auto colour = [&] { return button->GetComponent<platform::Picture>()->color; };

    // A visit without a run: the offer is spent at once.
    Modules::containAchievement->SetActive(true);
    Modules::showScorePlay = false;
    offer->OnPageStart();
    EXPECT_FALSE(button->GetComponent<platform::Button>()->interactable);
    EXPECT_EQ(colour(), offer->colorBlinkCoinA);

    // After a run it blinks between its two colour sets every half second.
    Modules::showScorePlay = true;
    offer->OnPageStart();
    EXPECT_TRUE(button->GetComponent<platform::Button>()->interactable);
    const platform::Color first = colour();
    TickSeconds(0.55);
    EXPECT_NE(colour(), first);
    EXPECT_TRUE(offer->Blinking());

    offer->DoubleCoins();
    EXPECT_EQ(Modules::itemBonusViewAds, "DoubleCoins");
    // The main screen's reward pays nothing for it.
    Modules::totalCoin = 1000;
    Page().CallReward(true);
    EXPECT_EQ(Modules::totalCoin, 1000);

    Modules::coinPlayer = 120;
    offer->CallReward(true);
    EXPECT_EQ(Modules::totalCoin, 1120);
    EXPECT_EQ(engine().store().GetString("SaveCoin", ""), "1120");
    EXPECT_EQ(LabelText(platform::ObjectRef(wallet)), "1120");
    EXPECT_FALSE(offer->Blinking());
    EXPECT_FALSE(button->GetComponent<platform::Button>()->interactable);
    EXPECT_EQ(colour(), offer->colorBlinkCoinA);
    TickSeconds(1);
    EXPECT_FALSE(counting->mesEffect);
    EXPECT_EQ(LabelText(platform::ObjectRef(runCoins)), "240");

    // With the page hidden a reward pays nothing.
    Modules::containAchievement->SetActive(false);
    EXPECT_FALSE(ModulesRewards::RewardDoubleCoin());
    offer->HandleReward();
    EXPECT_EQ(Modules::totalCoin, 1120);
}

}  // namespace
}  // namespace zentharo::test
