#pragma once
// Sound voices. A voice (AudioSource) sits on a scene object and plays one named clip at a
// volume and pitch, once or looping. Clips are names with lengths from the sound table; a voice
// that is not looping stops "playing" when its clip ends (real time scaled by pitch: sound keeps
// playing while the game clock is frozen). Headless, plays are recorded, not heard; the desktop
// mixer reads the live voices.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace zentharo::platform {

class Engine;

class AudioSource final : public ComponentT<AudioSource> {
  public:
    std::string clip;  // empty: no clip
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;  // starts when the object becomes active

    void Play();
    void Stop();
    bool isPlaying() const;
    double startedAt() const { return startedAt_; }

  protected:
    void OnLive() override;
    void OnNotLive() override;
    void OnFree() override;

  private:
    friend class SoundSystem;
    bool playing_ = false;
    double startedAt_ = 0;
};

struct SoundPlay {
    std::string clip;
    float volume = 1, pitch = 1;
    bool loop = false;
    std::string objectPath;
    double realTime = 0;
};

// One entry of the clip table. `loop` says the clip is made to repeat (music, an engine's hum):
// the desktop synthesises it so that its end runs into its start without a seam.
struct ClipInfo {
    double lengthSeconds = 0;
    bool loop = false;
};

class SoundSystem {
  public:
    using ClipTable = std::map<std::string, ClipInfo, std::less<>>;

    explicit SoundSystem(Engine& engine) : engine_(engine) {}
    // Clip table: name -> length in seconds. An unknown clip plays for 0 s.
    void SetClip(std::string name, double lengthSeconds, bool loop = false) {
        clips_[std::move(name)] = ClipInfo{lengthSeconds, loop};
    }
    double ClipLength(std::string_view name) const;
    bool HasClip(std::string_view name) const;
    // Every clip of the table, by name (the desktop makes them all at start-up).
    const ClipTable& Clips() const { return clips_; }

    // Recent plays (bounded), for tests and the driver.
    const std::vector<SoundPlay>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }
    // Every start so far, kept or not in Played().
    uint64_t startedCount() const { return started_; }
    // Voices currently playing (the desktop mixer reads these).
    const std::vector<AudioSource*>& Voices() const { return voices_; }

    void Advance(double realDt);
    void Clear();

  private:
    friend class AudioSource;
    void Started(AudioSource* voice);
    void Stopped(AudioSource* voice);
    Engine& engine_;
    ClipTable clips_;
    std::vector<SoundPlay> played_;
    uint64_t started_ = 0;
    std::vector<AudioSource*> voices_;
};

}  // namespace zentharo::platform
