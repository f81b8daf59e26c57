#pragma once
// What the game asks of the two advertising networks, and the stand-in that answers for both.
//
// The video network shows a rewarded video of a placement when it has one ready and reports how
// it ended. The mobile-ads network makes banners, interstitials and rewarded videos as handles:
// each is loaded, shown and destroyed, and reports its events through the handle's subscribers;
// a destroyed handle has none left, so an old request's late events reach nobody.
//
// FakeAdNetworks answers every request as scripted (FakeAdsAnswer): a video ready or not, a load
// that succeeds or fails with a message, a video that ends Finished, Skipped or Failed, a reward
// on time, late, twice or never. Its events wait in real seconds (a video freezes the game's
// clock) and are delivered by Advance, which the ad layer calls from its per-frame step: every
// event reaches the game on the game thread. In placeholder mode (the desktop) a presenter shows
// a labelled screen instead and the player ends the video.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zentharo {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };
enum class AdKind { banner, interstitial, rewarded };

struct AdReward {
    std::string type;
    double amount = 0;
};

// One ad of the mobile-ads network and its subscribers.
struct AdHandle {
    AdKind kind = AdKind::banner;
    std::string unit;
    int position = 1;  // banners: 0 top, 1 bottom
    uint64_t id = 0;
    bool loaded = false, shown = false, destroyed = false;
    std::function<void()> onLoaded, onOpening, onClosed, onLeftApplication;
    std::function<void(const std::string&)> onFailedToLoad, onFailedToShow;
    std::function<void(const AdReward&)> onUserEarnedReward;
    void Unsubscribe();
};
using AdHandlePtr = std::shared_ptr<AdHandle>;

class AdNetworks {
  public:
    virtual ~AdNetworks() = default;
    // The video network.
    virtual void InitializeVideo(const std::string& gameId) = 0;
    virtual bool IsReady(const std::string& placement) = 0;
    virtual void ShowVideo(const std::string& placement, std::function<void(ShowResult)> done) = 0;
    // The mobile-ads network.
    virtual void InitializeMobileAds(const std::string& appId) = 0;
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual AdHandlePtr Create(AdKind kind, const std::string& unit, int position) = 0;
    virtual void Load(const AdHandlePtr& ad) = 0;
    virtual bool IsLoaded(const AdHandlePtr& ad) const = 0;
    virtual void Show(const AdHandlePtr& ad) = 0;
    virtual void Destroy(const AdHandlePtr& ad) = 0;
    // Delivers what is due after realSeconds more of real time.
    virtual void Advance(double realSeconds) = 0;
};

// How the stand-in answers the next rewarded requests.
struct FakeAdsAnswer {
    enum class Source { video, mobile, placeholder };
    enum class Reward { onTime, late, twice, none };
    // video: the video network is ready and ends with result after `after` seconds.
    // mobile: the video network is not ready; the mobile-ads video loads after `after` seconds
    // (or fails to load with message), plays for `length` seconds, pays as reward says, closes.
    Source source = Source::mobile;
    ShowResult result = ShowResult::Finished;
    bool loads = false;
    std::string message = "No fill";
    Reward reward = Reward::onTime;
    double after = 1, length = 1;
    double lateBy = 0.5;  // a late reward comes this long after the close
};

// Reads an answer from its name ("Finished", "Skipped", "Failed": the video network; "Loaded",
// "FailedToLoad": the mobile-ads network; "Placeholder": the player decides) and its options;
// false and a one-line reason for anything else.
bool ParseFakeAdsAnswer(std::string_view answer, std::string_view reward, double after, FakeAdsAnswer& out,
                        std::string& why);

// What the placeholder screen is asked to show; end() reports how the player left it.
struct PlaceholderShow {
    AdKind kind = AdKind::rewarded;
    std::function<void(ShowResult)> end;
};

class FakeAdNetworks final : public AdNetworks {
  public:
    FakeAdsAnswer answer;
    // Interstitials and banners load after this many seconds, or fail to load when false.
    bool othersLoad = true;
    double othersAfter = 0.5;
    // Shows placeholders (the desktop's screen and banner strip); null: headless.
    std::function<void(PlaceholderShow)> presenter;
    std::function<void(bool shown)> bannerPresenter;

    void InitializeVideo(const std::string& gameId) override;
    bool IsReady(const std::string& placement) override;
    void ShowVideo(const std::string& placement, std::function<void(ShowResult)> done) override;
    void InitializeMobileAds(const std::string& appId) override;
    void SetiOSAppPauseOnBackground(bool pause) override { pauseOnBackground_ = pause; }
    AdHandlePtr Create(AdKind kind, const std::string& unit, int position) override;
    void Load(const AdHandlePtr& ad) override;
    bool IsLoaded(const AdHandlePtr& ad) const override;
    void Show(const AdHandlePtr& ad) override;
    void Destroy(const AdHandlePtr& ad) override;
    void Advance(double realSeconds) override;

    // What was asked, for tests and the driver.
    bool videoInitialized() const { return videoInitialized_; }
    bool mobileInitialized() const { return mobileInitialized_; }
    int videosShown() const { return videosShown_; }
    int created(AdKind kind) const { return created_[static_cast<int>(kind)]; }
    int shown(AdKind kind) const { return shownCount_[static_cast<int>(kind)]; }
    size_t pending() const { return events_.size(); }

  private:
    struct Event {
        double at;
        uint64_t order;
        std::function<void()> run;
    };
    void After(double seconds, std::function<void()> run);
    void PlayMobileVideo(const AdHandlePtr& ad);

    std::vector<Event> events_;
    double now_ = 0;
    uint64_t nextId_ = 1, nextOrder_ = 0;
    bool videoInitialized_ = false, mobileInitialized_ = false, pauseOnBackground_ = false;
    int videosShown_ = 0;
    int created_[3] = {0, 0, 0}, shownCount_[3] = {0, 0, 0};
};

// The stand-in the game talks to; the game's launch puts it back to its first answers (the
// mobile-ads video never loads) and keeps the presenters.
FakeAdNetworks& GameFakeAds();
void ResetGameFakeAds();

}  // namespace zentharo
