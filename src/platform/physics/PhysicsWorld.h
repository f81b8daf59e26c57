#pragma once
// The physics world: bodies and colliders, the fixed step and the queries. The engine calls Step
// once per fixed step after every FixedUpdate, and the contact and trigger callbacks of that step
// run at its end: every begin before any end, each group ordered by body, then by the other
// collider's object id (then its place on the object).
//
// A step, for every live body:
//  - a dynamic, awake body gets gravity and moves by its velocity;
//  - each body collider is swept against every other collider: both move in a straight line
//    from their pose at the previous step to their pose now (code moves the world by writing
//    transforms), so nothing passes through anything at up to kMaxSweep units per step; a jump
//    further than that is a teleport and is tested where it lands;
//  - solid push-out (dynamic, awake bodies only), never along z: a collider whose top under the
//    body is at most kStepHeight above the body's bottom where they first met lifts the body onto
//    it; else the body is pushed along x when that overlap is under kSidePushLimit; deeper
//    overlaps are left to the rules. The velocity into the surface is removed;
//  - contacts: a pair touches while the gap is at most kContactTolerance, or when it met during
//    the step's motion. Kinematic bodies have no solid contacts, only triggers.
// A collider that stops being live (disabled, deactivated, destroyed) ends its contacts at the
// next step; a destroyed one is reported with collider null and its object id kept.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/physics/Geometry.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"

namespace zentharo::platform {

class Engine;
class Collider;
class RigidBody;
class GameObject;
class PhysicsWorld2D;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    float distance = 0;
};

// Which shapes a query sees. The falling trap only lands on solid boxes.
enum class QueryShapes { Any, BoxesOnly };

class PhysicsWorld {
  public:
    static constexpr float kContactTolerance = 0.01f;
    static constexpr float kStepHeight = 1.2f;
    static constexpr float kSidePushLimit = 1.0f;
    static constexpr float kMaxSweep = 25.0f;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Step(double dt);
    // Forgets every body, collider and contact (the scene has been cleared).
    void Clear();

    const Vec3& gravity() const { return gravity_; }
    void SetGravity(const Vec3& g) { gravity_ = g; }

