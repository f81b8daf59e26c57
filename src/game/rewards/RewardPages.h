#pragma once
// How the reward pages are put together from their layouts: each attach adds the page's
// controller to its "MainCamera", binds its parts by the names its layout documents and fills its
// configured content from content/rewards/rewards.json. The page registry calls these with the
// parts of its page site.
#include <functional>
#include <string>

namespace zentharo::platform {
class Engine;
class GameObject;
class UiBinder;
}  // namespace zentharo::platform

namespace zentharo::rewards {

struct RewardPageSite {
    platform::Engine& engine;
    platform::GameObject& ui;                 // the layout's root
    platform::GameObject* holder;             // the page's root object (null for a dialog)
    platform::GameObject* camera;             // its "MainCamera" (null for a dialog)
    platform::UiBinder& bind;                 // below ui
    platform::GameObject* mainPage;           // the main page's layout root, when built
    std::function<void(std::string)> report;  // one line for the build's errors
};

void AttachSpinWheel(const RewardPageSite& site);
void AttachScratchCard(const RewardPageSite& site);
void AttachOpenBox(const RewardPageSite& site);
// The menu's free key and free hoverboard dialogs.
void AttachGetKeys(const RewardPageSite& site);
void AttachGetSkis(const RewardPageSite& site);

}  // namespace zentharo::rewards
