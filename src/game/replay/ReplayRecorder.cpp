/*
 * Records what a running game takes from outside into a Replay. The Wrap methods put recording
 * layers around the store, the network and the clock; these share one State with the recorder, and
 * events and replies are stamped with its frame count. Begin notes the starting device and screen,
 * then BeforeFrame notes input and frame time, and AfterFrame raises the count and hashes the
 * state at intervals. Entries are appended while the count only grows, so events come out in frame
 * order, which ReplayPlayer depends on.
 */
#include "game/replay/ReplayRecorder.h"

#include <cmath>
#include <set>

#include "game/replay/StateHash.h"
#include "platform/Engine.h"

namespace zentharo {

// Held by the recorder and by each wrapped service, so a service left in the engine can still read
// active after the recorder is destroyed.
struct ReplayRecorder::State {
    Replay replay;
    uint64_t frame = 0;  // frames played: the frame that events noted now belong to
    bool active = true;
    int32_t screenWidth = 0, screenHeight = 0;  // the size in force
};

namespace {

using platform::HttpHandle;

// The first reading of each key, before the game writes it: the profile the session started from.
class RecordingStore final : public platform::SettingsStore {
  public:
    RecordingStore(std::unique_ptr<platform::SettingsStore> inner,
                   std::shared_ptr<ReplayRecorder::State> state)
        : inner_(std::move(inner)), state_(std::move(state)) {}

    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        Read(key);
        return inner_->GetString(key, defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override {
        // Marked before the write: from then on the key holds the game's own value, which the
        // playback produces by itself, so a later read must not record it.
        Touch(key);
        inner_->SetString(key, value);
    }
    int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
        Read(key);
        return inner_->GetInt(key, defaultValue);
    }
    void SetInt(std::string_view key, int32_t value) override {
        Touch(key);
        inner_->SetInt(key, value);
    }
    bool HasKey(std::string_view key) const override {
        Read(key);
        return inner_->HasKey(key);
    }
    void DeleteKey(std::string_view key) override {
        Touch(key);
        inner_->DeleteKey(key);
    }
    void DeleteAll() override {
        // After this no key holds a value from before the session, so Read records nothing more,
        // even for keys not yet seen.
        cleared_ = true;
        inner_->DeleteAll();
    }
    bool Flush() override { return inner_->Flush(); }
    std::string KeepCopy(std::string_view tag, std::string& why) override {
        return inner_->KeepCopy(tag, why);
    }

  private:
    void Touch(std::string_view key) const { touched_.emplace(key); }
    void Read(std::string_view key) const {
        if (cleared_ || !state_->active || touched_.count(key)) return;
        touched_.emplace(key);
        ReplayProfileValue v;
        v.key = std::string(key);
        if (inner_->HasKey(key)) {
            // The type is found by probing: text is asked for with a default that no real value is
            // expected to equal, and getting that default back is taken to mean a number.
            static constexpr std::string_view kNoText = "\x01no text\x01";
            std::string text = inner_->GetString(key, kNoText);
            if (text != kNoText) {
                v.kind = ReplayProfileValue::Kind::Text;
                v.text = std::move(text);
            } else {
                v.kind = ReplayProfileValue::Kind::Number;
                v.number = inner_->GetInt(key, 0);
            }
        }
        // A missing key is recorded too, with the kind Absent that v started with.
        state_->replay.profile.push_back(std::move(v));
    }

    std::unique_ptr<platform::SettingsStore> inner_;
    std::shared_ptr<ReplayRecorder::State> state_;
    mutable std::set<std::string, std::less<>> touched_;
    mutable bool cleared_ = false;
};

// The game gets requests of its own, completed from the real ones at the poll of a frame (or at
// once when the real one was done as it was made), and each completion is recorded.
class RecordingHttp final : public platform::HttpClient {
  public:
    RecordingHttp(std::unique_ptr<platform::HttpClient> inner, std::shared_ptr<ReplayRecorder::State> state)
        : inner_(std::move(inner)), state_(std::move(state)) {}

