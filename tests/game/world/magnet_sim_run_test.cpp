// The magnet in a real run through the headless driver: the hero runs into a magnet box in its
// lane, and the coins of both neighbouring lanes further on are pulled in and counted, though the
// hero never leaves the centre lane. The track is laid without obstacles (as during a bag
// delivery) since nobody steers; the coins and the box are placed on the track's chunks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/run/HeroController.h"
#include "game/state/Modules.h"
#include "game/world/ItemInformation.h"
#include "game/world/TerrainController.h"
#include "game/world/pickups/MagnetController.h"
#include "game/world/pickups/PickupPools.h"
#include "support/SimSession.h"

namespace zentharo::test {
namespace {

using namespace sim;
using platform::GameObject;
using platform::Vec3;

// A pick-up laid on the chunk under z, started as the chunk's laying starts its content.
GameObject* Lay(platform::Engine& engine, TypeItems kind, Vec3 at) {
    TerrainController* track = TerrainController::Find(engine.scene());
    GameObject* chunk = nullptr;
    for (const auto& ref : track->listShowTerrain)
        if (ref && ref->position().z <= at.z) chunk = ref.Get();
    GameObject* o = MakePickup(engine.scene(), chunk, kind, false, "Laid");
    o->SetActive(true);
    o->SetPosition(at);
    o->GetComponent<ItemInformation>()->CallStart();
    return o;
}

TEST(MagnetSimRun, TakingAMagnetCollectsTheCoinsOfTheNeighbouringLanes) {
    SimDriver sim(SimOptions{}, GameRegistry());
    StartReturningRun(sim, true);

    platform::Engine& engine = sim.game()->engine();
    Modules::useTakeBag = false;  // the laying below starts its items as in any run
    GameObject* box = Lay(engine, TypeItems::magnet, Vec3(0, 1.5f, 15));
    std::vector<platform::ObjectRef> coins;
    for (float z : {40.0f, 45.0f, 50.0f})
        for (float x : {-5.0f, 5.0f}) coins.emplace_back(Lay(engine, TypeItems::coin, Vec3(x, 1.2f, z)));
    Modules::useTakeBag = true;  // no obstacles on the chunks laid from here on
    platform::ObjectRef boxRef(box);

    Send(sim, {{"cmd", "step"}, {"seconds", 1}});
    ASSERT_FALSE(boxRef->activeSelf()) << "the hero ran into the magnet box";
    GameObject* hero = Modules::mainCharacter.Get();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->GetComponentInChildren<MagnetController>(), nullptr)
        << "the worn magnet carries the source";

    Send(sim, {{"cmd", "step"}, {"seconds", 2.5}});
    const Json end =
        Send(sim, {{"cmd", "get"},
                   {"names", {"Modules.coinPlayer", "Modules.statusGame", "HeroController.numberLaneNew"}}});
    EXPECT_EQ(end["values"]["Modules.statusGame"], "play");
    EXPECT_EQ(end["values"]["HeroController.numberLaneNew"], 0) << "the hero stayed in the centre lane";
    EXPECT_EQ(end["values"]["Modules.coinPlayer"], 6);
    for (const auto& coin : coins) {
        ASSERT_TRUE(coin);
        EXPECT_FALSE(coin->activeSelf());
    }
}

}  // namespace
}  // namespace zentharo::test
