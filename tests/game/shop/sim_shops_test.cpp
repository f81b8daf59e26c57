// The shops played through the headless driver as a bot plays them: a board bought in the gear
// shop is owned, selected and paid for in the store and still so after a relaunch; a score
// booster bought in a run's dialog (the clock frozen meanwhile) is there when the run goes on;
// a coin pack bought through the stand-in store adds its count only when the request completes,
// scripted or chosen on the store's confirmation screen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/SimSession.h"

namespace zentharo::test {
namespace {

using namespace sim;

TEST(SimShops, ABoardBoughtInTheGearShopStaysBoughtAfterARelaunch) {
    SimDriver sim(SimOptions{}, GameRegistry());
    Send(sim, {{"cmd", "boot"}});
    Send(sim, {{"cmd", "set"}, {"name", "Modules.totalCoin"}, {"value", 9000}});
    Send(sim, {{"cmd", "call"}, {"op", "Modules.SaveCoin"}});
    Send(sim, {{"cmd", "click"}, {"name", "ButtonHero"}});
    Send(sim, {{"cmd", "click"}, {"name", "ButtonSkis"}});
    Send(sim, {{"cmd", "step"}, {"frames", 30}});
    Send(sim, {{"cmd", "click"}, {"name", "Entry004"}});  // 4000 coins
    Send(sim, {{"cmd", "click"}, {"name", "ButtonCoin"}});
    const Json keys = {"store.SaveSkisUnlock", "store.SaveCoin", "store.SaveSkisHero"};
    const Json bought = Values(sim, keys);
    EXPECT_EQ(bought["store.SaveSkisUnlock"], "003;018;004");
    EXPECT_EQ(bought["store.SaveCoin"], "5000");
    EXPECT_EQ(bought["store.SaveSkisHero"], "004");
    Send(sim, {{"cmd", "click"}, {"name", "HeroConstruct/PageConstructHero/ButtonHome"}});
    Send(sim, {{"cmd", "relaunch"}});
    EXPECT_EQ(Values(sim, keys), bought);
    const Json now = Values(sim, {"Modules.codeSkisUse", "Modules.totalCoin"});
    EXPECT_EQ(now["Modules.codeSkisUse"], "004");
    EXPECT_EQ(now["Modules.totalCoin"], 5000);
}

TEST(SimShops, ABoosterBoughtInARunIsThereWhenTheRunGoesOn) {
    SimDriver sim(SimOptions{}, GameRegistry());
    Send(sim, {{"cmd", "boot"}});
    Send(sim, {{"cmd", "set"}, {"name", "Modules.totalCoin"}, {"value", 2000}});
    StartReturningRun(sim, true, false);
    Send(sim, {{"cmd", "step"}, {"seconds", 0.5}});
    Send(sim, {{"cmd", "click"}, {"name", "ButtonScoreBooster"}});
    const double frozen = Send(sim, {{"cmd", "step"}, {"frames", 30}})["time"].get<double>();
    EXPECT_EQ(Send(sim, {{"cmd", "step"}, {"frames", 30}})["time"].get<double>(), frozen)
        << "the clock stands";
    Send(sim, {{"cmd", "click"}, {"name", "MainGame/PageMain/Dialogs/BuyScoreMore/Box/ButtonBuy"}});
    Send(sim, {{"cmd", "click"}, {"name", "MainGame/PageMain/Dialogs/BuyScoreMore/Box/ButtonCancel"}});
    Send(sim, {{"cmd", "step"}, {"seconds", 4}});
    const Json after = Values(sim, {"Modules.statusGame", "Modules.totalScoreBooster", "Modules.totalCoin"});
    EXPECT_EQ(after["Modules.statusGame"], "play");
    EXPECT_EQ(after["Modules.totalScoreBooster"], 1);
    EXPECT_EQ(after["Modules.totalCoin"], 0);
    EXPECT_GT(Send(sim, {{"cmd", "step"}, {"frames", 1}})["time"].get<double>(), frozen) << "the run goes on";
}

TEST(SimShops, ACoinPackAddsItsCountOnlyWhenTheStoreCompletes) {
    SimDriver sim(SimOptions{}, GameRegistry());
    Send(sim, {{"cmd", "boot"}});
    Send(sim, {{"cmd", "click"}, {"name", "ButtonShop"}});
    Send(sim, {{"cmd", "click"}, {"name", "ButtonStore"}});
    struct Case {
        const char* answer;
        int added;
    };
    for (const Case c : {Case{"cancel", 0}, Case{"fail", 0}, Case{"complete", 5000}}) {
        const int before = Values(sim, {"Modules.totalCoin"})["Modules.totalCoin"].get<int>();
        Send(sim, {{"cmd", "fake"}, {"service", "store"}, {"answer", c.answer}});
        Send(sim, {{"cmd", "click"}, {"name", "CoinSmall"}});
        EXPECT_EQ(Values(sim, {"Modules.totalCoin"})["Modules.totalCoin"], before + c.added) << c.answer;
    }
    // Asked on the confirmation screen, the player's choice there ends the request.
    Send(sim, {{"cmd", "fake"}, {"service", "store"}, {"answer", "ask"}});
    for (const Case c : {Case{"ButtonCancel", 0}, Case{"ButtonFail", 0}, Case{"ButtonComplete", 5000}}) {
        const int before = Values(sim, {"Modules.totalCoin"})["Modules.totalCoin"].get<int>();
        Send(sim, {{"cmd", "click"}, {"name", "CoinSmall"}});
        EXPECT_EQ(Values(sim, {"Modules.totalCoin"})["Modules.totalCoin"], before)
            << "waiting on " << c.answer;
        Send(sim, {{"cmd", "click"}, {"name", std::string("StoreConfirm/StoreConfirm/Box/") + c.answer}});
        EXPECT_EQ(Values(sim, {"Modules.totalCoin"})["Modules.totalCoin"], before + c.added) << c.answer;
    }
    Send(sim, {{"cmd", "fake"}, {"service", "store"}, {"answer", "complete"}});
}

}  // namespace
}  // namespace zentharo::test
