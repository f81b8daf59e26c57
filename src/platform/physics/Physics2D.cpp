/*
 * Moves flat boxes under gravity and forces, pushes overlapping ones apart and tells listeners
 * when they begin to touch or leave a trigger. Components enrol themselves in the world's lists as
 * they go live and drop out when hidden or freed, so a step reads only what is live. Each step
 * runs in a fixed order: integrate the bodies, find which body owns each box, push dynamic bodies
 * out, gather touching pairs, then compare them with the last step's pairs to decide the
 * callbacks. Callbacks come last, when the geometry work is done.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/ui/UiRect.h"

namespace zentharo::platform {

namespace {

enum { kCollisionEnter, kTriggerEnter, kTriggerExit };

// Half the length of the box's shadow on L, which must be a unit vector. The absolute values make
// the result the same whichever way the axes point.
float Radius(const Box2D::Shape& s, const Vec2& L) {
    return s.half.x * std::abs(glm::dot(s.axis[0], L)) + s.half.y * std::abs(glm::dot(s.axis[1], L));
}

// Largest separation over the four axes (negative: overlap) and the axis that gives it.
float Separation(const Box2D::Shape& a, const Box2D::Shape& b, Vec2& axis) {
    const Vec2 d = b.centre - a.centre;
    const Vec2 axes[4] = {a.axis[0], a.axis[1], b.axis[0], b.axis[1]};
    // Starts below any real separation so that the first axis is taken. With two upright boxes of
    // half size 5 whose centres are 8 apart in x, x gives 8 - 5 - 5 = -2 and y gives -10, so x
    // wins as the shallowest way out.
    float best = -1e30f;
    for (const Vec2& L : axes) {
        const float sep = std::abs(glm::dot(d, L)) - Radius(a, L) - Radius(b, L);
        if (sep > best) best = sep, axis = L;
    }
    return best;
}

// Also hands back the true length, even when it is too short to divide by and the fallback
// direction is returned.
Vec2 UnitOr(const Vec2& v, const Vec2& fallback, float& length) {
    length = std::sqrt(glm::dot(v, v));
    return length > 1e-8f ? v / length : fallback;
}

// Null both for an object with no rectangle and for one not laid out yet; callers then treat it as
// a plain world object.
UiRect* RectOf(const GameObject& o) {
    UiRect* r = o.GetComponent<UiRect>();
    return r && r->laidOut() ? r : nullptr;
}

// A rectangle's box turns with its object and every turned rectangle above it, innermost first,
// each about that rectangle's own centre: where the renderer draws it.
void TurnWithRectangles(const GameObject& o, Box2D::Shape& s) {
    for (const GameObject* p = &o; p; p = p->parent()) {
        const Quat& q = p->localRotation();
        // Angle about z, taken from the z and w parts alone. A quarter turn has z = w = 0.707, so
        // atan2 gives 45 degrees and doubling it gives 90.
        const float radians = 2 * std::atan2(q.z, q.w);
        if (std::abs(radians) < 1e-4f) continue;
        const UiRect* r = RectOf(*p);
        if (!r) continue;
        const float cs = std::cos(radians), sn = std::sin(radians);
        auto turn = [cs, sn](const Vec2& v) { return Vec2(v.x * cs - v.y * sn, v.x * sn + v.y * cs); };
        const Vec2 pivot = r->canvasBox().centre();
        // The centre orbits the pivot while the axes only turn, so a box away from the middle of a
        // wheel is carried round with it.
        s.centre = pivot + turn(s.centre - pivot);
        s.axis[0] = turn(s.axis[0]);
        s.axis[1] = turn(s.axis[1]);
    }
}

}  // namespace

void Body2D::AddForce(const Vec2& force, ForceMode2D mode) {
    // A mass of zero or less counts as 1, as it does in Step, so the division is always defined.
    const float m = mass > 0 ? mass : 1.0f;
    if (mode == ForceMode2D::Impulse)
        velocity += force / m;
    else
        force_ += force;
}

void Body2D::OnLive() {
    engine().physics().world2D().Add(*this);
}
void Body2D::OnNotLive() {
    engine().physics().world2D().Remove(*this, false);
}
void Body2D::OnFree() {
    engine().physics().world2D().Remove(*this, true);
}

void Box2D::OnLive() {
    engine().physics().world2D().Add(*this);
}
void Box2D::OnNotLive() {
    engine().physics().world2D().Remove(*this, false);
}
void Box2D::OnFree() {
    engine().physics().world2D().Remove(*this, true);
}

Box2D::Shape PhysicsWorld2D::ShapeOf(const Box2D& box, const Body2D* owner) const {
    Box2D::Shape s;
    const GameObject& o = box.gameObject();
    if (const UiRect* r = o.GetComponent<UiRect>()) {
        if (!r->laidOut()) return s;
        const UiBox& b = r->canvasBox();
        s.centre = b.centre() + box.offset;
        if (owner) s.centre += owner->shift_;
        // Both sides must be positive for the box's own size to count: 100 by 0 takes the whole
        // rectangle's size, not a flat line.
        s.half = glm::abs(box.size.x > 0 && box.size.y > 0 ? box.size : b.size) * 0.5f;
        s.placed = true;
        TurnWithRectangles(o, s);
        return s;
    }
    const Mat4& m = o.localToWorld();
    s.centre = Vec2(m * Vec4(box.offset.x, box.offset.y, 0, 1));
    float lx, ly;
    s.axis[0] = UnitOr(Vec2(m[0]), Vec2(1, 0), lx);
    // If the object's y axis has collapsed, the x axis turned a quarter is used, so the pair stays
    // usable for the separation test. The half size still shrinks with the measured length.
    s.axis[1] = UnitOr(Vec2(m[1]), Vec2(-s.axis[0].y, s.axis[0].x), ly);
    s.half = glm::abs(box.size) * Vec2(lx, ly) * 0.5f;
    s.placed = true;
    return s;
}

Vec2 PhysicsWorld2D::PositionOf(const Body2D& b) const {
    if (const UiRect* r = RectOf(b.gameObject())) return r->canvasBox().centre() + b.shift_;
    return Vec2(b.gameObject().position());
}

void PhysicsWorld2D::Move(Body2D& b, const Vec2& delta) {
    GameObject& o = b.gameObject();
    if (UiRect* r = RectOf(o)) {
        r->position += delta;
        // canvasBox() keeps the last layout's place, so the same move is also summed here; ShapeOf
        // and PositionOf add it to see the body where it now stands.
        b.shift_ += delta;
        return;
    }
    const Vec3 p = o.position();
    o.SetPosition(Vec3(p.x + delta.x, p.y + delta.y, p.z));
}

void PhysicsWorld2D::Clear() {
    bodies_.clear();
    boxes_.clear();
    pairs_.clear();
}

void PhysicsWorld2D::Add(Body2D& b) {
    if (std::find(bodies_.begin(), bodies_.end(), &b) == bodies_.end()) bodies_.push_back(&b);
}

void PhysicsWorld2D::Remove(Body2D& b, bool freed) {
    std::erase(bodies_, &b);
    // A body that is only hidden keeps its pairs, so the next step finds them no longer touching
    // and sends the trigger exits.
    if (freed) std::erase_if(pairs_, [&](const Pair& p) { return p.body == &b; });
}

void PhysicsWorld2D::Add(Box2D& b) {
    if (std::find(boxes_.begin(), boxes_.end(), &b) == boxes_.end()) boxes_.push_back(&b);
}

void PhysicsWorld2D::Remove(Box2D& b, bool freed) {
    std::erase(boxes_, &b);
    // A box that is only hidden ends its pairs at the next step; a freed one just goes.
    if (freed) std::erase_if(pairs_, [&](const Pair& p) { return p.other == &b || p.mine == &b; });
}

// Climbs from the box's own object upwards, so the nearest live body wins and a body nested in
// another keeps its own boxes. Null means the box is static.
Body2D* PhysicsWorld2D::BodyOf(const Box2D& box) const {
    for (const GameObject* o = &box.gameObject(); o; o = o->parent())
        for (Body2D* b : bodies_)
            if (&b->gameObject() == o) return b;
    return nullptr;
}

void PhysicsWorld2D::Notify(GameObject& to, Box2D& other, int kind) {
    const auto& comps = to.components();
    // The active state is checked again before each component: once a listener hides the object,
    // its remaining listeners hear nothing.
    for (size_t i = 0; i < comps.size() && to.activeInHierarchy(); ++i) {
        auto* l = ComponentCast<Contact2DListener>(comps[i].get());
        if (!l) continue;
        if (kind == kCollisionEnter)
            l->OnCollisionEnter2D(other);
        else if (kind == kTriggerEnter)
            l->OnTriggerEnter2D(other);
        else
            l->OnTriggerExit2D(other);
    }
}

void PhysicsWorld2D::Step(float dt) {
    // Pairs can outlive the last body, and their exits still have to be sent, so both lists must
    // be empty to skip the step.
    if (bodies_.empty() && pairs_.empty()) return;
    std::vector<Body2D*>& bodies = stepBodies_;
    bodies.assign(bodies_.begin(), bodies_.end());
    std::sort(bodies.begin(), bodies.end(),
              [](const Body2D* a, const Body2D* b) { return a->gameObject().id() < b->gameObject().id(); });
    for (Body2D* b : bodies) {
        // A new layout has placed the rectangle where the moves so far took it.
        if (const UiRect* r = RectOf(b->gameObject())) {
            // The new canvas box already contains the earlier moves; keeping the shift would count
            // them twice.
            if (!b->seen_ || r->canvasBox().min != b->seenCorner_) b->shift_ = Vec2(0);
            b->seenCorner_ = r->canvasBox().min;
            b->seen_ = true;
        }
        if (!b->isKinematic) {
            const float m = b->mass > 0 ? b->mass : 1.0f;
            // Velocity changes before the move, so this step's gravity already counts. From rest
            // with gravity -2000, scale 1 and a step of 0.02, velocity becomes -40 and the body
            // drops 0.8.
            b->velocity += gravity_ * b->gravityScale * dt + b->force_ / m * dt;
        }
        // Cleared for kinematic bodies too, so a force given to one is dropped, not saved until it
        // turns dynamic.
        b->force_ = Vec2(0);
        if (b->velocity != Vec2(0)) Move(*b, b->velocity * dt);
    }

    std::vector<Body2D*>& owner = stepOwner_;
    owner.resize(boxes_.size());
    // Runs parallel to boxes_: the same index gives a box and its body in everything below, up to
    // the callbacks.
    for (size_t i = 0; i < boxes_.size(); ++i) owner[i] = BodyOf(*boxes_[i]);
    auto shape = [&](size_t i) { return ShapeOf(*boxes_[i], owner[i]); };

    // Push-out, lowest body first so a column settles from the floor up: a dynamic body gives way
    // to static and kinematic boxes and to the dynamic bodies below it, never to those above.
    std::vector<Body2D*>& dynamic = stepDynamic_;
    dynamic.clear();
    for (Body2D* b : bodies)
        if (!b->isKinematic) dynamic.push_back(b);
    // By height, then by object id as the list came: stable_sort's order without its buffer.
    std::sort(dynamic.begin(), dynamic.end(), [&](const Body2D* a, const Body2D* b) {
        const float ya = PositionOf(*a).y, yb = PositionOf(*b).y;
        return ya != yb ? ya < yb : a->gameObject().id() < b->gameObject().id();
    });
    // Place in the height order, or -1 for a kinematic body. As -1 is below every r, kinematic
    // boxes always push, just as ownerless ones do.
    auto rank = [&](const Body2D* b) {
        auto it = std::find(dynamic.begin(), dynamic.end(), b);
        return it == dynamic.end() ? -1 : static_cast<int>(it - dynamic.begin());
    };
    // Pushing out of one box can press a body into another, so the whole sweep is repeated. The
    // height order is fixed before the first pass.
    for (int pass = 0; pass < 4; ++pass)
        for (size_t r = 0; r < dynamic.size(); ++r) {
            Body2D* b = dynamic[r];
            for (size_t i = 0; i < boxes_.size(); ++i) {
                if (owner[i] != b || boxes_[i]->isTrigger) continue;
                for (size_t j = 0; j < boxes_.size(); ++j) {
                    if (owner[j] == b || boxes_[j]->isTrigger) continue;
                    if (owner[j] && rank(owner[j]) >= static_cast<int>(r)) continue;
                    // Read afresh for each pair, since an earlier push may have moved this body or
                    // the one below.
                    const Box2D::Shape mine = shape(i), other = shape(j);
                    if (!mine.placed || !other.placed) continue;
                    Vec2 axis;
                    const float sep = Separation(mine, other, axis);
                    if (sep >= 0) continue;
                    // The axis has no fixed sign; this picks the direction from the other box
                    // towards this one.
                    const Vec2 away = glm::dot(other.centre - mine.centre, axis) >= 0 ? -axis : axis;
                    Move(*b, away * -sep);
                    const float into = glm::dot(b->velocity, away);
                    // Removes only the part of the velocity that runs into the surface. With
                    // velocity (3, -10) and away (0, 1), into is -10 and (3, 0) remains, so the
                    // body can still slide.
                    if (into < 0) b->velocity -= away * into;
                }
            }
        }

    // Contacts and triggers.
    std::vector<Pair>& next = stepNext_;
    next.clear();
    for (Body2D* b : bodies)
        for (size_t i = 0; i < boxes_.size(); ++i) {
            if (owner[i] != b) continue;
            const Box2D::Shape mine = shape(i);
            if (!mine.placed) continue;
            for (size_t j = 0; j < boxes_.size(); ++j) {
                if (owner[j] == b) continue;
                // Two bodies' boxes: the body with the lower object id handles the pair.
                if (owner[j] && owner[j]->gameObject().id() < b->gameObject().id()) continue;
                const Box2D::Shape other = shape(j);
                Vec2 axis;
                // Push-out leaves boxes about edge to edge, so the tolerance keeps a resting pair
                // in contact despite rounding. Kinematic bodies are tested here as well.
                if (!other.placed || Separation(mine, other, axis) > kTolerance) continue;
                const bool trigger = boxes_[i]->isTrigger || boxes_[j]->isTrigger;
                // Several boxes of one body touching the same box make a single pair of each kind;
                // the first found is kept as mine.
                const bool seen = std::any_of(next.begin(), next.end(), [&](const Pair& p) {
                    return p.body == b && p.other == boxes_[j] && p.trigger == trigger;
                });
                if (!seen) next.push_back({b, boxes_[j], boxes_[i], trigger});
            }
        }
    // Leaves mine out, so a body whose contact passes from one of its boxes to another does not
    // begin again.
    auto same = [](const Pair& x, const Pair& y) {
        return x.body == y.body && x.other == y.other && x.trigger == y.trigger;
    };
    std::vector<Pair>&begins = stepBegins_, &ends = stepEnds_;
    begins.clear();
    ends.clear();
    for (const Pair& p : next)
        if (std::none_of(pairs_.begin(), pairs_.end(), [&](const Pair& q) { return same(p, q); }))
            begins.push_back(p);
    // Solid pairs end silently, as listeners have no collision exit; touching again later counts
    // as a new begin.
    for (const Pair& p : pairs_)
        if (p.trigger && std::none_of(next.begin(), next.end(), [&](const Pair& q) { return same(p, q); }))
            ends.push_back(p);
    pairs_.swap(next);

    for (const Pair& p : begins) {
        const int kind = p.trigger ? kTriggerEnter : kCollisionEnter;
        // Both sides are told, each receiving the other's box, and all begins go out before any
        // end.
        Notify(p.body->gameObject(), *p.other, kind);
        Notify(p.other->gameObject(), *p.mine, kind);
    }
    for (const Pair& p : ends) {
        Notify(p.body->gameObject(), *p.other, kTriggerExit);
        Notify(p.other->gameObject(), *p.mine, kTriggerExit);
    }
}

}  // namespace zentharo::platform
