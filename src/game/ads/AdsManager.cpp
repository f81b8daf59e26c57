/*
 * Runs the banners, interstitials and rewarded videos on top of the AdNetworks object. A rewarded
 * request goes through Begin, which either plays a ready video of the video network and gets one
 * ShowResult back, or creates a mobile-ads handle whose events arrive one by one. Both ways pay
 * through Pay and report a missing reward to the save-me dialog through EndWithoutReward, and both
 * read the single request_ record, which the next request overwrites. Events of a handle pass
 * through Route, which drops those of a handle that has been replaced. ADSController supplies the
 * unit ids and keeps the state of the rewarded load.
 */
#include "game/ads/AdsManager.h"

#include "game/ads/AdsSettings.h"
#include "game/flow/MessageSaveMe.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"

namespace zentharo {

using platform::GameObject;

// ---- the configuration holder ----------------------------------------------------------------

void ADSController::Awake() {
    Instance = this;
    // The settings are copied, so SetGameAdsSettings has to run before this wakes; a later change
    // does not reach these fields.
    const AdsSettings& s = GameAdsSettings();
    bannerAndroid = s.bannerAndroid;
    bannerIOS = s.bannerIOS;
    interstitialAndroid = s.interstitialAndroid;
    interstitialIOS = s.interstitialIOS;
    rewardAndroid = s.rewardAndroid;
    rewardIOS = s.rewardIOS;
    furtherNetwork = s.furtherNetwork;
    furtherNetworkKey_ = s.furtherNetworkKey;
}

// Makes the Android units the active ones. AdsManager::Start asks for a banner through BannerUnit,
// which reads bannerAdId as soon as Instance is set, so this has to run first or the banner is
// requested with an empty id.
void ADSController::Start() {
    bannerAdId = bannerAndroid;
    interstitialAdId = interstitialAndroid;
    rewardVideoAdId = rewardAndroid;
}

void ADSController::OnDestroy() {
    // A newer controller may have taken Instance already; it must not be cleared by the old one
    // going away.
    if (Instance == this) Instance = nullptr;
}

// ---- the ad component ------------------------------------------------------------------------

namespace {

// Without a controller the unit comes straight from the settings, the same Android value that
// ADSController::Start would pick.
std::string BannerUnit() {
    return ADSController::Instance ? ADSController::Instance->bannerAdId : GameAdsSettings().bannerAndroid;
}
std::string InterstitialUnit() {
    return ADSController::Instance ? ADSController::Instance->interstitialAdId
                                   : GameAdsSettings().interstitialAndroid;
}
std::string RewardUnit() {
    return ADSController::Instance ? ADSController::Instance->rewardVideoAdId
                                   : GameAdsSettings().rewardAndroid;
}

// A handler that reaches the manager on this object only while it lives and the handle is still
// the one it holds in `slot`.
template <class... Args>
std::function<void(Args...)> Route(GameObject& owner, AdHandlePtr AdsManager::*slot, const AdHandlePtr& ad,
                                   void (AdsManager::*handler)(Args...)) {
    platform::ObjectRef self(&owner);
    // The returned function is stored in the handle itself, so capturing the shared pointer would
    // make the handle own itself and never be freed.
    std::weak_ptr<AdHandle> weak = ad;
    return [self, weak, slot, handler](Args... args) {
        GameObject* o = self.Get();
        // The manager is looked up again at each event instead of being captured, so an event that
        // comes after the object is destroyed finds nothing and ends here.
        auto* manager = o ? o->GetComponent<AdsManager>() : nullptr;
        AdHandlePtr a = weak.lock();
        // If handle B has replaced A in the slot, a late onLoaded of A compares A with B and
        // returns, so the handlers may take the slot's handle to be the one that reported.
        if (!manager || !a || manager->*slot != a) return;
        (manager->*handler)(args...);
    };
}

}  // namespace

void AdsManager::Awake() {
    instance = this;
}

void AdsManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    // Only handles are released here. A running video of the video network has none, which is why
    // its callback in Begin copes with a manager that is gone.
    for (AdHandlePtr* ad : {&bannerView, &interstitial, &rewardedAd})
        if (*ad) networks().Destroy(*ad);
}

