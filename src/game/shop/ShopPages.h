#pragma once
// How the shops' pages and dialogs attach to their layouts; the page registry calls one of these
// per layout (src/game/app/PageRegistry.cpp). Each binds by path and reports what the layout
// lacks through the binder.
#include "platform/ui/UiBinder.h"

namespace zentharo::platform {
class Engine;
}

namespace zentharo {

// The run's item button template, in the main page's Templates.
void AttachItemBuyButton(platform::GameObject& ui);
// The run's buy dialogs, in the main page's Dialogs; they resume through its CountTime.
void AttachBuyScoreDialog(platform::GameObject& ui, platform::UiBinder& bind);
void AttachBuyHoverDialog(platform::GameObject& ui, platform::UiBinder& bind);

// The item shop on its page's controller object; it also makes the store component (Purchaser)
// with the catalogue's products.
void AttachShopItemsPage(platform::Engine& engine, platform::UiBinder& bind, platform::GameObject* holder,
                         platform::GameObject* camera);

// The gear shop on its page's controller object.
void AttachConstructHeroPage(platform::UiBinder& bind, platform::GameObject* holder,
                             platform::GameObject* camera);

// The starter pack's offer over the leaderboard page.
void AttachStarterPackOffer(platform::GameObject& ui, platform::UiBinder& bind);

// The stand-in store's confirmation screen on its page's controller object.
void AttachStoreConfirm(platform::UiBinder& bind, platform::GameObject* holder, platform::GameObject* camera);

}  // namespace zentharo
