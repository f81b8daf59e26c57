#pragma once
// ParticlePlayer: a particle system as the rules see it. It has a duration, plays from the moment
// it is started and counts as playing for that long in game time (a looping one until stopped).
// A ParticleEmitter on the same object is started and stopped with it (what the renderer draws); the rules
// only ask whether it still plays, which is how the effect pools find a free effect.
#include "platform/scene/Component.h"

namespace zentharo {

class ParticlePlayer : public platform::ComponentT<ParticlePlayer> {
  public:
    ParticlePlayer() = default;
    explicit ParticlePlayer(float seconds) : duration(seconds) {}

    float duration = 1;  // seconds of one burst
    bool loop = false;

    void Play();
    void Stop();
    // Started, not stopped, and (unless looping) less than duration ago; an effect on a hidden
    // object does not play.
    bool IsPlaying() const;
    // Game time of the last start, for tests; negative when never started.
    double startedAt() const { return startedAt_; }

  private:
    double startedAt_ = -1;
    bool playing_ = false;
};

}  // namespace zentharo
