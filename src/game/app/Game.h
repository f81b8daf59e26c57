#pragma once
// The composition root: owns the engine (the platform services), builds the game's scenes from
// the content folder and advances them one frame at a time. Both apps drive this same Game; no
// rule knows which app runs it.
#include <memory>
#include <string>
#include <vector>

#include "game/replay/FrameHook.h"
#include "platform/Engine.h"

namespace zentharo {

struct GameOptions {
    std::string contentDir = ZENTHARO_CONTENT_DIR;
    uint64_t seed = 1;
    // The game server's base address; the apps start an embedded one or name a real one.
    std::string server = "http://127.0.0.1:8080";
    std::vector<std::string> avatarHosts;  // other hosts avatar pictures may come from
    std::string geocoder, geocoderKey;     // the country detection's reverse-geocoding service
    // The whole start: the boot scene, the loading scene (the pool built one chunk per fixed step
    // behind its bar) and then the main scene, as on the desktop. Off, the main scene is built at
    // once with its pool (the headless driver's default, tests).
    bool bootScenes = false;
    // The chunks come from the server's bundle (downloaded, cached by version); implies bootScenes.
    bool bundle = false;
    std::string adsSettingsFile;  // the ad and social settings (JSON); empty: defaults
    std::string language;         // a short code ("SA") for this launch; empty: the profile's
};

struct TrackContent;

class Game {
  public:
    explicit Game(GameOptions options = {});
    ~Game();

    platform::Engine& engine() { return *engine_; }
    const GameOptions& options() const { return options_; }

    // Resets every static of the rules and builds the first scene.
    void Launch();
    // The content problems of the last Launch that leave no playable game (each line names the
    // file read and the JSON path); the game must not be played when there is one. With the boot
    // scenes, the track's and the main scene's come when those scenes are built.
    const std::vector<std::string>& contentFaults() const { return contentFaults_; }
    void Frame(double dt) {
        if (hook_) dt = hook_->BeforeFrame(dt);
        engine_->Frame(dt);
        if (hook_) hook_->AfterFrame();
    }
    // A replay's recorder or player, seeing every frame from now on (null: none). Not owned.
    void SetFrameHook(FrameHook* hook) { hook_ = hook; }

  private:
    void RegisterScenes();
    // The online services over the main scene, and the badges' and flags' pictures.
    void WireOnline(platform::Engine& e);

    GameOptions options_;
    std::unique_ptr<platform::Engine> engine_;
    std::vector<std::string> contentFaults_;
    // The track's content, loaded by the loading scene and used by the main scene.
    std::unique_ptr<TrackContent> track_;
    FrameHook* hook_ = nullptr;
};

}  // namespace zentharo
