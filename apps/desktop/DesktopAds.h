#pragma once
// The desktop's side of the ad stand-in and the share sheet: ads are shown by the game's
// labelled placeholder screen (the player ends each video), and shared texts go to the system
// clipboard.
namespace zentharo::platform {
class LocalDevice;
}

namespace zentharo::desktop {

// Before the game launches: the stand-in answers through the placeholder screen.
void UsePlaceholderAds();
// The device's share sheet copies to the clipboard (SDL's).
void ShareToClipboard(platform::LocalDevice& device);

}  // namespace zentharo::desktop
