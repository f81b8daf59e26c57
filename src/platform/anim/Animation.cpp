#include "platform/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace zentharo::platform {

namespace {
// Frame lengths are summed: forgive their rounding so a 0.5 s clip at 1/60 s frames ends after
// exactly 30 frames, not 31.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

// A copy keeps the table and settings of its template but starts with nothing playing.
Animation::Animation(const Animation& other)
    : ComponentT<Animation>(other),
      defaultClip(other.defaultClip),
      unscaledTime(other.unscaledTime),
      clips_(other.clips_) {}

void Animation::SetClip(std::string name, float length, bool loop) {
    clips_[std::move(name)] = AnimationClip{std::max(0.0f, length), loop};
}

const AnimationClip* Animation::FindClip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

float Animation::ClipLength(std::string_view name) const {
    const AnimationClip* c = FindClip(name);
    return c ? c->length : 0.0f;
}

void Animation::Play(std::string_view name, float speed) {
    const AnimationClip* c = FindClip(name);
    Play(name, speed, c && c->loop);
}

void Animation::Play(std::string_view name, float speed, bool loop) {
    current_ = std::string(name);
    time_ = 0;
    speed_ = std::max(0.0f, speed);
    loop_ = loop;
    const AnimationClip* c = FindClip(name);
    // A missing clip has ended before it began: the rules that wait for its end move on at once.
    playing_ = c != nullptr;
    length_ = c ? c->length : 0.0;
    if (playing_ && !loop_ && length_ <= 0) playing_ = false;
}

void Animation::Stop() {
    playing_ = false;
}

bool Animation::IsPlaying() const {
    return playing_;
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ && current_ == name;
}

float Animation::NormalizedTime() const {
    if (current_.empty()) return 0;
    if (length_ <= 0) return loop_ && playing_ ? 0.0f : 1.0f;
    const double t = time_ / length_;
    return static_cast<float>(loop_ ? t : std::min(t, 1.0));
}

void Animation::SetSpeed(float speed) {
    speed_ = std::max(0.0f, speed);
}

void Animation::Advance(float dt) {
    if (!playing_) return;
    time_ += static_cast<double>(dt) * speed_;
    if (!loop_ && time_ + kTimeEpsilon >= length_) {
        time_ = length_;
        playing_ = false;
    }
}

void Animation::OnLive() {
    engine().animation().Register(this);
    if (!defaultClip.empty()) Play(defaultClip);
}

void Animation::OnNotLive() {
    engine().animation().Unregister(this);
}

void Animation::OnFree() {
    engine().animation().Unregister(this);
}

}  // namespace zentharo::platform
