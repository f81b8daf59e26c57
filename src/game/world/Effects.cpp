/*
 * Maps each effect kind to a set of particle settings and attaches an emitter carrying them to an
 * object. EffectOn calls EffectStyle only when it creates the emitter; later calls with the same
 * parent and name return that emitter with whatever style it has by then. A style sets a burst, a
 * rate or both, and fields that a case leaves out keep the defaults of ParticleStyle.
 */
#include "game/world/Effects.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace zentharo {

using platform::ParticleStyle;
using platform::Vec3;

// Every case ends with alpha 0, so particles fade out and do not vanish at full strength. The
// switch has no default label: a new kind without a case would return the plain default style.
ParticleStyle EffectStyle(EffectKind kind) {
    ParticleStyle s;
    switch (kind) {
        case EffectKind::coinSparkle:
            s.burst = 6;
            s.lifetime = 0.45f;
            s.velocity = {0, 1.2f, -6};
            s.velocitySpread = {1.2f, 1.2f, 0.5f};
            s.offsetSpread = {0.5f, 0.5f, 0.1f};
            s.gravity = {0, 0, 0};
            s.sizeStart = 0.22f;
            s.sizeEnd = 0.02f;
            s.colourStart = {1, 1, 0.75f, 1};
            s.colourEnd = {1, 0.85f, 0.2f, 0};
            break;
        case EffectKind::coinBurst:
            s.burst = 12;
            s.lifetime = 0.5f;
            s.velocity = {0, 3, -8};
            s.velocitySpread = {3, 2.5f, 2};
            s.gravity = {0, -9, 0};
            s.sizeStart = 0.3f;
            s.sizeEnd = 0.04f;
            s.colourStart = {1, 0.92f, 0.35f, 1};
            s.colourEnd = {1, 0.7f, 0.1f, 0};
            break;
        case EffectKind::itemBurst:
            s.burst = 22;
            s.lifetime = 0.7f;
            s.velocity = {0, 3.5f, -8};
            s.velocitySpread = {4, 3.5f, 3};
            s.gravity = {0, -6, 0};
            s.sizeStart = 0.38f;
            s.sizeEnd = 0.05f;
            s.colourStart = {1, 1, 1, 1};
            s.colourEnd = {0.5f, 0.8f, 1, 0};
            break;
        case EffectKind::boom:
            s.burst = 36;
            s.lifetime = 0.9f;
            s.velocity = {0, 4, -8};
            s.velocitySpread = {6, 5, 5};
            s.offsetSpread = {0.6f, 0.6f, 0.6f};
            s.gravity = {0, -5, 0};
            s.sizeStart = 0.8f;
            s.sizeEnd = 0.2f;
            s.colourStart = {1, 0.6f, 0.15f, 1};
            s.colourEnd = {0.25f, 0.22f, 0.2f, 0};
            break;
        case EffectKind::boatSpray:
            // Only a rate is set here, with no burst, as the spray goes on for as long as the boat
            // runs.
            s.rate = 70;
            s.lifetime = 0.55f;
            s.velocity = {0, 2.6f, -9};
            s.velocitySpread = {2.4f, 1.2f, 1.5f};
            s.offsetSpread = {0.6f, 0.05f, 0.2f};
            s.gravity = {0, -9, 0};
            s.sizeStart = 0.28f;
            // This is the one style whose particles grow, from 0.28 to 0.5; the others shrink.
            s.sizeEnd = 0.5f;
            s.colourStart = {0.95f, 0.98f, 1, 0.9f};
            s.colourEnd = {0.8f, 0.9f, 1, 0};
            break;
        case EffectKind::boardFlame:
            // Burst and rate together: 18 particles at the start, then a steady 45.
            s.burst = 18;
            s.rate = 45;
            s.lifetime = 0.35f;
            s.velocity = {0, 0.4f, -7};
            s.velocitySpread = {0.5f, 0.4f, 1};
            s.offsetSpread = {0.2f, 0.05f, 0.05f};
            s.gravity = {0, 1.5f, 0};
            s.sizeStart = 0.32f;
            s.sizeEnd = 0.04f;
            s.colourStart = {1, 0.85f, 0.3f, 1};
            s.colourEnd = {1, 0.2f, 0.05f, 0};
            break;
        case EffectKind::aura:
            s.rate = 32;
            s.lifetime = 0.7f;
            // The backward speed is 1 where the other kinds have 6 to 9, because the aura has to
            // stay around the hero and not trail behind.
            s.velocity = {0, 1.4f, -1};
            s.velocitySpread = {0.3f, 0.4f, 0.3f};
            s.offsetSpread = {0.6f, 0.9f, 0.3f};
            s.gravity = {0, 0.5f, 0};
            s.sizeStart = 0.26f;
            s.sizeEnd = 0.02f;
            s.colourStart = {1, 1, 1, 0.9f};
            s.colourEnd = {1, 1, 1, 0};
            break;
    }
    return s;
}

platform::ParticleEmitter& EffectOn(platform::Scene& scene, platform::GameObject& parent,
                                    std::string_view name, EffectKind kind, const Vec3& offset) {
    // A match ignores `kind` and `offset`: asking for a name first with boom and then with aura
    // returns the boom emitter both times, so different effects on one parent need different
    // names. A child with the name but no emitter is passed over, and a new child of that name is
    // made.
    for (platform::GameObject* child : parent.children())
        if (child->name() == name)
            if (auto* emitter = child->GetComponent<platform::ParticleEmitter>()) return *emitter;
    platform::GameObject* holder = scene.CreateObject(std::string(name), &parent);
    holder->SetLocalPosition(offset);
    auto* emitter = holder->AddComponent<platform::ParticleEmitter>();
    emitter->style = EffectStyle(kind);
    return *emitter;
}

}  // namespace zentharo
