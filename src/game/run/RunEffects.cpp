// The hero's effects: the boat's spray, the board's flame, the power-up aura (RunWorld.h,
// RunEffects.h). Each is an emitter on a child of the hero, made the first time it is needed.
#include "game/run/RunEffects.h"

#include "game/run/HeroController.h"
#include "game/run/RunWorld.h"
#include "game/state/Modules.h"
#include "game/world/Effects.h"
#include "platform/Engine.h"
#include "platform/render/Shape.h"

namespace zentharo {

using platform::GameObject;
using platform::Vec3;
using platform::Vec4;

namespace {

constexpr float kFlameSeconds = 1.2f;

platform::ParticleEmitter* HeroEffect(std::string_view name, EffectKind kind, const Vec3& offset) {
    GameObject* hero = Modules::mainCharacter.Get();
    platform::Engine* engine = Modules::engine();
    if (!hero || !engine) return nullptr;
    return &EffectOn(engine->scene(), *hero, name, kind, offset);
}

double Now() {
    return Modules::engine() ? Modules::engine()->time().time() : 0;
}

// The colour of the power-up that shows: the first one on, in this order.
bool AuraColour(Vec4& colour) {
    if (Modules::useMagnet) {
        colour = {1, 0.35f, 0.3f, 0.9f};
    } else if (Modules::usePower) {
        colour = {0.45f, 1, 0.5f, 0.9f};
    } else if (Modules::useDouble) {
        colour = {1, 0.45f, 0.9f, 0.9f};
    } else if (Modules::useXPoint) {
        colour = {1, 0.7f, 0.25f, 0.9f};
    } else {
        return false;
    }
    return true;
}

}  // namespace

namespace RunWorld {

void PlayBoardFlame(const GameObject*) {
    if (platform::ParticleEmitter* flame =
            HeroEffect("BoardFlame", EffectKind::boardFlame, Vec3(0, 0.25f, -0.8f)))
        flame->Play(Now());
}

void PlayBoatSpray() {
    if (platform::ParticleEmitter* spray = HeroEffect("BoatSpray", EffectKind::boatSpray, Vec3(0, 0.1f, -1)))
        spray->Play(Now());
}

void StopBoatSpray() {
    if (platform::ParticleEmitter* spray = HeroEffect("BoatSpray", EffectKind::boatSpray, Vec3(0, 0.1f, -1)))
        spray->Stop();
}

}  // namespace RunWorld

namespace RunEffects {

void UpdateHero(GameObject& hero) {
    // The spare board on the back would stick out of a tucked roll: it is not drawn while rolling.
    if (const auto* h = hero.GetComponent<HeroController>())
        for (GameObject* child : hero.children())
            if (child->name() == "SpareSkis")
                if (auto* shape = child->GetComponent<platform::Shape>()) shape->SetEnabled(!h->isDown);
    if (&hero != Modules::mainCharacter.Get()) return;
    if (platform::ParticleEmitter* flame =
            HeroEffect("BoardFlame", EffectKind::boardFlame, Vec3(0, 0.25f, -0.8f)))
        if (flame->emitting() && (Now() - flame->playedAt() > kFlameSeconds || !Modules::useSkis))
            flame->Stop();
    Vec4 colour;
    const bool on = Modules::statusGame == StatusGame::play && AuraColour(colour);
    platform::ParticleEmitter* aura = HeroEffect("Aura", EffectKind::aura, Vec3(0, 1, 0));
    if (!aura) return;
    if (on) {
        aura->style.colourStart = colour;
        aura->style.colourEnd = Vec4(Vec3(colour), 0);
        if (!aura->emitting()) aura->Play(Now());
    } else if (aura->emitting()) {
        aura->Stop();
    }
}

}  // namespace RunEffects
}  // namespace zentharo
