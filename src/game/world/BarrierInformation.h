#pragma once
// BarrierInformation: what the hero's contact rules read off one collider part of a barrier, a
// train car, a wall or a ramp: whether the hoverboard protects against it, its barrier kind, how
// a crash on it falls, whether it is a side wall, and whether nothing may remove it. It does
// nothing by itself; the chunk content sets it and the contact rules read it.
#include "game/state/Enums.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace zentharo {

class BarrierInformation : public platform::ComponentT<BarrierInformation> {
  public:
    bool supportSkis = false;
    TypeBarrier typeBarrier = TypeBarrier::normal;
    TypeFalling typeFalling = TypeFalling::back;
    bool isWallLeft = false;
    bool isWallRight = false;
    bool neverDestroy = false;
    // The barrier this part belongs to; when not configured, the nearest of the part's own object
    // and its ancestors that is tagged "Barrier", "GroundTrain" or "MonoTrain" or holds a
    // BarrierController, else the object of a chunk's content group it is part of (a ramp), else
    // the part itself (set the first time the part comes alive, long before a chunk laid ahead
    // meets the hero).
    platform::ObjectRef parentBarrier;

    // The root a part belongs to, as above.
    static platform::GameObject* FindBarrierRoot(platform::GameObject& part);

  protected:
    void OnFirstActive() override {
        if (!parentBarrier) parentBarrier = FindBarrierRoot(gameObject());
    }
};

}  // namespace zentharo
