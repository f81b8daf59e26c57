/*
 * Ties a behaviour's life cycle to the engine: first activation registers it and runs Awake,
 * becoming live runs OnEnable and may queue Start, and freeing drops its scheduled calls and
 * sequences before unregistering it. Calls by name and sequences are handed to the engine's
 * services with the behaviour as their owner.
 */
#include "platform/scene/Behaviour.h"

#include "platform/Engine.h"

namespace zentharo::platform {

Vec3 Collision::ContactCentre() const {
    Vec3 sum(0, 0, 0);
    if (contacts.empty()) return sum;
    for (const Vec3& p : contacts) sum += p;
    return sum / static_cast<float>(contacts.size());
}

const NamedOp* Behaviour::FindOp(std::string_view name) const {
    for (const NamedOp& op : NamedOps())
        if (op.name == name) return &op;
    return nullptr;
}

void Behaviour::Invoke(std::string_view name, float delay) {
    engine().scheduler().Schedule(*this, name, engine().time().time() + delay, -1);
}

void Behaviour::InvokeRepeating(std::string_view name, float delay, float period) {
    // A negative period becomes 0, so a repeating call never carries the -1 that Invoke passes.
    engine().scheduler().Schedule(*this, name, engine().time().time() + delay, period < 0 ? 0 : period);
}

void Behaviour::CancelInvoke(std::string_view name) {
    engine().scheduler().Cancel(*this, name);
}
void Behaviour::CancelInvoke() {
    engine().scheduler().CancelAll(*this);
}
bool Behaviour::IsInvoking(std::string_view name) const {
    return engine().scheduler().IsScheduled(*this, name);
}
bool Behaviour::IsInvoking() const {
    return engine().scheduler().IsScheduled(*this);
}

void Behaviour::StartSequence(Sequence sequence) {
    if (!gameObject().activeInHierarchy() || gameObject().destroyed()) {
        engine().log().Warning("a step sequence cannot start on the inactive object " + gameObject().Path());
        return;
    }
    engine().sequences().Start(this, std::move(sequence));
}

void Behaviour::StopAllSequences() {
    engine().sequences().StopAll(this);
}

void Behaviour::OnFirstActive() {
    awoken_ = true;
    engine().RegisterBehaviour(this);
    Awake();
}

void Behaviour::OnLive() {
    OnEnable();
    engine().BehaviourLiveChanged(this);
    // OnEnable may have disabled the behaviour again, so liveness is asked anew before Start is
    // queued.
    if (!started_ && IsLive()) engine().QueueStart(this);
}

void Behaviour::OnNotLive() {
    OnDisable();
    engine().BehaviourLiveChanged(this);
    // Sequences stop with the object's activity, not with the behaviour's own flag.
    if (!gameObject().activeInHierarchy() || gameObject().destroyed()) StopAllSequences();
}

void Behaviour::OnFree() {
    // A behaviour that never had its Awake gets no OnDestroy. The flag is set before the call, so
    // a nested OnFree cannot run it twice.
    if (awoken_ && !destroyCalled_) {
        destroyCalled_ = true;
        OnDestroy();
    }
    engine().scheduler().CancelAll(*this);
    engine().sequences().StopAll(this);
    engine().UnregisterBehaviour(this);
}

}  // namespace zentharo::platform
