// Counters set to their bounds from outside (the driver writes any field) saturate.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/app/SimDriver.h"
#include "game/world/pickups/CoinValue.h"
#include "support/SimSession.h"

namespace zentharo::test {
namespace {

using Json = nlohmann::json;

Json Reply(SimDriver& driver, const std::string& line) {
    return Json::parse(driver.HandleLine(line));
}

// Counters set to their bounds from outside stay there instead of wrapping round.
TEST(SimDriverCounters, CountersAtTheirBoundsSaturate) {
    SimDriver driver(SimOptions{});
    ASSERT_EQ(Reply(driver, R"({"cmd":"boot"})")["ok"], true);
    auto send = [&](const Json& command) {
        const Json reply = driver.Execute(command);
        EXPECT_EQ(reply["ok"], true) << command.dump() << " -> " << reply.dump();
        return reply;
    };
    auto set = [&](const char* name, const Json& value) {
        send({{"cmd", "set"}, {"name", name}, {"value", value}});
    };
    auto get = [&](const char* name) { return send({{"cmd", "get"}, {"names", {name}}})["values"][name]; };
    constexpr int32_t kMax = 2147483647, kMin = -kMax - 1;

    // The menu's count effects subtract the old count from the new one.
    set("Modules.totalSkis", kMin);
    set("Modules.totalKey", kMin);
    send({{"cmd", "step"}, {"frames", 3}});

    // A coin's value and the run's coins.
    set("Modules.buyDoubleCoins", kMax);
    set("Modules.useDouble", true);
    set("Modules.coinPlayer", kMax);
    EXPECT_EQ(AddCoinToRun(CoinTaken::touched), kMax);
    EXPECT_EQ(get("Modules.coinPlayer"), kMax);

    // In a run: the chaser's distance counter and the lane a sidestep aims at.
    sim::StartReturningRun(driver, true, false);
    set("Modules.distanEnemy", kMax);
    send({{"cmd", "call"}, {"op", "HeroController.UpdateFarEnemy"}});
    set("HeroController.mesStartMove", false);
    set("HeroController.numberLaneNew", 0);
    set("HeroController.numberLaneOld", kMax);
    send({{"cmd", "call"}, {"op", "HeroController.MoveRight"}, {"args", {false}}});
    EXPECT_NE(get("HeroController.numberLaneNew"), kMin);

    // The track's look-ahead at its bound: the stand-in search starts past it.
    set("TerrainController.maxShowTerrainFront", kMax);
    send({{"cmd", "step"}, {"frames", 30}});

    // The wallet: the first-play bonus on a full wallet.
    set("Modules.totalCoin", kMax);
    send({{"cmd", "call"}, {"op", "Modules.ShowBonusFirst"}});
    EXPECT_EQ(get("Modules.totalCoin"), kMax);
}

}  // namespace
}  // namespace zentharo::test
