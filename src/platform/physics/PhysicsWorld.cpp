// The world's records of bodies and colliders, the pose cache and the queries. The step itself
// is in PhysicsStep.cpp.
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/RigidBody.h"

namespace zentharo::platform {

// Colliders and bodies register into slot arrays and keep their index in slot_; a freed slot is
// reused under a higher generation, so a stored Handle can tell its old occupant from a new one.
// Live colliders are also packed into liveColliders_, with liveBounds_ and liveSwept_ parallel to
// it and each slot's liveIndex pointing back. Registering or reshaping only marks poses stale;
// RefreshPose reads the shapes later, from the step or through EnsureFresh before a query. Queries
// scan the packed bounds first and run the exact shape test on what is left, then settle ties by
// object id.
PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), world2D_(std::make_unique<PhysicsWorld2D>(engine)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Clear() {
    // Components still registered (objects never freed through the scene) forget their slot.
    for (auto& s : colliders_)
        if (s.collider) s.collider->slot_ = -1;
    for (auto& b : bodies_)
        if (b.body) b.body->slot_ = -1;
    // Emptied only after the loops above: a component that kept its index would pass the slot_ < 0
    // checks and index an empty or refilled array.
    colliders_.clear();
    freeColliderSlots_.clear();
    liveColliders_.clear();
    liveBounds_.clear();
    liveSwept_.clear();
    cacheStale_ = true;
    bodies_.clear();
    freeBodySlots_.clear();
    liveBodies_.clear();
    bodyColliders_.clear();
    pairs_.clear();
    world2D_->Clear();
}

// ---- Colliders and bodies ----

int PhysicsWorld::NewColliderSlot(Collider& c) {
    int index;
    if (!freeColliderSlots_.empty()) {
        index = freeColliderSlots_.back();
        freeColliderSlots_.pop_back();
    } else {
        index = static_cast<int>(colliders_.size());
        colliders_.emplace_back();
    }
    ColliderSlot& s = colliders_[index];
    const uint32_t generation = s.generation;
    s = ColliderSlot();
    s.generation = generation;
    s.collider = &c;
    s.object = &c.gameObject();
    s.sphere = c.IsSphere();
    s.plainShape = typeid(c) == typeid(BoxCollider) || typeid(c) == typeid(SphereCollider);
    c.slot_ = index;
    return index;
}

void PhysicsWorld::ColliderLive(Collider& c) {
    const int index = c.slot_ >= 0 ? c.slot_ : NewColliderSlot(c);
    ColliderSlot& s = colliders_[index];
    if (s.liveIndex >= 0) return;
    ++changes_;
    s.liveIndex = static_cast<int>(liveColliders_.size());
    liveColliders_.push_back(index);
    liveBounds_.emplace_back();
    liveSwept_.emplace_back();
    // Wherever it was when it last took part, it starts from where it is now: a pooled chunk shown
    // at its new place must not sweep across the track.
    s.poseValid = false;
    s.hasPrevious = false;
    cacheStale_ = true;
}

void PhysicsWorld::ColliderNotLive(Collider& c) {
    if (c.slot_ < 0) return;
    ColliderSlot& s = colliders_[c.slot_];
    if (s.liveIndex < 0) return;
    ++changes_;
    const int last = liveColliders_.back();
    liveColliders_[s.liveIndex] = last;
    liveBounds_[s.liveIndex] = liveBounds_.back();
    liveSwept_[s.liveIndex] = liveSwept_.back();
    colliders_[last].liveIndex = s.liveIndex;
    liveColliders_.pop_back();
    liveBounds_.pop_back();
    liveSwept_.pop_back();
    s.liveIndex = -1;
}

// RefreshPose compares only the object's pose version, so a change in the collider's own shape
// must drop the cached pose here. The previous pose stays, and the next sweep still starts from
// it.
void PhysicsWorld::ColliderReshaped(Collider& c) {
    if (c.slot_ < 0) return;
    colliders_[c.slot_].poseValid = false;
    cacheStale_ = true;
}

void PhysicsWorld::ColliderFreed(Collider& c) {
    if (c.slot_ < 0) return;
    // Done while slot_ still leads to the slot and its place in the live arrays.
    ColliderNotLive(c);
    ColliderSlot& s = colliders_[c.slot_];
    // A new generation: pairs that still name the old one see it as gone.
    s.collider = nullptr;
    s.object = nullptr;
    ++s.generation;
    freeColliderSlots_.push_back(c.slot_);
    c.slot_ = -1;
}

void PhysicsWorld::BodyLive(RigidBody& b) {
    if (b.slot_ < 0) {
        int index;
        if (!freeBodySlots_.empty()) {
            index = freeBodySlots_.back();
            freeBodySlots_.pop_back();
        } else {
            index = static_cast<int>(bodies_.size());
            bodies_.emplace_back();
        }
        BodySlot& s = bodies_[index];
        // Fields are set one by one, not by a fresh BodySlot, so the generation raised by
        // BodyFreed survives.
        s.body = &b;
        s.object = &b.gameObject();
        s.colliders.clear();
        b.slot_ = index;
    }
    bodies_[b.slot_].live = true;
}

// Slot and generation stay, so a body switched back on has the same handle. AssignBodies reads the
// flag at the start of the next step.
void PhysicsWorld::BodyNotLive(RigidBody& b) {
    if (b.slot_ >= 0) bodies_[b.slot_].live = false;
}

void PhysicsWorld::BodyFreed(RigidBody& b) {
    if (b.slot_ < 0) return;
    BodySlot& s = bodies_[b.slot_];
    s.live = false;
    s.body = nullptr;
    s.object = nullptr;
    s.colliders.clear();
    // CollectEvents compares whole handles, so a new body in this slot does not inherit the
    // contacts of the old one.
    ++s.generation;
    freeBodySlots_.push_back(b.slot_);
    b.slot_ = -1;
}

RigidBody* PhysicsWorld::BodyOf(const Collider& c) {
    for (const GameObject* o = &c.gameObject(); o; o = o->parent())
        for (const auto& comp : o->components())
            if (auto* rb = ComponentCast<RigidBody>(comp.get()); rb && rb->IsLive()) return rb;
    return nullptr;
}

Aabb PhysicsWorld::BoundsOf(const Collider& c) {
    if (c.slot_ < 0 || colliders_[c.slot_].liveIndex < 0) return c.Shape().Bounds();
    // Brought up to date as a query would (a step reads it again anyway).
    ColliderSlot& s = colliders_[c.slot_];
    RefreshPose(s);
    return s.nowBounds;
}

Collider* PhysicsWorld::Alive(Handle h) const {
    if (h.slot < 0 || h.slot >= static_cast<int>(colliders_.size())) return nullptr;
    const ColliderSlot& s = colliders_[h.slot];
    // A collider that is merely disabled still resolves; freeing it is what changes the
    // generation.
    return s.generation == h.generation ? s.collider : nullptr;
}

// ---- Pose cache ----

void PhysicsWorld::ReadPose(ColliderSlot& s) {
    // Reading the matrix cleans the object, so any later move bumps its version again.
    if (s.poseValid && s.plainShape && s.object->linearVersion() == s.linearVersion) {
        // Moved, not turned or resized (a chunk carried along the track): the same shape, moved,
        // and its bounds the same half size about the new centre (as Obb::Bounds works them out).
        s.now.box.centre = Vec3(s.object->localToWorld()[3]);
        s.nowBounds = {s.now.box.centre - s.extent, s.now.box.centre + s.extent};
        s.reshaped = true;
    } else {
        s.now = s.collider->Shape();
        s.linearVersion = s.object->linearVersion();
        s.extent = s.now.box.BoundsExtent();
        s.nowBounds = {s.now.box.centre - s.extent, s.now.box.centre + s.extent};
        s.reshaped = true;
    }
    s.poseVersion = s.object->poseVersion();
    s.poseValid = true;
    s.changed = true;
    if (s.hasPrevious) {
        // A jump further than any motion is a teleport (a pooled chunk moved to the front): it is
        // tested where it lands, not swept across everything in between.
        const Vec3 moved = s.now.centre() - s.previous.centre();
        if (glm::dot(moved, moved) > kMaxSweep * kMaxSweep) {
            s.previous = s.now;
            s.previousBounds = s.nowBounds;
        }
    }
    if (s.liveIndex >= 0) {
        liveBounds_[s.liveIndex] = s.nowBounds;
        const Aabb& p = s.hasPrevious ? s.previousBounds : s.nowBounds;
        liveSwept_[s.liveIndex] = s.nowBounds.Union(p).Expanded(kContactTolerance);
    }
}

bool PhysicsWorld::Unmoved() {
    // The scene's counter steps whenever a clean object changes; if it only stepped by this probe,
    // nothing moved.
    const uint64_t probe = engine_.scene().NextPoseVersion();
    // Asking also advances the counter: after a stored 40, an untouched scene returns 41 and one
    // change makes it 42. The new value becomes the baseline, so a false result must be followed
    // by a refresh or that movement goes unnoticed.
    const bool unmoved = probe == poseProbe_ + 1;
    poseProbe_ = probe;
    return unmoved;
}

void PhysicsWorld::EnsureFresh() {
    // When the cache is already stale the probe can be skipped, since RefreshAll takes its own.
    if (cacheStale_ || !Unmoved()) RefreshAll();
}

void PhysicsWorld::RefreshAll() {
    for (int index : liveColliders_) RefreshPose(colliders_[index]);
    cacheStale_ = false;
    // Taken after the poses are read, so the next probe measures changes from here on.
    poseProbe_ = engine_.scene().NextPoseVersion();
}

// ---- Queries ----

template <class Near, class F>
void PhysicsWorld::ForEachQueryCandidate(uint32_t layerMask, bool includeTriggers, QueryShapes shapes,
                                         Near&& near, F&& f) {
    EnsureFresh();
    // The bounds first: they sit together, the filters need the collider and its object.
    for (size_t i = 0; i < liveColliders_.size(); ++i) {
        // Asked afresh for each collider, so a caller may tighten its test during the scan, as
        // Raycast does.
        if (!near(liveBounds_[i])) continue;
        ColliderSlot& s = colliders_[liveColliders_[i]];
        if (!includeTriggers && s.collider->isTrigger) continue;
        if (shapes == QueryShapes::BoxesOnly && s.sphere) continue;
        const int layer = s.object->layer();
        // The range check comes before the shift, which is undefined for negative counts or counts
        // of 32 and up.
        if (layer < 0 || layer > 31 || !(layerMask & (1u << layer))) continue;
        f(s);
    }
}

namespace {

// Slab test against world bounds, without branches so the scan over every collider stays fast.
// invDir has no infinities (see SafeInverse), so a ray along a face plane gives 0, not NaN.
bool RayMissesBounds(const Vec3& o, const Vec3& invDir, float maxDistance, const Aabb& b) {
    const Vec3 t1 = (b.min - o) * invDir;
    const Vec3 t2 = (b.max - o) * invDir;
    const Vec3 lo = glm::min(t1, t2), hi = glm::max(t1, t2);
    // Starting at 0 and ending at maxDistance rejects boxes wholly behind the origin or out of
    // reach. On one axis, a ray from 0 along +x meets a box from 2 to 4 over the span 2 to 4; with
    // maxDistance 1 that is a miss.
    const float tIn = std::max(std::max(lo.x, lo.y), std::max(lo.z, 0.0f));
    const float tOut = std::min(std::min(hi.x, hi.y), std::min(hi.z, maxDistance));
    return tIn > tOut;
}

// The box the segment of a ray spans, when its length is finite: a collider's bounds outside it
// cannot be hit, and a box test turns most of them away sooner than the slab test would.
std::optional<Aabb> SegmentBox(const Vec3& o, const Vec3& dir, float maxDistance) {
    if (!(maxDistance < PhysicsWorld::kInfinity)) return std::nullopt;
    const Vec3 end = o + dir * maxDistance;
    // Grown by a hair: the slab test's own rounding must never fall outside it.
    const float pad = 1e-4f * (1.0f + maxDistance + std::max({std::abs(o.x), std::abs(o.y), std::abs(o.z)}));
    return Aabb{glm::min(o, end) - Vec3(pad), glm::max(o, end) + Vec3(pad)};
}

Vec3 SafeInverse(const Vec3& dir) {
    // Components smaller than 1e-20 are replaced by 1e-20 with their sign, zero counting as
    // positive, so the inverse stays near 1e20 at most and fits a float.
    auto inv = [](float d) { return 1.0f / (std::abs(d) < 1e-20f ? (d < 0 ? -1e-20f : 1e-20f) : d); };
    return {inv(dir.x), inv(dir.y), inv(dir.z)};
}

}  // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 uint32_t layerMask, bool includeTriggers,
                                                 QueryShapes shapes) {
    std::vector<RaycastHit> hits;
    const float len = glm::length(direction);
    if (!(len > 0) || !(maxDistance >= 0)) return hits;
    const Vec3 dir = direction / len;
    const Vec3 invDir = SafeInverse(dir);
    const std::optional<Aabb> span = SegmentBox(origin, dir, maxDistance);
    ForEachQueryCandidate(
        layerMask, includeTriggers, shapes,
        [&](const Aabb& b) {
            return (!span || span->Intersects(b)) && !RayMissesBounds(origin, invDir, maxDistance, b);
        },
        [&](ColliderSlot& s) {
            if (const auto h = RayShape(origin, dir, maxDistance, s.now))
                hits.push_back({s.collider, s.object, origin + dir * h->distance, h->normal, h->distance});
        });
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.gameObject->id() < b.gameObject->id();
    });
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                uint32_t layerMask, bool includeTriggers,
                                                QueryShapes shapes) {
    const float len = glm::length(direction);
    if (!(len > 0) || !(maxDistance >= 0)) return std::nullopt;
    const Vec3 dir = direction / len;
    const Vec3 invDir = SafeInverse(dir);
    std::optional<RaycastHit> best;
    float reach = maxDistance;
    const std::optional<Aabb> span = SegmentBox(origin, dir, maxDistance);
    ForEachQueryCandidate(
        layerMask, includeTriggers, shapes,
        [&](const Aabb& b) {
            return (!span || span->Intersects(b)) && !RayMissesBounds(origin, invDir, reach, b);
        },
        [&](ColliderSlot& s) {
            const auto h = RayShape(origin, dir, reach, s.now);
            if (!h) return;
            if (best && h->distance == best->distance && s.object->id() > best->gameObject->id()) return;
            best = RaycastHit{s.collider, s.object, origin + dir * h->distance, h->normal, h->distance};
            reach = h->distance;
        });
    return best;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& centre, float radius, uint32_t layerMask,
                                                   bool includeTriggers) {
    std::vector<Collider*> out;
    OverlapSphere(centre, radius, out, layerMask, includeTriggers);
    return out;
}

void PhysicsWorld::OverlapSphere(const Vec3& centre, float radius, std::vector<Collider*>& out,
                                 uint32_t layerMask, bool includeTriggers) {
    out.clear();
    std::vector<Found>& found = found_;
    found.clear();
    const Aabb probe{centre - Vec3(radius), centre + Vec3(radius)};
    ForEachQueryCandidate(
        layerMask, includeTriggers, QueryShapes::Any, [&](const Aabb& b) { return probe.Intersects(b); },
        [&](ColliderSlot& s) {
            if (!SphereOverlaps(centre, radius, s.now)) return;
            int order = 0;
            for (const auto& comp : s.object->components()) {
                if (comp.get() == s.collider) break;
                if (ComponentCast<Collider>(comp.get())) ++order;
            }
            found.push_back({s.object->id(), order, s.collider});
        });
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.id != b.id ? a.id < b.id : a.order < b.order; });
    for (const Found& f : found) out.push_back(f.collider);
}

}  // namespace zentharo::platform
