#pragma once
// A behaviour is a component with the entry points the engine calls: Awake and OnEnable when it
// comes alive, Start before its first fixed step or frame, Update, FixedUpdate, LateUpdate,
// OnDisable, OnDestroy, and the contact and trigger callbacks. Inactive objects get no calls,
// except contacts, which reach a disabled behaviour on an active object. A behaviour lists the
// operations that can be scheduled or sent by name in NamedOps().
#include <span>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace zentharo::platform {

class Behaviour;
class Collider;
class Sequence;

struct NamedOp {
    std::string_view name;
    void (*call)(Behaviour&, int argument);
};
// In a behaviour: std::span<const NamedOp> NamedOps() const override {
//     static const NamedOp ops[] = {ZT_OP(HeroController, UpdateSpeedMap)}; return ops; }
#define ZT_OP(Class, Name)                                                                     \
    ::zentharo::platform::NamedOp {                                                            \
#Name, [](::zentharo::platform::Behaviour & b, int) { static_cast<Class&>(b).Name(); } \
    }
#define ZT_OP_INT(Class, Name)                                                                    \
    ::zentharo::platform::NamedOp {                                                               \
#Name, [](::zentharo::platform::Behaviour & b, int a) { static_cast<Class&>(b).Name(a); } \
    }

// What a solid contact callback carries: the other collider and its object, and the points of
// the touching face in world space (their mean is the contact centre).
struct Collision {
    Collider* collider = nullptr;      // the other collider (null if it was destroyed)
    Collider* thisCollider = nullptr;  // this side's collider
    ObjectRef gameObject;              // the other collider's object
    ObjectId otherId = 0;              // its instance id, kept even after it is gone
    ObjectRef root;                    // the other object's root
    std::string tag;                   // the other object's tag and layer, as they were
    int layer = 0;
    std::vector<Vec3> contacts;
    Vec3 ContactCentre() const;
};

class Behaviour : public Component {
  public:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    virtual std::span<const NamedOp> NamedOps() const { return {}; }
    const NamedOp* FindOp(std::string_view name) const;

    // Operations scheduled by name on this behaviour (game time; frozen at time scale 0).
    void Invoke(std::string_view name, float delay);
    void InvokeRepeating(std::string_view name, float delay, float period);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Step sequences owned by this behaviour: they stop when its object is deactivated or destroyed.
    void StartSequence(Sequence sequence);
    void StopAllSequences();

    bool started() const { return started_; }

  protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}

    void OnLive() override;
    void OnNotLive() override;
    void OnFree() override;
    void OnFirstActive() override;

  private:
    friend class Engine;
    friend class BehaviourRegistry;
    bool started_ = false;
    bool registered_ = false;
    bool destroyCalled_ = false;
    bool startQueued_ = false;
    bool awoken_ = false;
    int order_ = 0;
    uint64_t seq_ = 0;
    // The engine's lists: the phases this class overrides and the phase lists it is on while
    // live; its place among the behaviours waiting for Start (see Engine::RunPendingStarts).
    uint8_t phases_ = 0;
    uint8_t inPhases_ = 0;
    bool startWaitsLive_ = false;  // on the engine's list of live behaviours waiting to start
    uint64_t startLabel_ = 0;
    uint64_t startPass_ = 0;
    Behaviour* startPrev_ = nullptr;
    Behaviour* startNext_ = nullptr;
};

template <class Derived>
using BehaviourT = ComponentT<Derived, Behaviour>;

}  // namespace zentharo::platform
