/*
 * Turns what happens in a run into task progress and sets up the mission services at start. Game
 * code calls TaskService; the implementation here passes the call to TaskData or names an event,
 * and ReportTaskEvent finds the open page's tasks listening to it and picks the handler by kind.
 * WireMissionServices must run first, since it loads the catalogue the events are matched against
 * and creates the controllers that other code looks up.
 */
#include "game/missions/TaskWiring.h"

#include <cstring>

#include "game/missions/DailyRecordController.h"
#include "game/missions/MessageTaskController.h"
#include "game/missions/MissionRecords.h"
#include "game/missions/TaskData.h"
#include "game/state/Modules.h"
#include "game/world/TerrainController.h"
#include "game/world/WorldServices.h"
#include "game/world/score/TerrainScore.h"
#include "platform/Engine.h"
#include "platform/render/Shape.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace zentharo {

namespace {

// Looked up anew on each call; null when the engine, the track or its score component is absent,
// so callers check it.
TerrainScore* Score() {
    platform::Engine* engine = Modules::engine();
    TerrainController* track = engine ? TerrainController::Find(engine->scene()) : nullptr;
    return track ? track->gameObject().GetComponent<TerrainScore>() : nullptr;
}

// Holds no state of its own: counts and times live in TaskData. The counting calls pass 0 as the
// minimum, so a count cannot go negative.
class TaskServiceImpl final : public TaskService {
  public:
    void HandleTask(int task, float amount, float maxValue) override {
        TaskData::HandleTask(task, amount, maxValue, 0);
    }
    void HandleTaskStay(int task, float value, float maxValue) override {
        TaskData::HandleTaskStay(task, value, maxValue);
    }
    void HandleTaskLess(int task, float value, float minValue) override {
        TaskData::HandleTaskLess(task, value, minValue);
    }
    void HandleTaskSave(int task, float amount, float maxValue) override {
        TaskData::HandleTaskSave(task, amount, maxValue, 0);
    }
    void ResetScoreNoItem() override {
        if (TerrainScore* score = Score()) score->countScoreNoItem = 0;
    }
    void CountJump() override {
        if (TerrainScore* score = Score()) score->countScoreNoJump = 0;
        ReportTaskEvent("jump", 1);
    }
    // One roll can report three events: lane -1 on a train roof gives "roll", "rollLeft" and
    // "rollTrain".
    void CountRoll(int lane, bool onTrainRoof) override {
        ReportTaskEvent("roll", 1);
        ReportTaskEvent(lane == 0 ? "rollMiddle" : lane < 0 ? "rollLeft" : "rollRight", 1);
        if (onTrainRoof) ReportTaskEvent("rollTrain", 1);
    }
    void CountBackHero() override { ReportTaskEvent("bump", 1); }
    // The bounce back's end: no task counts it apart from its start.
    void CountBackDone() override { ReportTaskEvent("bumpDone", 1); }
    // The amount is the run's time so far, so a level or at-most task on this event is judged by
    // how long the run lasted.
    void CountCaught() override { ReportTaskEvent("caught", TaskData::countTimeRun); }
    void ResetTimeStay() override { TaskData::countTimeStay = 0; }
    void AddRunTime(float seconds) override {
        TaskData::countTimeRun += seconds;
        TaskData::countTimeStay += seconds;
        // Reports the total since ResetTimeStay, not the step: three steps of 0.5 report 0.5, 1
        // and 1.5. That suits level tasks, which compare the value; an adding task would sum the
        // totals.
        ReportTaskEvent("laneTime", TaskData::countTimeStay);
    }
    void ResetTaskOneRun() override { TaskData::ResetOneRun(); }
    int TakeNewTaskDone() override { return TaskData::TakeNewTaskDone(); }
    bool TakeNewTaskPage() override { return TaskData::TakeNewTaskPage(); }
    void ShowTaskDone(int task) override { MessageTaskController::ShowFor(task); }
    void ShowTaskReminder() override {
        if (MessageTaskController* c = MessageTaskController::Find()) c->AutoShowRemidTask();
    }
};

// A hidden template per mission item and letter, which the track's tokens show while a record is
// in play: a small box, gold for the items, blue for the letters.
void BuildMissionModels(platform::Scene& scene) {
    platform::GameObject* holder = scene.CreateObject("MissionModels");
    // The inactive holder hides its children without changing their own active flags.
    holder->SetActive(false);
    auto model = [&](const std::string& name, platform::Vec4 colour) {
        platform::GameObject* o = scene.CreateObject(name, holder);
        o->SetLocalScale(platform::Vec3(0.8f, 0.8f, 0.2f));
        o->AddComponent<platform::Shape>()->colour = colour;
        return o;
    };
    // Covers the entries present now, so the lists must be filled before this runs; an entry added
    // later gets no model.
    for (ListMissionsClass& item : Modules::listMissions) item.model = model(item.icon, {1, 0.8f, 0.2f, 1});
    for (ListChallengeClass& letter : Modules::listChallenge)
        letter.model = model("Letter" + letter.value, {0.3f, 0.7f, 1, 1});
}

}  // namespace

void ReportTaskEvent(const char* event, float amount) {
    const TaskCatalogue& c = TaskData::Catalogue();
    for (int slot = 0; slot < TaskData::kSlots; ++slot) {
        const int task = TaskData::pageTask * TaskData::kSlots + slot;
        const TaskEntry* e = c.Find(task);
        // The event is a std::string, so this compares the text and not the pointers.
        if (!e || e->event != event) continue;
        switch (e->kind) {
            case TaskKind::level:
                TaskData::HandleTaskStay(task, amount, e->target);
                break;
            case TaskKind::atMost:
                TaskData::HandleTaskLess(task, amount, e->target);
                break;
            case TaskKind::kept:
                // Also writes the count to the save with each report, which is what lets
                // LoadDataTask restore it.
                TaskData::HandleTaskSave(task, amount, e->target, 0);
                break;
            case TaskKind::add:
            // Both kinds count alike here; they differ in ResetOneRun, which sets run tasks back
            // to 0.
            case TaskKind::run:
                TaskData::HandleTask(task, amount, e->target, 0);
                break;
        }
    }
}

void WireMissionServices(platform::Engine& engine, const std::string& contentDir) {
    // Static, because the service is registered by address and is used after this function
    // returns.
    static TaskServiceImpl tasks;
    TaskData::ResetStatics();
    TaskData::SetCatalogue(LoadTaskCatalogue(contentDir));
    // Only registers the loader; the saved page is read when the profile load calls it, by which
    // time the catalogue above is in place.
    Modules::loadDataTask = &TaskData::LoadDataTask;
    WireService<TaskService>(&tasks);
    for (const std::string& line : LoadMissionCatalogues(contentDir)) engine.log().Error(line);
    BuildMissionModels(engine.scene());
    WireMissionRecordServices();
    // The controllers get objects of their own, so they exist before any dialog is attached and
    // can be found by the Attach functions.
    engine.scene().CreateObject("MessageTask")->AddComponent<MessageTaskController>();
    engine.scene().CreateObject("MissionsController")->AddComponent<MissionsController>();
    engine.scene().CreateObject("ChallengeController")->AddComponent<ChallengeController>();
}

}  // namespace zentharo
