#pragma once
// PlayParticle: one pooled effect of the pick-up effect pools (coin sparkle, coin and item
// collection, explosion). Playing it starts the particles on the effect and on each direct child,
// plays its sound when asked (as a coin sound for coin effects) and, when it has a panel to hide,
// hides that panel ("TriHide") and shows it again ("TriShow") after timeParticle seconds.
// HighItemsController owns the pools and plays their entries.
#include <span>
#include <string>

#include "platform/scene/Behaviour.h"

namespace zentharo {

class PlayParticle : public platform::BehaviourT<PlayParticle> {
  public:
    std::string audioPlay;
    platform::ObjectRef hideObjects;  // a panel hidden while the effect plays (optional)
    float timeParticle = 3;

    void Play(bool playSound, bool coinSound);
    // While its own particle system plays, or its first child's when it has none.
    bool IsPlaying() const;
    // Scheduled by name: the hidden panel comes back.
    void ShowObjects();

    std::span<const platform::NamedOp> NamedOps() const override;
};

// Fires an animation trigger on an object's animator, if it has one.
void FireTrigger(platform::GameObject* object, const char* trigger);

}  // namespace zentharo
