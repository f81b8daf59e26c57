// The shop's task reports in the real game through the headless driver: every purchase, unlock,
// spin and booster use is done as a player does it, on a page holding tasks of its kind, and the
// tasks that move are exactly those whose catalogue event names that site (a text that promised
// something the site does not report would show here as a task left still).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/app/SimDriver.h"
#include "game/missions/TaskData.h"
#include "support/SimSession.h"

namespace zentharo::test {
namespace {

using sim::Json;
using sim::Send;

// The catalogue events reported from the shops, the wheel and the run's booster button.
const std::set<std::string> kShopEvents = {"coinSpent",       "mysteryBoxBought", "wheelSpinBought",
                                           "gearUnlocked",    "boatUnlocked",     "wheelSpin",
                                           "scoreBoosterUsed"};

using Action = std::function<void(SimDriver&)>;

void Click(SimDriver& d, const std::string& name) {
    Send(d, {{"cmd", "click"}, {"name", name}});
    Send(d, {{"cmd", "step"}, {"frames", 30}});  // a list scrolls to its chosen entry meanwhile
}

Action ItemShopBuy(int code) {
    return [code](SimDriver& d) {
        Click(d, "ButtonShop");
        Click(d, "ShopItem/PageShopItems/PanelBuyItems/Item" + std::to_string(code) + "/ButtonBuy");
    };
}

Action GearUnlock(const std::string& tab, const std::string& entry) {
    return [tab, entry](SimDriver& d) {
        Click(d, "ButtonHero");
        Click(d, tab);
        Click(d, entry);
        Click(d, "ButtonCoin");
    };
}

void Spin(SimDriver& d) {
    Send(d, {{"cmd", "set"}, {"name", "Modules.totalWheelSpin"}, {"value", 1}});
    // The menu's wheel button shows once the menu is laid out again; its action opens the page.
    Send(d, {{"cmd", "call"}, {"op", "PageMainGame.ButtonSpinWheel"}});
    Send(d, {{"cmd", "step"}, {"frames", 30}});
    Send(d, {{"cmd", "call"}, {"op", "PageSpinWheel.ClickSpin"}, {"args", {1}}});
}

void UseBoosterInRun(SimDriver& d) {
    Send(d, {{"cmd", "set"}, {"name", "Modules.totalScoreBooster"}, {"value", 1}});
    sim::StartReturningRun(d, true, false);
    Send(d, {{"cmd", "step"}, {"seconds", 0.5}});
    Click(d, "ButtonScoreBooster");
}

void BuyBoosterInRun(SimDriver& d) {
    sim::StartReturningRun(d, true, false);
    Send(d, {{"cmd", "step"}, {"seconds", 0.5}});
    Click(d, "ButtonScoreBooster");
    Click(d, "MainGame/PageMain/Dialogs/BuyScoreMore/Box/ButtonBuy");
}

struct ShopCase {
    std::string name;
    int page;
    Action action;
    std::set<std::string> events;  // the shop events this site reports
};

void PrintTo(const ShopCase& c, std::ostream* os) {
    *os << c.name;
}

class SimShopTasks : public ::testing::TestWithParam<ShopCase> {};

TEST_P(SimShopTasks, TheSiteMovesTheTasksOfItsEvent) {
    const ShopCase& c = GetParam();
    SimDriver d(SimOptions{});
    Send(d, {{"cmd", "boot"}});
    Send(d, {{"cmd", "set"}, {"name", "Modules.totalCoin"}, {"value", 50000}});
    Send(d, {{"cmd", "set"}, {"name", "TaskData.pageTask"}, {"value", c.page}});
    c.action(d);
    const Json values = sim::Values(d, {"TaskData.pageTask", "TaskData.countVar", "TaskData.listTask"});
    ASSERT_EQ(values["TaskData.pageTask"], c.page) << "no task of the page is finished by one purchase";
    int moved = 0;
    for (int slot = 0; slot < TaskData::kSlots; ++slot) {
        const int task = c.page * TaskData::kSlots + slot;
        const TaskEntry* e = TaskData::Catalogue().Find(task);
        ASSERT_NE(e, nullptr);
        if (!kShopEvents.count(e->event)) continue;  // the run's own events move as they please
        const bool progressed = values["TaskData.countVar"][task].get<double>() > 0 ||
                                values["TaskData.listTask"][slot].get<int>() != 0;
        EXPECT_EQ(progressed, c.events.count(e->event) == 1) << task << " \"" << e->text << "\"";
        moved += progressed;
    }
    EXPECT_GT(moved, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sites, SimShopTasks,
    ::testing::Values(
        ShopCase{"MysteryBoxOnPage2", 2, ItemShopBuy(3), {"mysteryBoxBought"}},
        ShopCase{"MysteryBoxOnPage6", 6, ItemShopBuy(3), {"mysteryBoxBought", "coinSpent"}},
        ShopCase{"MysteryBoxOnPage7", 7, ItemShopBuy(3), {"mysteryBoxBought"}},
        ShopCase{"MysteryBoxOnPage13", 13, ItemShopBuy(3), {"mysteryBoxBought", "coinSpent"}},
        ShopCase{"MysteryBoxOnPage14", 14, ItemShopBuy(3), {"mysteryBoxBought"}},
        ShopCase{"WheelSpinBoughtOnPage10", 10, ItemShopBuy(6), {"wheelSpinBought"}},
        ShopCase{"WheelSpinBoughtOnPage14", 14, ItemShopBuy(6), {"wheelSpinBought"}},
        ShopCase{"HoverboardBoughtOnPage5", 5, ItemShopBuy(2), {"coinSpent"}},
        ShopCase{"WheelSpunOnPage10", 10, Spin, {"wheelSpin"}},
        ShopCase{
            "BoardUnlockedOnPage6", 6, GearUnlock("ButtonSkis", "Entry004"), {"gearUnlocked", "coinSpent"}},
        ShopCase{"JetpackUnlockedOnPage5",
                 5,
                 GearUnlock("ButtonJetpack", "Entry002"),
                 {"gearUnlocked", "coinSpent"}},
        ShopCase{
            "BoatUnlockedOnPage12", 12, GearUnlock("ButtonBoat", "Entry002"), {"boatUnlocked", "coinSpent"}},
        ShopCase{"BoosterUsedOnPage2", 2, UseBoosterInRun, {"scoreBoosterUsed"}},
        ShopCase{"BoosterUsedOnPage3", 3, UseBoosterInRun, {"scoreBoosterUsed"}},
        ShopCase{"BoosterBoughtInARunOnPage5", 5, BuyBoosterInRun, {"coinSpent"}}),
    [](const ::testing::TestParamInfo<ShopCase>& p) { return p.param.name; });

}  // namespace
}  // namespace zentharo::test
