/*
 * Registers a menu service that pays the key or board reward only when told it finished; the
 * object is static, so its registered pointer stays valid.
 */
#include "game/rewards/RewardsWiring.h"

#include "game/flow/FlowServices.h"
#include "game/rewards/FreeRewards.h"

namespace zentharo {

namespace {

// The free rewards' payment.
class RewardsMenuService final : public MenuService {
  public:
    void RewardKeysSkis(bool finished) override {
        if (finished) ModulesRewards::RewardKeysSkis();
    }
};

}  // namespace

void WireRewardServices() {
    static RewardsMenuService menu;
    WireService<MenuService>(&menu);
}

}  // namespace zentharo
