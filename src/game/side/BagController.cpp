/*
 * Runs the bag delivery as a state machine stepped once per frame: cooldown, takeBag, runPlay,
 * endBag, then nothing. Each phase has its own timer, compared with a limit worked out from the
 * current game speed. At the start of runPlay the controller sends out a runner, which hands the
 * bag to the hero on its own steps and can push the controller back to the cooldown. When endBag
 * runs out, the drop-off point is laid on the track, and the machine rests in nothing until it is
 * reset.
 */
#include "game/side/BagController.h"

#include "game/run/HeroController.h"
#include "game/side/SideRules.h"
#include "game/state/Modules.h"
#include "game/world/ItemInformation.h"
#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Shape.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace zentharo {

using platform::GameObject;
using platform::Vec3;

namespace {

// What a ride, a boat or a crash during the hand-over takes off the delivery's progress.
constexpr float kSetBack = 7;
// The probe of the drop-off: straight up from under the track, 100 ahead.
constexpr Vec3 kProbeFrom{0, -100, 100};
// Same x and z as the probe, so the point lies over the terrain that the ray found.
constexpr Vec3 kDropOffAt{0, 0, 100};
constexpr float kRunnerBehind = 10;

// Null when there is no hero object or it lacks the component; callers have to check.
HeroController* Hero() {
    GameObject* hero = Modules::mainCharacter.Get();
    return hero ? hero->GetComponent<HeroController>() : nullptr;
}

void Show(const platform::ObjectRef& ref, bool shown) {
    if (GameObject* o = ref.Get()) o->SetActive(shown);
}

}  // namespace

// ---- delivery ----------------------------------------------------------------------------

void BagController::Awake() {
    instance_ = this;
}

void BagController::OnDestroy() {
    // Cleared only if it still points here, so destroying an old controller does not unregister a
    // newer one.
    if (instance_ == this) instance_ = nullptr;
}

void BagController::OnEnable() {
    ResetBag();
}

void BagController::Lock(bool locked) {
    lockCool = locked;
    Show(iconBag, !locked);
    Show(iconLock, locked);
}

void BagController::ShowDistance(bool shown) {
    if (GameObject* text = textLeftKm.Get()) {
        // Without a parent the text object itself is switched.
        GameObject* panel = text->parent() ? text->parent() : text;
        panel->SetActive(shown);
    }
}

void BagController::SetRing(float fill) {
    if (GameObject* o = coolImg.Get())
        if (auto* picture = o->GetComponent<platform::Picture>()) picture->SetFillAmount(fill);
}

// Returns to a fresh cooldown. runTake, runPlay, runEnd and runKm are not cleared here because
// each is zeroed when its phase is entered.
void BagController::ResetBag() {
    // A drop-off point left on a pooled chunk must not come round again with it.
    if (GameObject* point = dropOff.Get()) engine().scene().Destroy(point);
    dropOff = {};
    timeCoolNow = timeCool;
    timePlayNow = engine().random().Range(timePlay.x, timePlay.y);
    runBag = 0;
    stateBag = StateBag::cooldown;
    runCool = 0;
    ShowDistance(false);
    Modules::useTakeBag = false;
    Lock(false);
}

void BagController::SetCooldown(float timeCoolNew, float timePlayNew) {
    // The reset has to come first: it sets both times itself and would overwrite the given ones.
    ResetBag();
    timePlayNow = timePlayNew;
    timeCoolNow = timeCoolNew;
}

// A ride holds the delivery too: a balloon or drone ride (or the bonus road's launch) plays its own
// clips, and a bag handed over then would replace the rise clip whose end carries the ride on.
bool BagController::CheckUseSpecialItem() const {
    const StatusGame s = Modules::statusGame;
    return Modules::useJumper || Modules::useRocket || Modules::useCable || Modules::useJetBall ||
           Modules::useBoat || s == StatusGame::over || s == StatusGame::flyScene ||
           s == StatusGame::bonusEffect;
}

void BagController::SetBackCooldown() {
    stateBag = StateBag::cooldown;
    // From a full cooldown, 7 seconds' worth has to be run again before the next takeBag. The
    // counters may drop below zero, which only lengthens the wait.
    runCool -= kSetBack;
    runBag -= kSetBack;
    Modules::useTakeBag = false;
}

void BagController::Update() {
    Step(engine().time().deltaTime());
}

