#include "platform/sound/Sound.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"

namespace zentharo::platform {

namespace {
// Recent plays kept for tests and the driver; older ones drop off so a long run stays bounded.
constexpr size_t kMaxPlays = 256;
// Real time is a sum of frame lengths: forgive its rounding so a 0.5 s clip at 1/60 s frames
// ends after exactly 30 frames.
constexpr double kTimeEpsilon = 1e-9;

// Seconds of real time a voice takes to play its clip once; a pitch of 0 never ends.
double PlayLength(double clipLength, float pitch) {
    const double rate = std::fabs(static_cast<double>(pitch));
    if (rate <= 0) return std::numeric_limits<double>::infinity();
    return clipLength / rate;
}

bool Listed(const std::vector<AudioSource*>& voices, const AudioSource* voice) {
    return std::find(voices.begin(), voices.end(), voice) != voices.end();
}
}  // namespace

void AudioSource::Play() {
    // Like the usual engine: a voice that is switched off or whose object is hidden cannot play.
    // The object's flag, not IsLive: a behaviour earlier on the object may play it while the
    // object is coming alive, before this component's own turn.
    if (clip.empty() || !enabled() || !gameObject().activeInHierarchy() || gameObject().destroyed()) return;
    playing_ = true;
    startedAt_ = engine().time().unscaledTime();
    engine().sound().Started(this);
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    engine().sound().Stopped(this);
}

bool AudioSource::isPlaying() const {
    // A copy of a playing voice carries the flag but was never started: only listed voices play.
    if (!playing_ || !Listed(engine().sound().voices_, this)) return false;
    if (loop) return true;
    // Answered from the clock, not only at the end of the frame, so a voice pool asking in the
    // frame a clip runs out already sees the voice as free.
    const SoundSystem& sound = engine().sound();
    const double elapsed = engine().time().unscaledTime() - startedAt_;
    return elapsed + kTimeEpsilon < PlayLength(sound.ClipLength(clip), pitch);
}

void AudioSource::OnLive() {
    // A behaviour earlier on the same object may already have started this voice while the object
    // was coming alive; a copy of a playing voice carries the flag without being listed.
    if (!Listed(engine().sound().voices_, this)) playing_ = false;
    if (playOnAwake && !playing_) Play();
}

void AudioSource::OnNotLive() {
    Stop();
}

void AudioSource::OnFree() {
    playing_ = false;
    engine().sound().Stopped(this);
}

double SoundSystem::ClipLength(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? 0.0 : it->second.lengthSeconds;
}

bool SoundSystem::HasClip(std::string_view name) const {
    return clips_.find(name) != clips_.end();
}

void SoundSystem::Advance(double /*realDt*/) {
    // Voices are timed against the engine's real clock (which already includes this frame), so
    // the frame length itself is not needed here.
    std::erase_if(voices_, [](AudioSource* voice) {
        if (voice->isPlaying()) return false;
        voice->playing_ = false;
        return true;
    });
}

void SoundSystem::Clear() {
    // The voices were freed with the scene; the clip table is content and stays.
    voices_.clear();
    played_.clear();
}

void SoundSystem::Started(AudioSource* voice) {
    ++started_;
    if (std::find(voices_.begin(), voices_.end(), voice) == voices_.end()) voices_.push_back(voice);
    if (played_.size() >= kMaxPlays) played_.erase(played_.begin());
    played_.push_back(SoundPlay{voice->clip, voice->volume, voice->pitch, voice->loop,
                                voice->gameObject().Path(), engine_.time().unscaledTime()});
}

void SoundSystem::Stopped(AudioSource* voice) {
    std::erase(voices_, voice);
}

}  // namespace zentharo::platform
