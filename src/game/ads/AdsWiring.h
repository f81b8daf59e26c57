#pragma once
// The ad layer and the social dialogs in the game: the services they answer (the save-me and
// free-reward videos, the interstitial, the settings, the share sheet and the invite box) and the
// attaches the page registry calls for their layouts.
#include "game/ads/AdsSettings.h"

namespace zentharo::platform {
class Engine;
class GameObject;
class UiBinder;
}  // namespace zentharo::platform

namespace zentharo {

// Sets the build's ad settings and wires AdsService and SettingsService.
void WireAdsServices(platform::Engine& engine, AdsSettings settings);

// The ad screen (content/ui/ad_screen.json): the AdsManager, ADSController, the placeholder, the
// reminder and the social SDK's start-up on its object; holder is its page's root, shown.
void AttachAdScreen(platform::GameObject* holder, platform::GameObject& ui, platform::UiBinder& bind);
// The settings dialog (dialog_setting.json) and the rate, share and invite dialogs
// (dialog_social.json); each becomes the main page's dialog of its kind.
void AttachSettingDialog(platform::GameObject& ui, platform::UiBinder& bind);
void AttachRateDialog(platform::GameObject& ui, platform::UiBinder& bind);
void AttachShareDialog(platform::GameObject& ui, platform::UiBinder& bind);
void AttachInviteDialog(platform::GameObject& ui, platform::UiBinder& bind);

}  // namespace zentharo