void BagController::Step(float dt) {
    // In the tutorial or outside play no timer advances, so the delivery resumes where it stopped.
    // Testing lockCool first avoids switching the icons on every frame.
    if (Modules::gameGuide == "YES" || Modules::statusGame != StatusGame::play) {
        if (!lockCool) Lock(true);
        return;
    }
    const float speed = Modules::speedGameNow;
    if (stateBag == StateBag::cooldown || stateBag == StateBag::takeBag) {
        const bool held = CheckUseSpecialItem();
        if (held != lockCool) Lock(held);
        // runBag counts through both cooldown and takeBag, because the ring spans the two phases
        // together. A ride freezes it.
        runBag += held ? 0 : dt;
        SetRing(side::RingFill(runBag, timeCoolNow, timeTake, speed));
    }
    if (stateBag == StateBag::runPlay || stateBag == StateBag::endBag) {
        // Rides no longer hold the timers in these two phases, so the lock icon comes off.
        if (lockCool) Lock(false);
        runKm += dt;
        if (GameObject* o = textLeftKm.Get())
            if (auto* label = o->GetComponent<platform::Label>())
                label->text = side::LeftKmText(timePlayNow, timeEnd, speed, runKm);
    }
    switch (stateBag) {
        case StateBag::cooldown: {
            const float added = CheckUseSpecialItem() ? 0 : dt;
            runCool += added;
            // Limits are recomputed each frame rather than stored, so a change of speed takes
            // effect in the middle of a phase.
            const float limit = side::PhaseLimit(timeCoolNow, speed);
            if (added > 0 && runCool >= limit) {
                runTake = 0;
                runCool = limit;
                stateBag = StateBag::takeBag;
            }
            break;
        }
        case StateBag::takeBag: {
            // Unlike the cooldown, this timer runs on during a ride; only a ride still active when
            // the limit is reached sends the delivery back.
            runTake += dt;
            const float limit = side::PhaseLimit(timeTake, speed);
            if (runTake < limit) break;
            if (CheckUseSpecialItem()) {
                SetBackCooldown();
                break;
            }
            runPlay = 0;
            runTake = limit;
            runKm = 0;
            // Set before StartRunner, which may put the state back to cooldown when it finds
            // nobody to send. Setting it afterwards would undo that.
            stateBag = StateBag::runPlay;
            Modules::useTakeBag = false;
            ShowDistance(true);
            SetRing(1);
            StartRunner();
            break;
        }
        case StateBag::runPlay: {
            runPlay += dt;
            const float limit = side::PhaseLimit(timePlayNow, speed);
            if (runPlay >= limit) {
                runEnd = 0;
                runPlay = limit;
                stateBag = StateBag::endBag;
                // Raised for the whole of endBag. The drone reads this flag and drops no traps
                // while it is set.
                Modules::useTakeBag = true;
            }
            break;
        }
        case StateBag::endBag: {
            runEnd += dt;
            const float limit = side::PhaseLimit(timeEnd, speed);
            if (runEnd >= limit) {
                runEnd = limit;
                runBag = 0;
                // No timer leaves this state; it takes ResetBag, SetCooldown or SetBackCooldown to
                // start another delivery.
                stateBag = StateBag::nothing;
                runCool = 0;
                Modules::useTakeBag = false;
                ShowDistance(false);
                LayDropOff();
            }
            break;
        }
        case StateBag::nothing:
            break;
    }
}

void BagController::StartRunner() {
    HeroController* hero = Hero();
    std::vector<std::string> ids;
    for (const platform::ObjectRef& ref : listHeroGiveBag) {
        const GameObject* o = ref.Get();
        const HeroGiveBag* runner = o ? o->GetComponent<HeroGiveBag>() : nullptr;
        // An entry without a runner still adds an empty id, so that an index into ids is also
        // valid in listHeroGiveBag.
        ids.push_back(runner ? runner->idHero : std::string());
    }
    const int pick = side::PickRunner(ids, Modules::codeHeroUse, engine().random());
    GameObject* original = pick >= 0 ? listHeroGiveBag[static_cast<size_t>(pick)].Get() : nullptr;
    if (!hero || !original) {
        // Nobody to bring the bag: the delivery waits for the next cooldown.
        stateBag = StateBag::cooldown;
        runCool = runBag = 0;
        return;
    }
    const Vec3 h = hero->gameObject().position();
    GameObject* runner = engine().scene().Instantiate(*original, Modules::containMainGame.Get(), false);
    runner->SetPosition(Vec3(h.x, h.y, h.z - kRunnerBehind));
    runner->SetActive(true);
    // The copy waits motionless until this call hands it the controller.
    if (auto* give = runner->GetComponent<HeroGiveBag>()) give->CallStart(this);
    Modules::distanceEnemy(2);
    if (GameObject* parent = Modules::parentTextEffect.Get()) {
        // Clears earlier texts so that they do not overlap with the new one.
        engine().scene().DestroyChildren(parent);
        const auto language = static_cast<size_t>(Modules::indexLanguage);
        const auto& texts = Modules::textDelivery;
        // A language index beyond the list falls back to the first text, and an empty list shows
        // none.
        GameObject* text =
            language < texts.size() ? texts[language].Get() : (texts.empty() ? nullptr : texts[0].Get());
        if (text) engine().scene().Instantiate(*text, parent, false)->SetActive(true);
    }
}

