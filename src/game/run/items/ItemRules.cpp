/*
 * Holds the number rules of the pickups and carries out what a mission token or challenge letter
 * does when taken. Both pickups report the common tasks and reset the no-item score first, then
 * advance their own progress in the shared Modules record. The one that completes the set files
 * the current record as the old one, saves both, hides its panel and asks for the reward. Until
 * then, a pickup shows the panel as long as a current record exists.
 */
#include "game/run/items/ItemRules.h"

#include <climits>

#include "game/lang/LangText.h"
#include "game/run/HeroController.h"
#include "game/run/RunWorld.h"
#include "game/state/Modules.h"
#include "game/world/WorldServices.h"
#include "platform/scene/GameObject.h"

namespace zentharo::items {

// The cases match the ids in kCoinTasks one for one. An id added there needs a case here, or its
// target comes out as 0.
float CoinTaskTarget(int task) {
    switch (task) {
        case 0:
            return 100;
        case 12:
            return 200;
        case 18:
            return 1000;
        case 28:
            return 50;
        case 41:
            return 200;
        case 45:
            return 400;
        case 62:
            return 250;
        case 70:
            return 15000;
        case 106:
            return 4000;
        default:
            return 0;
    }
}

void ReportTasks(std::span<const TaskReport> tasks) {
    for (const TaskReport& t : tasks) Service<TaskService>().HandleTask(t.task, 1, t.target);
}

int32_t SaturatingAdd(int32_t a, int32_t b) {
    // Two 32-bit values cannot overflow a 64-bit sum, so the limits can be tested afterwards:
    // 2147483647 + 1 is 2147483648 here and is returned as 2147483647.
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(sum);
}

int32_t SecretBoxBonus(int k, int32_t multiplierNow) {
    // A draw outside the table gives no bonus instead of reading past the array.
    if (k < 0 || k >= static_cast<int>(kSecretBoxBonus.size())) return 0;
    const int32_t bonus = kSecretBoxBonus[static_cast<size_t>(k)];
    // For draw 0, a multiplier of 1 gets 29 and ends at 30, while a multiplier of 5 gets the full
    // 30 and ends at 35.
    return multiplierNow == 1 ? bonus - 1 : bonus;
}

BonusReward BonusBoxReward(int n, bool allowHoverbike) {
    switch (n) {
        case 1:
            return {1, 15};
        case 2:
            return {2, 15};
        case 3:
            // When the head start is not allowed, a draw of 3 gives the same 7 score boosters as a
            // draw of 4 or any number outside 1 to 3.
            return allowHoverbike ? BonusReward{3, 10} : BonusReward{4, 7};
        default:
            return {4, 7};
    }
}

using platform::GameObject;

// The reward of a downloaded mission or challenge is only granted when its kind is one the
// reward panel knows and its amount is not negative.
static bool RewardInRange(int32_t kind, int32_t amount) {
    return kind >= 0 && kind <= 6 && amount >= 0;
}

void TakeMissionItem() {
    ReportTasks(kCommonItemTasks);
    Service<TaskService>().ResetScoreNoItem();
    Modules::runItemMissions = SaturatingAdd(Modules::runItemMissions, 1);
    // Equality makes the completion happen once. With a total of 3, the third token completes the
    // mission; a fourth raises the count to 4 and finds the current record empty, so nothing more
    // happens. A total of 0 never completes.
    if (Modules::totalItemMissions > 0 && Modules::runItemMissions == Modules::totalItemMissions) {
        Modules::newMissions = false;
        // The record is copied and saved as the old one before it is cleared; in the other order
        // an empty record would be stored.
        Modules::dataMissionsOld = Modules::dataMissionsUse;
        Modules::SaveDataMissionsOld();
        Modules::dataMissionsUse.clear();
        Modules::SaveDataMissions();
        if (GameObject* panel = Modules::panelMissions.Get()) panel->SetActive(false);
        // A reward out of range is skipped alone: the mission is already closed and saved by now,
        // and the sound still plays.
        if (RewardInRange(Modules::indexBonusMissions, Modules::totalBonusMissions))
            Service<RewardService>().BonusMissionsChallenge(Modules::indexBonusMissions,
                                                            lang::LangText("playMissionComplete"),
                                                            Modules::totalBonusMissions);
        RunWorld::PlayAudioClipFree(Modules::audioChallMissDone);
    } else if (!Modules::dataMissionsUse.empty()) {
        if (GameObject* panel = Modules::panelMissions.Get()) panel->SetActive(true);
    }
}

void TakeChallengeLetter(HeroController& hero) {
    ReportTasks(kCommonItemTasks);
    Service<TaskService>().ResetScoreNoItem();
    // The letter's place comes from a downloaded record: only the next letter of the word counts.
    const size_t collected = Modules::listTextColect.size();
    const size_t required = Modules::listTextRequire.size();
    // With 2 letters collected only index 2 passes, so a repeated or early letter adds nothing,
    // though its common tasks were already reported above. A word already whole takes no further
    // letters.
    if (hero.indexChallenge < 0 || static_cast<size_t>(hero.indexChallenge) != collected ||
        collected >= required)
        return;
    Modules::listTextColect.push_back(hero.valueChallenge);
    // Only the letter that fills the word gets here, since a whole word returns above; the three
    // completion tasks are therefore reported once per word.
    if (Modules::listTextColect.size() == required) {
        Service<TaskService>().HandleTask(17, 1, 1);
        Service<TaskService>().HandleTaskSave(95, 1, 5);
        Service<TaskService>().HandleTaskSave(114, 1, 20);
        Modules::newChallenge = false;
        Modules::dataChallengeOld = Modules::dataChallengeUse;
        Modules::SaveDataChallengeOld();
        Modules::dataChallengeUse.clear();
        Modules::SaveDataChallenge();
        if (GameObject* panel = Modules::panelChallenge.Get()) panel->SetActive(false);
        if (RewardInRange(Modules::indexBonusChallenge, Modules::totalBonusChallenge))
            Service<RewardService>().BonusMissionsChallenge(Modules::indexBonusChallenge,
                                                            lang::LangText("playChallengeComplete"),
                                                            Modules::totalBonusChallenge);
        RunWorld::PlayAudioClipFree(Modules::audioChallMissDone);
    } else if (!Modules::dataChallengeUse.empty()) {
        if (GameObject* panel = Modules::panelChallenge.Get()) panel->SetActive(true);
    }
}

}  // namespace zentharo::items
