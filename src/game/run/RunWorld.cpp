/*
 * Connects the run to the scene around it: camera, track, chaser, dog, air items, equipment, sound
 * and the tutorial panel. Targets are looked up at the moment of the call and nothing is cached
 * here, so a call made before a target exists, or after it has gone, does nothing or returns a
 * fallback. Changes of track scene go through Track, questions about the jetpack through
 * JetpackNow, and clips end up in ModulesSound. What lasts between calls is held by Modules, the
 * saved store and the target objects themselves.
 */
#include "game/run/RunWorld.h"

#include "game/run/HeroController.h"
#include "game/run/items/Equipment.h"
#include "game/services/Service.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/state/SaveKeys.h"
#include "game/world/BonusRoadDown.h"
#include "game/world/CameraController.h"
#include "game/world/Crossroads.h"
#include "game/world/EnemyController.h"
#include "game/world/TerrainController.h"
#include "game/world/TerrainInformation.h"
#include "game/world/pickups/HighItemsController.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"

namespace zentharo::RunWorld {

using platform::GameObject;

// ---- camera ------------------------------------------------------------------------------

void SetTimeFollow(float lag) {
    if (CameraController* camera = CameraController::Instance()) camera->timeFollow = lag;
}
void ResetTimeFollow() {
    if (CameraController* camera = CameraController::Instance()) camera->ResetTimeFollow();
}
void PitchCameraDown(float degrees) {
    if (CameraController* camera = CameraController::Instance())
        camera->UpdateDeltaPoint(platform::Vec3(0), platform::Vec3(degrees, 0, 0));
}
// The camera's base height (its heightBasic).
float CameraBaseHeight() {
    CameraController* camera = CameraController::Instance();
    // With no camera the answer is -1 in place of a height; code that compares against it must
    // allow for that.
    return camera ? camera->GetHeightBasicNow() : -1;
}

void RaiseCameraFollow(float height) {
    // The height travels in the first vector and the turn stays zero, the reverse of
    // PitchCameraDown, which fills only the second.
    if (CameraController* camera = CameraController::Instance())
        camera->UpdateDeltaPoint(platform::Vec3(0, height, 0), platform::Vec3(0));
}
void ResetCameraFollowPoint() {
    if (CameraController* camera = CameraController::Instance()) camera->ResetDeltaPoint();
}
void StopCameraFollow() {
    if (CameraController* camera = CameraController::Instance()) camera->StopAllowFollow();
}
void StartCameraFollow() {
    if (CameraController* camera = CameraController::Instance()) camera->StartAllowFollow();
}
void SetCameraPointAngle(float x, float y, float z, float pitch, float timeStay, float newTimeFollow) {
    if (CameraController* camera = CameraController::Instance())
        camera->SetPointAngle(platform::Vec3(x, y, z), platform::Vec3(pitch, 0, 0), timeStay, newTimeFollow);
}
void CameraToCentre() {
    CameraController* camera = CameraController::Instance();
    if (!camera) return;
    // Only x changes. The position is taken as a whole, edited and written back, so the camera
    // keeps its height and its distance along the track: (2, 5, 40) becomes (0, 5, 40).
    platform::Vec3 p = camera->gameObject().position();
    p.x = 0;
    camera->gameObject().SetPosition(p);
}

// The track controller sits on the main camera.
static TerrainController* Track() {
    // Two things can be missing, the camera or the controller on it, and both come back as null.
    // The scene setters below therefore need just one test.
    CameraController* camera = CameraController::Instance();
    return camera ? camera->gameObject().GetComponent<TerrainController>() : nullptr;
}
void SetNewTrackScene() {
    if (TerrainController* track = Track()) track->SetNewScene(-1);
}
void SetBonusTrackScene() {
    if (TerrainController* track = Track()) track->SetBonusScene();
}
void SetTempleTrackScene() {
    if (TerrainController* track = Track()) track->SetTempleScene();
}

void RestartChaser() {
    if (EnemyController* chaser = EnemyController::Instance()) chaser->ReStart(false);
}
void RestartCamera() {
    if (CameraController* camera = CameraController::Instance()) camera->CallStart();
}
void SetHeightFog(bool on) {
    if (CameraController* camera = CameraController::Instance()) camera->heightFog = on;
}
void ResetAllAirItems() {
    if (HighItemsController* air = HighItemsController::Instance()) air->ResetAllItems();
}

void HideChaser() {
    if (EnemyController* chaser = EnemyController::Instance()) chaser->HideMesh();
}
void ShowChaser() {
    if (EnemyController* chaser = EnemyController::Instance()) chaser->ShowMesh();
}

// ---- dog and voices ----------------------------------------------------------------------

void PlayDogAnim(std::string_view name, float speed, float delay) {
    // The view is turned into a std::string of its own here, so callers may pass a literal or part
    // of a longer text.
    if (DogController* dog = DogController::Instance()) dog->PlayDogAnim(std::string(name), speed, delay);
}

void PlayMissVoice(bool male) {
    const auto& voices = male ? Modules::audioMissCatchMale : Modules::audioMissCatchFemale;
    auto* engine = Modules::engine();
    // An empty list must stop here, since a range from 0 to 0 holds no index to draw.
    if (voices.empty() || !engine) return;
    PlayAudioClipFree(
        voices[static_cast<size_t>(engine->random().Range(0, static_cast<int32_t>(voices.size())))]);
}

// ---- track -------------------------------------------------------------------------------

int TotalLaneOf(const GameObject& ground) {
    // The chunk is searched for from the piece of ground upwards, so any collider below a
    // TerrainInformation reports the lane count of its chunk. Ground outside such a chunk is taken
    // to have three lanes.
    if (auto* chunk = ground.GetComponentInParent<TerrainInformation>()) return chunk->laneCount;
    return 3;
}

bool FindCrossroads(const GameObject& hit, GameObject*& chunk, GameObject*& pivot) {
    auto* crossroads = hit.GetComponentInParent<Crossroads>();
    // Both the component and the chunk it refers to must exist before Get is used below. When
    // either is missing, chunk and pivot keep whatever the caller had in them.
    if (!crossroads || !crossroads->terrainCrossroads) return false;
    chunk = crossroads->terrainCrossroads.Get();
    auto* info = chunk->GetComponent<TerrainInformation>();
    // A crossroads without a pivot still counts as found, so true promises a chunk but not a
    // pivot.
    pivot = info ? info->objectRotate.Get() : nullptr;
    return true;
}

bool IsCollapseWaiting(const GameObject& ground) {
    auto* tile = ground.GetComponentInParent<BonusRoadDown>();
    // True needs a BonusRoadDown whose trap status is not set. Ordinary ground and a tile already
    // set off both answer false, so false alone does not tell them apart.
    return tile && !tile->GetStatusTrap();
}

// ---- equipment ---------------------------------------------------------------------------

bool IsHoverbike(const GameObject* board) {
    // A null result means the object carries no board data, and that counts as not a hoverbike.
    const SkisController* skis = equipment::SkisOf(board);
    return skis && skis->isHoverbike;
}

// The enum is written with its namespace because this function has the same name and hides it
// inside RunWorld.
std::string BoardSound(const GameObject* board, zentharo::BoardSound which) {
    const SkisController* skis = equipment::SkisOf(board);
    // Boards without swipe sounds give an empty string, which PlayAudioClipFree ignores, so a
    // caller can pass the result straight on.
    if (!skis || !skis->haveSwipe) return {};
    switch (which) {
        case zentharo::BoardSound::left:
            return skis->audioSwipeLeft;
        case zentharo::BoardSound::right:
            return skis->audioSwipeRight;
        case zentharo::BoardSound::jump:
            return skis->audioSwipeJump;
        case zentharo::BoardSound::down:
            return skis->audioSwipeDown;
    }
    return {};
}

// The jetpack worn in the run: the hero's own, else the effective one.
static const JetpackController* JetpackNow() {
    // The hero's own jetpack is preferred, and each step may fail: no hero, no HeroController, or
    // nothing usable in myJetpack. Any of these falls through to the effective jetpack, which can
    // be null too, so callers test the result.
    if (GameObject* hero = Modules::mainCharacter.Get())
        if (auto* h = hero->GetComponent<HeroController>())
            if (const JetpackController* own = equipment::JetpackOf(h->myJetpack.Get())) return own;
    return equipment::JetpackOf(equipment::EffectiveJetpack());
}

bool IsBroomJetpack() {
    const JetpackController* jetpack = JetpackNow();
    return jetpack && jetpack->isBroom;
}
bool IsWingOrBroomJetpack() {
    const JetpackController* jetpack = JetpackNow();
    // A broom passes this test as well as IsBroomJetpack, so code that treats brooms differently
    // from wings has to ask IsBroomJetpack first.
    return jetpack && (jetpack->isWing || jetpack->isBroom);
}

void SetAllowHoverbike(bool allow) {
    Modules::allowUseHoverbike = allow;
}

// ---- sound and effects -------------------------------------------------------------------

void PlayAudioClipFree(const std::string& clip) {
    // An empty name means no sound and is dropped here, which lets callers pass on clips that may
    // not be set.
    if (!clip.empty()) ModulesSound::PlayAudioClipFree(clip, false);
}

void PlayRunMusic(bool carryingBag) {
    auto* engine = Modules::engine();
    if (!engine) return;
    GameObject* camera = engine->scene().FindActive("MainCamera");
    if (!camera) return;
    std::string clip = Modules::audioBackgrond;
    // Carrying a bag changes the music only when delivery clips exist; otherwise the background
    // clip chosen above stays. With three clips the range is 0 to 3 and one of the three takes its
    // place.
    if (carryingBag && !Modules::audioDeliveryBag.empty()) {
        const auto n = static_cast<int32_t>(Modules::audioDeliveryBag.size());
        clip = Modules::audioDeliveryBag[static_cast<size_t>(engine->random().Range(0, n))];
    }
    if (!clip.empty()) ModulesSound::PlayAudioClipLoop(clip, camera, true, true);
}

// The speed particles are a scene effect (Modules.parSpeedFly), shown while they play.
void PlaySpeedEffect() {
    if (GameObject* effect = Modules::parSpeedFly.Get()) effect->SetActive(true);
}
void StopSpeedEffect() {
    if (GameObject* effect = Modules::parSpeedFly.Get()) effect->SetActive(false);
}
// The board's flame and the boat's spray: RunEffects.cpp.

void PlayMusic(const std::string& clip) {
    // The clip is given by the caller, unlike in PlayRunMusic, but it plays on the same MainCamera
    // object and with the same flags. An empty clip returns early and leaves the music as it is.
    auto* engine = Modules::engine();
    if (!engine || clip.empty()) return;
    if (GameObject* camera = engine->scene().FindActive("MainCamera"))
        ModulesSound::PlayAudioClipLoop(clip, camera, true, true);
}

// ---- tutorial ----------------------------------------------------------------------------

// Phones show the arrow turned towards the swipe; other devices show the key to press instead.
void ShowGuide(const std::string& text, float arrowAngle, GuideKey key) {
    GameObject* panel = Modules::panelGameGuide.Get();
    if (!panel) return;
    // A missing engine counts as not handheld, so the key pictures are used then.
    const bool handheld = Modules::engine() && Modules::engine()->device().IsHandheld();
    if (GameObject* label = Modules::GetChildObject(panel, "TextGuide"))
        if (auto* l = label->GetComponent<platform::Label>()) l->text = text;
    if (GameObject* arrow = Modules::GetChildObject(panel, "ArrowGuide")) {
        // An angle of 0 is valid and turns the arrow to its unrotated position. A negative angle
        // skips the turn and the next line hides the arrow, even on a phone.
        if (arrowAngle >= 0) arrow->SetLocalEulerAngles(platform::Vec3(0, 0, arrowAngle));
        arrow->SetActive(handheld && arrowAngle >= 0);
    }
    struct KeyPicture {
        GuideKey key;
        const char* name;
    };
    static constexpr KeyPicture kKeys[] = {{GuideKey::left, "KeyLeft"},
                                           {GuideKey::right, "KeyRight"},
                                           {GuideKey::up, "KeyUp"},
                                           {GuideKey::down, "KeyDown"},
                                           {GuideKey::space, "KeySpace"}};
    // The loop sets all the pictures, not just the wanted one, so that a key left on by an earlier
    // call is switched off. On a phone, or with GuideKey::none, none of them shows.
    for (const KeyPicture& k : kKeys)
        if (GameObject* picture = Modules::GetChildObject(panel, k.name))
            picture->SetActive(!handheld && k.key == key);
}

void CloseGuideOverlay() {
    if (GameObject* panel = Modules::panelGameGuide.Get()) panel->SetActive(false);
}

void SaveGameGuide() {
    Modules::SaveGameGuide();
}

void SaveShowDownBoat() {
    auto* engine = Modules::engine();
    if (!engine) return;
    // The value comes from Modules, so showDownBoat has to be updated before this call. Flush
    // follows the write, not the other way round, so that it covers the new value.
    engine->store().SetInt(std::string(savekey::kShowDownBoat), Modules::showDownBoat);
    engine->store().Flush();
}

}  // namespace zentharo::RunWorld
