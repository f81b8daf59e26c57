#pragma once
// What the track, the chaser and the camera read of the running hero (and the one thing a gate
// writes): the hero's own controller implements it, so the world needs nothing of the hero's code.
// Found on the hero's object with GetComponent<RunningHero>().
#include "game/state/Enums.h"
#include "platform/Math.h"

namespace zentharo::platform {
class GameObject;
}

namespace zentharo {

class RunningHero {
  public:
    virtual ~RunningHero() = default;
    virtual StatusHero HeroStatus() const = 0;
    // Where the hero stood before its last side move (the chaser stops there when a run ends).
    virtual platform::Vec3 PointBeforeMove() const = 0;
    // The point the hero's rays start from; null when it has none.
    virtual platform::GameObject* RayPoint() const = 0;
    // Hidden on the bonus road, and riding a hoverbike-type board: the camera follows flat then.
    virtual bool HiddenOnBonusRoad() const = 0;
    virtual bool OnHoverbike() const = 0;
    // A gate's camera shift is in force.
    virtual bool UsingNextGate() const = 0;
    virtual void SetUsingNextGate(bool on) = 0;
};

}  // namespace zentharo
