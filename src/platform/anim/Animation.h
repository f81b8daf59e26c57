#pragma once
// Clip player (Animation). An object's clips are names with a length and a loop flag, set from
// content (the hero's clip table) or by code. Play starts a clip from its start at a speed, once
// or looping; the rules ask whether it still plays ("has the roll ended") and how far it is.
// The AnimationSystem advances it on game time, so clips freeze at time scale 0 unless the player
// is set to real time; a hidden player keeps its place and goes on when shown again. A clip
// missing from the table counts as ended at once. Nothing is drawn here: the desktop renderer
// poses its figures from CurrentClip() and NormalizedTime().
//
// Including this header also gives the state machine (Animator) and the AnimationSystem.
#include <map>
#include <string>
#include <string_view>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Component.h"

namespace zentharo::platform {

struct AnimationClip {
    float length = 0;  // seconds at speed 1
    bool loop = false;
};

using AnimationClipTable = std::map<std::string, AnimationClip, std::less<>>;

class Animation final : public ComponentT<Animation> {
  public:
    Animation() = default;
    Animation(const Animation& other);

    // Played from the start each time the player comes alive (empty: none).
    std::string defaultClip;
    // Real time instead of game time (a menu figure that keeps moving while the clock is frozen).
    bool unscaledTime = false;

    // Clip table.
    void SetClip(std::string name, float length, bool loop = false);
    void SetClips(AnimationClipTable clips) { clips_ = std::move(clips); }
    const AnimationClipTable& clips() const { return clips_; }
    const AnimationClip* FindClip(std::string_view name) const;
    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    float ClipLength(std::string_view name) const;  // 0 when missing

    // From the start, with the clip's own loop flag, or with the loop flag given. A speed below
    // 0 counts as 0 (the clip holds).
    void Play(std::string_view name, float speed = 1);
    void Play(std::string_view name, float speed, bool loop);
    void Stop();

    // A once clip plays until its length is covered; a looping clip until it is stopped.
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // The last clip played (it keeps its name after it ended or was stopped; empty before any).
    const std::string& CurrentClip() const { return current_; }
    // Progress through the clip: 0..1 for a once clip (1 once ended or missing); for a looping
    // clip the whole part counts the loops done (1.25 = a quarter into the second pass).
    float NormalizedTime() const;
    float time() const { return static_cast<float>(time_); }  // seconds into the clip (speed applied)
    float speed() const { return speed_; }
    void SetSpeed(float speed);  // the clip playing now

  protected:
    void OnLive() override;
    void OnNotLive() override;
    void OnFree() override;

  private:
    friend class AnimationSystem;
    void Advance(float dt);

    AnimationClipTable clips_;
    std::string current_;
    double time_ = 0;
    double length_ = 0;
    float speed_ = 1;
    bool loop_ = false;
    bool playing_ = false;
    bool registered_ = false;
};

}  // namespace zentharo::platform
