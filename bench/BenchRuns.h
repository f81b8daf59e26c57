#pragma once
// What the run benchmarks share: a returning player's run with the autopilot at the keys.
#include <cstdint>
#include <memory>

#include "game/app/SimDriver.h"

namespace zentharo::bench {

// Boots with the autopilot on, marks the first-run lesson done and lets the run get going.
inline std::unique_ptr<SimDriver> StartAutopilotRun(uint64_t seed) {
    SimOptions options;
    options.autopilot = true;
    options.seed = seed;
    auto driver = std::make_unique<SimDriver>(options);
    driver->Execute({{"cmd", "boot"}});
    driver->Execute({{"cmd", "set"}, {"name", "Modules.gameGuide"}, {"value", "NO"}});
    driver->Execute({{"cmd", "until"}, {"name", "Modules.statusGame"}, {"eq", "play"}, {"max_seconds", 10}});
    driver->Execute({{"cmd", "step"}, {"seconds", 5}});
    return driver;
}

}  // namespace zentharo::bench
