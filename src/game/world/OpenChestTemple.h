#pragma once
// OpenChestTemple: the chest at the end of a temple run. The hero reaching it opens it: one of
// two reward models shows in the chest, and timeBonus later the reward is paid through the bonus
// panel (hoverboards or score boosters). Laying its chunk again closes it.
#include <span>
#include <string>
#include <vector>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class OpenChestTemple : public platform::BehaviourT<OpenChestTemple> {
  public:
    OpenChestTemple() = default;
    ZT_REFLECT(OpenChestTemple, ZT_READ(indexBonus), ZT_FIELD(timeBonus), ZT_READ(lastAmount),
               ZT_CALL(StartOpen), ZT_CALL(ResetChest))

    std::vector<platform::ObjectRef> listItemBonus;  // reward model templates
    platform::ObjectRef effectOpen;
    platform::ObjectRef containModelBonus;
    platform::ObjectRef myAnimator;  // the object with the opening animation
    std::string audioOpen;
    float timeBonus = 2;
    int indexBonus = 0;
    platform::ObjectRef modelBonus;
    // The amount paid by the last HandleBonus (for the driver and the tests).
    int lastAmount = 0;

    void StartOpen();
    void HandleBonus();
    void ResetChest();

    std::span<const platform::NamedOp> NamedOps() const override;
};

}  // namespace zentharo
