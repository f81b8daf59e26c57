// The daily mission end to end through the headless driver against the real game server on
// 127.0.0.1, whose list holds one mission: the first boot takes it, three mission items in one run
// pay its reward through the reward panel, the completed record is not offered again that day and
// is offered the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/missions/DailyRecordController.h"
#include "game/online/support/ServerSession.h"
#include "game/state/Modules.h"
#include "game/world/ItemInformation.h"
#include "game/world/TerrainController.h"
#include "game/world/pickups/PickupPools.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "support/SimSession.h"

namespace zentharo::test {
namespace {

namespace fs = std::filesystem;
using sim::Json;
using sim::Send;
using sim::Values;

constexpr const char* kMission = "a;b;0;3;0;500";

class DailyMissionServer : public ServerSession {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartSession("zentharo-mission-", [](const fs::path& folder) {
            std::ofstream(folder / "missions.txt") << "# the test's one mission\n" << kMission << "\n";
            return server::StartEmbedded(folder);
        }));
    }
    // The dialog's download after a launch, over loopback.
    MissionsController* Downloaded() {
        MissionsController* c = nullptr;
        EXPECT_TRUE(Pump([&] {
            c = MissionsController::Find();
            return c && c->downloads > 0 && !c->downloading();
        }));
        return c;
    }
    // A mission item on the chunk under z, in the centre lane the hero runs in.
    void LayMissionItem(float z) {
        platform::Engine& engine = driver_->game()->engine();
        TerrainController* track = TerrainController::Find(engine.scene());
        ASSERT_NE(track, nullptr);
        platform::GameObject* chunk = nullptr;
        for (const auto& ref : track->listShowTerrain)
            if (ref && ref->position().z <= z) chunk = ref.Get();
        platform::GameObject* o = MakePickup(engine.scene(), chunk, TypeItems::missions, false, "Laid");
        o->SetActive(true);
        o->SetPosition(platform::Vec3(0, 1.5f, z));
        o->GetComponent<ItemInformation>()->CallStart();
    }
};

TEST_F(DailyMissionServer, TheServedMissionIsTakenPaidOnceAndOfferedAgainTheNextDay) {
    SimDriver& d = *driver_;
    MissionsController* dialog = Downloaded();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->state, DailyRecordController::State::inPlay) << "the first offer is taken at once";
    EXPECT_EQ(Values(d, {"store.SaveDataMissions"})["store.SaveDataMissions"], kMission);

    sim::StartReturningRun(d, true, false);
    const Json before = Values(d, {"Modules.totalCoin", "Modules.totalItemMissions"});
    EXPECT_EQ(before["Modules.totalItemMissions"], 3);
    Modules::useTakeBag = false;  // the items below start as in any run
    for (float z : {30.0f, 45.0f, 60.0f}) ASSERT_NO_FATAL_FAILURE(LayMissionItem(z));
    Modules::useTakeBag = true;  // no obstacles on the chunks laid from here on
    Send(d, {{"cmd", "step"}, {"seconds", 4}});
    const Json after = Values(d, {"Modules.totalCoin", "Modules.statusGame", "Modules.runItemMissions",
                                  "store.SaveDataMissions", "store.SaveDataMissionsOld"});
    ASSERT_EQ(after["Modules.statusGame"], "play");
    EXPECT_EQ(after["Modules.totalCoin"].get<int>() - before["Modules.totalCoin"].get<int>(), 500);
    EXPECT_EQ(after["store.SaveDataMissions"], "");
    EXPECT_EQ(after["store.SaveDataMissionsOld"], kMission);
    platform::GameObject* panel = Modules::panelBonus.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf()) << "the reward panel shows the payment";
    auto* amount = panel->child(2) ? panel->child(2)->GetComponent<platform::Label>() : nullptr;
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text, "x500");

    // The same day the server still sends it: refused, the dialog is empty.
    Send(d, {{"cmd", "relaunch"}});
    dialog = Downloaded();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->state, DailyRecordController::State::empty);
    EXPECT_FALSE(dialog->captionCancel);
    EXPECT_EQ(Values(d, {"Modules.dataMissionsUse"})["Modules.dataMissionsUse"], "");

    Send(d, {{"cmd", "clock"}, {"advance", 86400}});
    Send(d, {{"cmd", "relaunch"}});
    dialog = Downloaded();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->state, DailyRecordController::State::inPlay) << "offered and taken at the launch";
    EXPECT_EQ(Values(d, {"store.SaveDataMissions"})["store.SaveDataMissions"], kMission);
}

}  // namespace
}  // namespace zentharo::test
