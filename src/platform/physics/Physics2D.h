#pragma once
// A tiny 2D physics for interface elements, in UI units: the in-run buy buttons that fall onto
// each other in their column, and the spin wheel's pointer ticking past the sectors. Boxes (solid
// or trigger), bodies with gravity and forces, push-out of dynamic bodies along the axis of least
// overlap, and enter callbacks. It runs in the fixed step after the 3D world, so it stands still
// while the clock is frozen.
//
// Where things are: an object with a laid-out UiRect is its rectangle in canvas units (y up), and
// a body moves by its rectangle's position (so its parent should not be scaled); a box on a
// rectangle turned about z, or under turned ones, turns about each one's centre as the renderer
// draws it (a wheel's sectors and pins turning past its pointer). Any other object is its world x
// and y, turned with it about z.
//
// Components that want its callbacks implement Contact2DListener; every listener on the object
// of each side hears them.
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace zentharo::platform {

class Engine;
class PhysicsWorld2D;

// How AddForce acts: a force spread over the next step (velocity += force / mass × step), or an
// impulse (velocity += force / mass at once).
enum class ForceMode2D { Force, Impulse };

class Body2D : public ComponentT<Body2D> {
  public:
    Body2D() = default;
    Body2D(const Body2D& other)
        : ComponentT(other),
          isKinematic(other.isKinematic),
          gravityScale(other.gravityScale),
          mass(other.mass),
          velocity(other.velocity) {}

    bool isKinematic = false;
    float gravityScale = 1;
    float mass = 1;
    Vec2 velocity{0, 0};
    void AddForce(const Vec2& force, ForceMode2D mode = ForceMode2D::Force);

  protected:
    void OnLive() override;
    void OnNotLive() override;
    void OnFree() override;

  private:
    friend class PhysicsWorld2D;
    Vec2 force_{0, 0};
    // A body on a rectangle: how far it has moved since the rectangle was last laid out, and the
    // laid-out corner it was measured from.
    Vec2 shift_{0, 0};
    Vec2 seenCorner_{0, 0};
    bool seen_ = false;
};

// A box centred `offset` from its object's rectangle centre (or origin), `size` UI units (times
// the object's scale when it has no rectangle); a size of 0 takes the rectangle's size.
class Box2D : public ComponentT<Box2D> {
  public:
    Box2D() = default;
    Box2D(const Box2D& other)
        : ComponentT(other), size(other.size), offset(other.offset), isTrigger(other.isTrigger) {}

    Vec2 size{0, 0};
    Vec2 offset{0, 0};
    bool isTrigger = false;

    struct Shape {
        Vec2 centre{0, 0};
        Vec2 axis[2] = {Vec2(1, 0), Vec2(0, 1)};
        Vec2 half{0, 0};
        bool placed = false;  // false for a rectangle not laid out yet
    };

  protected:
    void OnLive() override;
    void OnNotLive() override;
    void OnFree() override;
};

class Contact2DListener {
  public:
    virtual ~Contact2DListener() = default;
    virtual void OnCollisionEnter2D(Box2D& other) {}
    virtual void OnTriggerEnter2D(Box2D& other) {}
    virtual void OnTriggerExit2D(Box2D& other) {}
};

class PhysicsWorld2D {
  public:
    // Touching within this gap counts as a contact.
    static constexpr float kTolerance = 0.5f;

    explicit PhysicsWorld2D(Engine& engine) : engine_(engine) {}
    void Step(float dt);
    void Clear();

    Vec2 gravity() const { return gravity_; }
    void SetGravity(const Vec2& g) { gravity_ = g; }

    // Called by the components.
    void Add(Body2D& b);
    void Remove(Body2D& b, bool freed);
    void Add(Box2D& b);
    void Remove(Box2D& b, bool freed);

  private:
    struct Pair {
        Body2D* body;
        Box2D* other;
        Box2D* mine;
        bool trigger;
    };
    Body2D* BodyOf(const Box2D& box) const;
    Box2D::Shape ShapeOf(const Box2D& box, const Body2D* owner) const;
    Vec2 PositionOf(const Body2D& b) const;
    void Move(Body2D& b, const Vec2& delta);
    void Notify(GameObject& to, Box2D& other, int kind);

    Engine& engine_;
    Vec2 gravity_{0, -2000};
    std::vector<Body2D*> bodies_;
    std::vector<Box2D*> boxes_;
    std::vector<Pair> pairs_;
    // A step's working lists, kept between steps so a steady frame allocates nothing.
    std::vector<Body2D*> stepBodies_, stepOwner_, stepDynamic_;
    std::vector<Pair> stepNext_, stepBegins_, stepEnds_;
};

}  // namespace zentharo::platform
