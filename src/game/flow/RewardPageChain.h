#pragma once
// The chain of reward pages after a run. ModulesFlow::CheckNextPageGameOver opens the first page with
// a prize waiting; each reward page, when it is left, goes on by its next-page text
// ("ShowWheelSpin", "ShowOpenBox", "ShowAchievement", "ShopItems", "MenuGame", "WheelSpin") through
// GoOnByNextPage, so the chain ends at the leaderboard page and from there at the menu. A page is
// opened by showing its root and sending "CallStart" to its "MainCamera", as the menu opens pages.
#include <string_view>
#include "game/flow/ModulesFlow.h"

namespace zentharo::platform {
class GameObject;
}

namespace zentharo {

// Shows the page root and starts its controller with the named operation.
void OpenRewardPage(platform::GameObject* root, std::string_view operation = "CallStart");
// Goes on from a reward page that has been left, by its next-page text; an unknown text (and
// "MenuGame") goes back to the menu, resetting the main screen when a run has ended.
void GoOnByNextPage(std::string_view next);
// The scratch card page from the reward panel on the main screen: only when the panel was asked
// to open it, a card is waiting, the main screen is shown and the menu is up.
void ShowScratchCardPage();

}  // namespace zentharo
