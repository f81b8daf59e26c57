#include "game/ads/AdScreen.h"

#include <algorithm>
#include <cmath>

#include "game/flow/PageRefs.h"
#include "platform/Engine.h"

namespace zentharo {

using platform::GameObject;

std::span<const platform::NamedOp> AdScreen::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(AdScreen, ButtonSkipClick),
                                            ZT_OP(AdScreen, ButtonCloseClick)};
    return ops;
}

void AdScreen::OnDestroy() {
    // Another screen may have taken over current_ since, and it must keep it.
    if (current_ == this) current_ = nullptr;
}

void AdScreen::Awake() {
    current_ = this;
    platform::ObjectRef self(&gameObject());
    FakeAdNetworks& fake = GameFakeAds();
    // Holds a reference to the object, not this, since the presenter can outlive the screen. With
    // the screen gone the ad ends as skipped, so the caller still gets its answer.
    fake.presenter = [self](PlaceholderShow show) {
        GameObject* o = self.Get();
        auto* screen = o ? o->GetComponent<AdScreen>() : nullptr;
        if (screen)
            screen->Present(std::move(show));
        else if (show.end)
            show.end(ShowResult::Skipped);
    };
    fake.bannerPresenter = [self](bool shown) {
        GameObject* o = self.Get();
        if (auto* screen = o ? o->GetComponent<AdScreen>() : nullptr) screen->ShowBanner(shown);
    };
    ShowObject(video, false);
    ShowObject(banner, false);
    ShowObject(notice, false);
}

void AdScreen::Present(PlaceholderShow show) {
    // A second ad while one shows: the first one ends as skipped.
    if (end_) Finish(ShowResult::Skipped);
    kind_ = show.kind;
    end_ = std::move(show.end);
    remaining = kind_ == AdKind::rewarded ? secondsRewarded : secondsInterstitial;
    shownFrame_ = engine().time().frameCount();
    // The game under the screen holds while it shows, as under a real ad; its clock comes back
    // as it was when the screen goes.
    scaleBefore_ = engine().time().timeScale();
    // The old scale must be saved after any earlier ad has finished; otherwise the saved value
    // would be that ad's 0 and the game would stay frozen.
    engine().time().SetTimeScale(0);
    SetLabelText(textKind, kind_ == AdKind::rewarded ? "REWARDED VIDEO" : "INTERSTITIAL");
    ShowObject(buttonSkip, kind_ == AdKind::rewarded);
    ShowObject(video, true);
    Update();
}

void AdScreen::ShowBanner(bool shown) {
    ShowObject(banner, shown);
}

void AdScreen::ShowNotice(const std::string& text) {
    SetLabelText(notice, text);
    ShowObject(notice, true);
    noticeLeft_ = 2.5f;
}

void AdScreen::Finish(ShowResult result) {
    // end_ is emptied and the clock restored before the call, so the callback can present another
    // ad without finding this one still open.
    std::function<void(ShowResult)> end = std::move(end_);
    end_ = nullptr;
    ShowObject(video, false);
    engine().time().SetTimeScale(scaleBefore_);
    if (end) end(result);
}

void AdScreen::ButtonSkipClick() {
    if (!end_) return;
    // A rewarded video left with 3 s remaining is Skipped, at 0 it is Finished; an interstitial
    // counts as Finished at any time.
    Finish(kind_ == AdKind::interstitial || remaining <= 0 ? ShowResult::Finished : ShowResult::Skipped);
}

void AdScreen::ButtonCloseClick() {
    ButtonSkipClick();
}

void AdScreen::Update() {
    // Unscaled time, because the game's clock stands at 0 while an ad shows.
    const float dt = engine().time().unscaledDeltaTime();
    if (noticeLeft_ > 0) {
        noticeLeft_ -= dt;
        if (noticeLeft_ <= 0) ShowObject(notice, false);
    }
    if (!end_) return;
    // The frame that opened the ad takes nothing off the countdown, so Present can call Update
    // just to fill in the text.
    if (engine().time().frameCount() != shownFrame_) remaining = std::max(0.0f, remaining - dt);
    // Rounds up, so 2.3 s left reads 3, and 0 appears only when the time is really over.
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(remaining)));
    if (kind_ == AdKind::rewarded) {
        SetLabelText(textCount,
                     remaining > 0 ? "Reward in " + seconds : "Reward earned: CLOSE to collect it");
    } else {
        SetLabelText(textCount, "CLOSE to go back (" + seconds + ")");
        if (remaining <= 0) return Finish(ShowResult::Finished);
    }
    // Escape is ignored in the opening frame, so a key press already under way there cannot close
    // the ad at once.
    if (engine().time().frameCount() != shownFrame_ && engine().input().KeyDown(platform::Key::Escape))
        ButtonSkipClick();
}

void AdScreen::RemapRefs(const platform::RemapTable& remap) {
    for (platform::ObjectRef* r :
         {&video, &textKind, &textCount, &buttonSkip, &buttonClose, &banner, &notice})
        *r = remap.Remap(*r);
}

}  // namespace zentharo
