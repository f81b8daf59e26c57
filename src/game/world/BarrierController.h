#pragma once
// BarrierController: one barrier or train on a chunk. When its chunk is laid, the chunk's
// content restore runs its start protocol (CallStart): by the game state, the safe zone in front
// of a new run, flights and a percentage roll, the barrier shows (with its extras, lights off,
// a train livery drawn), or gives way to its alternatives and hides. While it runs on a pass it
// moves on its own inside Modules.rangeRunObj (an oncoming train), sounds its horn once when its
// near end comes within distancePlay of a hero in its lane, and counts as passed (and hides) once
// it is far enough behind; after a crash it clears itself out of the hero's lane behind him. The
// contact rules read its parts' BarrierInformation.
#include <span>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class BarrierController : public platform::BehaviourT<BarrierController> {
  public:
    // Configured per barrier.
    float lengthBarrier = 0;
    int percentShow = 100;
    float speedMove = 0;                           // own speed along z; negative: oncoming; 0: standing
    std::vector<platform::ObjectRef> objectOther;  // shown instead of the barrier
    std::vector<platform::ObjectRef> objectMore;   // shown together with it
    float farMoreHide = 0;
    platform::ObjectRef listLights;
    std::string audioHorn;
    int percentPlay = 100;
    float distancePlay = 40;
    std::vector<platform::ObjectRef> listMaterials;  // carriages that take the train livery

    // Run state of this pass.
    bool statusPlay = false;
    bool startNow = false;
    // The livery drawn on the last start (empty: none drawn).
    std::string liveryNow;

    // The start protocol, run each time the barrier's chunk is laid.
    void CallStart();
    // Starts every object of a list: shows it, then runs the barrier protocol on a barrier, the
    // item protocol on an item, or shows a plain group's children and starts those that are items.
    static void CallStartObject(const std::vector<platform::ObjectRef>& list);
    // Stops the barrier's run behaviour for this pass.
    void ResetBarrier() { startNow = false; }

    // The per-frame run behaviour (driven by Update; public for the tests).
    void RunBarrier(float frameTime);
    // The horn sounded (and the lights came on) on this pass.
    bool hornPlayed = false;

    void Update() override { RunBarrier(engine().time().deltaTime()); }
    std::span<const platform::NamedOp> NamedOps() const override;
};

// Colours a drawn part with a livery written "#rrggbb" (the game's liveries are colours); any
// other text leaves the part as it is. True when it was applied.
bool ApplyLivery(platform::GameObject* part, const std::string& livery);

}  // namespace zentharo
