/*
 * Answers the game's ad requests from a script instead of a real network. Most outcomes become
 * callbacks with a due time, and nothing queued runs until Advance moves the clock far enough.
 * Queued work on a mobile ad holds only a weak handle, so an ad that is released or destroyed
 * stops reporting. With a placeholder answer and a presenter set, network videos and interstitials
 * go to the presenter instead of the queue.
 */
#include "game/ads/AdNetworks.h"

#include <algorithm>
#include <cmath>

namespace zentharo {

// The queued events test each subscriber before calling it, so emptying them here silences reports
// that are still waiting.
void AdHandle::Unsubscribe() {
    onLoaded = onOpening = onClosed = onLeftApplication = nullptr;
    onFailedToLoad = onFailedToShow = nullptr;
    onUserEarnedReward = nullptr;
}

// Writes out only on success, and then as a whole: message, length and lateBy, which have no
// parameter here, go back to their defaults. The delay is checked first, then the answer, then the
// reward, and why names the first one that fails.
bool ParseFakeAdsAnswer(std::string_view answer, std::string_view reward, double after, FakeAdsAnswer& out,
                        std::string& why) {
    FakeAdsAnswer a;
    // NaN compares false with both limits, so it needs the finiteness test to be refused.
    if (!std::isfinite(after) || after < 0 || after > 3600) {
        why = "after is seconds from 0 to 3600";
        return false;
    }
    a.after = after;
    if (answer == "Finished" || answer == "Skipped" || answer == "Failed") {
        a.source = FakeAdsAnswer::Source::video;
        a.result = answer == "Finished"  ? ShowResult::Finished
                   : answer == "Skipped" ? ShowResult::Skipped
                                         : ShowResult::Failed;
    } else if (answer == "Loaded" || answer == "FailedToLoad") {
        a.source = FakeAdsAnswer::Source::mobile;
        a.loads = answer == "Loaded";
    } else if (answer == "Placeholder") {
        a.source = FakeAdsAnswer::Source::placeholder;
    } else {
        why = "the ads answer Finished, Skipped, Failed, Loaded, FailedToLoad or Placeholder, not \"" +
              std::string(answer) + "\"";
        return false;
    }
    if (reward.empty() || reward == "onTime")
        a.reward = FakeAdsAnswer::Reward::onTime;
    else if (reward == "late")
        a.reward = FakeAdsAnswer::Reward::late;
    else if (reward == "twice")
        a.reward = FakeAdsAnswer::Reward::twice;
    else if (reward == "none")
        a.reward = FakeAdsAnswer::Reward::none;
    else {
        why = "reward is onTime, late, twice or none, not \"" + std::string(reward) + "\"";
        return false;
    }
    out = a;
    return true;
}

// The due time counts from the clock at the moment of the call, with negative delays taken as
// zero. The order number settles ties, so events due at the same time run as they were queued.
void FakeAdNetworks::After(double seconds, std::function<void()> run) {
    events_.push_back({now_ + std::max(0.0, seconds), nextOrder_++, std::move(run)});
}

void FakeAdNetworks::InitializeVideo(const std::string&) {
    videoInitialized_ = true;
}

bool FakeAdNetworks::IsReady(const std::string&) {
    // A placeholder answer also counts as ready, so that the request goes on to ShowVideo, which
    // hands it to the presenter.
    return answer.source != FakeAdsAnswer::Source::mobile;
}

void FakeAdNetworks::ShowVideo(const std::string&, std::function<void(ShowResult)> done) {
    ++videosShown_;
    if (answer.source == FakeAdsAnswer::Source::placeholder && presenter) {
        presenter({AdKind::rewarded, std::move(done)});
        return;
    }
    // A placeholder answer with nobody to show it ends as a skipped video.
    const ShowResult result =
        answer.source == FakeAdsAnswer::Source::placeholder ? ShowResult::Skipped : answer.result;
    After(answer.after, [done = std::move(done), result] {
        if (done) done(result);
    });
}

void FakeAdNetworks::InitializeMobileAds(const std::string&) {
    mobileInitialized_ = true;
}

AdHandlePtr FakeAdNetworks::Create(AdKind kind, const std::string& unit, int position) {
    auto ad = std::make_shared<AdHandle>();
    ad->kind = kind;
    ad->unit = unit;
    ad->position = position;
    ad->id = nextId_++;
    ++created_[static_cast<int>(kind)];
    return ad;
}

void FakeAdNetworks::Load(const AdHandlePtr& ad) {
    if (!ad || ad->destroyed) return;
    const bool rewarded = ad->kind == AdKind::rewarded;
    // The outcome is fixed when the load is asked for; a later change of the script does not touch
    // loads already queued.
    const bool loads = rewarded ? answer.loads : othersLoad;
    const double after = rewarded ? answer.after : othersAfter;
    const std::string message = rewarded ? answer.message : std::string("No fill");
    std::weak_ptr<AdHandle> weak = ad;
    After(after, [weak, loads, message] {
        AdHandlePtr a = weak.lock();
        // The ad may have been destroyed while the load was pending; without this test it would be
        // marked loaded again.
        if (!a || a->destroyed) return;
        if (loads) {
            a->loaded = true;
            if (a->onLoaded) a->onLoaded();
        } else if (a->onFailedToLoad) {
            a->onFailedToLoad(message);
        }
    });
}

bool FakeAdNetworks::IsLoaded(const AdHandlePtr& ad) const {
    return ad && !ad->destroyed && ad->loaded;
}

// Queues the whole course of the video at once. With length 1 and lateBy 0.5, a show at 10 s
// closes at 11 s; the reward comes at 11 s for onTime, two times at 11 s for twice, and at 11.5 s
// for late.
void FakeAdNetworks::PlayMobileVideo(const AdHandlePtr& ad) {
    std::weak_ptr<AdHandle> weak = ad;
    const FakeAdsAnswer::Reward reward = answer.reward;
    auto earn = [weak] {
        AdHandlePtr a = weak.lock();
        if (a && a->onUserEarnedReward) a->onUserEarnedReward({"coins", 1});
    };
    auto close = [weak] {
        AdHandlePtr a = weak.lock();
        if (!a) return;
        a->shown = false;
        if (a->onClosed) a->onClosed();
    };
    const double length = answer.length;
    // Rewards are queued ahead of the close because they share its due time, and ties run in queue
    // order.
    if (reward == FakeAdsAnswer::Reward::onTime || reward == FakeAdsAnswer::Reward::twice)
        After(length, earn);
    if (reward == FakeAdsAnswer::Reward::twice) After(length, earn);
    After(length, close);
    // This reward arrives only if the handle and its subscriber outlive the close.
    if (reward == FakeAdsAnswer::Reward::late) After(length + answer.lateBy, earn);
}

void FakeAdNetworks::Show(const AdHandlePtr& ad) {
    // A show before the load has succeeded is dropped without a count or an event.
    if (!ad || ad->destroyed || !ad->loaded) return;
    ++shownCount_[static_cast<int>(ad->kind)];
    ad->shown = true;
    if (ad->kind == AdKind::banner) {
        if (bannerPresenter) bannerPresenter(true);
        return;
    }
    if (ad->onOpening) ad->onOpening();
    if (ad->kind == AdKind::rewarded) return PlayMobileVideo(ad);
    // An interstitial: the placeholder screen on desktop, else it closes by itself.
    std::weak_ptr<AdHandle> weak = ad;
    // The result is ignored, since an interstitial reports just its close, however the player left
    // it.
    auto close = [weak](ShowResult) {
        AdHandlePtr a = weak.lock();
        if (!a) return;
        a->shown = false;
        if (a->onClosed) a->onClosed();
    };
    if (answer.source == FakeAdsAnswer::Source::placeholder && presenter)
        presenter({AdKind::interstitial, close});
    else
        After(othersAfter, [close] { close(ShowResult::Finished); });
}

void FakeAdNetworks::Destroy(const AdHandlePtr& ad) {
    if (!ad || ad->destroyed) return;
    ad->destroyed = true;
    ad->loaded = false;
    ad->Unsubscribe();
    // Reads shown before it is cleared below; a banner that was never shown has no strip to take
    // down.
    if (ad->kind == AdKind::banner && ad->shown && bannerPresenter) bannerPresenter(false);
    ad->shown = false;
}

void FakeAdNetworks::Advance(double realSeconds) {
    // The clock takes the whole step first, so delays asked for by events count from its end: in a
    // step from 0 to 2 s, an event due at 0.5 s that asks for 1 s more gets 3 s.
    if (realSeconds > 0) now_ += realSeconds;
    // Events due now, in time order; an event may add more, which wait for their own time.
    for (;;) {
        auto due = std::min_element(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
            return a.at != b.at ? a.at < b.at : a.order < b.order;
        });
        if (due == events_.end() || due->at > now_) return;
        // Moved out and erased before the call, because the callback may queue events, which can
        // reallocate the vector and invalidate due.
        std::function<void()> run = std::move(due->run);
        events_.erase(due);
        run();
    }
}

FakeAdNetworks& GameFakeAds() {
    static FakeAdNetworks fake;
    return fake;
}

// Assigns over the same object, so references from GameFakeAds stay valid. The script and
// presenters carry over; waiting events are dropped without running, and the clock, ids and counts
// start again.
void ResetGameFakeAds() {
    FakeAdNetworks& fake = GameFakeAds();
    FakeAdNetworks fresh;
    fresh.answer = fake.answer;
    fresh.othersLoad = fake.othersLoad;
    fresh.othersAfter = fake.othersAfter;
    fresh.presenter = std::move(fake.presenter);
    fresh.bannerPresenter = std::move(fake.bannerPresenter);
    fake = std::move(fresh);
}

}  // namespace zentharo
