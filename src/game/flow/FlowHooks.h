#pragma once
// The calls the main screen and the run lifecycle make into the parts of the game built around
// them: the in-run item buttons and purchase dialogs, missions and challenges, tasks, the
// leaderboard requests and pictures, the flying camera, the chaser and camera, the plane, air
// items, settings, free rewards and rewarded videos. Each is named after what that part does and
// has a minimal body until the part exists; the part fills the body in here.
#include <string>
#include <string_view>

namespace zentharo::platform {
class GameObject;
}

namespace zentharo::FlowHooks {

// In-run item buttons and purchase dialogs.
void CreateButtonItemBuys();
void ReCreateButtonItemBuys();
void OpenBuyHoverboard();
void OpenBuyScoreBooster();

// Missions and challenges: the run's reset, the menu messages, the run's panels.
void ResetMissions();
void ResetChallenge();
void PrepareMissionsChallengeMessages();
void RefreshMissionsValues();
void RefreshChallengeValues();

// Tasks: the per-run counters, the finished-task banner, the task reminder at a run start.
void ResetTaskOneRun();
int TakeNewTaskDone();    // -1: none waiting
bool TakeNewTaskPage();   // the task page bonus is due
void ShowTaskDone(int task);
void ShowTaskReminder();
// Task progress: an amount added, and a running value reported (task index, the task's goal).
void HandleTask(int task, float amount, float maxValue);
void HandleTaskStay(int task, float value, float maxValue);

// Leaderboard: the opponent lists, the weekly score posts, the world-best picture and flags.
void LoadListEnemy();
void PostScore();
void PostScoreDC();
void LoadImageTop(const std::string& url);
// The sprite of a country's flag; the world icon when there is none.
std::string GetIconFlag(const std::string& code);
// The badge sprite for a score.
std::string BadgeFor(float score);

// World: air items, the flying camera, the chaser, the camera and its fog, the plane.
void ResetAllAirItems();
void ResetFlyCam();
void StartFlyCam();
void RestartCamera();
void SetHeightFog(bool on);
void CallPlaneStart();
void RestartChaser();

// Menu: settings, free rewards, rewarded video for keys.
void PrepareSettings();
void RewardKeysSkis(bool keys);
void RequestRewardedKeys();
void OpenUrl(const std::string& url);
void ShareText();
void InviteFriends();

// The bonus panel of a reward (kind, title, amount): Modules::BonusMissionsChallenge.
void BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus);

// The end of a run: the rewarded video of the save-me dialog (the ad layer answers through
// MessageSaveMe::VideoStarted and VideoFinished; with no ad layer the wait runs out), the
// interstitial after a lost run, and the selected board's picture.
void ShowRewardedRevive();
void RequestInterstitial();
std::string ChangeIconHoverboard(const std::string& code);

// A language text by key (English until the language tables exist).
std::string LangText(std::string_view key);

}  // namespace zentharo::FlowHooks
