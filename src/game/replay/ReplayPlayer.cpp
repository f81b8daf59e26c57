/*
 * Drives a game from a recorded Replay and measures whether it still reaches the same states.
 * Prepare gives the engine services that answer from the recording and read the current frame and
 * clock from a Services object, which the player updates. BeforeFrame and AfterFrame must then
 * bracket each frame: the first applies the events due, the second advances the count and compares
 * hashes. Events and hashes are walked by cursors that only go forward, so both lists must be in
 * ascending frame order.
 */
#include "game/replay/ReplayPlayer.h"

#include <fmt/format.h>

#include <map>

#include "game/flow/PageMainGame.h"
#include "game/replay/StateHash.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"

namespace zentharo {

// Written by the player and read by the playback services; shared ownership keeps it alive for
// services the engine still holds after the player is gone.
struct ReplayPlayer::Services {
    uint64_t frame = 0;
    int64_t clockSeconds = 0;
};

namespace {

using platform::HttpHandle;

// The network as recorded: the n-th request made gets the n-th recorded reply, at its frame.
class PlaybackHttp final : public platform::HttpClient {
  public:
    PlaybackHttp(const std::vector<ReplayReply>& replies, std::shared_ptr<ReplayPlayer::Services> services)
        : services_(std::move(services)) {
        // Keyed by request number, since replies are recorded in the order they completed; of two
        // replies to one request the first stays.
        for (const ReplayReply& r : replies) replies_.emplace(r.request, r);
    }
    HttpHandle Get(const std::string& url) override { return Start("GET", url, {}); }
    HttpHandle PostForm(const std::string& url, const platform::FormFields& fields) override {
        return Start("POST", url, fields);
    }
    void Poll(double) override {
        for (size_t i = 0; i < pending_.size();) {
            auto it = replies_.find(pending_[i].second);
            // "At or before" lets a request made later than in the recording still get its reply
            // at the next poll. The erase moves the next entry to i, so i does not advance there.
            if (it != replies_.end() && it->second.frame <= services_->frame) {
                Complete(*pending_[i].first, it->second);
                pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }

  private:
    HttpHandle Start(const char* method, const std::string& url, const platform::FormFields& fields) {
        auto h = std::make_shared<platform::HttpRequest>();
        h->method = method;
        h->url = url;
        h->form = fields;
        // GET and POST share one count, as in the recorder; an extra request in the playback
        // shifts the replies of those after it.
        const uint32_t index = next_++;
        auto it = replies_.find(index);
        // The caller gets a handle that is already done, as in the recording, without waiting for
        // a poll.
        if (it != replies_.end() && it->second.atStart)
            Complete(*h, it->second);
        else
            pending_.emplace_back(h, index);  // without a recorded reply it never completes
        return h;
    }
    static void Complete(platform::HttpRequest& h, const ReplayReply& r) {
        h.error = r.error;
        h.status = r.status;
        h.text = r.body;
        h.progress = 1;
        h.done = true;
    }
    std::shared_ptr<ReplayPlayer::Services> services_;
    std::map<uint32_t, ReplayReply> replies_;
    std::vector<std::pair<HttpHandle, uint32_t>> pending_;
    uint32_t next_ = 0;
};

class PlaybackClock final : public platform::Clock {
  public:
    explicit PlaybackClock(std::shared_ptr<ReplayPlayer::Services> services)
        : services_(std::move(services)) {}
    platform::LocalDateTime Now() const override {
        return platform::LocalDateTime::FromSecondsSinceEpoch(static_cast<double>(services_->clockSeconds));
    }

  private:
    std::shared_ptr<ReplayPlayer::Services> services_;
};

// The recorded device; links, notifications and haptics go nowhere.
class PlaybackDevice final : public platform::Device {
  public:
    explicit PlaybackDevice(const Replay& r)
        : id_(r.deviceId), language_(r.language), location_(r.location) {}
    std::string Identifier() override { return id_; }
    std::string SystemLanguage() const override { return language_; }
    std::optional<platform::GeoLocation> Location() const override { return location_; }
    bool IsPermissionGranted(const std::string&) const override { return true; }
    void RequestPermission(const std::string&) override {}
    void OpenUrl(const std::string&) override {}
    void Quit() override {}
    bool QuitRequested() const override { return false; }
    void Haptic(int) override {}
    bool IsHandheld() const override { return false; }
    void ScheduleNotification(const platform::LocalNotification& n) override { notifications_.push_back(n); }
    void CancelNotification(int id) override {
        std::erase_if(notifications_, [id](auto& n) { return n.id == id; });
    }
    const std::vector<platform::LocalNotification>& Notifications() const override { return notifications_; }

  private:
    std::string id_, language_;
    std::optional<platform::GeoLocation> location_;
    std::vector<platform::LocalNotification> notifications_;
};

}  // namespace

ReplayPlayer::ReplayPlayer(Replay replay)
    : replay_(std::move(replay)), services_(std::make_shared<Services>()) {
    services_->clockSeconds =
        static_cast<int64_t>(platform::FakeClock().Now().SecondsSinceEpoch());  // unread clocks stand here
}

ReplayPlayer::~ReplayPlayer() = default;

void ReplayPlayer::Prepare(platform::Engine& engine) {
    engine_ = &engine;
    auto store = platform::MakeMemoryStore();
    for (const ReplayProfileValue& v : replay_.profile) {
        // An Absent value is not stored, so the key is missing for the game as it was when
        // recorded.
        if (v.kind == ReplayProfileValue::Kind::Text) store->SetString(v.key, v.text);
        if (v.kind == ReplayProfileValue::Kind::Number) store->SetInt(v.key, v.number);
    }
    engine.SetStore(std::move(store));
    engine.SetHttp(std::make_unique<PlaybackHttp>(replay_.replies, services_));
    engine.SetClock(std::make_unique<PlaybackClock>(services_));
    engine.SetDevice(std::make_unique<PlaybackDevice>(replay_));
    engine.input().SetScreenSize(replay_.screenWidth, replay_.screenHeight);
    // The clock as the launch read it.
    for (const ReplayEvent& e : replay_.events) {
        // BeforeFrame has not run yet during the launch, so the launch's clock is set here. The
        // event is not consumed: BeforeFrame applies it again at frame 0, with the same value.
        if (e.frame > 0) break;
        if (e.kind == ReplayEvent::Kind::Clock) {
            services_->clockSeconds = e.seconds;
            break;
        }
    }
}

double ReplayPlayer::BeforeFrame(double dt) {
    // Without Prepare, or once the recorded frames are used up, the caller's own time passes
    // through and no event is applied.
    if (!engine_ || finished()) return dt;
    services_->frame = frame_;
    platform::Input& in = engine_->input();
    const auto& events = replay_.events;
    for (; nextEvent_ < events.size() && events[nextEvent_].frame <= frame_; ++nextEvent_) {
        const ReplayEvent& e = events[nextEvent_];
        switch (e.kind) {
            case ReplayEvent::Kind::Key:
                in.QueueKey(static_cast<platform::Key>(e.code), e.pressed);
                break;
            case ReplayEvent::Kind::Pointer:
                in.QueuePointer(e.code, e.position);
                break;
            case ReplayEvent::Kind::Click: {
                platform::GameObject* o = engine_->scene().FindPath(e.text);
                auto* button = o ? o->GetComponent<platform::Button>() : nullptr;
                // A click that fails does not stop the playback. The first one is kept for
                // DepartureLine, because later ones may merely follow from it.
                if (!button || !button->Click()) {
                    if (missing_.empty())
                        missing_ = fmt::format("frame {}: the button {} it clicked cannot be clicked", frame_,
                                               e.text);
                }
                break;
            }
            case ReplayEvent::Kind::Pause:
                if (PageMainGame* page = PageMainGame::Find(); page && page->RunAcceptsControls())
                    page->ButtonPauseGameClick();
                break;
            case ReplayEvent::Kind::Screen:
                in.SetScreenSize(e.width, e.height);
                break;
            case ReplayEvent::Kind::Clock:
                services_->clockSeconds = e.seconds;
                break;
        }
    }
    // In range, because finished() was false above and frame_ has not moved since.
    return replay_.frameTimes[frame_];
}

void ReplayPlayer::AfterFrame() {
    if (!engine_) return;
    seconds_ += frame_ < replay_.frames() ? replay_.frameTimes[frame_] : 0;
    // From here frame_ counts frames played, the unit of the recorded hashes: the hash filed under
    // 60 is compared after the frame with index 59.
    ++frame_;
    services_->frame = frame_;
    runs_.Step(frame_);
    const auto& hashes = replay_.hashes;
    while (nextHash_ < hashes.size() && hashes[nextHash_].first < frame_) ++nextHash_;
    if (nextHash_ < hashes.size() && hashes[nextHash_].first == frame_) {
        Check c{frame_, hashes[nextHash_].second, StateHash(*engine_)};
        ++nextHash_;
        ++checks_;
        last_ = c;
        // lastAgreed_ stops at the first disagreement, so a later agreement does not move it. With
        // agreement at 120 and departure at 180, the place to look is frames 120 to 179.
        if (c.agrees()) {
            if (!departure_) lastAgreed_ = frame_;
        } else if (!departure_) {
            departure_ = c;
        }
        if (onCheck) onCheck(c);
    }
}

// A missed click is reported only along with a hash that disagreed; while the hashes agree the
// result is empty.
std::string ReplayPlayer::DepartureLine() const {
    if (!departure_) return {};
    std::string line = fmt::format(
        "the playback departs from the recording at frame {}: state hash {}, recorded {} (the check at frame "
        "{} "
        "agreed)",
        departure_->frame, Hex16(departure_->played), Hex16(departure_->recorded), lastAgreed_);
    if (!missing_.empty()) line += "; first sign: " + missing_;
    return line;
}

}  // namespace zentharo
