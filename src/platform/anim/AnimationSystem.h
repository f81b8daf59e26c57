#pragma once
// Advances every live clip player and state machine once a frame, after the step sequences and
// before LateUpdate. Players register when they come alive and leave when they are hidden,
// switched off or freed; one hidden or destroyed by another's end event mid-pass is skipped.
#include <cstddef>
#include <vector>

namespace zentharo::platform {

class Engine;
class Animation;
class Animator;

class AnimationSystem {
  public:
    explicit AnimationSystem(Engine& engine) : engine_(engine) {}
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // Clips and scaled state machines take scaledDt (0 while the clock is frozen); real-time ones
    // take unscaledDt.
    void Advance(float scaledDt, float unscaledDt);
    void Clear();

    size_t liveAnimations() const;
    size_t liveAnimators() const;
    Engine& engine() const { return engine_; }

  private:
    friend class Animation;
    friend class Animator;
    void Register(Animation* a);
    void Unregister(Animation* a);
    void Register(Animator* a);
    void Unregister(Animator* a);

    Engine& engine_;
    // Unregistering during a pass leaves a null hole; holes are swept after the pass.
    std::vector<Animation*> animations_;
    std::vector<Animator*> animators_;
    bool advancing_ = false;
};

}  // namespace zentharo::platform
