#pragma once
// MoveToMagnet: a coin flying to a magnet source (or to the hero). Attached by MagnetController:
// the coin leaves its chunk (it no longer moves with the track) and its collider is switched off
// (the hero's touch can no longer take it). Every frame it turns to the target and moves towards
// it; within radiusEnd, or when this frame's step would reach the target, the coin is collected
// and goes back to its chunk hidden. A target that is gone, or the end of the run, returns it
// uncollected.
#include <span>

#include "platform/scene/Behaviour.h"

namespace zentharo {

class MoveToMagnet : public platform::BehaviourT<MoveToMagnet> {
  public:
    platform::ObjectRef myMagnet;  // the target
    float speedMove = 0.1f;
    float radiusEnd = 0.1f;
    platform::ObjectRef oldParent;  // the chunk the coin belonged to

    // Starts the flight towards target.
    void Attach(platform::GameObject& target);
    // Back under its chunk, without this component, collider on, reset and hidden.
    void DestroyMe();

    void Update() override;
};

}  // namespace zentharo
