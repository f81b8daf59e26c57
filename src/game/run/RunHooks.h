#pragma once
// The calls the hero's movement makes into the parts of the game built around it: the camera's
// follow lag, the companion dog, the task counters, the flying camera, the end of a run, the
// tutorial overlay, the track's lane count and crossroads, board and jetpack facts, music and
// effects. Each is named after what that part does and has a minimal body until the part exists;
// the part fills the body in here.
#include <string>
#include <string_view>

namespace zentharo::platform {
class GameObject;
}

namespace zentharo {

class HeroController;

enum class BoardSound { left, right, jump, down };
enum class FlyCamCatch { none, caught, missed };
enum class GuideKey { none, left, right, up, down, space };

namespace RunHooks {

// Camera: the follow lag (set, and back to its starting value), the pitch of a rising flight and
// the base height the headroom test compares with.
void SetTimeFollow(float lag);
void ResetTimeFollow();
void PitchCameraDown(float degrees);
float CameraBaseHeight();
// The camera during rides and road changes: its follow point raised (and back), its follow
// stopped and started, a fixed view for a while, and a move to the middle lane.
void RaiseCameraFollow(float height);
void ResetCameraFollowPoint();
void StopCameraFollow();
void StartCameraFollow();
void SetCameraPointAngle(float x, float y, float z, float pitch, float timeStay, float newTimeFollow);
void CameraToCentre();

// The track: a new normal scene drawn at random, the bonus road laid.
void SetNewTrackScene();
void SetBonusTrackScene();

// The chaser's mesh: hidden during the bonus road, shown again after it.
void HideChaser();
void ShowChaser();

// The companion dog plays a named animation at a speed after a delay.
void PlayDogAnim(std::string_view name, float speed, float delay);

// Task counters: progress by amount towards the task's target; the count of score without items.
void ReportTask(int task, float amount, float target);
void ResetScoreNoItem();
void CountJump();
void CountRoll(int lane, bool onTrainRoof);
void CountBackHero();
void CountBackDone();
void ResetTimeStay();
void AddRunTime(float seconds);

// Flying camera: the catch test of a jump, the miss voice, the tutorial's call.
FlyCamCatch CatchFlyCamTest(HeroController& hero);
void PlayMissVoice(bool male);
void CallFlyCamNow();
void SetBagCooldown(float seconds);
// The flying camera is put away (a trampoline, a balloon, the bonus road).
void HideFlyCam();

// Missions and challenges: a mission token or a challenge letter was taken.
void TakeMissionItem();
void TakeChallengeLetter(HeroController& hero);

// End of a run: record the run's score for the boards, then the end-of-run flow.
void UpdateScoreNow();
void HandleGameOver();

// The track: lanes of the chunk under the hero, a crossroads chunk hit by a side ray, a sinking
// tile that has not started to sink.
int TotalLaneOf(const platform::GameObject& ground);
bool FindCrossroads(const platform::GameObject& hit, platform::GameObject*& chunk, platform::GameObject*& pivot);
bool IsCollapseWaiting(const platform::GameObject& ground);

// Equipment.
bool IsHoverbike(const platform::GameObject* board);
std::string BoardSound(const platform::GameObject* board, zentharo::BoardSound which);
bool IsBroomJetpack();
bool IsWingOrBroomJetpack();

// The cable ride may start now (something above forbids it).
void SetAllowHoverbike(bool allow);

// Sound and effects.
void PlayAudioClipFree(const std::string& clip);
void PlayRunMusic(bool carryingBag);
void PlaySpeedEffect();
void StopSpeedEffect();
void PlayBoardFlame(const platform::GameObject* board);
void PlayBoatSpray();
void StopBoatSpray();
// Background music on the camera, looping.
void PlayMusic(const std::string& clip);

// Tutorial overlay and its savings.
std::string GuideText(std::string_view key);
// The overlay's text, its arrow turned to arrowAngle degrees (negative: no arrow) and the key shown.
void ShowGuide(const std::string& text, float arrowAngle, GuideKey key);
void CloseGuideOverlay();
void ShowStartPraise(float delay);
void ShowHeadStartIcon();
void SaveGameGuide();
void SaveShowDownBoat();

// The main screen's controls that the input reader reaches.
void UseHoverboard(HeroController& hero);
void BackKey();

}  // namespace RunHooks
}  // namespace zentharo
