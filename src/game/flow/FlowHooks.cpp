#include "game/flow/FlowHooks.h"

#include "game/state/Modules.h"
#include "game/world/CameraController.h"
#include "game/world/EnemyController.h"
#include "platform/Engine.h"

namespace zentharo::FlowHooks {

void CreateButtonItemBuys() {}
void ReCreateButtonItemBuys() {}
void OpenBuyHoverboard() {}
void OpenBuyScoreBooster() {}

void ResetMissions() {}
void ResetChallenge() {}
void PrepareMissionsChallengeMessages() {}
void RefreshMissionsValues() {}
void RefreshChallengeValues() {}

void ResetTaskOneRun() {}
int TakeNewTaskDone() { return -1; }
bool TakeNewTaskPage() { return false; }
void ShowTaskDone(int) {}
void ShowTaskReminder() {}
void HandleTask(int, float, float) {}
void HandleTaskStay(int, float, float) {}

void LoadListEnemy() {}
void PostScore() {}
void PostScoreDC() {}
void LoadImageTop(const std::string&) {}

std::string GetIconFlag(const std::string& code) {
    for (const ListSpriteFlags& flag : Modules::listSpriteFlags)
        if (flag.code == code) return flag.icon;
    return Modules::iconWorld;
}

std::string BadgeFor(float) { return Modules::listBadge.empty() ? std::string() : Modules::listBadge.front(); }

void ResetAllAirItems() {}
void ResetFlyCam() {}
void StartFlyCam() {}
void RestartCamera() {
    if (CameraController* camera = CameraController::Instance()) camera->CallStart();
}
void SetHeightFog(bool) {}
void CallPlaneStart() {}
void RestartChaser() {
    if (EnemyController* chaser = EnemyController::Instance()) chaser->ReStart(false);
}

void PrepareSettings() {}
void RewardKeysSkis(bool) {}
void RequestRewardedKeys() { Modules::itemBonusViewAds = "Key"; }

void OpenUrl(const std::string& url) {
    if (platform::Engine* engine = Modules::engine(); engine && !url.empty()) engine->device().OpenUrl(url);
}

void ShareText() {}
void InviteFriends() {}

void BonusMissionsChallenge(int, const std::string&, int) {}

// The English texts until the language tables are in place.
std::string LangText(std::string_view key) {
    struct Entry { std::string_view key, text; };
    static constexpr Entry kTexts[] = {
        {"playStartIn", "Start in"},
        {"playHighScore", "HIGH SCORE"},
        {"playKeyNeed", "Need"},
        {"menuTitleWeekReward", "Weekly reward"},
        {"menuDetailWeekReward", "You ranked in last week's top three: ? coins"},
        {"taskTitleBonus", "Task bonus"},
        {"playSwipeLeft", "Swipe left"},
        {"menuTapToPlay", "TAP TO PLAY"},
    };
    for (const Entry& e : kTexts)
        if (e.key == key) return std::string(e.text);
    return std::string(key);
}

}  // namespace zentharo::FlowHooks
