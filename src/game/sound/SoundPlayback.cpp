// Sound playback for the whole game: one-shot effects on a shared pool of voices, with the rising
// pitch of a chain of coins, and looping music or effects on a voice of their own object.
#include <vector>

#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/reflect/Reflect.h"
#include "platform/sound/Sound.h"

namespace zentharo {

namespace {

// The pool's voices in order: every voice on each object of audioSource.
// The pool's first free voice, else its first (all busy: that one is taken over); null when the
// pool has none. Read in place: a sound started every few frames allocates nothing.
platform::AudioSource* PoolVoice() {
    platform::AudioSource* first = nullptr;
    for (const platform::ObjectRef& ref : Modules::audioSource) {
        platform::GameObject* object = ref.Get();
        if (!object || object->destroyed()) continue;
        for (const auto& component : object->components()) {
            auto* voice = platform::ComponentCast<platform::AudioSource>(component.get());
            if (!voice) continue;
            if (!voice->isPlaying()) return voice;
            if (!first) first = voice;
        }
    }
    return first;
}

// The times are kept in float fields: a coin exactly 0.1 s after the last one reads a hair under
// 0.1 s after the round trip, and must still play.
constexpr double kTimeTolerance = 1e-4;

// Coins are at most ten sounds a second; a chain climbs by numChangePith up to maxPitchCoin and a
// pause of half a second starts it again at minPitchCoin. False: this request is dropped.
bool StepCoinPitch(double now) {
    if (now - static_cast<double>(Modules::oldTimePlayCoin) < 0.1 - kTimeTolerance) return false;
    if (Modules::oldTime == 0 || now - static_cast<double>(Modules::oldTime) >= 0.5 - kTimeTolerance) {
        Modules::pitchCoin = Modules::minPitchCoin;
    } else {
        Modules::pitchCoin += Modules::numChangePith;
        if (Modules::pitchCoin > Modules::maxPitchCoin) Modules::pitchCoin = Modules::maxPitchCoin;
    }
    Modules::oldTime = static_cast<float>(now);
    return true;
}

}  // namespace

void ModulesSound::PlayAudioClipFree(const std::string& clip, bool typeCoin) {
    if (clip.empty() || volumeAction < 1 || !engine_) return;
    const double now = engine_->time().time();
    if (typeCoin && !StepCoinPitch(now)) return;

    platform::AudioSource* voice = PoolVoice();
    if (!voice) return;
    voice->Stop();
    voice->clip = clip;
    voice->loop = false;
    voice->pitch = typeCoin ? pitchCoin : 1.0f;
    if (typeCoin) oldTimePlayCoin = static_cast<float>(now);
    voice->Play();
}

void ModulesSound::PlayAudioClipLoop(const std::string& clip, platform::GameObject* holder,
                                     bool typeBackground, bool playAwake) {
    if (!holder || holder->destroyed()) return;
    platform::AudioSource* voice = holder->GetComponent<platform::AudioSource>();
    if (!voice) voice = holder->AddComponent<platform::AudioSource>();
    voice->Stop();
    voice->clip = clip;
    voice->volume = static_cast<float>(typeBackground ? volumeBackground : volumeAction);
    voice->loop = true;
    voice->playOnAwake = playAwake;
    voice->Play();
}

void ModulesSound::StopAudioClipLoop(platform::GameObject* holder) {
    if (!holder || holder->destroyed()) return;
    if (platform::AudioSource* voice = holder->GetComponent<platform::AudioSource>()) voice->Stop();
}

const platform::reflect::ClassInfo& ModulesSound::Reflection() {
    using Self = ModulesSound;
    static const platform::reflect::ClassInfo info{"Modules",
                                                   {
                                                       ZT_CALL(PlayAudioClipFree),
                                                   }};
    return info;
}

}  // namespace zentharo
