#pragma once
// The headless driver as the tests drive it: a command that must succeed, values by name, and the
// start of a returning player's run from the menu's play button.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/app/SimDriver.h"

namespace zentharo::test::sim {

using Json = nlohmann::json;

inline Json Send(SimDriver& driver, const Json& command) {
    Json reply = driver.Execute(command);
    EXPECT_TRUE(reply.value("ok", false)) << command.dump() << " -> " << reply.dump();
    return reply;
}

inline Json Values(SimDriver& driver, const Json& names) {
    return Send(driver, {{"cmd", "get"}, {"names", names}})["values"];
}

// The run's bag delivery starts afresh when control is given, and its cooldown clears the flag that
// lays chunks without obstacles: with no delivery in this run the flag stays as set.
inline void KeepTrackClear(SimDriver& driver) {
    Send(driver, {{"cmd", "set"}, {"name", "BagController.stateBag"}, {"value", "nothing"}});
    Send(driver, {{"cmd", "set"}, {"name", "Modules.useTakeBag"}, {"value", true}});
}

// Boots (unless booted already), marks the lesson done (a returning player's track has obstacles)
// and taps play. With clearTrack the chunks are laid without their obstacles, as during a bag
// delivery.
inline void StartReturningRun(SimDriver& driver, bool clearTrack, bool boot = true) {
    if (boot) Send(driver, {{"cmd", "boot"}});
    Send(driver, {{"cmd", "set"}, {"name", "Modules.gameGuide"}, {"value", "NO"}});
    if (clearTrack) Send(driver, {{"cmd", "set"}, {"name", "Modules.useTakeBag"}, {"value", true}});
    Send(driver, {{"cmd", "call"}, {"op", "TerrainController.ResetTerrain"}});
    Send(driver, {{"cmd", "click"}, {"name", "ButtonPlay"}});
    Send(driver, {{"cmd", "until"}, {"name", "Modules.statusGame"}, {"eq", "play"}, {"max_seconds", 10}});
    if (clearTrack) KeepTrackClear(driver);
}

}  // namespace zentharo::test::sim
