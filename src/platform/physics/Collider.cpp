/*
 * Answers point queries by building a WorldShape from the object's matrix on each call, so no
 * shape is stored here. Bounds, body lookup and the live, not-live and freed notices go to the
 * engine's physics world.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/physics/RigidBody.h"

namespace zentharo::platform {

Vec3 Collider::ClosestPoint(const Vec3& p) const {
    const WorldShape s = Shape();
    if (!s.sphere) return s.box.ClosestPoint(p);
    const Vec3 d = p - s.centre();
    const float len = glm::length(d);
    // For a radius of zero or more, the division is reached only with len above zero.
    return len <= s.radius ? p : s.centre() + d * (s.radius / len);
}

bool Collider::Contains(const Vec3& p) const {
    const WorldShape s = Shape();
    if (!s.sphere) return s.box.Contains(p);
    const Vec3 d = p - s.centre();
    return glm::dot(d, d) <= s.radius * s.radius;
}

Aabb Collider::Bounds() const {
    return engine().physics().BoundsOf(*this);
}

RigidBody* Collider::attachedRigidbody() const {
    return engine().physics().BodyOf(*this);
}

void Collider::OnLive() {
    engine().physics().ColliderLive(*this);
}
void Collider::OnNotLive() {
    engine().physics().ColliderNotLive(*this);
}
void Collider::OnFree() {
    engine().physics().ColliderFreed(*this);
}
void Collider::Reshaped() {
    // A negative slot means the world has no record to refresh yet.
    if (slot_ >= 0) engine().physics().ColliderReshaped(*this);
}

WorldShape BoxCollider::Shape() const {
    return WorldShape::Box(Obb::FromMatrix(gameObject().localToWorld()));
}

Vec3 BoxCollider::BoxCoordinates(const Vec3& worldPoint) const {
    return gameObject().InverseTransformPoint(worldPoint);
}

WorldShape SphereCollider::Shape() const {
    const Mat4& m = gameObject().localToWorld();
    // The matrix columns' lengths are the axis scales: a radius of 0.5 under scale (1, 2, 3)
    // becomes 1.5, so the ball stays round.
    const float scale = std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
    return WorldShape::Ball(Vec3(m[3]), radius_ * scale);
}

void SphereCollider::SetRadius(float r) {
    if (r == radius_) return;
    radius_ = r;
    Reshaped();
}

float SphereCollider::WorldRadius() const {
    return Shape().radius;
}

}  // namespace zentharo::platform
