#pragma once
// The build's settings of the ad layer and the social parts: the networks' identifiers and ad
// units, the further network's key, and the addresses the dialogs open. None of them is in the
// source: they come from a settings file that the app names (JSON, every field optional), and
// what is not given is empty (ids) or the placeholder address below. The key is never written
// to the log.
#include <optional>
#include <string>

namespace zentharo {

struct AdsSettings {
    // The video network's game id and the mobile-ads application id.
    std::string videoGameId, mobileAdsAppId;
    // Ad units per platform (the game starts with the Android ones).
    std::string bannerAndroid, bannerIOS, interstitialAndroid, interstitialIOS, rewardAndroid, rewardIOS;
    std::string placement = "rewardedvideo";
    // The further ad network: on by default; its key is 86 characters when given.
    bool furtherNetwork = true;
    std::string furtherNetworkKey;
    // Where the dialogs lead.
    std::string privacyPolicyUrl = "https://zentharo.example/privacy";
    std::string reviewUrl = "https://zentharo.example/review";
    std::string storePageUrl = "https://zentharo.example/store";
    // The social SDK's start-up.
    std::string socialAppId, socialClientToken;
};

inline constexpr size_t kFurtherNetworkKeyLength = 86;

struct AdsSettingsLoad {
    AdsSettings settings;
    std::string error;  // one line; the settings then hold every default but the fields read
};

// Reads the settings file; an empty path gives the defaults. A file that cannot be read or
// parsed, a field of the wrong kind, an unknown field or a key that is not 86 characters is
// reported in one line and left at its default.
AdsSettingsLoad LoadAdsSettings(const std::string& path);

// The settings the game launched with (WireAdsServices sets them).
const AdsSettings& GameAdsSettings();
void SetGameAdsSettings(AdsSettings settings);

}  // namespace zentharo
