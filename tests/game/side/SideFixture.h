#pragma once
// The side events on a small real engine: a hero standing on a ground box in a run, and the drones,
// traps, planes and delivery built from content/world/side_events.json under a main world, with
// the run's calls wired to them and the task reports recorded.
#include <utility>
#include <vector>

#include "game/run/HeroFixture.h"
#include "game/services/Service.h"
#include "game/side/BagController.h"
#include "game/side/FlyCamController.h"
#include "game/side/PlaneController.h"
#include "game/side/SideEvents.h"
#include "game/world/WorldServices.h"
#include "platform/ui/UiBinder.h"

namespace zentharo::test {

class RecordedTasks final : public TaskService {
  public:
    std::vector<std::pair<int, float>> reports;
    void HandleTask(int task, float amount, float) override { reports.emplace_back(task, amount); }
};

class SideTest : public HeroTest {
  public:
    SideTest() {
        ResetSideStatics();
        WireSideServices();
        WireService<TaskService>(&tasks);
    }
    ~SideTest() override { ResetServices(); }

    // A run with the hero on lane 0 and the side events built.
    HeroController& StartSideRun(int lanes = 5) {
        HeroController& h = StartRun(lanes);
        Modules::listHeroUse = {platform::ObjectRef(&h.gameObject())};
        mainGame = scene().CreateObject("MainGame");
        Modules::containMainGame = mainGame;
        platform::UiBinder ui(nullptr, "none");
        SideEventsBuild built = BuildSideEvents(engine, ZENTHARO_CONTENT_DIR, *mainGame, ui);
        errors = built.refused;
        Modules::speedGameNow = 1;
        Tick(1);
        return h;
    }

    CallFlyCam& Spawner() { return *CallFlyCam::Instance(); }
    FlyCamController& Drone(size_t i) {
        return *Spawner().listFlyCam.at(i)->GetComponent<FlyCamController>();
    }
    int ActiveDrones() {
        int n = 0;
        for (const platform::ObjectRef& d : Spawner().listFlyCam) n += d->activeSelf() ? 1 : 0;
        return n;
    }

    // The runners bringing a bag now.
    int Runners() {
        int n = 0;
        for (platform::GameObject* child : mainGame->children())
            n += child->GetComponent<HeroGiveBag>() ? 1 : 0;
        return n;
    }

    RecordedTasks tasks;
    platform::GameObject* mainGame = nullptr;
    std::vector<std::string> errors;
};

}  // namespace zentharo::test
