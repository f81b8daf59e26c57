/*
 * Works out what a coin is worth and books coins and keys. AddCoinToRun adds the value to the run,
 * refreshes the label and reports the same amount to the task tables that fit the pick-up and the
 * current ride. AddKeyToProfile counts a key and saves it at once.
 */
#include "game/world/pickups/CoinValue.h"

#include <string>

#include "game/state/Modules.h"
#include "game/world/TerrainController.h"
#include "game/world/WorldServices.h"
#include "game/world/score/TerrainScore.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"

namespace zentharo {

namespace {

struct TaskGoal {
    int task;
    float maxValue;
};

constexpr TaskGoal kTouchTasks[] = {{0, 100}, {12, 200}, {18, 1000}, {45, 400}, {70, 15000}};
// Holds every touch task with the same goal, plus six that only coins not taken by touch advance.
constexpr TaskGoal kPullTasks[] = {{0, 100},  {12, 200},   {18, 1000},  {28, 50},    {41, 200}, {45, 400},
                                   {62, 250}, {70, 15000}, {106, 4000}, {117, 6000}, {132, 240}};
constexpr TaskGoal kJetpackTasks[] = {{10, 100}};
constexpr TaskGoal kBoatTasks[] = {{104, 20000}, {113, 500}, {120, 1000}};
constexpr TaskGoal kKeyTasks[] = {{2, 2}, {34, 12}, {57, 2}, {86, 50}, {110, 120}, {128, 25}};

template <size_t N>
void Report(const TaskGoal (&goals)[N], float amount) {
    for (const TaskGoal& g : goals) Service<TaskService>().HandleTask(g.task, amount, g.maxValue);
}

// The task store's score counters live beside the track's score.
TerrainScore* Score() {
    // Gives null when there is no engine, track or score component; callers must check.
    platform::Engine* engine = Modules::engine();
    TerrainController* track = engine ? TerrainController::Find(engine->scene()) : nullptr;
    return track ? track->gameObject().GetComponent<TerrainScore>() : nullptr;
}

}  // namespace

int32_t CoinValueNow() {
    // The factors multiply: 2 for buyDoubleCoins, the power-up on and 3 for xDiamondSecretBox make
    // 2 * 2 * 3 = 12. A zero in either stored factor makes coins worth nothing.
    return platform::SaturatingMul32(
        platform::SaturatingMul32(Modules::buyDoubleCoins, Modules::useDouble ? 2 : 1),
        Modules::xDiamondSecretBox);
}

int32_t AddCoinToRun(CoinTaken how) {
    // Read once, so the count, the tasks and the returned value agree.
    const int32_t value = CoinValueNow();
    Modules::coinPlayer = platform::SaturatingAdd32(Modules::coinPlayer, value);
    if (platform::GameObject* text = Modules::textCoinPlay.Get())
        if (auto* label = text->GetComponent<platform::Label>())
            label->text = std::to_string(Modules::coinPlayer);
    const float amount = static_cast<float>(value);
    if (how == CoinTaken::touched)
        Report(kTouchTasks, amount);
    else
        Report(kPullTasks, amount);
    if (Modules::useRocket) Report(kJetpackTasks, amount);
    if (Modules::useBoat) Report(kBoatTasks, amount);
    // A coin restarts the count of score made without one.
    if (TerrainScore* score = Score()) score->countScoreNoDiamond = 0;
    return value;
}

void AddKeyToProfile() {
    Service<TaskService>().ResetScoreNoItem();
    Report(kKeyTasks, 1);
    Modules::totalKey = platform::SaturatingAdd32(Modules::totalKey, 1);
    // A key is the player's at once: a crash or a quit later in the run must not lose it.
    Modules::SaveKey();
}

}  // namespace zentharo
