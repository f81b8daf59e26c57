// One physics step: bodies, motion, sweeps, push-out, contact begin and end, and their delivery.
#include <algorithm>

#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace zentharo::platform {

namespace {

// A shape moved back along its step to time t (orientation and size stay those of the end pose).
WorldShape AtTime(const WorldShape& s0, const WorldShape& s1, float t) {
    return s1.Translated((s0.centre() - s1.centre()) * (1.0f - t));
}

int IndexOnObject(const GameObject& o, const Collider* c) {
    int order = 0;
    for (const auto& comp : o.components()) {
        if (comp.get() == c) return order;
        if (ComponentCast<Collider>(comp.get())) ++order;
    }
    return order;
}

}  // namespace

void PhysicsWorld::Step(double dtSeconds) {
    const float dt = static_cast<float>(dtSeconds);
    AssignBodies();
    // When only the bodies move (a still world), only their colliders need reading again.
    const bool stillWorld = !cacheStale_ && Unmoved();
    Integrate(dt);
    if (stillWorld)
        RefreshBodies();
    else
        RefreshAll();
    std::vector<Touch>& touches = touches_;
    touches.clear();
    Detect(touches);
    PushOut(touches);
    if (!cacheStale_) RefreshBodies();
    std::vector<Event>& events = events_;
    events.clear();
    contactPoints_.clear();
    CollectEvents(touches, events);
    // This step's poses are the next step's starting points.
    for (size_t i = 0; i < liveColliders_.size(); ++i) {
        ColliderSlot& s = colliders_[liveColliders_[i]];
        if (!s.changed && s.hasPrevious) continue;
        if (s.reshaped || !s.hasPrevious)
            s.previous = s.now;
        else
            s.previous.box.centre = s.now.box.centre;  // only moved: the rest is the same
        s.reshaped = false;
        s.previousBounds = s.nowBounds;
        s.hasPrevious = true;
        s.changed = false;
        liveSwept_[i] = s.nowBounds.Expanded(kContactTolerance);
    }
    // Callbacks may run queries but never a step: the lists stay whole while they are read.
    Dispatch(events);
    events.clear();
    world2D_->Step(dt);
}

void PhysicsWorld::RefreshBodies() {
    for (int b : liveBodies_)
        for (int bc : bodies_[b].colliders) RefreshPose(colliders_[bc]);
    // Nothing else moved since the cache was last whole.
    poseProbe_ = engine_.scene().NextPoseVersion();
}

void PhysicsWorld::AssignBodies() {
    liveBodies_.clear();
    for (int i = 0; i < static_cast<int>(bodies_.size()); ++i) {
        BodySlot& b = bodies_[i];
        b.colliders.clear();
        if (b.live && b.body) liveBodies_.push_back(i);
    }
    std::sort(liveBodies_.begin(), liveBodies_.end(),
              [&](int a, int b) { return bodies_[a].object->id() < bodies_[b].object->id(); });
    for (int index : bodyColliders_)
        if (index < static_cast<int>(colliders_.size())) colliders_[index].body = -1;
    bodyColliders_.clear();
    if (liveBodies_.empty()) return;
    // Each body claims the live colliders of its subtree (a handful of objects), outer bodies
    // first so that a body inside another keeps its own.
    auto depth = [](const GameObject* o) {
        int d = 0;
        for (; o->parent(); o = o->parent()) ++d;
        return d;
    };
    std::vector<int>& byDepth = byDepth_;
    byDepth.assign(liveBodies_.begin(), liveBodies_.end());
    // By depth, then by object id as liveBodies_ is (a sort that needs no working memory).
    std::sort(byDepth.begin(), byDepth.end(), [&](int a, int b) {
        const int da = depth(bodies_[a].object), db = depth(bodies_[b].object);
        return da != db ? da < db : bodies_[a].object->id() < bodies_[b].object->id();
    });
    std::vector<const GameObject*>& stack = bodyStack_;
    for (int b : byDepth) {
        stack.assign(1, bodies_[b].object);
        while (!stack.empty()) {
            const GameObject* o = stack.back();
            stack.pop_back();
            for (const auto& comp : o->components()) {
                const auto* c = ComponentCast<Collider>(comp.get());
                if (!c || c->slot_ < 0 || colliders_[c->slot_].liveIndex < 0) continue;
                if (colliders_[c->slot_].body < 0) bodyColliders_.push_back(c->slot_);
                colliders_[c->slot_].body = b;
            }
            for (const GameObject* child : o->children())
                if (child->activeInHierarchy()) stack.push_back(child);
        }
    }
    std::sort(bodyColliders_.begin(), bodyColliders_.end(), [&](int x, int y) {
        const ObjectId ix = colliders_[x].object->id(), iy = colliders_[y].object->id();
        return ix != iy ? ix < iy : x < y;
    });
    for (int index : bodyColliders_) bodies_[colliders_[index].body].colliders.push_back(index);
}

