#pragma once
// DisableMe: the closing step of the reward panel (ModulesFlow::BonusMissionsChallenge shows it). The
// panel's animation calls DisableShowCardPage at its end: the panel hides and, when the reward
// asked for it, the scratch card page opens from the menu. Without an animation the panel hides
// after its configured time.
#include <span>

#include "game/flow/ModulesFlow.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class DisableMe : public platform::BehaviourT<DisableMe> {
  public:
    ZT_REFLECT(DisableMe, ZT_FIELD(timeShow), ZT_CALL(DisableShowCardPage))

    float timeShow = 2.5f;  // seconds shown when the panel has no animation of its own

    void DisableShowCardPage();

    void OnEnable() override;
    std::span<const platform::NamedOp> NamedOps() const override;
};

}  // namespace zentharo
