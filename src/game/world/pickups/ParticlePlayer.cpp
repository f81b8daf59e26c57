/*
 * Times an effect by the game clock rather than by asking the renderer: Play notes the start, and
 * IsPlaying compares the elapsed time with duration.
 */
#include "game/world/pickups/ParticlePlayer.h"

#include "platform/Engine.h"
#include "platform/render/Particles.h"

namespace zentharo {

void ParticlePlayer::Play() {
    startedAt_ = engine().time().time();
    playing_ = true;
    // What the renderer draws of it, when it has a look.
    if (auto* emitter = gameObject().GetComponent<platform::ParticleEmitter>()) emitter->Play(startedAt_);
}

void ParticlePlayer::Stop() {
    playing_ = false;
    if (auto* emitter = gameObject().GetComponent<platform::ParticleEmitter>()) emitter->Stop();
}

bool ParticlePlayer::IsPlaying() const {
    if (!playing_ || !gameObject().activeInHierarchy()) return false;
    if (loop) return true;
    // playing_ stays true after a burst runs out, so the clock decides: 0.5 s started at 10 ends
    // at 10.5.
    return engine().time().time() - startedAt_ < static_cast<double>(duration);
}

}  // namespace zentharo
