#pragma once
// Colliders: a box or a sphere attached to a scene object, solid or trigger. A BoxCollider is the
// unit box of its own object: the object's world transform places, turns and sizes it (its scale
// is the box's size), so the rules read an object's top as its y plus half its y scale. A
// SphereCollider (pick-ups) is a ball at the object's origin with a radius in the object's space,
// scaled by the largest axis of its world scale. A collider takes part in the physics while it is
// live (enabled, its object active); its body is the nearest RigidBody on its object or an
// ancestor, and without one it is a static or code-moved collider.
#include <cstdint>

#include "platform/Math.h"
#include "platform/physics/Geometry.h"
#include "platform/scene/Component.h"

namespace zentharo::platform {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
  public:
    bool isTrigger = false;

    virtual bool IsSphere() const = 0;
    // The shape at the object's current world pose.
    virtual WorldShape Shape() const = 0;
    // World axis-aligned bounds (of a live collider, from the world's pose cache, brought up to date).
    Aabb Bounds() const;
    // Nearest point of the shape (the point itself when inside).
    Vec3 ClosestPoint(const Vec3& p) const;
    bool Contains(const Vec3& p) const;
    // The body this collider belongs to: the nearest live RigidBody on its object or an ancestor.
    RigidBody* attachedRigidbody() const;

  protected:
    Collider() = default;
    // A copy is not registered anywhere yet.
    Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {}

    void OnLive() override;
    void OnNotLive() override;
    void OnFree() override;
    // The shape changed without the object moving: the world reads it again.
    void Reshaped();

  private:
    friend class PhysicsWorld;
    int slot_ = -1;  // the world's record of this collider, -1 until it first goes live
};

class BoxCollider : public ComponentT<BoxCollider, Collider> {
  public:
    BoxCollider() = default;
    bool IsSphere() const override { return false; }
    WorldShape Shape() const override;
    // A world point in the box's own coordinates: (p - centre) in the box's axes divided by its
    // size, so the box spans -0.5..0.5 on each axis.
    Vec3 BoxCoordinates(const Vec3& worldPoint) const;
};

class SphereCollider : public ComponentT<SphereCollider, Collider> {
  public:
    SphereCollider() = default;
    explicit SphereCollider(float r) : radius_(r) {}
    // In the object's space; the world radius scales it by the largest axis of the world scale.
    float radius() const { return radius_; }
    void SetRadius(float r);
    bool IsSphere() const override { return true; }
    WorldShape Shape() const override;
    float WorldRadius() const;

  private:
    float radius_ = 0.5f;
};

}  // namespace zentharo::platform
