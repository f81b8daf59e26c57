#pragma once
// GateCameraBack: the camera's return after a gate. Touching a gate with a camera anchor lowers
// and tilts the camera's follow point; this behaviour, added to the hero on the first gate, brings
// it back 0.75 s later (SetBackObjectFollow, scheduled by name). A run reset or revival that has
// cleared the hero's gate flag in between has already put the camera back, so it then does nothing.
#include <span>

#include "platform/Math.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class GateCameraBack : public platform::BehaviourT<GateCameraBack> {
  public:
    static constexpr float kDelay = 0.75f;
    static inline const platform::Vec3 kPointShift{0, -5, -3};
    static inline const platform::Vec3 kAngleShift{-30, 0, 0};

    // Shifts the camera for a gate and schedules the return.
    static void StartOn(platform::GameObject& hero);
    void SetBackObjectFollow();

    std::span<const platform::NamedOp> NamedOps() const override;
};

}  // namespace zentharo
