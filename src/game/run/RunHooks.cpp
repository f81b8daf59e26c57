/*
 * Passes requests from the run to the camera, the dog, the track pieces, the sound player and the
 * tutorial panel. The functions keep no state of their own: a target is looked up at the moment of
 * the call, and when it is absent the call does nothing or answers with a fallback value. Shared
 * state lives in Modules, such as the guide panel, the clip lists and the board flags. Music and
 * voices pick their clip here and leave the playing to Modules.
 */
#include "game/run/RunHooks.h"

#include "game/run/HeroController.h"
#include "game/state/Modules.h"
#include "game/state/SaveKeys.h"
#include "game/world/BonusRoadDown.h"
#include "game/world/CameraController.h"
#include "game/world/EnemyController.h"
#include "game/world/Crossroads.h"
#include "game/world/TerrainInformation.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"

namespace zentharo::RunHooks {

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
    // A missing camera is reported as -1, so a caller comparing heights has to expect that value
    // as well as a real one.
    return camera ? camera->GetHeightBasicNow() : -1;
}

// ---- dog, tasks, flying camera, end of run ---------------------------------------------

void PlayDogAnim(std::string_view name, float speed, float delay) {
    if (DogController* dog = DogController::Instance()) dog->PlayDogAnim(std::string(name), speed, delay);
}

void CountJump() {}
void CountRoll(int, bool) {}
void CountBackHero() {}
void CountBackDone() {}
void ResetTimeStay() {}
void AddRunTime(float) {}

FlyCamCatch CatchFlyCamTest(HeroController&) { return FlyCamCatch::none; }

void PlayMissVoice(bool male) {
    const auto& voices = male ? Modules::audioMissCatchMale : Modules::audioMissCatchFemale;
    auto* engine = Modules::engine();
    // The list has to be tested before the draw, because Range(0, 0) could give no valid index. A
    // missing engine also ends the call, since the random source belongs to it.
    if (voices.empty() || !engine) return;
    PlayAudioClipFree(voices[static_cast<size_t>(engine->random().Range(0, static_cast<int32_t>(voices.size())))]);
}

void CallFlyCamNow() {}
void SetBagCooldown(float) {}


// ---- track -------------------------------------------------------------------------------

int TotalLaneOf(const GameObject& ground) {
    if (auto* chunk = ground.GetComponentInParent<TerrainInformation>()) return chunk->laneCount;
    // Ground that belongs to no TerrainInformation counts as three lanes, so callers get a usable
    // lane count in any case.
    return 3;
}

bool FindCrossroads(const GameObject& hit, GameObject*& chunk, GameObject*& pivot) {
    auto* crossroads = hit.GetComponentInParent<Crossroads>();
    // On false neither output has been written, so the caller must not read chunk or pivot then.
    if (!crossroads || !crossroads->terrainCrossroads) return false;
    chunk = crossroads->terrainCrossroads.Get();
    auto* info = chunk->GetComponent<TerrainInformation>();
    // The pivot may be null although the function returns true: the crossroads chunk was found,
    // but it has no TerrainInformation or no objectRotate. Callers test pivot separately.
    pivot = info ? info->objectRotate.Get() : nullptr;
    return true;
}

bool IsCollapseWaiting(const GameObject& ground) {
    // Ground without a BonusRoadDown gives false, the same answer as a tile whose trap status is
    // already set; only a tile with the status still unset gives true.
    auto* tile = ground.GetComponentInParent<BonusRoadDown>();
    return tile && !tile->GetStatusTrap();
}

// ---- equipment ---------------------------------------------------------------------------

bool IsHoverbike(const GameObject*) { return false; }
std::string BoardSound(const GameObject*, zentharo::BoardSound) { return {}; }
bool IsBroomJetpack() { return false; }
bool IsWingOrBroomJetpack() { return false; }

void SetAllowHoverbike(bool allow) { Modules::allowUseHoverbike = allow; }

// ---- sound and effects -------------------------------------------------------------------

void PlayAudioClipFree(const std::string& clip) {
    if (!clip.empty()) Modules::PlayAudioClipFree(clip, false);
}

