// HeroController: playing clips, the clip of each action in the running mode, the checks on the
// clip kind last started, and the return to running when a clip ends.
#include "game/run/ClipChoice.h"
#include "game/run/HeroController.h"
#include "game/run/RunWorld.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/anim/Animation.h"

namespace zentharo {

namespace {

// Both ends count as inside, and the test rests on the declaration order of TypeAniRun: an
// enumerator added or moved within a range changes the checks built on it.
bool InKinds(TypeAniRun kind, TypeAniRun first, TypeAniRun last) {
    const int k = static_cast<int>(kind);
    return k >= static_cast<int>(first) && k <= static_cast<int>(last);
}

}  // namespace

RideFacts HeroController::Ride() const {
    RideFacts ride;
    ride.usePower = Modules::usePower;
    ride.boat = Modules::useBoat;
    ride.hoverbike = IsHoverbikeNow();
    ride.broom = RunWorld::IsBroomJetpack();
    return ride;
}

// The result points into the list itself, so it holds only while that list is unchanged; an empty
// list gives null.
const std::string* HeroController::PickClip(const ClipList& clip) {
    if (clip.empty()) return nullptr;
    if (clip.size() == 1) return &clip.front();
    return &clip[static_cast<size_t>(engine().random().Range(0, static_cast<int32_t>(clip.size())))];
}

platform::Animation* HeroController::Player() {
    return animation_.Get(gameObject());
}

void HeroController::CallAniNew(const ClipList& clip, TypeAniRun kind, bool loop, float speedMore,
                                float speedAdd, float maxSpeed) {
    if (takeBag) CheckFinishTakeBag();
    // The kind is recorded even when the clip is missing: a missing clip counts as ended at once,
    // so the state it stands for (a roll, a stumble) ends at the next return to running instead of
    // lasting for ever.
    mesAniRunNow = kind;
    float speed = numSpeedAni * speedMore + speedAdd;
    if (maxSpeed != -1 && speed > maxSpeed) speed = maxSpeed;
    auto* player = Player();
    const std::string* name = PickClip(clip);
    if (!player) return;
    if (!name) {
        player->Stop();
        return;
    }
    player->Play(*name, speed, loop);
}

// Returns how long the clip lasts at this speed: a length of 2 at speed 0.5 gives 4. Unlike
// CallAniNew it leaves mesAniRunNow alone and ignores numSpeedAni.
float HeroController::CallAniMenu(const ClipList& clip, float speed, bool loop) {
    auto* player = Player();
    const std::string* name = PickClip(clip);
    if (!player || !name) return 0;
    player->Play(*name, speed, loop);
    // Guards the division below; the clip has been started all the same.
    if (speed <= 0) return 0;
    return player->ClipLength(*name) / speed;
}

// A hero without a player counts as ended, so the states that wait for a clip in ReturnRunBasic
// still move on.
bool HeroController::CurrentClipEnded() {
    auto* player = Player();
    return !player || !player->IsPlaying();
}

bool HeroController::CheckAniRunBasic() const {
    return InKinds(mesAniRunNow, TypeAniRun::runNormal, TypeAniRun::runJumper);
}

bool HeroController::CheckAniAllowReturnRun() const {
    return !InKinds(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::fallJumper);
}

// The range stops at the last jump kind, so a falling kind does not forbid a jump here, whereas
// CheckAniAllowReturnRun excludes the falls too.
bool HeroController::CheckAniAllowJump() const {
    return !InKinds(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::jumpSkisMagnetPower) && !FlightActive();
}

bool HeroController::CheckAniAllowDown() const {
    return !FlightActive();
}

bool HeroController::CheckAniAllowSkis() const {
    return !FlightActive() && !Modules::useSkis;
}

// ---- clips of the running mode ---------------------------------------------------------

void HeroController::SetAniRunBasic() {
    // A mode without a run clip keeps both the current clip and its recorded kind.
    const ClipChoice run = RunClipOf(*this, typeAniRun, Ride());
    if (!run.clip) return;
    CallAniNew(*run.clip, run.kind, true, run.speedMore, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void HeroController::SetAniFalling() {
    const ClipChoice fall = FallClipOf(*this, typeAniRun);
    if (fall.clip) CallAniNew(*fall.clip, fall.kind, false, fall.speedMore, 0, -1);
    // Set even when the mode has no fall clip, so the status does not depend on the clip lists.
    statusHero = StatusHero::fall;
}

void HeroController::PlayMoveClip(bool left) {
    const ClipChoice side = SideClipOf(*this, typeAniRun, left, Ride());
    if (side.clip) CallAniNew(*side.clip, side.kind, false, side.speedMore, 0, -1);
}

void HeroController::PlayJumpClip() {
    const ClipChoice jump = JumpClipOf(*this, typeAniRun, Ride());
    if (!jump.clip) return;
    CallAniNew(*jump.clip, jump.kind, false, jump.speedMore, 0, -1);
    if (typeAniRun == TypeAniRun::runNormal) RunWorld::PlayDogAnim("Jump", 0.8f, 0);
}

void HeroController::PlayDownClip() {
    const ClipChoice down = DownClipOf(*this, typeAniRun, Ride());
    if (!down.clip) return;
    CallAniNew(*down.clip, down.kind, false, down.speedMore, 0, -1);
    if (typeAniRun == TypeAniRun::runNormal) RunWorld::PlayDogAnim("Go To Lie", 3, 0);
}

// ---- return to running -------------------------------------------------------------------

void HeroController::ReturnRunBasic() {
    const StatusGame state = Modules::statusGame;
    if (state == StatusGame::flyScene) {
        if (!CurrentClipEnded()) return;
        switch (mesAniRunNow) {
            case TypeAniRun::balloonDown:
            case TypeAniRun::flyCamDown:
                // A board hidden for the ride comes back with its run clip.
                if (typeAniRun == TypeAniRun::runSkis || typeAniRun == TypeAniRun::runSkisMagnet)
                    ShowSkisHidden();
                SetAniRunBasic();
                statusHero = StatusHero::run;
                Modules::statusGame = StatusGame::play;
                // Landed on water: the ride ends on a boat, as a run that starts over water does
                // (on foot the hero would stand in the water and drop out of the world with it).
                if (StandsOnWater()) CallBoats();
                break;
            case TypeAniRun::balloonUp:
                FlyBalloon();
                break;
            case TypeAniRun::flyCamUp:
                FlyCam();
                CallAniNew(aniFlyCamSway, TypeAniRun::flyCamSway, true, 1, 0, -1);
                break;
            default:
                break;
        }
        return;
    }
    if (state == StatusGame::over) {
        if (statusHero == StatusHero::fallB && CurrentClipEnded()) ShowPanelCrack();
        return;
    }
    if (state == StatusGame::play && CurrentClipEnded()) {
        if (takeBag) CheckFinishTakeBag();
        if (!CheckAniRunBasic()) SetReturnRunBasic(true);
    }
}

void HeroController::SetReturnRunBasic(bool autoReturn) {
    // A true result ends the return at once, before any clip or status is changed.
    if (ResetDown(true, true)) return;
    if (overBonusRoad) return;
    // A jump clip that ends in the air passes into the fall clip. The fall kinds lie in the same
    // range, so a fall clip that ends too early is started again. LandOn passes false and so goes
    // straight to the run clip.
    if (autoReturn && InKinds(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::fallJumper) && checkFalling) {
        SetAniFalling();
        return;
    }
    if (typeAniRun == TypeAniRun::runSkis || typeAniRun == TypeAniRun::runSkisMagnet) ShowSkisHidden();
    SetAniRunBasic();
    statusHero = StatusHero::run;
    if (auto* stars = effectStunned.Get()) stars->SetActive(false);
    // The slowdown of a stumble lasts as long as its clip; clearing the flag keeps RemoveSpeedSlow
    // from being called again at the next return.
    if (stumbleSlow) {
        RemoveSpeedSlow();
        stumbleSlow = false;
    }
    if (Modules::statusGame == StatusGame::play) AutoControlLast();
}

}  // namespace zentharo
