#pragma once
// DestroyParticle: a one-shot effect object (a water splash, a burst made for one event). When it
// comes alive it plays its sound (a random one of listSound when that list is given; a clip named
// "EatCoin" as a coin sound) and, with timeMore 0 or more, destroys itself after timeMore plus its
// particles' duration. With a panel to hide it hides the panel for that time and shows it again as
// it goes.
#include <span>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace zentharo {

class DestroyParticle : public platform::BehaviourT<DestroyParticle> {
  public:
    std::string sound;
    std::vector<std::string> listSound;
    float timeMore = 0;  // negative: the effect stays
    platform::ObjectRef hideObjects;

    void Start() override;
    // Scheduled by name when a panel was hidden: show it and destroy the effect.
    void DestroyNow();

    std::span<const platform::NamedOp> NamedOps() const override;
};

}  // namespace zentharo
