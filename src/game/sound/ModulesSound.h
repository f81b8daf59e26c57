#pragma once
// The shared record's sound operations: one-shot effects on the pool of voices in
// Modules.audioSource, and looping music or effects on an object's own voice.
#include <string>
#include "game/state/Modules.h"

namespace zentharo::platform {
class GameObject;
}

namespace zentharo::platform::reflect {
class ClassInfo;
}

namespace zentharo {

struct ModulesSound : Modules {
    // The operations the driver may call, as "Modules.<op>" (the app merges them into the record).
    static const platform::reflect::ClassInfo& Reflection();

    // Once on a free voice of audioSource (the first one when all play); coins climb in pitch.
    static void PlayAudioClipFree(const std::string& clip, bool typeCoin);
    // In a loop on the holder's own voice (made when it has none) at the music or effects volume.
    static void PlayAudioClipLoop(const std::string& clip, platform::GameObject* holder, bool typeBackground,
                                  bool playAwake);
    static void StopAudioClipLoop(platform::GameObject* holder);
};

}  // namespace zentharo
