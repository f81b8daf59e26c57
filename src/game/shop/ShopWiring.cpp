/*
 * Wires the shared ItemBuyButtons object as the run's BuyButtonService.
 */
#include "game/shop/ShopWiring.h"

#include "game/shop/ItemBuyButtons.h"

namespace zentharo {

void WireShopServices() {
    WireService<BuyButtonService>(&ItemBuyButtons::Instance());
}

}  // namespace zentharo
