#pragma once
// The game's sound clips from content/sound/clips.json: the clip table (each clip's length, and
// whether it repeats) goes into the engine's SoundSystem, and every sound field of Modules
// (audioBackgrond, audioButton, ..., the variant lists audioPoStart, ...) gets its clip name.
// The main scene's build calls it once per launch, after the shared state is reset.
//
// A fault costs only what it touches: a bad clip entry is left out of the table, a bad field keeps
// its default (no sound), and each is reported in one line naming the file and the JSON path.
// A missing or unreadable file is one line and a silent game.
#include <string>
#include <vector>

namespace zentharo::platform {
class SoundSystem;
}

namespace zentharo {

struct SoundClipsLoad {
    int clips = 0;                    // clips put in the table
    int fields = 0;                   // Modules fields set
    std::vector<std::string> errors;  // one line each
};

// Reads the clip file at `path` (reported under that name).
SoundClipsLoad LoadSoundClips(platform::SoundSystem& sound, const std::string& path);
// content/sound/clips.json of the content folder.
SoundClipsLoad LoadSoundClipsFrom(platform::SoundSystem& sound, const std::string& contentDir);

}  // namespace zentharo
