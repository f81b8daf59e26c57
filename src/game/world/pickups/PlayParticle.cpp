/*
 * Restarts a pooled effect by activating its object and then every ParticlePlayer found on it and
 * its direct children. The optional panel is hidden at once and brought back by a delayed call to
 * ShowObjects, which Play schedules by name.
 */
#include "game/world/pickups/PlayParticle.h"

#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/world/pickups/ParticlePlayer.h"
#include "platform/anim/Animator.h"

namespace zentharo {

using platform::GameObject;

void FireTrigger(GameObject* object, const char* trigger) {
    if (!object) return;
    if (auto* animator = object->GetComponent<platform::Animator>()) animator->SetTrigger(trigger);
}

void PlayParticle::Play(bool playSound, bool coinSound) {
    GameObject& self = gameObject();
    self.SetActive(true);
    if (playSound) ModulesSound::PlayAudioClipFree(audioPlay, coinSound);
    if (auto* own = self.GetComponent<ParticlePlayer>()) own->Play();
    for (GameObject* child : self.children())
        if (auto* particles = child->GetComponent<ParticlePlayer>()) particles->Play();
    if (GameObject* panel = hideObjects.Get()) {
        FireTrigger(panel, "TriHide");
        // Drops a call still pending from an earlier Play. With timeParticle 3, a replay after 2
        // seconds would otherwise show the panel 1 second into the new effect.
        CancelInvoke("ShowObjects");
        Invoke("ShowObjects", timeParticle);
    }
}

bool PlayParticle::IsPlaying() const {
    const GameObject& self = gameObject();
    const ParticlePlayer* particles = self.GetComponent<ParticlePlayer>();
    // Only the first child stands in; particles on later children do not count.
    if (!particles && self.childCount() > 0) particles = self.child(0)->GetComponent<ParticlePlayer>();
    return particles && particles->IsPlaying();
}

void PlayParticle::ShowObjects() {
    FireTrigger(hideObjects.Get(), "TriShow");
}

std::span<const platform::NamedOp> PlayParticle::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(PlayParticle, ShowObjects)};
    return ops;
}

}  // namespace zentharo
