#pragma once
// Builds the main scene from the content folder: the profile loaded first, the sound voices, the
// track (chunk templates, the pool built at once, the track sequencer and its score), the
// character templates, the main page's world (containMainGame with its "MainCamera", the menu
// stand and the page's interface), every page of the page registry (PageRegistry.h), and the
// seams each part answers (game/services/Service.h). The page, the hero, the track and the score run in the
// order the frame needs: the page first (its input reaches the hero in the same frame), the hero, the others,
// the track last and its score right after it.
//
// The main page starts when the first frame runs: its first start resets the game to the menu.
#include <string>
#include <vector>

#include "platform/scene/ObjectRef.h"

namespace zentharo::platform {
class Engine;
}

namespace zentharo {

struct MainSceneBuild {
    platform::ObjectRef mainGame;    // containMainGame
    platform::ObjectRef mainCamera;  // its "MainCamera" (page, track, score)
    // One line per content problem; what loaded is used.
    std::vector<std::string> errors;
    // The problems that leave no playable game (the track, the characters, the gear, the sounds,
    // the world's followers): each also in `errors`. The game must not start with any of them.
    std::vector<std::string> fatal;
};

struct TrackContent;

// With `track`, the track's content was loaded by the loading scene and the chunk pool it built
// (Modules.poolTerrains) is kept: the main scene uses both instead of loading and building its own.
MainSceneBuild BuildMainScene(platform::Engine& engine, const std::string& contentDir,
                              const TrackContent* track = nullptr);

}  // namespace zentharo
