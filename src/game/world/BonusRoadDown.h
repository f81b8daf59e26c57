#pragma once
// BonusRoadDown: a tile of the bonus road that dips under the hero's step, comes back up and then
// drops away. The first touch of the hero (by chance, percentPlay) starts it: a short dip
// (timeDownStart at speedDownStart), a rise (timeDownEnd at speedDownEnd), then after a random
// pause (timeFall) the fall (timeDownTrap at speedDownTrap). Each activation puts the tile back
// where it first stood: a pooled bonus road must not keep its holes for the next pass.
#include <span>

#include "platform/Math.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class BonusRoadDown : public platform::BehaviourT<BonusRoadDown> {
  public:
    BonusRoadDown() = default;
    ZT_REFLECT(BonusRoadDown, ZT_READ(statusRun), ZT_READ(startRunStart), ZT_READ(startRunEnd),
               ZT_READ(startRunTrap), ZT_FIELD(percentPlay))

    platform::ObjectRef parentTran;  // the moved object
    platform::Vec2 timeFall{0.1f, 0.5f};
    float timeDownStart = 0.2f;
    float timeDownEnd = 0.4f;
    float timeDownTrap = 2.0f;
    float speedDownStart = 16;
    float speedDownEnd = 8;
    float speedDownTrap = 70;
    int percentPlay = 100;

    bool statusRun = false;
    float runStart = 0, runEnd = 0, runTrap = 0;
    bool startRunStart = false, startRunEnd = false, startRunTrap = false;

    // The fall phase has started.
    bool GetStatusTrap() const { return startRunTrap; }
    // Scheduled by name: the fall phase begins.
    void StartTrap();
    // One frame of the running phase.
    void RunPhases(float frameTime);

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    void Move(float dy);
    bool homeKnown_ = false;
    platform::Vec3 home_{0, 0, 0};  // parentTran's local position at its first activation
};

}  // namespace zentharo