float AdsManager::TimeScaleNow() const {
    return engine().time().timeScale();
}

void AdsManager::Log(const std::string& line) {
    OutputMessage(line);
    engine().log().Info(line);
}

void AdsManager::Start() {
    const AdsSettings& s = GameAdsSettings();
    networks().SetiOSAppPauseOnBackground(true);
    networks().InitializeVideo(s.videoGameId);
    networks().InitializeMobileAds(s.mobileAdsAppId);
    RequestBannerbottom();
}

void AdsManager::Update() {
    // Real time: a video of the video network freezes the game clock while it plays.
    deltaTime = engine().time().unscaledDeltaTime();
    networks().Advance(deltaTime);
}

// ---- banners ---------------------------------------------------------------------------------

void AdsManager::RequestBanner(int position) {
    // One banner at a time: the old one goes before its slot is filled again.
    if (bannerView) networks().Destroy(bannerView);
    bannerView = networks().Create(AdKind::banner, BannerUnit(), position);
    GameObject& o = gameObject();
    bannerView->onLoaded = Route(o, &AdsManager::bannerView, bannerView, &AdsManager::HandleAdLoaded);
    bannerView->onFailedToLoad =
        Route(o, &AdsManager::bannerView, bannerView, &AdsManager::HandleAdFailedToLoad);
    bannerView->onOpening = Route(o, &AdsManager::bannerView, bannerView, &AdsManager::HandleAdOpened);
    bannerView->onClosed = Route(o, &AdsManager::bannerView, bannerView, &AdsManager::HandleAdClosed);
    bannerView->onLeftApplication =
        Route(o, &AdsManager::bannerView, bannerView, &AdsManager::HandleAdLeftApplication);
    // Load comes last, once the slot and the handlers are set. A network that answers from inside
    // Load would otherwise find no handler, or Route would compare against the wrong handle.
    networks().Load(bannerView);
}

void AdsManager::HandleAdLoaded() {
    Log("HandleAdLoaded event received");
    networks().Show(bannerView);
}
void AdsManager::HandleAdFailedToLoad(const std::string& message) {
    Log("HandleFailedToReceiveAd event received with message: " + message);
}
void AdsManager::HandleAdOpened() {
    Log("HandleAdOpened event received");
}
void AdsManager::HandleAdClosed() {
    Log("HandleAdClosed event received");
}
void AdsManager::HandleAdLeftApplication() {
    Log("HandleAdLeftApplication event received");
}

// ---- interstitials ---------------------------------------------------------------------------

void AdsManager::RequestInterstitial() {
    if (interstitial) networks().Destroy(interstitial);
    interstitial = networks().Create(AdKind::interstitial, InterstitialUnit(), 1);
    GameObject& o = gameObject();
    interstitial->onLoaded =
        Route(o, &AdsManager::interstitial, interstitial, &AdsManager::HandleInterstitialLoaded);
    interstitial->onFailedToLoad =
        Route(o, &AdsManager::interstitial, interstitial, &AdsManager::HandleInterstitialFailedToLoad);
    interstitial->onOpening =
        Route(o, &AdsManager::interstitial, interstitial, &AdsManager::HandleInterstitialOpened);
    interstitial->onClosed =
        Route(o, &AdsManager::interstitial, interstitial, &AdsManager::HandleInterstitialClosed);
    interstitial->onLeftApplication =
        Route(o, &AdsManager::interstitial, interstitial, &AdsManager::HandleInterstitialLeftApplication);
    networks().Load(interstitial);
}

void AdsManager::ShowInterstitial() {
    // Too early a call only writes a log line; a load still under way shows its ad through
    // HandleInterstitialLoaded.
    if (networks().IsLoaded(interstitial))
        networks().Show(interstitial);
    else
        Log("Interstitial is not ready yet");
}

