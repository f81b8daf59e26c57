#pragma once
// The shared effects-and-pools object of the pick-ups (Modules.poolOthers): the air-coin
// generator with its pools of air coins and air power-ups, and the four effect pools, built in
// code with the values the game plays with. The object lives for the whole game.
#include <string>

#include "game/state/Enums.h"
#include "platform/scene/Scene.h"

namespace zentharo {

struct PickupPoolSizes {
    int airCoins = 20;     // about 12 live at once (60 units ahead, one every 5)
    int airItemsEach = 2;  // of each air power-up kind
    int effectsEach = 6;   // of each effect pool
};

// Air coins sit where a flying hero's box (feet at 20, 3 high) passes through them.
constexpr float kAirItemHeight = 21.5f;

// Builds the object, stores it in Modules.poolOthers (and the coins' two looks in
// Modules.matCoinNormal / matCoinDouble) and returns it.
platform::GameObject* BuildPickupPools(platform::Scene& scene, const PickupPoolSizes& sizes = {});

// One pick-up as the track carries it: a trigger (a sphere of radius 1 for a coin, a 1.6 cube for
// anything else) with its model as first child, hidden until started.
platform::GameObject* MakePickup(platform::Scene& scene, platform::GameObject* parent, TypeItems kind,
                                 bool heightItem, const std::string& name);

}  // namespace zentharo
