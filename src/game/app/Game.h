#pragma once
// The composition root: owns the engine (the platform services), builds the game's scenes from
// the content folder and advances them one frame at a time. Both apps drive this same Game; no
// rule knows which app runs it.
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace zentharo {

struct GameOptions {
    std::string contentDir = ZENTHARO_CONTENT_DIR;
    uint64_t seed = 1;
    // The game server's base address; the apps start an embedded one or name a real one.
    std::string server = "http://127.0.0.1:8080";
    std::vector<std::string> avatarHosts;  // other hosts avatar pictures may come from
    std::string geocoder, geocoderKey;     // the country detection's reverse-geocoding service
    std::string language;                  // a short code ("SA") for this launch; empty: the profile's
};

class Game {
  public:
    explicit Game(GameOptions options = {});
    ~Game();

    platform::Engine& engine() { return *engine_; }
    const GameOptions& options() const { return options_; }

    // Resets every static of the rules and builds the first scene.
    void Launch();
    // The content problems of the last Launch that leave no playable game (each line names the
    // file read and the JSON path); the game must not be played when there is one.
    const std::vector<std::string>& contentFaults() const { return contentFaults_; }
    void Frame(double dt) { engine_->Frame(dt); }

  private:
    GameOptions options_;
    std::unique_ptr<platform::Engine> engine_;
    std::vector<std::string> contentFaults_;
};

}  // namespace zentharo