void PlayRunMusic(bool carryingBag) {
    auto* engine = Modules::engine();
    if (!engine) return;
    GameObject* camera = engine->scene().FindActive("MainCamera");
    if (!camera) return;
    std::string clip = Modules::audioBackgrond;
    // The bag music replaces the background clip only if the list holds something; an empty list
    // leaves the normal music playing while a bag is carried. The draw comes after the camera
    // test, so no random number is used up when nothing can play.
    if (carryingBag && !Modules::audioDeliveryBag.empty()) {
        const auto n = static_cast<int32_t>(Modules::audioDeliveryBag.size());
        clip = Modules::audioDeliveryBag[static_cast<size_t>(engine->random().Range(0, n))];
    }
    if (!clip.empty()) Modules::PlayAudioClipLoop(clip, camera, true, true);
}

void PlaySpeedEffect() {}
void StopSpeedEffect() {}
void PlayBoardFlame(const GameObject*) {}
void StopBoatSpray() {}

// ---- tutorial ----------------------------------------------------------------------------

// The English texts until the language tables are in place.
std::string GuideText(std::string_view key) {
    if (key == "playSwipeLeft") return "Swipe left";
    if (key == "playSwipeRight") return "Swipe right";
    if (key == "playSwipeUp") return "Swipe up";
    if (key == "playSwipeDown") return "Swipe down";
    if (key == "playUseHoverboard") return "Double tap to use the hoverboard";
    if (key == "playUseHoverbike") return "Use the head start";
    // A key outside the list comes back unchanged as the text. The comparison is exact, including
    // upper and lower case.
    return std::string(key);
}

// Phones show the arrow turned towards the swipe; other devices show the key to press instead.
void ShowGuide(const std::string& text, float arrowAngle, GuideKey key) {
    GameObject* panel = Modules::panelGameGuide.Get();
    if (!panel) return;
    // Without an engine this is false, so the panel falls back to key pictures and hides the
    // arrow.
    const bool handheld = Modules::engine() && Modules::engine()->device().IsHandheld();
    if (GameObject* label = Modules::GetChildObject(panel, "TextGuide"))
        if (auto* l = label->GetComponent<platform::Label>()) l->text = text;
    if (GameObject* arrow = Modules::GetChildObject(panel, "ArrowGuide")) {
        // Zero is a real direction and shows the arrow; only a negative angle means no arrow. In
        // that case the old rotation is left alone, as the arrow is switched off on the next line.
        if (arrowAngle >= 0) arrow->SetLocalEulerAngles(platform::Vec3(0, 0, arrowAngle));
        arrow->SetActive(handheld && arrowAngle >= 0);
    }
    struct KeyPicture { GuideKey key; const char* name; };
    static constexpr KeyPicture kKeys[] = {{GuideKey::left, "KeyLeft"}, {GuideKey::right, "KeyRight"},
                                           {GuideKey::up, "KeyUp"}, {GuideKey::down, "KeyDown"},
                                           {GuideKey::space, "KeySpace"}};
    // Every picture is set on each call, so the key of the previous lesson goes out when the next
    // one lights up. GuideKey::none matches no entry and hides all five.
    for (const KeyPicture& k : kKeys)
        if (GameObject* picture = Modules::GetChildObject(panel, k.name)) picture->SetActive(!handheld && k.key == key);
}

void CloseGuideOverlay() {
    if (GameObject* panel = Modules::panelGameGuide.Get()) panel->SetActive(false);
}

void ShowStartPraise(float) {}
void ShowHeadStartIcon() {}

void SaveGameGuide() { Modules::SaveGameGuide(); }

void SaveShowDownBoat() {
    auto* engine = Modules::engine();
    if (!engine) return;
    engine->store().SetInt(std::string(savekey::kShowDownBoat), Modules::showDownBoat);
    engine->store().Flush();
}

// ---- main screen -------------------------------------------------------------------------

void UseHoverboard(HeroController& hero) {
    // The call passes with a board in stock or with one already in use. With totalSkis 0 and
    // useSkis true it still reaches UseSkis, so riding the last board does not block it.
    if (Modules::totalSkis < 1 && !Modules::useSkis) return;  // the purchase offer comes with the main screen
    hero.UseSkis();
}

void BackKey() {}

}  // namespace zentharo::RunHooks