void PhysicsWorld::Integrate(float dt) {
    for (int b : liveBodies_) {
        RigidBody& rb = *bodies_[b].body;
        if (rb.isKinematic || rb.sleeping_) continue;
        if (rb.useGravity) rb.velocity += gravity_ * dt;
        if (rb.velocity == Vec3(0)) continue;
        GameObject& o = *bodies_[b].object;
        o.SetPosition(o.position() + rb.velocity * dt);
    }
}

void PhysicsWorld::Detect(std::vector<Touch>& touches) {
    for (int b : liveBodies_) {
        const BodySlot& body = bodies_[b];
        const bool dynamic = body.body->IsDynamic();
        const ObjectId bodyId = body.object->id();
        for (int bc : body.colliders) {
            const ColliderSlot& a = colliders_[bc];
            const Aabb aSwept = liveSwept_[a.liveIndex];
            const bool aTrigger = a.collider->isTrigger;
            for (size_t i = 0; i < liveColliders_.size(); ++i) {
                if (!aSwept.Intersects(liveSwept_[i])) continue;
                const int o = liveColliders_[i];
                const ColliderSlot& other = colliders_[o];
                if (other.body == b) continue;
                // Two bodies' colliders: the body with the lower object id handles the pair.
                if (other.body >= 0 && bodies_[other.body].object->id() < bodyId) continue;
                const bool trigger = aTrigger || other.collider->isTrigger;
                if (!trigger && !dynamic) continue;
                TestPair(b, bc, o, touches);
            }
        }
    }
}

void PhysicsWorld::TestPair(int b, int bc, int o, std::vector<Touch>& touches) {
    const ColliderSlot& a = colliders_[bc];
    const ColliderSlot& other = colliders_[o];
    const bool trigger = a.collider->isTrigger || other.collider->isTrigger;
    // One pair per body and collider, whichever of the body's colliders touches first.
    for (const Touch& t : touches)
        if (t.body.slot == b && t.other.slot == o && t.trigger == trigger) return;
    const WorldShape a0 = Previous(a), b0 = Previous(other);
    const Sweep sweep = SweepShapes(a0, a.now, b0, other.now, kContactTolerance);
    if (!sweep.touched) return;
    const bool atEnd = sweep.TouchingAtEnd();
    if (!atEnd && sweep.tIn <= 0) return;  // touching when the step began, apart by its end

    Touch t;
    t.body = {b, bodies_[b].generation};
    t.other = {o, other.generation};
    t.bodyCollider = {bc, a.generation};
    t.trigger = trigger;
    t.atEnd = atEnd;
    t.metAt = sweep.tIn;
    t.firstBody = AtTime(a0, a.now, sweep.tIn);
    t.firstOther = AtTime(b0, other.now, sweep.tIn);
    t.side = t.firstOther.centre() - t.firstBody.centre();
    t.bodyShape = atEnd ? a.now : t.firstBody;
    t.otherShape = atEnd ? other.now : t.firstOther;
    touches.push_back(t);
}

void PhysicsWorld::PushOut(std::vector<Touch>& touches) {
    for (int b : liveBodies_) {
        RigidBody& rb = *bodies_[b].body;
        if (!rb.IsDynamic() || rb.sleeping_) continue;
        std::vector<Touch*>& solids = solids_;
        solids.clear();
        for (Touch& t : touches)
            if (t.body.slot == b && !t.trigger) solids.push_back(&t);
        if (solids.empty()) continue;
        std::sort(solids.begin(), solids.end(), [&](const Touch* x, const Touch* y) {
            return colliders_[x->other.slot].object->id() < colliders_[y->other.slot].object->id();
        });
        if (!PushOutBody(b, solids)) continue;
        // Contacts read at the end pose are read again where the body now stands: a lift onto a
        // step leaves the ground it stood on, or the ground it had just sunk towards. (What the
        // motion passed right through still counts: it was never touching at the end.)
        for (Touch& t : touches) {
            if (t.body.slot != b || !t.atEnd) continue;
            const WorldShape& bodyNow = colliders_[t.bodyCollider.slot].now;
            if (Separation(bodyNow, t.otherShape) <= kContactTolerance)
                t.bodyShape = bodyNow;
            else
                t.dropped = true;
        }
    }
    std::erase_if(touches, [](const Touch& t) { return t.dropped; });
}

