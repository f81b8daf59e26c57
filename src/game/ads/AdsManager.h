#pragma once
// AdsManager: the game's one advertising component. At start it initialises both networks and
// keeps a banner at the bottom of the screen; the save-me dialog's video button asks it for a
// rewarded revive, the closing of that dialog without a revive for an interstitial (shown as soon
// as it loads), and the free-reward screens for a rewarded video whose completion sends the
// asking screen's "CallReward" with 1.
//
// A video of the video network freezes the game clock; every way it ends gives the clock back.
// A mobile-ads video is made per request (the old handle destroyed, its events unsubscribed) and
// shown when it loads only while the screen that asked still waits for it. One request pays at
// most once, whichever event delivers it; a revive happens only while the save-me dialog is open
// and waiting for its run.
//
// ADSController holds the ad configuration (the units per platform, the further network and its
// key); nothing else in the game reads it. Both sit on the ad screen's object of the main scene
// (content/ui/ad_screen.json).
#include <span>
#include <string>

#include "game/ads/AdNetworks.h"
#include "platform/reflect/JsonValue.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

enum class AdsState : int32_t { None = 0, Created = 1, Loading = 2, Loaded = 3, Error = 4 };

}  // namespace zentharo

ZT_ENUM_NAMES(zentharo::AdsState, {zentharo::AdsState::None, "None"},
              {zentharo::AdsState::Created, "Created"}, {zentharo::AdsState::Loading, "Loading"},
              {zentharo::AdsState::Loaded, "Loaded"}, {zentharo::AdsState::Error, "Error"})

namespace zentharo {

class ADSController : public platform::BehaviourT<ADSController> {
  public:
    ZT_REFLECT(ADSController, ZT_READ(bannerAdId), ZT_READ(interstitialAdId), ZT_READ(rewardVideoAdId),
               ZT_READ(furtherNetwork), ZT_READ(rewardState), ZT_FIELD(blockAds),
               ZT_GETTER(furtherNetworkKeySet, FurtherNetworkKeySet))

    static inline ADSController* Instance = nullptr;
    std::string bannerAndroid, bannerIOS, interstitialAndroid, interstitialIOS, rewardAndroid, rewardIOS;
    std::string bannerAdId, interstitialAdId, rewardVideoAdId;
    bool furtherNetwork = true;
    AdsState rewardState = AdsState::None;
    bool blockAds = false;

    // The key is kept here and never read back through the driver or the log.
    bool FurtherNetworkKeySet() const { return !furtherNetworkKey_.empty(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    std::string furtherNetworkKey_;
};

class AdsManager : public platform::BehaviourT<AdsManager> {
  public:
    ZT_REFLECT(AdsManager, ZT_READ(deltaTime), ZT_GETTER(outputMessage, OutputMessageNow),
               ZT_GETTER(bannerShown, BannerShown), ZT_GETTER(requestPaid, RequestPaid),
               ZT_GETTER(timeScale, TimeScaleNow), ZT_CALL(ShowRewardedRevive), ZT_CALL(RequestInterstitial),
               ZT_CALL(RequestBannertop), ZT_CALL(RequestBannerbottom), ZT_CALL(ShowInterstitial),
               ZT_CALL(ShowRewardedAd))

    static inline AdsManager* instance = nullptr;
    AdHandlePtr bannerView, interstitial, rewardedAd;
    float deltaTime = 0;
    static inline std::string outputMessage;
    static void OutputMessage(const std::string& message) { outputMessage = message; }
    std::string OutputMessageNow() const { return outputMessage; }

    // The save-me dialog's video button.
    void ShowRewardedRevive();
    // A free-reward screen's video: a finished one sends asker's "CallReward" with 1.
    void RequestRewardedVideo(platform::GameObject* asker);
    void RequestInterstitial();
    void RequestBannertop() { RequestBanner(0); }
    void RequestBannerbottom() { RequestBanner(1); }
    void ShowInterstitial();
    void ShowRewardedAd();

    // The video network's answer.
    void HandleShowResult(ShowResult result);
    // The mobile-ads network's events.
    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward(const AdReward& reward);

    bool BannerShown() const { return bannerView && bannerView->shown; }
    // The game clock's scale (the driver reads it: no ad leaves it at 0).
    float TimeScaleNow() const;
    bool RequestPaid() const { return request_.paid; }
    // The networks it talks to (the game's stand-in unless a test gives its own).
    AdNetworks& networks() const { return networks_ ? *networks_ : GameFakeAds(); }
    void SetNetworks(AdNetworks* networks) { networks_ = networks; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Request {
        uint64_t id = 0;
        bool revive = false;
        platform::ObjectRef asker;
        bool paid = false;
    };
    void Log(const std::string& line);
    void Begin(bool revive, platform::GameObject* asker);
    void CreateAndLoadRewardedAd();
    void RequestBanner(int position);
    // The request's reward: a revive or the asker's reward, once.
    void Pay();
    // The request ended without its reward.
    void EndWithoutReward();
    bool AskerWaits() const;
    void SetRewardState(AdsState state);

    AdNetworks* networks_ = nullptr;
    Request request_;
    uint64_t nextRequest_ = 1;
};

}  // namespace zentharo
