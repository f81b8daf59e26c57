#include "DesktopAds.h"

#include <SDL.h>

#include "game/ads/AdNetworks.h"
#include "platform/device/Device.h"

namespace zentharo::desktop {

void UsePlaceholderAds() {
    GameFakeAds().answer.source = FakeAdsAnswer::Source::placeholder;
}

void ShareToClipboard(platform::LocalDevice& device) {
    device.SetClipboard([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
}

}  // namespace zentharo::desktop