bool PhysicsWorld::PushOutBody(int b, std::vector<Touch*>& solids) {
    RigidBody& rb = *bodies_[b].body;
    GameObject& object = *bodies_[b].object;
    Vec3 delta(0);

    // Lift onto what the feet met: a top at most kStepHeight above the bottom where they first
    // touched, still under the body's footprint now. Where they first touched they may be the
    // tolerance apart, so that footprint is taken wider than that.
    std::vector<char>& liftable = liftable_;
    liftable.assign(solids.size(), 0);
    float lift = 0;
    for (size_t i = 0; i < solids.size(); ++i) {
        const Touch& t = *solids[i];
        const auto topFirst = TopInColumn(t.firstBody.box, t.firstOther.box, -2 * kContactTolerance);
        if (!topFirst || *topFirst - t.firstBody.box.Bottom() > kStepHeight + 1e-4f) continue;
        const WorldShape& bodyNow = colliders_[t.bodyCollider.slot].now;
        const auto topNow = TopInColumn(bodyNow.box, colliders_[t.other.slot].now.box, kContactTolerance);
        if (!topNow) continue;
        liftable[i] = 1;
        lift = std::max(lift, *topNow - bodyNow.box.Bottom());
    }
    if (lift > 0) {
        delta.y = lift;
        if (rb.velocity.y < 0) rb.velocity.y = 0;
    }

    // Walls and side hits: out along x when that overlap is small; a deeper one (head on, a
    // graze) is the rules' business. Never along z.
    for (size_t i = 0; i < solids.size(); ++i) {
        if (liftable[i]) continue;
        const Touch& t = *solids[i];
        const WorldShape bodyNow = colliders_[t.bodyCollider.slot].now.Translated(delta);
        const WorldShape& otherNow = colliders_[t.other.slot].now;
        if (Separation(bodyNow, otherNow) >= -1e-5f) continue;
        float overlap = 0;
        const float push = PushAlongX(bodyNow.box, otherNow.box, overlap);
        if (overlap <= 0 || overlap >= kSidePushLimit) continue;
        delta.x += push;
        if ((push > 0 && rb.velocity.x < 0) || (push < 0 && rb.velocity.x > 0)) rb.velocity.x = 0;
    }
    if (delta == Vec3(0)) return false;
    object.SetPosition(object.position() + delta);
    for (int bc : bodies_[b].colliders) RefreshPose(colliders_[bc]);
    return true;
}

PhysicsWorld::Pair PhysicsWorld::MakePair(const Touch& t) const {
    Pair p;
    p.body = t.body;
    p.other = t.other;
    p.bodyCollider = t.bodyCollider;
    p.trigger = t.trigger;
    GameObject* bodyObject = bodies_[t.body.slot].object;
    p.bodyObject = bodyObject;
    p.bodyObjectId = bodyObject->id();
    const ColliderSlot& other = colliders_[t.other.slot];
    p.otherObject = other.object;
    p.otherObjectId = other.object->id();
    p.otherRoot = other.object->root();
    p.otherTag = other.object->tag();
    p.otherLayer = other.object->layer();
    p.otherIndexOnObject = IndexOnObject(*other.object, other.collider);
    const ColliderSlot& mine = colliders_[t.bodyCollider.slot];
    p.bodyColliderObject = mine.object;
    p.bodyColliderObjectId = mine.object->id();
    p.bodyColliderRoot = mine.object->root();
    p.bodyColliderTag = mine.object->tag();
    p.bodyColliderLayer = mine.object->layer();
    return p;
}

