#pragma once
// The game's particle effects: what each one sends out (the platform's ParticleEmitter draws it on
// the desktop), and a helper that puts one on an object. The track moves towards the camera under a
// hero who stays put, so what the world leaves behind drifts back (-z) at about the run's speed.
#include <string_view>

#include "platform/render/Particles.h"

namespace zentharo::platform {
class GameObject;
class Scene;
}  // namespace zentharo::platform

namespace zentharo {

enum class EffectKind : uint8_t {
    coinSparkle,  // glints on a coin as it comes into view
    coinBurst,    // a coin taken
    itemBurst,    // a power-up taken
    boom,         // an explosive crate
    boatSpray,    // white water behind a boat, while it runs
    boardFlame,   // the board's speed flame
    aura,         // round the hero while a power-up is on
};

platform::ParticleStyle EffectStyle(EffectKind kind);

// The emitter of the child named `name` of parent, made (with the kind's style, at `offset` in the
// parent's space) the first time it is asked for.
platform::ParticleEmitter& EffectOn(platform::Scene& scene, platform::GameObject& parent,
                                    std::string_view name, EffectKind kind, const platform::Vec3& offset);

}  // namespace zentharo
