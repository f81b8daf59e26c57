/*
 * Gives the menu and the run a fixed set of calls, so that they need not know which object
 * answers. The bodies that act forward to Modules, to the engine's device or to a controller's
 * current instance, which is looked up on every call and may be absent. The lookups of flags,
 * badges, icons and texts fall back to a usable value instead of failing.
 */
#include "game/flow/FlowHooks.h"

#include "game/state/Modules.h"
#include "game/world/CameraController.h"
#include "game/world/EnemyController.h"
#include "game/world/pickups/HighItemsController.h"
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
// Callers take a value of 0 or more as a task index, so the idle answer has to be negative.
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

// The match is exact, case included, and the first entry with the code wins.
std::string GetIconFlag(const std::string& code) {
    for (const ListSpriteFlags& flag : Modules::listSpriteFlags)
        if (flag.code == code) return flag.icon;
    return Modules::iconWorld;
}

// The score does not affect the result. The empty test is needed because front() on an empty
// vector is undefined.
std::string BadgeFor(float) { return Modules::listBadge.empty() ? std::string() : Modules::listBadge.front(); }

void ResetAllAirItems() {
    if (HighItemsController* air = HighItemsController::Instance()) air->ResetAllItems();
}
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
    // Does nothing before Modules has an engine or when the address is empty.
    if (platform::Engine* engine = Modules::engine(); engine && !url.empty()) engine->device().OpenUrl(url);
}

void ShareText() {}
void InviteFriends() {}

void BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus) {
    // Callers from here cannot choose the last two arguments: they are fixed to a zero vector and
    // false.
    Modules::BonusMissionsChallenge(indexBonus, title, valueBonus, platform::Vec3(0), false);
}

void ShowRewardedRevive() {}
void RequestInterstitial() {}

// The reward icons' hoverboard entry until the board pictures exist.
std::string ChangeIconHoverboard(const std::string&) {
    // Index 2 is the third entry, so the list needs at least three; a shorter one gives an empty
    // name.
    return Modules::listIconBonus.size() > 2 ? Modules::listIconBonus[2] : std::string();
}

// The English texts until the language tables are in place.
std::string LangText(std::string_view key) {
    struct Entry { std::string_view key, text; };
    // The texts are joined as they stand: playWait ends in a space, so the save-me dialog shows
    // "Wait : 5" when it appends 5.
    static constexpr Entry kTexts[] = {
        {"playStartIn", "Start in"},
        {"playHighScore", "HIGH SCORE"},
        {"playKeyNeed", "Need"},
        {"menuTitleWeekReward", "Weekly reward"},
        {"menuDetailWeekReward", "You ranked in last week's top three: ? coins"},
        {"taskTitleBonus", "Task bonus"},
        {"playSwipeLeft", "Swipe left"},
        {"menuTapToPlay", "TAP TO PLAY"},
        {"playYouWin", "YOU WIN"},
        {"playYouLose", "YOU LOSE"},
        {"playCoins", "coins"},
        {"topTopYourself", "You beat your best"},
        {"topTopFriend", "You overtook a world rival"},
        {"topTopCountry", "You overtook a rival of your country"},
        {"topTopWorld", "You beat the world's best"},
        {"otherNewHighScore", "NEW HIGH SCORE"},
        {"otherTapContinue", "Tap to continue"},
        {"playSaveMe", "SAVE ME!"},
        {"playWait", "Wait : "},
    };
    for (const Entry& e : kTexts)
        if (e.key == key) return std::string(e.text);
    // An unknown key comes back as its own text, so a missing entry shows up on screen as the key
    // and not as a blank.
    return std::string(key);
}

}  // namespace zentharo::FlowHooks
