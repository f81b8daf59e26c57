/*
 * Runs a trap from its drop to its end. SetTrapDrop places it and arms mesDrop; each Update then
 * has RunDrop cast a ray below, which either lands the trap on a chunk or lets HandleDrop move it
 * down. Being stepped into goes through SetTrapPlay, while DestroyTrap bursts a trap from a named
 * operation. Both bursts take coins through ExploTrapBoom and show their effect with SpawnEffect,
 * under a parent other than the trap so that the effect outlasts it.
 */
#include "game/world/TrapController.h"

#include <algorithm>
#include <string>

#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/world/ItemInformation.h"
#include "game/world/WorldServices.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Label.h"

namespace zentharo {

using platform::GameObject;
using platform::Vec3;

namespace {

void Trigger(const platform::ObjectRef& holder, std::string_view name) {
    if (GameObject* o = holder.Get())
        if (auto* a = o->GetComponent<platform::Animator>()) a->SetTrigger(name);
}

// Penalties drawn "from 10 to 29", both ends included.
int DrawDeduction(platform::Engine& engine) {
    return engine.random().Range(10, 30);
}

}  // namespace

// Returns null when the template or the engine is missing. The copy is placed before it is
// activated, so it comes alive at its final position. Nothing here removes it later.
GameObject* SpawnEffect(GameObject* effect, Vec3 at, GameObject* parent) {
    platform::Engine* engine = Modules::engine();
    if (!effect || !engine) return nullptr;
    GameObject* copy = engine->scene().Instantiate(*effect, parent, false);
    if (!copy) return nullptr;
    copy->SetPosition(at);
    copy->SetActive(true);
    return copy;
}

// ---- falling trap ------------------------------------------------------------------------

void TrapController::SetTrapDrop(Vec3 pointStart, GameObject* containTrap) {
    GameObject& self = gameObject();
    // The parent is set before scale and position: SetPosition then works in world space under the
    // new parent, so the trap starts at pointStart wherever the container stands.
    self.SetParent(containTrap, false);
    Trigger(aniFloat, "TriIdle");
    if (GameObject* ring = effectFloat.Get()) ring->SetActive(false);
    self.SetLocalScale(Vec3(0.1f));
    self.SetPosition(pointStart);
    self.SetRotation(platform::kIdentityQuat);
    mesDrop = true;
}

void TrapController::Update() {
    RunDrop(engine().time().deltaTime());
}

void TrapController::RunDrop(float frameTime) {
    if (!mesDrop) return;
    // Kept for HandleDrop, which receives only the speeds and reads the frame time from this
    // field.
    frameTime_ = frameTime;
    GameObject& self = gameObject();
    // The ray is exactly as long as this frame's fall, so the trap cannot step through a box
    // between two frames. At speed 5 and a frame of 0.02 s it looks 0.1 units down.
    const float fall = speedDrop * frameTime;
    const auto hit =
        engine().physics().Raycast(self.position(), Vec3(0, -1, 0), fall, platform::Scene::kAllLayers, false,
                                   platform::QueryShapes::BoxesOnly);
    if (hit && hit->gameObject) {
        GameObject* ground = hit->gameObject;
        if (ground->CompareTag("WaterSurface")) {
            Trigger(aniFloat, "TriPlay");
            if (GameObject* ring = effectFloat.Get()) {
                // Switching the ring off first gives it a fresh activation even if it was still
                // on.
                ring->SetActive(false);
                ring->SetActive(true);
            }
        }
        // Joining the ground's parent makes the trap move with the chunk. Scale and position come
        // after it: a trap that lands early is still small and is set to full size here, then put
        // on the exact hit point.
        self.SetParent(ground->parent(), true);
        self.SetLocalScale(Vec3(1));
        self.SetPosition(hit->point);
        if (auto* item = self.GetComponent<ItemInformation>()) item->CallStart();
        mesDrop = false;
        return;
    }
    HandleDrop(speedDrop, speedGrow);
}

void TrapController::HandleDrop(float speedNew, float growNew) {
    GameObject& self = gameObject();
    // Growth stops at 1. With the default speeds a trap goes from 0.1 to 1 in 0.9 s, in which it
    // falls 4.5 units.
    const float s = std::min(self.localScale().x + growNew * frameTime_, 1.0f);
    self.SetLocalScale(Vec3(s));
    Vec3 p = self.position();
    p.y -= speedNew * frameTime_;
    self.SetPosition(p);
    // The limit is measured in the parent's space, so it counts from the container and not from
    // the world's origin.
    if (self.localPosition().y < -50) {
        mesDrop = false;
        self.SetActive(false);
    }
}

void TrapController::SetTrapPlay(GameObject* boneTrap) {
    GameObject& self = gameObject();
    // A closing trap stays active, attached to the bone at its origin, and takes no coins here;
    // only the exploding kind goes on to the penalty below.
    if (!exploNow) {
        self.SetParent(boneTrap, false);
        self.SetLocalScale(Vec3(0.1f));
        self.SetLocalPosition(Vec3(0));
        if (!Modules::audioTrapClose.empty()) ModulesSound::PlayAudioClipFree(Modules::audioTrapClose, false);
        Trigger(myAni, "TriPlay");
        return;
    }
    ExploTrapBoom(DrawDeduction(engine()));
    // The effect goes to the scene root, so hiding the trap on the next line does not hide it too.
    SpawnEffect(effectDestroy.Get(), self.position(), nullptr);
    self.SetActive(false);
}

// ---- the scene's own trap burst ----------------------------------------------------------

std::span<const platform::NamedOp> DestroyTrap::NamedOps() const {
    // The array is static because the returned span only points at it; a plain local array would
    // be gone once the function returns.
    static const platform::NamedOp ops[] = {ZT_OP(DestroyTrap, DestroyMyTrap)};
    return ops;
}

void DestroyTrap::DestroyMyTrap() {
    // The penalty is taken even when parentTrap no longer resolves; the effect then appears at
    // this object's own position.
    ExploTrapBoom(DrawDeduction(engine()));
    GameObject* trap = parentTrap.Get();
    // The trap's grandparent holds the effect; without one it is null, which means the scene root.
    GameObject* holder = trap && trap->parent() ? trap->parent()->parent() : nullptr;
    SpawnEffect(effectDestroy.Get(), trap ? trap->position() : gameObject().position(), holder);
    if (!trap) return;
    // A pooled trap is reused by its pool: hide it, never destroy it.
    auto* controller = trap->GetComponent<TrapController>();
    if (controller && controller->inPool) {
        // Ends a fall still in progress, so a reused trap does not go on dropping when it is shown
        // again.
        controller->mesDrop = false;
        trap->SetActive(false);
        return;
    }
    engine().scene().Destroy(trap);
}

// ---- the coin penalty --------------------------------------------------------------------

void ExploTrapBoom(int numDeduction) {
    Modules::coinPlayer = platform::SaturatingSub32(Modules::coinPlayer, numDeduction);
    struct CoinTask {
        int task;
        float maxValue;
    };
    // Task indices with their goals. They repeat the first nine entries of kPullTasks in
    // CoinValue.cpp, so a goal changed in one place must be changed in the other.
    static constexpr CoinTask kCoinTasks[] = {{0, 100},  {12, 200}, {18, 1000},  {28, 50},   {41, 200},
                                              {45, 400}, {62, 250}, {70, 15000}, {106, 4000}};
    const float loss = -static_cast<float>(numDeduction);
    for (const CoinTask& t : kCoinTasks) Service<TaskService>().HandleTask(t.task, loss, t.maxValue);
    if (Modules::useRocket) Service<TaskService>().HandleTask(10, loss, 100);
    // With 15 coins and a penalty of 20 the count goes to -5 and is set to 0 here, before the
    // label is written, while the tasks have been told -20.
    if (Modules::coinPlayer < 0) Modules::coinPlayer = 0;
    if (GameObject* label = Modules::textCoinPlay.Get())
        if (auto* l = label->GetComponent<platform::Label>()) l->text = std::to_string(Modules::coinPlayer);
    GameObject* message = Modules::mesDiamondDeduction.Get();
    platform::Engine* engine = Modules::engine();
    // Coins, tasks and label are already up to date here, so a missing message template costs only
    // the message.
    if (!message || !engine) return;
    GameObject* copy = engine->scene().Instantiate(*message, Modules::containMesBoom.Get(), false);
    if (!copy) return;
    copy->SetLocalPosition(Vec3(0));
    copy->SetActive(true);
    // The message's value label shows the loss with its sign.
    platform::Label* value = copy->GetComponent<platform::Label>();
    if (!value) value = copy->GetComponentInChildren<platform::Label>(true);
    if (value) value->text = "-" + std::to_string(numDeduction);
}

}  // namespace zentharo