void AdsManager::HandleInterstitialLoaded() {
    Log("HandleInterstitialLoaded event received");
    ShowInterstitial();
}
void AdsManager::HandleInterstitialFailedToLoad(const std::string& message) {
    Log("HandleInterstitialFailedToLoad event received with message: " + message);
}
void AdsManager::HandleInterstitialOpened() {
    Log("HandleInterstitialOpened event received");
}
void AdsManager::HandleInterstitialClosed() {
    Log("HandleInterstitialClosed event received");
}
void AdsManager::HandleInterstitialLeftApplication() {
    Log("HandleInterstitialLeftApplication event received");
}

// ---- rewarded videos -------------------------------------------------------------------------

void AdsManager::SetRewardState(AdsState state) {
    // No choice in this class depends on the state, so dropping it when there is no controller
    // changes no ad.
    if (ADSController::Instance) ADSController::Instance->rewardState = state;
}

void AdsManager::Begin(bool revive, GameObject* asker) {
    // The new record replaces the old one, paid flag included. Ids count up from 1 and are not
    // reused, which lets a video's callback tell whether its own request is still the current one.
    request_ = Request{nextRequest_++, revive, platform::ObjectRef(asker), false};
    if (networks().IsReady(GameAdsSettings().placement)) {
        // Told before ShowVideo, so VideoStarted precedes VideoFinished even if the result arrives
        // inside that call.
        if (revive)
            if (MessageSaveMe* saveMe = MessageSaveMe::Find()) saveMe->VideoStarted();
        // Stopped before ShowVideo for the same reason: set afterwards, the 0 would overwrite the
        // 1 that an immediate result had restored.
        engine().time().SetTimeScale(0);
        platform::ObjectRef self(&gameObject());
        const uint64_t id = request_.id;
        networks().ShowVideo(GameAdsSettings().placement, [self, id](ShowResult result) {
            GameObject* o = self.Get();
            auto* manager = o ? o->GetComponent<AdsManager>() : nullptr;
            // A result for request 1 that arrives when request_ holds id 2 pays nothing; it goes
            // to the branch below, which touches only the clock.
            if (manager && manager->request_.id == id) {
                manager->HandleShowResult(result);
            } else if (Modules::engine()) {
                // Its manager is gone (a relaunch): the clock is given back all the same.
                Modules::engine()->time().SetTimeScale(1);
            }
        });
        return;
    }
    // Reached only when the video network has nothing ready. The clock is not stopped here, and
    // the dialog hears of a start only when the ad opens.
    CreateAndLoadRewardedAd();
}

void AdsManager::ShowRewardedRevive() {
    // The box is recorded as asker, but a revive is checked and paid through MessageSaveMe::Find,
    // not through this reference.
    Begin(true, Modules::mesSaveMeBox.Get());
}

void AdsManager::RequestRewardedVideo(GameObject* asker) {
    Begin(false, asker);
}

void AdsManager::CreateAndLoadRewardedAd() {
    // The old video and its events go: nothing it still reports reaches this request.
    if (rewardedAd) networks().Destroy(rewardedAd);
    rewardedAd = networks().Create(AdKind::rewarded, RewardUnit(), 1);
    SetRewardState(AdsState::Created);
    GameObject& o = gameObject();
    rewardedAd->onLoaded = Route(o, &AdsManager::rewardedAd, rewardedAd, &AdsManager::HandleRewardedAdLoaded);
    rewardedAd->onFailedToLoad =
        Route(o, &AdsManager::rewardedAd, rewardedAd, &AdsManager::HandleRewardedAdFailedToLoad);
    rewardedAd->onOpening =
        Route(o, &AdsManager::rewardedAd, rewardedAd, &AdsManager::HandleRewardedAdOpening);
    rewardedAd->onFailedToShow =
        Route(o, &AdsManager::rewardedAd, rewardedAd, &AdsManager::HandleRewardedAdFailedToShow);
    rewardedAd->onUserEarnedReward =
        Route(o, &AdsManager::rewardedAd, rewardedAd, &AdsManager::HandleUserEarnedReward);
    rewardedAd->onClosed = Route(o, &AdsManager::rewardedAd, rewardedAd, &AdsManager::HandleRewardedAdClosed);
    // Set before Load, so that an answer from inside Load leaves Loaded or Error standing instead
    // of being overwritten by Loading.
    SetRewardState(AdsState::Loading);
    networks().Load(rewardedAd);
}