    HttpHandle Get(const std::string& url) override { return Track(inner_->Get(url)); }
    HttpHandle PostForm(const std::string& url, const platform::FormFields& fields) override {
        return Track(inner_->PostForm(url, fields));
    }
    void Poll(double realDt) override {
        // The real client goes first, so that replies it finishes in this poll reach the game in
        // the same frame.
        inner_->Poll(realDt);
        for (size_t i = 0; i < pending_.size();) {
            if (pending_[i].inner->done) {
                Complete(pending_[i], false);
                pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }

  private:
    struct Pending {
        HttpHandle outer, inner;
        uint32_t index;
    };
    HttpHandle Track(HttpHandle inner) {
        // The game gets outer and not the real handle, so a reply that arrives between polls stays
        // unseen until Poll copies it. That ties each completion to a frame the playback can
        // repeat.
        auto outer = std::make_shared<platform::HttpRequest>();
        outer->method = inner->method;
        outer->url = inner->url;
        outer->form = inner->form;
        Pending p{outer, std::move(inner), next_++};
        if (p.inner->done)
            Complete(p, true);
        else
            pending_.push_back(std::move(p));
        return outer;
    }
    void Complete(const Pending& p, bool atStart) {
        p.outer->error = p.inner->error;
        p.outer->status = p.inner->status;
        p.outer->text = p.inner->text;
        p.outer->progress = 1;
        p.outer->done = true;
        if (state_->active)
            state_->replay.replies.push_back(
                {state_->frame, p.index, atStart, p.outer->status, p.outer->error, p.outer->text});
    }

    std::unique_ptr<platform::HttpClient> inner_;
    std::shared_ptr<ReplayRecorder::State> state_;
    std::vector<Pending> pending_;
    uint32_t next_ = 0;
};

// Read once a frame, in whole seconds; each new second is recorded.
class RecordingClock final : public platform::Clock {
  public:
    RecordingClock(std::unique_ptr<platform::Clock> inner, std::shared_ptr<ReplayRecorder::State> state)
        : inner_(std::move(inner)), state_(std::move(state)) {}

    platform::LocalDateTime Now() const override {
        // One sample a frame: calls within a frame get the same second, which is what the playback
        // can give back. Sixty frames inside one second add one event, not sixty.
        if (!sampled_ || sampledFrame_ != state_->frame) {
            // A plain cast would round times before the epoch up; floor turns -0.5 into -1.
            const int64_t seconds = static_cast<int64_t>(std::floor(inner_->Now().SecondsSinceEpoch()));
            sampled_ = true;
            sampledFrame_ = state_->frame;
            // recorded_ forces the first event even if the first reading equals the initial 0.
            if (seconds != seconds_ || !recorded_) {
                seconds_ = seconds;
                recorded_ = true;
                if (state_->active) {
                    ReplayEvent e;
                    e.frame = state_->frame;
                    e.kind = ReplayEvent::Kind::Clock;
                    e.seconds = seconds;
                    state_->replay.events.push_back(e);
                }
            }
        }
        return platform::LocalDateTime::FromSecondsSinceEpoch(static_cast<double>(seconds_));
    }

  private:
    std::unique_ptr<platform::Clock> inner_;
    std::shared_ptr<ReplayRecorder::State> state_;
    mutable bool sampled_ = false, recorded_ = false;
    mutable uint64_t sampledFrame_ = 0;
    mutable int64_t seconds_ = 0;
};

}  // namespace

ReplayRecorder::ReplayRecorder(platform::Engine& engine, std::string contentHash, uint64_t seed)
    : engine_(engine), state_(std::make_shared<State>()) {
    state_->replay.gameVersion = ZENTHARO_VERSION;
    state_->replay.contentHash = std::move(contentHash);
    state_->replay.seed = seed;
}

ReplayRecorder::~ReplayRecorder() {
    // The wrapped services may outlive the recorder; they pass straight through from now on.
    state_->active = false;
}

// Only calls through the returned object are recorded, so it has to take the place of the store
// passed in; the same holds for the other wrappers.
std::unique_ptr<platform::SettingsStore> ReplayRecorder::WrapStore(
    std::unique_ptr<platform::SettingsStore> store) {
    return std::make_unique<RecordingStore>(std::move(store), state_);
}

std::unique_ptr<platform::HttpClient> ReplayRecorder::WrapHttp(std::unique_ptr<platform::HttpClient> http) {
    return std::make_unique<RecordingHttp>(std::move(http), state_);
}

std::unique_ptr<platform::Clock> ReplayRecorder::WrapClock(std::unique_ptr<platform::Clock> clock) {
    return std::make_unique<RecordingClock>(std::move(clock), state_);
}

void ReplayRecorder::AddOption(std::string key, std::string value) {
    state_->replay.options.emplace_back(std::move(key), std::move(value));
}

void ReplayRecorder::Begin() {
    Replay& r = state_->replay;
    platform::Device& device = engine_.device();
    r.deviceId = device.Identifier();
    r.language = device.SystemLanguage();
    r.location = device.Location();
    r.screenWidth = engine_.input().screenWidth();
    r.screenHeight = engine_.input().screenHeight();
    // Left at 0 by 0, the size in force would make the first BeforeFrame add a Screen event
    // without a change.
    state_->screenWidth = r.screenWidth;
    state_->screenHeight = r.screenHeight;
}

void ReplayRecorder::NoteClick(const std::string& buttonPath) {
    ReplayEvent e;
    // A click noted after ten frames played gets 10, and the player repeats it before the frame
    // with index 10.
    e.frame = state_->frame;
    e.kind = ReplayEvent::Kind::Click;
    e.text = buttonPath;
    state_->replay.events.push_back(std::move(e));
}

void ReplayRecorder::NotePause() {
    ReplayEvent e;
    e.frame = state_->frame;
    e.kind = ReplayEvent::Kind::Pause;
    state_->replay.events.push_back(e);
}

double ReplayRecorder::BeforeFrame(double dt) {
    Replay& r = state_->replay;
    const uint64_t f = state_->frame;
    const platform::Input& in = engine_.input();
    // Several changes between two frames leave one event with the last size. It is added before
    // the input below, so the playback sets the size first.
    if (in.screenWidth() != state_->screenWidth || in.screenHeight() != state_->screenHeight) {
        state_->screenWidth = in.screenWidth();
        state_->screenHeight = in.screenHeight();
        ReplayEvent e;
        e.frame = f;
        e.kind = ReplayEvent::Kind::Screen;
        e.width = in.screenWidth();
        e.height = in.screenHeight();
        r.events.push_back(e);
    }
    // The queue is read, not emptied, since the frame still has to consume it; this must run after
    // the input is queued and before the frame uses it.
    for (const platform::Input::Queued& q : in.QueuedEvents()) {
        ReplayEvent e;
        e.frame = f;
        e.kind = q.pointer ? ReplayEvent::Kind::Pointer : ReplayEvent::Kind::Key;
        e.code = q.code;
        e.pressed = q.pressed;
        e.position = q.position;
        r.events.push_back(e);
    }
    // One entry a frame, even if the time repeats, since the index is the frame number and the
    // size is the replay's length.
    r.frameTimes.push_back(dt);
    return dt;
}

void ReplayRecorder::AfterFrame() {
    // Raised first, so that a hash is filed under the number of frames played: the first comes at
    // 60, after frames 0 to 59.
    const uint64_t n = ++state_->frame;
    if (n % Replay::kHashEvery == 0) state_->replay.hashes.emplace_back(n, StateHash(engine_));
    // Comes last, so a Snapshot taken inside onRunEnded already counts the frame that ended the
    // run.
    if (auto ended = runs_.Step(n); ended && onRunEnded) onRunEnded(*ended);
}

uint64_t ReplayRecorder::frames() const {
    return state_->frame;
}

Replay ReplayRecorder::Snapshot() const {
    Replay r = state_->replay;
    r.runs = runs_.RunsAt(state_->frame);
    // Lets the playback check the very end: after 150 frames the hashes are at 60, 120 and 150,
    // while at 120 the last is already there. It goes into the copy, so the recording can go on.
    // The hash is of the present state, so call this between frames.
    if (state_->frame > 0 && (r.hashes.empty() || r.hashes.back().first != state_->frame))
        r.hashes.emplace_back(state_->frame, StateHash(engine_));
    return r;
}

}  // namespace zentharo
