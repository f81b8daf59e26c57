#include "AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ClipSynth.h"
#include "platform/log/Log.h"

namespace zentharo::desktop {

namespace {
constexpr float kFadeStep = 1.0f / 240.0f;  // 5 ms at 48 kHz
constexpr float kMasterGain = 0.7f;
// How far from its end a one-shot the game has let go may be and still play out: a frame of the
// game and a buffer of the device, with room to spare.
constexpr double kPlayOutSeconds = 0.15;

// No sound card and no sound server: opening a device could only fail, and ALSA would print
// its complaints on the way.
bool NothingToPlayOn() {
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return false;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        std::error_code ec;
        const std::filesystem::path dir(runtime);
        if (std::filesystem::exists(dir / "pulse" / "native", ec) ||
            std::filesystem::exists(dir / "pipewire-0", ec))
            return false;
    }
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    if (!cards || !std::getline(cards, first)) return true;
    return first.find("no soundcards") != std::string::npos;
}
}  // namespace

AudioMixer::~AudioMixer() {
    {
        std::lock_guard<std::mutex> lock(clipsMutex_);
        stopMaking_ = true;
    }
    if (maker_.joinable()) maker_.join();
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioMixer::Open(platform::Log& log) {
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioMixer::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    std::string why = "no sound card or sound server";
    if (!NothingToPlayOn()) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
            device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (!device_) why = SDL_GetError();
    }
    if (!device_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
            device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (!device_) {
            log.Warning("sound: no audio device (" + why + ") and no dummy driver; the game runs silent");
            return false;
        }
        dummy_ = true;
        log.Info("sound: no audio device (" + why + "); mixing into SDL's dummy driver");
    }
    rate_ = have.freq > 0 ? have.freq : 48000;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioMixer::Prepare(const std::string& clip, double lengthSeconds, bool loop) {
    if (clip.empty() || FindClip(clip)) return;
    auto made = std::make_shared<Clip>();
    made->samples = SynthesiseClip(clip, lengthSeconds, rate_, loop);
    std::lock_guard<std::mutex> lock(clipsMutex_);
    clips_.emplace(clip, std::move(made));
}

void AudioMixer::PrepareAll(const platform::SoundSystem& sound) {
    if (!device_ || maker_.joinable()) return;  // silent: nothing would hear them
    std::vector<ClipOrder> orders;
    {
        std::lock_guard<std::mutex> lock(clipsMutex_);
        for (const auto& [name, info] : sound.Clips()) {
            if (name.empty() || clips_.count(name)) continue;
            orders.push_back({name, info.lengthSeconds, info.loop});
            coming_.push_back(name);
        }
    }
    const int rate = rate_;
    maker_ = std::thread([this, rate, orders = std::move(orders)] {
        for (const ClipOrder& o : orders) {
            auto made = std::make_shared<Clip>();
            made->samples = SynthesiseClip(o.name, o.lengthSeconds, rate, o.loop);
            std::lock_guard<std::mutex> lock(clipsMutex_);
            if (stopMaking_) return;
            clips_.emplace(o.name, std::move(made));
            std::erase(coming_, o.name);
        }
    });
}

size_t AudioMixer::clipCount() const {
    std::lock_guard<std::mutex> lock(clipsMutex_);
    return clips_.size();
}

std::shared_ptr<const AudioMixer::Clip> AudioMixer::FindClip(const std::string& name) const {
    std::lock_guard<std::mutex> lock(clipsMutex_);
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

bool AudioMixer::Coming(const std::string& name) const {
    std::lock_guard<std::mutex> lock(clipsMutex_);
    return std::find(coming_.begin(), coming_.end(), name) != coming_.end();
}

void AudioMixer::Update(const platform::SoundSystem& sound) {
    if (!device_) return;
    // New clips are made here, on the game's thread, never in the audio callback: a clip that
    // joined the table after start-up.
    for (const platform::AudioSource* source : sound.Voices()) {
        if (!source || FindClip(source->clip) || Coming(source->clip)) continue;
        const auto info = sound.Clips().find(source->clip);
        if (info != sound.Clips().end()) Prepare(source->clip, info->second.lengthSeconds, info->second.loop);
    }

    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& v : voices_) v.stopping = true;
    for (const platform::AudioSource* source : sound.Voices()) {
        if (!source || !source->isPlaying()) continue;
        const std::shared_ptr<const Clip> clip = FindClip(source->clip);
        if (!clip) continue;  // still being made
        // A pool voice handed a new clip in the frame it started another is a new sound too.
        auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
            return v.source == source && v.startedAt == source->startedAt() && v.clip == clip;
        });
        if (it == voices_.end()) {
            voices_.push_back(Voice{source, source->startedAt(), clip});
            it = voices_.end() - 1;
        }
        it->volume = std::clamp(source->volume, 0.0f, 1.0f);
        it->pitch = std::clamp(std::fabs(source->pitch), 0.0f, 4.0f);
        it->loop = source->loop;
        it->stopping = false;
        if (!it->done) it->fade = 1;
    }
    // The game ends a one-shot by its clock, while the mixer started it a frame and a buffer
    // later: one that the game let run out is near its last sample and plays to it, rather than
    // losing its tail to the fade. One stopped or taken over early still fades.
    for (Voice& v : voices_) {
        if (!v.stopping || v.loop || v.done || v.pitch <= 0) continue;
        const double left = (static_cast<double>(v.clip->samples.size()) - v.position) / v.pitch;
        if (v.playOut || left <= kPlayOutSeconds * rate_) {
            v.stopping = false;
            v.playOut = true;
        }
    }
}

void AudioMixer::SetPaused(bool paused) {
    if (!device_ || paused == paused_) return;
    paused_ = paused;
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioMixer::Callback(void* self, Uint8* stream, int bytes) {
    auto* mixer = static_cast<AudioMixer*>(self);
    mixer->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void AudioMixer::Mix(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& v : voices_) {
        const std::vector<float>& s = v.clip->samples;
        if (v.done) continue;
        if (s.empty()) {
            v.done = true;
            continue;
        }
        const double size = static_cast<double>(s.size());
        for (int i = 0; i < frames; ++i) {
            if (v.stopping) v.fade = std::max(0.0f, v.fade - kFadeStep);
            if (v.fade <= 0) {
                v.done = true;
                break;
            }
            if (v.position >= size) {
                if (!v.loop) {
                    v.done = true;
                    break;
                }
                v.position = std::fmod(v.position, size);
            }
            const auto index = static_cast<size_t>(v.position);
            const float frac = static_cast<float>(v.position - static_cast<double>(index));
            const float a = s[index];
            const float b = index + 1 < s.size() ? s[index + 1] : (v.loop ? s[0] : 0.0f);
            const float sample = (a + (b - a) * frac) * v.volume * v.fade * kMasterGain;
            out[2 * i] += sample;
            out[2 * i + 1] += sample;
            v.position += v.pitch;
        }
    }
    // A finished voice is kept (silent) while the game still lists it, so it is not started again.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) { return v.done && (v.stopping || v.playOut); }),
                  voices_.end());
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::tanh(out[i]);
}

}  // namespace zentharo::desktop
