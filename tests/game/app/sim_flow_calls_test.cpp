// What the headless driver reaches beyond fields: the text of labels, and the run's flow
// operations of the shared record, called as a test or a bot would.
#include <gtest/gtest.h>

#include <string>

#include "support/SimSession.h"

namespace zentharo::test {
namespace {

using sim::Json;
using sim::Send;
using sim::Values;

Json Call(SimDriver& driver, const std::string& op, Json args = Json::array()) {
    return Send(driver, {{"cmd", "call"}, {"op", op}, {"args", std::move(args)}})["result"];
}

void Set(SimDriver& driver, const std::string& name, Json value) {
    Send(driver, {{"cmd", "set"}, {"name", name}, {"value", std::move(value)}});
}

TEST(SimLabels, ListTheTextFontAndVisibilityOfEveryLabelUnderAnObject) {
    SimDriver driver{SimOptions{}};
    Send(driver, {{"cmd", "boot"}});
    const Json labels = Send(driver, {{"cmd", "labels"}, {"under", "PageMain"}})["labels"];
    ASSERT_FALSE(labels.empty());
    bool sawHidden = false, sawVisible = false;
    for (const Json& label : labels) {
        EXPECT_EQ(label["path"].get<std::string>().rfind("MainGame/PageMain", 0), 0u) << label.dump();
        EXPECT_TRUE(label["role"] == "A" || label["role"] == "B") << label.dump();
        EXPECT_TRUE(label["text"].is_string());
        (label["visible"].get<bool>() ? sawVisible : sawHidden) = true;
    }
    EXPECT_TRUE(sawVisible && sawHidden) << "the menu shows some labels and keeps the run's hidden";

    const Json bad = driver.Execute({{"cmd", "labels"}, {"under", "NoSuchObject"}});
    EXPECT_FALSE(bad["ok"].get<bool>());
    EXPECT_EQ(bad["error"], "labels: no object named \"NoSuchObject\"");
}

TEST(SimFlowCalls, TheRunsFlowOperationsAreCallableByName) {
    SimDriver driver{SimOptions{}};
    Send(driver, {{"cmd", "boot"}});

    // The score boosters' speed floor.
    Set(driver, "Modules.countScoreUse", 5);
    Set(driver, "Modules.speedGame", 0.5);
    Call(driver, "Modules.UpdateSpeedScoreBooster");
    EXPECT_FLOAT_EQ(Values(driver, {"Modules.speedGame"})["Modules.speedGame"].get<float>(), 1.0f);

    // A weekly second place pays and saves at the claim.
    Set(driver, "Modules.totalCoin", 100);
    Call(driver, "Modules.ClaimWeekReward", {2});
    Json v = Values(driver, {"Modules.totalCoin", "store.SaveCoin", "Modules.typeWeekReward"});
    EXPECT_EQ(v["Modules.totalCoin"], 150100);
    EXPECT_EQ(v["store.SaveCoin"], "150100");
    EXPECT_EQ(v["Modules.typeWeekReward"], 2);

    // The reward panel grants keys.
    Set(driver, "Modules.totalKey", 1);
    Call(driver, "Modules.BonusMissionsChallenge", {1, "Prize", 3, Json::array({0, 0, 0}), false});
    EXPECT_EQ(Values(driver, {"Modules.totalKey"})["Modules.totalKey"], 4);

    // Revivals are refused on the menu, and the run reset leaves the menu as it is.
    EXPECT_EQ(Call(driver, "Modules.HandleReborn"), false);
    EXPECT_EQ(Call(driver, "Modules.RebornNow"), false);
    Call(driver, "Modules.ResetGame");
    EXPECT_EQ(Values(driver, {"Modules.statusGame"})["Modules.statusGame"], "menu");
}

TEST(SimFlowCalls, AnEndedRunRevivesThroughHandleRebornWithTheKeysItCosts) {
    SimDriver driver{SimOptions{}};
    sim::StartReturningRun(driver, false);
    Set(driver, "Modules.totalKey", 5);
    // Nobody steers: the hero runs into the first obstacle of its lane.
    Send(driver, {{"cmd", "until"}, {"name", "Modules.statusGame"}, {"eq", "over"}, {"max_seconds", 120}});
    EXPECT_EQ(Call(driver, "Modules.RebornKeyPrice"), 1);
    EXPECT_EQ(Call(driver, "Modules.HandleReborn"), true);
    const Json v = Values(driver, {"Modules.totalKey", "Modules.statusGame"});
    EXPECT_EQ(v["Modules.totalKey"], 4);
    EXPECT_NE(v["Modules.statusGame"], "over");
}

}  // namespace
}  // namespace zentharo::test
