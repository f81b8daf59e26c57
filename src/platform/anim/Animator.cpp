#include "platform/anim/Animator.h"

#include <algorithm>
#include <set>

#include "platform/Engine.h"

namespace zentharo::platform {

namespace {
// Frame lengths are summed: forgive their rounding so a 0.5 s state at 1/60 s frames ends after
// exactly 30 frames.
constexpr double kTimeEpsilon = 1e-5;
// Zero-length states chained by next would spin for ever; Validate refuses such loops, and this
// bounds the work of one advance whatever the table.
constexpr int kMaxEndsPerAdvance = 64;
}  // namespace

const AnimatorState* AnimatorTable::Find(std::string_view name) const {
    for (const AnimatorState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorState* AnimatorTable::Initial() const {
    if (!initial.empty()) return Find(initial);
    return states.empty() ? nullptr : &states.front();
}

std::string AnimatorTable::Validate() const {
    if (states.empty()) return "the table has no states";
    std::set<std::string_view> names;
    for (const AnimatorState& s : states) {
        if (s.name.empty()) return "a state has no name";
        if (!names.insert(s.name).second) return "state \"" + s.name + "\" is listed twice";
        if (s.duration < 0) return "state \"" + s.name + "\" has a negative duration";
        if (!s.next.empty() && !Find(s.next))
            return "state \"" + s.name + "\" goes on to the unknown state \"" + s.next + "\"";
        for (const AnimatorEvent& e : s.events)
            if (e.kind == AnimatorEvent::Kind::Call && e.operation.empty())
                return "state \"" + s.name + "\" has an event with no operation";
    }
    if (!initial.empty() && !Find(initial)) return "the initial state \"" + initial + "\" does not exist";
    for (const AnimatorTransition& t : transitions) {
        if (t.trigger.empty()) return "a transition to \"" + t.to + "\" has no trigger";
        if (!Find(t.to)) return "trigger \"" + t.trigger + "\" leads to the unknown state \"" + t.to + "\"";
        for (const std::string& f : t.from)
            if (!Find(f)) return "trigger \"" + t.trigger + "\" starts from the unknown state \"" + f + "\"";
    }
    for (const AnimatorState& s : states) {
        // Follow zero-length states: coming back to one that was seen is a loop with no time in it.
        std::set<const AnimatorState*> seen;
        for (const AnimatorState* p = &s; p && p->duration <= 0 && !p->next.empty(); p = Find(p->next))
            if (!seen.insert(p).second) return "state \"" + s.name + "\" is in a loop of zero-length states";
    }
    return {};
}

// A copy shares the template's table and starts in its first state with no trigger set.
Animator::Animator(const Animator& other)
    : ComponentT<Animator>(other),
      updateMode(other.updateMode),
      keepStateOnDisable(other.keepStateOnDisable),
      speed(other.speed),
      table_(other.table_) {
    if (table_) state_ = table_->Initial();
}

bool Animator::SetTable(std::shared_ptr<const AnimatorTable> table) {
    if (table) {
        if (std::string fault = table->Validate(); !fault.empty()) {
            engine().log().Warning("animator on " + gameObject().Path() + ": " + fault);
            return false;
        }
        updateMode = table->updateMode;
    }
    table_ = std::move(table);
    triggers_.clear();
    Enter(table_ ? table_->Initial() : nullptr, 0);
    return true;
}

bool Animator::WarnIfHidden(std::string_view what) {
    // The object's flag, not IsLive: a behaviour earlier on the object may set a trigger while the
    // object is coming alive, before this component's own turn.
    if (enabled() && gameObject().activeInHierarchy() && !gameObject().destroyed()) return false;
    engine().log().Warning("animator on " + gameObject().Path() + " is not active: " + std::string(what) +
                           " ignored");
    return true;
}

void Animator::SetTrigger(std::string_view name) {
    if (WarnIfHidden("trigger " + std::string(name))) return;
    if (!IsTriggerSet(name)) triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase_if(triggers_, [&](const std::string& t) { return t == name; });
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

bool Animator::Play(std::string_view stateName) {
    if (!table_) return false;
    const AnimatorState* s = table_->Find(stateName);
    if (!s) {
        engine().log().Warning("animator on " + gameObject().Path() + " has no state \"" +
                               std::string(stateName) + "\"");
        return false;
    }
    if (WarnIfHidden("state " + std::string(stateName))) return false;
    Enter(s, 0);
    return true;
}

const std::string& Animator::CurrentState() const {
    static const std::string kNone;
    return state_ ? state_->name : kNone;
}

bool Animator::IsInState(std::string_view name) const {
    return state_ && state_->name == name;
}

float Animator::NormalizedTime() const {
    if (!state_) return 0;
    if (state_->duration <= 0) return 1;
    return static_cast<float>(std::min(1.0, time_ / state_->duration));
}

void Animator::Enter(const AnimatorState* state, double carry) {
    state_ = state;
    time_ = carry;
    ended_ = false;
    ++entries_;
}

bool Animator::TakeTransition() {
    if (triggers_.empty()) return false;
    // The first transition, in table order, whose trigger is set and that leaves the current state.
    for (const AnimatorTransition& t : table_->transitions) {
        auto it = std::find(triggers_.begin(), triggers_.end(), t.trigger);
        if (it == triggers_.end()) continue;
        if (!t.from.empty() && std::find(t.from.begin(), t.from.end(), state_->name) == t.from.end())
            continue;
        triggers_.erase(it);
        Enter(table_->Find(t.to), 0);
        return true;
    }
    return false;
}

void Animator::EndState() {
    // The events may replace the table or enter another state: hold both and check afterwards.
    const std::shared_ptr<const AnimatorTable> keep = table_;
    const AnimatorState* ending = state_;
    const uint64_t entry = entries_;
    const double carry = std::max(0.0, time_ - ending->duration);
    ended_ = true;
    GameObject& object = gameObject();
    for (const AnimatorEvent& e : ending->events) {
        if (e.kind == AnimatorEvent::Kind::Deactivate) {
            object.SetActive(false);
        } else if (!object.SendMessage(e.operation, e.argument)) {
            engine().log().Warning("animator on " + object.Path() + ": no behaviour has the operation \"" +
                                   e.operation + "\" sent at the end of \"" + ending->name + "\"");
        }
        if (object.destroyed()) return;
    }
    if (entries_ != entry || table_ != keep || ending->next.empty()) return;
    Enter(table_->Find(ending->next), carry);
}

void Animator::Advance(float dt) {
    if (!table_ || !state_) return;
    TakeTransition();  // one trigger per advance, like one transition per engine update
    time_ += static_cast<double>(dt) * std::max(0.0f, speed);
    for (int i = 0; i < kMaxEndsPerAdvance && state_ && !ended_; ++i) {
        if (time_ + kTimeEpsilon < state_->duration) break;
        EndState();
        if (!IsLive()) break;
    }
}

void Animator::OnLive() {
    if (!state_ && table_) Enter(table_->Initial(), 0);
    engine().animation().Register(this);
}

void Animator::OnNotLive() {
    engine().animation().Unregister(this);
    if (keepStateOnDisable || !table_) return;
    // Back to the start while hidden, so showing it again plays from the first state, and a
    // trigger set in the frame it comes back is not lost to a reset.
    triggers_.clear();
    Enter(table_->Initial(), 0);
}

void Animator::OnFree() {
    engine().animation().Unregister(this);
}

}  // namespace zentharo::platform
