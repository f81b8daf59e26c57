#pragma once
// State machine (Animator) for dialogs, panels and page transitions. Its table (from content or
// code) lists states with a duration and the state that follows when the duration is up (or none:
// the state stays), the events run at a state's end (hide the object, or send a named operation
// to the object's behaviours), and transitions taken when a trigger ("TriOpen", "TriClose", ...)
// is set, from any state or from listed states. A trigger that no transition takes from the
// current state stays set until a later state takes it or it is reset, as in the usual engine.
// Dialogs and the resume count run on real time (update mode Unscaled) so they work while the
// clock is frozen. Like the usual engine, a machine that is hidden or switched off starts again
// from its first state with no trigger set when it comes back (unless keepStateOnDisable), and
// triggers or plays sent while it is hidden are ignored with a warning.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace zentharo::platform {

enum class AnimatorUpdateMode : uint8_t { Scaled, Unscaled };

struct AnimatorEvent {
    enum class Kind : uint8_t { Deactivate, Call };
    Kind kind = Kind::Call;
    std::string operation;  // Call: sent with GameObject::SendMessage
    int argument = 0;
};

struct AnimatorState {
    std::string name;
    float duration = 0;                 // seconds; 0 ends at the next advance
    std::string next;                   // empty: stay (the end runs once)
    std::vector<AnimatorEvent> events;  // at the state's end, in order
};

struct AnimatorTransition {
    std::string trigger;
    std::vector<std::string> from;  // empty: from any state
    std::string to;
};

struct AnimatorTable {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string initial;  // empty: the first state
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Scaled;

    const AnimatorState* Find(std::string_view name) const;
    const AnimatorState* Initial() const;
    // Empty when sound; else one line naming the fault (a state or transition pointing at a state
    // that does not exist, a duplicate name, a loop of zero-length states).
    std::string Validate() const;
};

class Animator final : public ComponentT<Animator> {
  public:
    Animator() = default;
    Animator(const Animator& other);

    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Scaled;
    bool keepStateOnDisable = false;
    float speed = 1;  // multiplies the time the states see (below 0 counts as 0)

    // Shared by every copy of a template. Takes the table's update mode and enters its first
    // state. A table that fails Validate is refused with a warning.
    bool SetTable(std::shared_ptr<const AnimatorTable> table);
    bool SetTable(AnimatorTable table) {
        return SetTable(std::make_shared<const AnimatorTable>(std::move(table)));
    }
    const AnimatorTable* table() const { return table_.get(); }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // Enters the state at its start; false when the table has no such state.
    bool Play(std::string_view stateName);

    // Empty when there is no table.
    const std::string& CurrentState() const;
    bool IsInState(std::string_view name) const;
    float StateTime() const { return static_cast<float>(time_); }
    // Time in the state over its duration, at most 1 (1 for a zero-length state).
    float NormalizedTime() const;

  protected:
    void OnLive() override;
    void OnNotLive() override;
    void OnFree() override;

  private:
    friend class AnimationSystem;
    void Advance(float dt);
    void Enter(const AnimatorState* state, double carry);
    bool TakeTransition();
    void EndState();
    bool WarnIfHidden(std::string_view what);

    std::shared_ptr<const AnimatorTable> table_;
    const AnimatorState* state_ = nullptr;
    std::vector<std::string> triggers_;  // set and not yet taken, in the order they were set
    double time_ = 0;
    bool ended_ = false;    // a staying state ran its end
    uint64_t entries_ = 0;  // counts state entries: an end event may enter another state
    bool registered_ = false;
    bool wasLive_ = false;
};

}  // namespace zentharo::platform
