#pragma once
// Plays the game's sound voices through SDL audio. Each frame the app hands over the live voices
// (clip, volume, pitch, loop, when they started); the audio thread mixes them from clips
// synthesised by name (ClipSynth) from the game's clip table on a thread of their own at start-up
// (the first frame does not wait for them; a voice whose clip is not made yet joins when it is),
// stepping through each clip at its voice's pitch. A voice that
// the game stops, or whose once clip ends, falls silent with a short fade so it does not click.
// With no audio device (CI, Xvfb) it retries with SDL's dummy driver and says so in one line;
// sound never stops the program.
#include <SDL.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/sound/Sound.h"

namespace zentharo::platform {
class Log;
}

namespace zentharo::desktop {

class AudioMixer {
  public:
    AudioMixer() = default;
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Opens the device (or the dummy one). False only when no audio at all can be had.
    bool Open(platform::Log& log);
    // Makes the clip's samples now, so a first play costs nothing.
    void Prepare(const std::string& clip, double lengthSeconds, bool loop = false);
    // Every clip of the game's table (after the game has launched and loaded it), made on a thread
    // of their own; Update makes none of these meanwhile.
    void PrepareAll(const platform::SoundSystem& sound);
    // The game's voices this frame.
    void Update(const platform::SoundSystem& sound);
    void SetPaused(bool paused);
    bool dummy() const { return dummy_; }
    size_t clipCount() const;

  private:
    struct Clip {
        std::vector<float> samples;
    };
    struct Voice {
        const platform::AudioSource* source;
        double startedAt;
        std::shared_ptr<const Clip> clip;
        double position = 0;  // in samples
        float volume = 1, pitch = 1;
        bool loop = false;
        bool stopping = false;  // the game no longer lists it: fade out
        bool playOut = false;   // ended in the game a moment before its samples: let it finish
        bool done = false;      // silent: ended or faded
        float fade = 1;
    };
    static void Callback(void* self, Uint8* stream, int bytes);
    void Mix(float* out, int frames);

    SDL_AudioDeviceID device_ = 0;
    int rate_ = 48000;
    bool dummy_ = false;
    bool paused_ = false;
    struct ClipOrder {
        std::string name;
        double lengthSeconds;
        bool loop;
    };
    std::shared_ptr<const Clip> FindClip(const std::string& name) const;
    bool Coming(const std::string& name) const;

    mutable std::mutex clipsMutex_;  // guards clips_ and coming_: the maker thread fills them
    std::unordered_map<std::string, std::shared_ptr<const Clip>> clips_;
    std::vector<std::string> coming_;  // clips the maker thread has still to make
    std::thread maker_;
    bool stopMaking_ = false;  // guarded by clipsMutex_
    std::mutex mutex_;
    std::vector<Voice> voices_;  // guarded by mutex_
    std::vector<float> scratch_;
};

}  // namespace zentharo::desktop