    // Nearest hit along the ray (direction need not be unit), or none. Colliders that contain the
    // origin are not hit; inactive and disabled colliders never are.
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance = kInfinity, uint32_t layerMask = Scene::kAllLayers,
                                      bool includeTriggers = true, QueryShapes shapes = QueryShapes::Any);
    // Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                       float maxDistance = kInfinity, uint32_t layerMask = Scene::kAllLayers,
                                       bool includeTriggers = true, QueryShapes shapes = QueryShapes::Any);
    // Live colliders touching the sphere, in object id order.
    std::vector<Collider*> OverlapSphere(const Vec3& centre, float radius,
                                         uint32_t layerMask = Scene::kAllLayers, bool includeTriggers = true);
    // The same into a list the caller keeps (replaced; its storage reused from call to call).
    void OverlapSphere(const Vec3& centre, float radius, std::vector<Collider*>& out,
                       uint32_t layerMask = Scene::kAllLayers, bool includeTriggers = true);

    // The interface elements' own small world, stepped with this one.
    PhysicsWorld2D& world2D() { return *world2D_; }

    size_t liveColliderCount() const { return liveColliders_.size(); }
    size_t touchingPairCount() const { return pairs_.size(); }
    // Contacts and triggers begun or ended, and colliders that came or went live, so far: a frame
    // that moves it is one where something met, entered or left the world.
    uint64_t changeCount() const { return changes_; }

    // Called by the components.
    void ColliderLive(Collider& c);
    void ColliderNotLive(Collider& c);
    void ColliderFreed(Collider& c);
    void ColliderReshaped(Collider& c);
    void BodyLive(RigidBody& b);
    void BodyNotLive(RigidBody& b);
    void BodyFreed(RigidBody& b);
    RigidBody* BodyOf(const Collider& c);
    // The collider's world bounds, as Shape().Bounds() gives them: a live one's from the pose cache.
    Aabb BoundsOf(const Collider& c);

  private:
    struct ColliderSlot {
        Collider* collider = nullptr;  // null once freed
        GameObject* object = nullptr;
        uint32_t generation = 0;
        int liveIndex = -1;  // place in liveColliders_, -1 when not live
        int body = -1;       // body slot this step
        bool sphere = false;
        // Pose cache: the shape now, and at the end of the previous step (what a refresh reads
        // first sits together).
        bool plainShape = false;  // a box or ball of the object's own transform (moves with it)
        bool poseValid = false;
        bool hasPrevious = false;
        bool changed = false;   // recomputed since the last step
        bool reshaped = false;  // read whole since the last step, not only moved
        uint64_t poseVersion = 0;
        uint64_t linearVersion = 0;
        Vec3 extent{0, 0, 0};  // half size of nowBounds: the same while the shape only moves
        Aabb nowBounds, previousBounds;
        WorldShape now, previous;
    };
    struct BodySlot {
        RigidBody* body = nullptr;
        GameObject* object = nullptr;
        uint32_t generation = 0;
        bool live = false;
        std::vector<int> colliders;  // this step's live colliders of the body
    };
    struct Handle {
        int slot = -1;
        uint32_t generation = 0;
        bool operator==(const Handle&) const = default;
    };
    // A body touching one collider (with any of its own colliders).
    struct Pair {
        Handle body, other, bodyCollider;
        bool trigger = false;
        // Who hears the pair's events and what they are told, kept for the end of a pair whose
        // side is gone.
        ObjectRef bodyObject;
        ObjectId bodyObjectId = 0;
        ObjectRef otherObject, otherRoot, bodyColliderObject, bodyColliderRoot;
        ObjectId otherObjectId = 0, bodyColliderObjectId = 0;
        int otherIndexOnObject = 0;
        std::string otherTag, bodyColliderTag;
        int otherLayer = 0, bodyColliderLayer = 0;
    };
    // A pair found touching this step, before push-out and events.
    struct Touch {
        Handle body, other, bodyCollider;
        bool trigger = false;
        bool atEnd = false;                // touching at the end of the step, else it met during the motion
        bool dropped = false;              // push-out took the body off it
        float metAt = 0;                   // fraction of the step where they first touched
        WorldShape firstBody, firstOther;  // poses where they first touched
        WorldShape bodyShape, otherShape;  // poses where the contact is read
        Vec3 side{0, 0, 0};                // other minus body where they first touched
    };
    struct Event {
        Pair pair;
        bool begin = true;
        int firstContact = 0, contactCount = 0;  // in contactPoints_
    };

    // Pose cache.
    void RefreshPose(ColliderSlot& s) {
        if (!s.poseValid || s.object->poseVersion() != s.poseVersion) ReadPose(s);
    }
    void ReadPose(ColliderSlot& s);
    bool Unmoved();
    void EnsureFresh();
    void RefreshAll();
    void RefreshBodies();
    WorldShape Previous(const ColliderSlot& s) const { return s.hasPrevious ? s.previous : s.now; }
    Collider* Alive(Handle h) const;
    int NewColliderSlot(Collider& c);

    // The step, in order.
    void AssignBodies();
    void Integrate(float dt);
    void Detect(std::vector<Touch>& touches);
    void TestPair(int bodySlot, int bodyCollider, int other, std::vector<Touch>& touches);
    void PushOut(std::vector<Touch>& touches);
    bool PushOutBody(int bodySlot, std::vector<Touch*>& solids);  // true when it moved the body
    void CollectEvents(std::vector<Touch>& touches, std::vector<Event>& events);
    Pair MakePair(const Touch& t) const;
    void Dispatch(std::vector<Event>& events);

    template <class Near, class F>
    void ForEachQueryCandidate(uint32_t layerMask, bool includeTriggers, QueryShapes shapes, Near&& near,
                               F&& f);

    Engine& engine_;
    Vec3 gravity_{0, -20, 0};
    std::vector<ColliderSlot> colliders_;
    std::vector<int> freeColliderSlots_;
    std::vector<int> liveColliders_;
    // Beside liveColliders_, for the scans: each live collider's bounds now, and swept over the
    // motion since the previous step (grown by the contact tolerance).
    std::vector<Aabb> liveBounds_, liveSwept_;
    // Whether anything may have moved since the cache was last brought up to date: the scene's
    // pose counter moves whenever a clean object is changed.
    uint64_t poseProbe_ = 0;
    bool cacheStale_ = true;
    uint64_t changes_ = 0;
    std::vector<BodySlot> bodies_;
    std::vector<int> freeBodySlots_;
    std::vector<int> liveBodies_;     // by object id, refreshed each step
    std::vector<int> bodyColliders_;  // the colliders that have a body this step
    std::vector<Pair> pairs_;         // touching after the last step
    // A step's working lists, kept so that a step allocates nothing once they have grown.
    std::vector<Touch> touches_;
    std::vector<Event> events_;
    std::vector<Vec3> contactPoints_;  // the step's begun contacts' points, each event's in a row
    ContactFace face_;                 // a contact's face, worked out in place
    Collision sent_;                   // what one side is told, filled in place for each delivery
    std::vector<Pair> nextPairs_;
    std::vector<char> kept_, liftable_;
    std::vector<Touch*> solids_;
    std::vector<int> byDepth_;
    std::vector<const GameObject*> bodyStack_;
    struct Found {
        ObjectId id;
        int order;
        Collider* collider;
    };
    std::vector<Found> found_;  // OverlapSphere's
    std::unique_ptr<PhysicsWorld2D> world2D_;
};

}  // namespace zentharo::platform