void BagController::LayDropOff() {
    GameObject* original = endBag.Get();
    if (!original) return;
    const auto hit = engine().physics().Raycast(kProbeFrom, Vec3(0, 1, 0), platform::PhysicsWorld::kInfinity,
                                                engine().scene().LayerMask({"ZQT-Terrain"}), false);
    if (!hit || !hit->gameObject) return;
    // The point is attached to the chunk rather than to the terrain piece that was hit, so it
    // belongs to the chunk as a whole.
    GameObject* chunk = hit->gameObject->parent() ? hit->gameObject->parent() : hit->gameObject;
    GameObject* point = engine().scene().Instantiate(*original, kDropOffAt, platform::kIdentityQuat, nullptr);
    point->SetParent(chunk, true);
    point->SetActive(true);
    if (auto* item = point->GetComponent<ItemInformation>()) item->CallStart();
    // Kept so that ResetBag can destroy the point before its chunk is used again.
    dropOff = point;
}

// ---- runner and bag ----------------------------------------------------------------------

void BagAddHero::RandomMaterial() {
    // With no colours to choose from, materNow keeps its value, white by default.
    if (listMater.empty()) return;
    materNow =
        listMater[static_cast<size_t>(engine().random().Range(0, static_cast<int32_t>(listMater.size())))];
    std::vector<platform::Shape*> shapes;
    gameObject().GetComponentsInChildren<platform::Shape>(shapes, true);
    for (platform::Shape* shape : shapes) shape->colour = materNow;
}

void HeroGiveBag::CallStart(BagController* bagControll) {
    // A plain pointer without ownership: the controller has to outlive the runner, which calls it
    // until the bag is handed over.
    bagController = bagControll;
    if (GameObject* bag = bagObject.Get()) {
        bag->SetActive(true);
        if (auto* add = bag->GetComponent<BagAddHero>()) add->RandomMaterial();
    }
    startGive = true;
    runForward = true;
    speedNow = speedRunStart;
}

void HeroGiveBag::Update() {
    Step(engine().time().deltaTime());
}

// Moves the runner in two legs: up to the hero while runForward is set, then back to
// farToDeactive. Turning around always switches to speedRunEnd.
void HeroGiveBag::Step(float dt) {
    if (!startGive) return;
    GameObject& self = gameObject();
    if (runForward) {
        // Tested only on the way to the hero: a ride that begins before the hand-over cancels it,
        // and the runner leaves with its bag.
        if (bagController && bagController->CheckUseSpecialItem()) {
            runForward = false;
            speedNow = speedRunEnd;
            bagController->SetBackCooldown();
            return;
        }
        HeroController* hero = Hero();
        if (!hero) return;
        const Vec3 target = hero->gameObject().position();
        if (glm::length(target - self.position()) <= distanceMax) {
            // White stands in if the bag has no BagAddHero; otherwise the hero gets the colour
            // drawn for this runner's bag.
            platform::Vec4 material{1, 1, 1, 1};
            if (GameObject* bag = bagObject.Get()) {
                if (auto* add = bag->GetComponent<BagAddHero>()) material = add->materNow;
                bag->SetActive(false);
            }
            hero->SetTakeBag(material);
            runForward = false;
            speedNow = speedRunEnd;
        }
        self.SetPosition(platform::MoveTowards(self.position(), target, speedNow * dt));
        return;
    }
    self.SetPosition(platform::MoveTowards(self.position(), Vec3(0, 0, farToDeactive), speedNow * dt));
    // The margin of 1 ends the run slightly early: with farToDeactive at -7 the copy is destroyed
    // once z is -6 or less.
    if (self.position().z <= farToDeactive + 1) engine().scene().Destroy(&self);
}

}  // namespace zentharo