void AdsManager::ShowRewardedAd() {
    if (networks().IsLoaded(rewardedAd))
        networks().Show(rewardedAd);
    else
        Log("Rewarded ad is not ready yet");
}

// A revive waits as long as the dialog says so; another request waits while its asker exists and
// is active in the hierarchy.
bool AdsManager::AskerWaits() const {
    if (request_.revive) {
        const MessageSaveMe* saveMe = MessageSaveMe::Find();
        return saveMe && saveMe->WaitingForVideo();
    }
    const GameObject* asker = request_.asker.Get();
    return asker && asker->activeInHierarchy();
}

void AdsManager::Pay() {
    if (request_.paid) return;
    // Marked before the reward goes out, so a second event, or one raised from inside the calls
    // below, finds the request paid. It counts as paid even when the dialog or the asker no longer
    // exists.
    request_.paid = true;
    if (request_.revive) {
        if (MessageSaveMe* saveMe = MessageSaveMe::Find()) saveMe->VideoFinished(true);
    } else if (GameObject* asker = request_.asker.Get()) {
        asker->SendMessage("CallReward", 1);
    }
}

void AdsManager::EndWithoutReward() {
    // Only a revive is told that no reward came; a free-reward asker gets no message. After a
    // reward the closing event stops here, so it cannot take the revive back. In the other order,
    // closed and then rewarded, paid is still false and HandleUserEarnedReward can pay.
    if (request_.paid || !request_.revive) return;
    if (MessageSaveMe* saveMe = MessageSaveMe::Find()) saveMe->VideoFinished(false);
}

void AdsManager::HandleShowResult(ShowResult result) {
    // Every ending gives the clock back: a skipped or failed video returns to the save-me wait.
    engine().time().SetTimeScale(1);
    if (result == ShowResult::Finished)
        Pay();
    else
        EndWithoutReward();
}

void AdsManager::HandleRewardedAdLoaded() {
    Log("HandleRewardedAdLoaded event received");
    SetRewardState(AdsState::Loaded);
    // A video that loads after its screen stopped waiting (the dialog closed) is not shown.
    if (AskerWaits()) ShowRewardedAd();
}

void AdsManager::HandleRewardedAdFailedToLoad(const std::string& message) {
    Log("HandleRewardedAdFailedToLoad event received with message: " + message);
    // The dialog has not been told of a start on this path, so a failed load has none to take
    // back.
    SetRewardState(AdsState::Error);
}

void AdsManager::HandleRewardedAdOpening() {
    Log("HandleRewardedAdOpening event received");
    if (request_.revive)
        if (MessageSaveMe* saveMe = MessageSaveMe::Find()) saveMe->VideoStarted();
}

void AdsManager::HandleRewardedAdFailedToShow(const std::string& message) {
    Log("HandleRewardedAdFailedToShow event received with message: " + message);
    EndWithoutReward();
}

void AdsManager::HandleRewardedAdClosed() {
    engine().time().SetTimeScale(1);
    Log("HandleRewardedAdClosed event received");
    // Without its reward yet the save-me wait goes on; a reward that follows while it still
    // waits revives.
    EndWithoutReward();
}

void AdsManager::HandleUserEarnedReward(const AdReward& reward) {
    engine().time().SetTimeScale(1);
    // A late reward revives only while the dialog still waits, but a free reward is paid even if
    // its screen has closed since.
    if (!request_.paid && (!request_.revive || AskerWaits())) Pay();
    Log("HandleRewardedAdRewarded event received for " + reward.type);
}

}  // namespace zentharo