void PhysicsWorld::CollectEvents(std::vector<Touch>& touches, std::vector<Event>& events) {
    std::vector<Pair>& next = nextPairs_;
    next.clear();
    std::vector<char>& kept = kept_;
    kept.assign(pairs_.size(), 0);
    for (const Touch& t : touches) {
        int found = -1;
        for (size_t i = 0; i < pairs_.size() && found < 0; ++i)
            if (!kept[i] && pairs_[i].body == t.body && pairs_[i].other == t.other &&
                pairs_[i].trigger == t.trigger)
                found = static_cast<int>(i);
        if (found >= 0) {
            kept[found] = 1;
            // Still touching: what each side will be told at the end is kept current.
            Pair p = pairs_[found];
            if (!(p.bodyCollider == t.bodyCollider)) {
                const Pair fresh = MakePair(t);
                p.bodyCollider = fresh.bodyCollider;
                p.bodyColliderObject = fresh.bodyColliderObject;
                p.bodyColliderObjectId = fresh.bodyColliderObjectId;
                p.bodyColliderRoot = fresh.bodyColliderRoot;
            }
            const GameObject* other = colliders_[t.other.slot].object;
            const GameObject* mine = colliders_[t.bodyCollider.slot].object;
            if (p.otherTag != other->tag()) p.otherTag = other->tag();
            if (p.bodyColliderTag != mine->tag()) p.bodyColliderTag = mine->tag();
            p.otherLayer = other->layer();
            p.bodyColliderLayer = mine->layer();
            next.push_back(std::move(p));
            continue;
        }
        Event e;
        e.pair = MakePair(t);
        e.begin = true;
        if (!t.trigger) {
            // Twice the tolerance: a pair that met during the motion is read where the gap was
            // exactly the tolerance.
            FindContactFace(t.bodyShape, t.otherShape, t.side, 2 * kContactTolerance, face_);
            e.firstContact = static_cast<int>(contactPoints_.size());
            e.contactCount = static_cast<int>(face_.points.size());
            contactPoints_.insert(contactPoints_.end(), face_.points.begin(), face_.points.end());
            if (!t.atEnd) {
                // Met during the motion: the points are where the body's face was struck, carried
                // to where the body is now so they read right in its own box coordinates.
                const Vec3 shift = colliders_[t.bodyCollider.slot].now.centre() - t.bodyShape.centre();
                for (int i = 0; i < e.contactCount; ++i) contactPoints_[e.firstContact + i] += shift;
            }
        }
        next.push_back(e.pair);
        events.push_back(std::move(e));
    }
    for (size_t i = 0; i < pairs_.size(); ++i)
        if (!kept[i]) events.push_back({pairs_[i], false, 0, 0});
    pairs_.swap(next);
    next.clear();
    // Each pair is one begin or one end, so the keys order every event (no working memory needed).
    std::sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
        if (x.begin != y.begin) return x.begin;
        const Pair &a = x.pair, &b = y.pair;
        if (a.bodyObjectId != b.bodyObjectId) return a.bodyObjectId < b.bodyObjectId;
        if (a.otherObjectId != b.otherObjectId) return a.otherObjectId < b.otherObjectId;
        if (a.otherIndexOnObject != b.otherIndexOnObject) return a.otherIndexOnObject < b.otherIndexOnObject;
        return a.trigger < b.trigger;
    });
}

void PhysicsWorld::Dispatch(std::vector<Event>& events) {
    changes_ += events.size();
    for (Event& e : events) {
        const Pair& p = e.pair;
        // Callbacks may hide or destroy anything: look everything up again for each delivery.
        if (p.trigger) {
            if (GameObject* to = p.bodyObject.Get(); to && Alive(p.other)) {
                if (e.begin)
                    engine_.SendTriggerEnter(*to, *Alive(p.other));
                else
                    engine_.SendTriggerExit(*to, *Alive(p.other));
            }
            if (GameObject* to = p.otherObject.Get(); to && Alive(p.bodyCollider)) {
                if (e.begin)
                    engine_.SendTriggerEnter(*to, *Alive(p.bodyCollider));
                else
                    engine_.SendTriggerExit(*to, *Alive(p.bodyCollider));
            }
            continue;
        }
        // Each side hears the other: the same contact seen from the body, then from the collider.
        auto send = [&](const ObjectRef& toRef, Collider* other, Collider* self, const ObjectRef& otherObject,
                        ObjectId otherId, const ObjectRef& otherRoot, const std::string& tag, int layer) {
            GameObject* to = toRef.Get();
            if (!to) return;
            // Filled in place: its lists keep their storage from one delivery to the next.
            Collision& c = sent_;
            c.collider = other;
            c.thisCollider = self;
            c.gameObject = otherObject;
            c.otherId = otherId;
            c.root = otherRoot;
            c.tag = tag;
            c.layer = layer;
            const auto first = contactPoints_.begin() + e.firstContact;
            c.contacts.assign(first, first + e.contactCount);
            if (e.begin)
                engine_.SendCollisionEnter(*to, c);
            else
                engine_.SendCollisionExit(*to, c);
        };
        send(p.bodyObject, Alive(p.other), Alive(p.bodyCollider), p.otherObject, p.otherObjectId, p.otherRoot,
             p.otherTag, p.otherLayer);
        send(p.otherObject, Alive(p.bodyCollider), Alive(p.other), p.bodyColliderObject,
             p.bodyColliderObjectId, p.bodyColliderRoot, p.bodyColliderTag, p.bodyColliderLayer);
    }
}

}  // namespace zentharo::platform
