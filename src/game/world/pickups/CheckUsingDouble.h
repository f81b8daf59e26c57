#pragma once
// CheckUsingDouble: on each coin model. Every physics step it compares the double-coin power-up
// with what it saw last and, when that changed, dresses the model in the double-coin mesh and
// material while the power-up is on, else in the normal ones (Modules.mesCoin*, matCoin*: a
// shape kind by name and a "#rrggbb" colour; empty leaves the model as it is). Coins get one when
// they first come alive.
#include "platform/scene/Behaviour.h"

namespace zentharo {

class CheckUsingDouble : public platform::BehaviourT<CheckUsingDouble> {
  public:
    bool oldStatus = false;

    void FixedUpdate() override;
    // Dresses the model for the power-up's state.
    void Apply(bool useDouble);
};

}  // namespace zentharo
