#pragma once
// CheckUseSkis: the spare board on the character's back. Every physics step it shows the model
// meshShowSkis while no board is worn under the board bone, the player has a hoverboard left, no
// jetpack flies and the selected board (the trial one first) is not a hover-bike; otherwise it
// hides it. It sits on every character model, the menu's copy included.
#include "platform/scene/Behaviour.h"

namespace zentharo {

class CheckUseSkis : public platform::BehaviourT<CheckUseSkis> {
  public:
    platform::ObjectRef meshShowSkis;
    platform::ObjectRef boneControllSkis;  // empty: the character itself

    // Whether the spare board should show now.
    bool ShouldShow() const;
    void FixedUpdate() override;
    void Start() override { FixedUpdate(); }
};

}  // namespace zentharo
