/*
 * Keeps a start time and a flag instead of a countdown, so a burst ends by itself once IsPlaying
 * finds that its duration has passed.
 */
#include "game/world/pickups/ParticlePlayer.h"

#include "platform/Engine.h"

namespace zentharo {

void ParticlePlayer::Play() {
    startedAt_ = engine().time().time();
    playing_ = true;
}

void ParticlePlayer::Stop() {
    playing_ = false;
}

bool ParticlePlayer::IsPlaying() const {
    if (!playing_ || !gameObject().activeInHierarchy()) return false;
    if (loop) return true;
    return engine().time().time() - startedAt_ < static_cast<double>(duration);
}

}  // namespace zentharo
