/*
 * Holds the one set of ad settings the game runs with and reads such a set from a JSON file.
 * Loading and installing are separate: LoadAdsSettings only returns its result, and the game sees
 * it once SetGameAdsSettings is called. Problems come back as text beside settings that can still
 * be used, not as exceptions.
 */
#include "game/ads/AdsSettings.h"

#include <fstream>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zentharo {

namespace {
AdsSettings& Current() {
    // Built on first use, so reading before anything is set gives the defaults. Setting assigns
    // into this same object, so a reference from GameAdsSettings sees the new values.
    static AdsSettings settings;
    return settings;
}
}  // namespace

const AdsSettings& GameAdsSettings() {
    return Current();
}

void SetGameAdsSettings(AdsSettings settings) {
    Current() = std::move(settings);
}

AdsSettingsLoad LoadAdsSettings(const std::string& path) {
    AdsSettingsLoad out;
    // No path means no file was named, which is not an error.
    if (path.empty()) return out;
    std::ifstream in(path);
    if (!in) {
        out.error = fmt::format("{}: cannot be read; the ad settings keep their defaults", path);
        return out;
    }
    // The false turns parse exceptions off; broken text gives a discarded value instead. A valid
    // document such as [] is refused by the object check.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        out.error = fmt::format("{}: not a JSON object; the ad settings keep their defaults", path);
        return out;
    }
    AdsSettings& s = out.settings;
    const std::pair<const char*, std::string*> texts[] = {
        {"videoGameId", &s.videoGameId},
        {"mobileAdsAppId", &s.mobileAdsAppId},
        {"bannerAndroid", &s.bannerAndroid},
        {"bannerIOS", &s.bannerIOS},
        {"interstitialAndroid", &s.interstitialAndroid},
        {"interstitialIOS", &s.interstitialIOS},
        {"rewardAndroid", &s.rewardAndroid},
        {"rewardIOS", &s.rewardIOS},
        {"placement", &s.placement},
        {"furtherNetworkKey", &s.furtherNetworkKey},
        {"privacyPolicyUrl", &s.privacyPolicyUrl},
        {"reviewUrl", &s.reviewUrl},
        {"storePageUrl", &s.storePageUrl},
        {"socialAppId", &s.socialAppId},
        {"socialClientToken", &s.socialClientToken},
    };
    // Only the first problem is reported, but reading goes on: {"foo": 1, "placement": 5,
    // "reviewUrl": "x"} reports foo, leaves placement at its default and still takes reviewUrl.
    for (const auto& [key, value] : doc.items()) {
        std::string* target = nullptr;
        for (const auto& [name, field] : texts)
            if (key == name) target = field;
        // Handled apart because it is the one boolean; the table above holds text fields only.
        if (key == "furtherNetwork") {
            if (value.is_boolean())
                s.furtherNetwork = value.get<bool>();
            else if (out.error.empty())
                out.error = fmt::format("{}: /furtherNetwork: expected true or false", path);
            continue;
        }
        if (!target) {
            if (out.error.empty()) out.error = fmt::format("{}: /{}: not an ad setting", path, key);
            continue;
        }
        if (!value.is_string()) {
            if (out.error.empty()) out.error = fmt::format("{}: /{}: expected a text", path, key);
            continue;
        }
        *target = value.get<std::string>();
    }
    // The key's value is never repeated in the message.
    if (!s.furtherNetworkKey.empty() && s.furtherNetworkKey.size() != kFurtherNetworkKeyLength) {
        if (out.error.empty())
            out.error = fmt::format("{}: /furtherNetworkKey: expected {} characters, got {}; not used", path,
                                    kFurtherNetworkKeyLength, s.furtherNetworkKey.size());
        // Cleared even when an earlier problem took the message. A key of 85 characters is
        // dropped, while an empty one counts as not given and passes.
        s.furtherNetworkKey.clear();
    }
    return out;
}

}  // namespace zentharo
