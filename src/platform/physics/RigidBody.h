#pragma once
// A physics body on the root of a moving thing (the hero, a balloon). The colliders on its object
// and its descendants move with it and report their contacts to it. Dynamic bodies are moved by
// their velocity and gravity and pushed out of solid colliders; kinematic bodies are moved by
// code and only hear triggers. Rotation is frozen: the physics never turns a body. A sleeping
// body is not moved until woken, but still detects contacts when it or a collider moves.
#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace zentharo::platform {

class PhysicsWorld;

class RigidBody : public ComponentT<RigidBody> {
  public:
    RigidBody() = default;

    bool isKinematic = false;
    bool useGravity = true;
    // Smooth the drawn pose between steps (display only; the simulated pose is the object's).
    bool interpolate = false;
    // World units per second. Setting it does not wake a sleeping body.
    Vec3 velocity{0, 0, 0};

    // Stops the body being simulated until woken; its velocity is dropped.
    void Sleep() {
        sleeping_ = true;
        velocity = Vec3(0);
    }
    void WakeUp() { sleeping_ = false; }
    bool IsSleeping() const { return sleeping_; }
    bool IsDynamic() const { return !isKinematic; }

    // A copy is not registered anywhere yet.
    RigidBody(const RigidBody& other)
        : ComponentT(other),
          isKinematic(other.isKinematic),
          useGravity(other.useGravity),
          interpolate(other.interpolate),
          velocity(other.velocity),
          sleeping_(other.sleeping_) {}

  protected:
    void OnLive() override;
    void OnNotLive() override;
    void OnFree() override;

  private:
    friend class PhysicsWorld;
    bool sleeping_ = false;
    int slot_ = -1;
};

}  // namespace zentharo::platform
