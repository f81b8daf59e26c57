#pragma once
// The placeholder the ad stand-in shows where a real network would show its ad: a labelled
// full-screen panel for rewarded videos and interstitials, a strip at the bottom for the banner,
// and a short notice line (the share sheet's "copied" note). A rewarded video counts down its
// length in real seconds; SKIP (or the back key) before the end ends it Skipped, CLOSE after the
// end Finished. An interstitial closes by either button or the back key, or by itself after a
// while. The game's clock holds while it shows. Nothing on it is a real ad and nothing is fetched.
//
// It sits on the ad screen's layout (content/ui/ad_screen.json) with the AdsManager, and hands
// itself to the stand-in as its presenter when it wakes.
#include <functional>
#include <span>
#include <string>

#include "game/ads/AdNetworks.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/UiTypes.h"

namespace zentharo {

class AdScreen : public platform::BehaviourT<AdScreen> {
  public:
    ZT_REFLECT(AdScreen, ZT_FIELD(secondsRewarded), ZT_FIELD(secondsInterstitial), ZT_READ(remaining),
               ZT_GETTER(showing, Showing), ZT_CALL(ButtonSkipClick), ZT_CALL(ButtonCloseClick),
               ZT_CALL(ShowNotice))

    platform::ObjectRef video, textKind, textCount, buttonSkip, buttonClose, banner, notice;
    float secondsRewarded = 5;
    // An interstitial nobody closes goes by itself after this long.
    float secondsInterstitial = 8;
    float remaining = 0;

    void Present(PlaceholderShow show);
    void ShowBanner(bool shown);
    void ButtonSkipClick();
    void ButtonCloseClick();
    void ShowNotice(const std::string& text);
    bool Showing() const { return static_cast<bool>(end_); }
    // The screen of the main scene, or null.
    static AdScreen* Current() { return current_; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    std::span<const platform::NamedOp> NamedOps() const override;
    void RemapRefs(const platform::RemapTable& remap) override;

  private:
    static inline AdScreen* current_ = nullptr;
    void Finish(ShowResult result);
    AdKind kind_ = AdKind::rewarded;
    std::function<void(ShowResult)> end_;
    float noticeLeft_ = 0;
    float scaleBefore_ = 1;
    uint64_t shownFrame_ = 0;
};

}  // namespace zentharo
