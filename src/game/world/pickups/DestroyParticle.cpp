/*
 * Runs a one-shot effect from birth to removal: Start plays the sound and particles, then either
 * leaves the effect in place, sets a plain timed destroy, or hides a panel and schedules
 * DestroyNow to bring it back.
 */
#include "game/world/pickups/DestroyParticle.h"

#include "game/state/Modules.h"
#include "game/world/pickups/ParticlePlayer.h"
#include "game/world/pickups/PlayParticle.h"
#include "platform/Engine.h"

namespace zentharo {

using platform::GameObject;

void DestroyParticle::Start() {
    if (!listSound.empty())
        sound =
            listSound[static_cast<size_t>(engine().random().Range(0, static_cast<int>(listSound.size())))];
    Modules::PlayAudioClipFree(sound, sound == "EatCoin");
    GameObject& self = gameObject();
    auto* particles = self.GetComponent<ParticlePlayer>();
    if (!particles) particles = self.GetComponentInChildren<ParticlePlayer>(true);
    if (particles) particles->Play();
    if (timeMore < 0) return;
    const float life = timeMore + (particles ? particles->duration : 0);
    // The panel needs TriShow at the end, so a scheduled DestroyNow replaces the scene's delayed
    // destroy, which would not fire that trigger. With timeMore 0.5 and a 1 s burst it runs after
    // 1.5 s.
    if (hideObjects) {
        FireTrigger(hideObjects.Get(), "TriHide");
        Invoke("DestroyNow", life);
    } else {
        engine().scene().Destroy(&self, life);
    }
}

void DestroyParticle::DestroyNow() {
    FireTrigger(hideObjects.Get(), "TriShow");
    engine().scene().Destroy(&gameObject());
}

std::span<const platform::NamedOp> DestroyParticle::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(DestroyParticle, DestroyNow)};
    return ops;
}

}  // namespace zentharo
