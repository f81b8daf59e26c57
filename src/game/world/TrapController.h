#pragma once
// TrapController: a trap the flying camera drops on the track, or one placed by a chunk. Dropped,
// it grows from a dot while it falls; it lands on the first solid box below (floating on
// water), rides on with that chunk and becomes a pick-up of the trap kind; over a gap it falls
// away and hides. Stepped into, a closing trap snaps shut on the hero's trap bone; an exploding
// one costs coins (ExploTrapBoom) and bursts.
//
// DestroyTrap: started by the scene setup (an animation event of the trap), it bursts the trap
// and costs coins. A trap that belongs to a pool (inPool) is only hidden, so the pool keeps it.
#include <span>
#include <string>

#include "platform/Math.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class TrapController : public platform::BehaviourT<TrapController> {
  public:
    TrapController() = default;
    ZT_REFLECT(TrapController, ZT_FIELD(speedDrop), ZT_FIELD(speedGrow), ZT_FIELD(exploNow), ZT_READ(mesDrop),
               ZT_FIELD(inPool))

    float speedDrop = 5;
    float speedGrow = 1;
    platform::ObjectRef myAni;     // the closing animation's object (an Animator)
    platform::ObjectRef aniFloat;  // the floating animation's object (an Animator)
    bool exploNow = false;
    platform::ObjectRef effectDestroy;  // explosion template
    platform::ObjectRef effectFloat;    // water ring
    bool mesDrop = false;
    // The trap is one of a pool's (the flying camera's): it is hidden when done, never destroyed.
    bool inPool = true;

    void SetTrapDrop(platform::Vec3 pointStart, platform::GameObject* containTrap);
    void SetTrapPlay(platform::GameObject* boneTrap);
    void HandleDrop(float speedNew, float growNew);
    // One frame of the fall (Update runs it with the frame time).
    void RunDrop(float frameTime);

    void Update() override;

  private:
    float frameTime_ = 0;
};

class DestroyTrap : public platform::BehaviourT<DestroyTrap> {
  public:
    DestroyTrap() = default;
    platform::ObjectRef effectDestroy;
    platform::ObjectRef parentTrap;
    void DestroyMyTrap();
    std::span<const platform::NamedOp> NamedOps() const override;
};

// The coin penalty of an exploding trap (the shared record's ExploTrapBoom): the run's coins go
// down by numDeduction (never below 0), the coin tasks hear the full loss, the coin label shows
// the new count and a "-N" message rises.
void ExploTrapBoom(int numDeduction);

// Shows a copy of a template at a world position under a parent (null: the scene root).
platform::GameObject* SpawnEffect(platform::GameObject* effect, platform::Vec3 at,
                                  platform::GameObject* parent);

}  // namespace zentharo
