#pragma once
// The hero's reach into the world it runs through: the camera's follow, the track's scenes, the
// chaser and the dog, the chunk under the feet, the board and jetpack worn, sound and effects, and
// the lesson's overlay. The main screen uses the same calls around a run.
#include <string>
#include <string_view>

namespace zentharo::platform {
class GameObject;
}

namespace zentharo {

enum class BoardSound { left, right, jump, down };
enum class GuideKey { none, left, right, up, down, space };

namespace RunWorld {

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
// Around a run: the camera and the chaser back to their start, the height fog of flights, the air
// items cleared.
void RestartCamera();
void RestartChaser();
void SetHeightFog(bool on);
void ResetAllAirItems();

// The track: a new normal scene drawn at random, the bonus road laid, the temple road laid.
void SetNewTrackScene();
void SetBonusTrackScene();
void SetTempleTrackScene();

// The chaser's mesh: hidden during the bonus road, shown again after it.
void HideChaser();
void ShowChaser();

// The companion dog plays a named animation at a speed after a delay.
void PlayDogAnim(std::string_view name, float speed, float delay);
// The voice of a missed drone catch.
void PlayMissVoice(bool male);

// The track under the hero: lanes of its chunk, a crossroads chunk hit by a side ray, a sinking
// tile that has not started to sink.
int TotalLaneOf(const platform::GameObject& ground);
bool FindCrossroads(const platform::GameObject& hit, platform::GameObject*& chunk,
                    platform::GameObject*& pivot);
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

// The lesson's overlay: its text, its arrow turned to arrowAngle degrees (negative: no arrow) and
// the key shown; closed; and what the lesson saves.
void ShowGuide(const std::string& text, float arrowAngle, GuideKey key);
void CloseGuideOverlay();
void SaveGameGuide();
void SaveShowDownBoat();

}  // namespace RunWorld
}  // namespace zentharo
