/*
 * Takes an engine from an emptied world to the game's first scene. Launch resets the shared
 * statics, binds them to this engine and then takes one of two paths: the main scene built at
 * once, or three registered scenes, starting with the boot scene. On the second path the loading
 * scene fills track_ and keeps the template holder and the pool alive for the main scene's
 * builder. Fatal content problems from both paths gather in contentFaults_.
 */
#include "game/app/Game.h"

#include <algorithm>

#include "game/ads/AdsWiring.h"
#include "game/app/MainScene.h"
#include "game/boot/BootScenes.h"
#include "game/boot/PageBoot.h"
#include "game/online/OnlineClient.h"
#include "game/online/OnlineWiring.h"
#include "game/services/Service.h"
#include "game/side/SideEvents.h"
#include "game/state/Modules.h"
#include "game/state/ProfileLanguage.h"
#include "game/world/CameraController.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/EnemyController.h"
#include "game/world/TrackContent.h"

namespace zentharo {

namespace {

OnlineSettings OnlineOf(const GameOptions& o) {
    OnlineSettings online;
    online.server = o.server;
    online.avatarHosts = o.avatarHosts;
    online.geocoder = o.geocoder;
    online.geocoderKey = o.geocoderKey;
    return online;
}

}  // namespace

Game::Game(GameOptions options)
    : options_(std::move(options)), engine_(std::make_unique<platform::Engine>()) {}

// The binding is cleared only while it still points at this engine; if another Game has launched
// since, that one's engine stays bound.
Game::~Game() {
    // The shared record must not keep reaching an engine that is gone.
    if (Modules::engine() == engine_.get()) Modules::BindEngine(nullptr);
}

void Game::Launch() {
    engine_->ResetWorld();
    // Every static of the rules starts again from its initial value, bound to this engine.
    Modules::ResetToInitialValues();
    ResetServices();
    Modules::BindEngine(engine_.get());
    ProfileLanguage::forcedLanguage = options_.language;
    CameraController::ResetStatics();
    EnemyController::ResetStatics();
    DogController::ResetStatics();
    ResetSideStatics();
    engine_->random().Seed(options_.seed);
    AdsSettingsLoad ads = LoadAdsSettings(options_.adsSettingsFile);
    if (!ads.error.empty()) engine_->log().Warning(ads.error);
    WireAdsServices(*engine_, std::move(ads.settings));
    const OnlineSettings online = OnlineOf(options_);
    contentFaults_.clear();
    track_.reset();
    // A bundle alone is enough to take the scene path: with bootScenes false and bundle true, this
    // test fails. The direct path passes no track, so BuildMainScene loads it and builds the whole
    // pool itself.
    if (!options_.bootScenes && !options_.bundle) {
        contentFaults_ = BuildMainScene(*engine_, options_.contentDir).fatal;
        WireOnline(*engine_);
        return;
    }
    // The pool's download needs the server's addresses before the main scene wires the rest.
    SetServerLinks(online);
    RegisterScenes();
    engine_->scenes().Load(kSceneBoot);
    engine_->scenes().Apply(*engine_);
}

void Game::RegisterScenes() {
    platform::SceneLoader& scenes = engine_->scenes();
    scenes.Register(kSceneBoot, [this](platform::Engine& e) { BuildBootScene(e, options_.contentDir); });
    scenes.Register(kSceneLoadData, [this](platform::Engine& e) {
        // The templates and the pool live on through the main scene.
        platform::Scene& scene = e.scene();
        platform::GameObject* holder = CreateTemplateHolder(scene);
        e.scenes().Keep(holder);
        // Owned by the Game and not by the scene, because the main scene's builder is handed a
        // pointer to it later.
        track_ = std::make_unique<TrackContent>(LoadTrackContent(scene, options_.contentDir, holder));
        for (const std::string& line : track_->errors) {
            e.log().Error(line);
            contentFaults_.push_back(line);
        }
        platform::GameObject* pool = CreatePoolObject(scene, *track_);
        e.scenes().Keep(pool);
        pool->GetComponent<CreatePoolTerrains>()->useLocalAsset = !options_.bundle;
        BuildLoadScene(e, options_.contentDir, pool);
    });
    scenes.Register(kSceneMainGame, [this](platform::Engine& e) {
        // The kept track is used only if Modules::poolTerrains still holds the pool; otherwise the
        // builder loads the track again and can repeat fault lines, which the search below drops.
        MainSceneBuild built = BuildMainScene(e, options_.contentDir, track_.get());
        // The track's faults were counted when the loading scene read it.
        for (std::string& line : built.fatal)
            if (std::find(contentFaults_.begin(), contentFaults_.end(), line) == contentFaults_.end())
                contentFaults_.push_back(std::move(line));
        WireOnline(e);
    });
}

void Game::WireOnline(platform::Engine& e) {
    WireOnlineServices(e, OnlineOf(options_));
    // A picture problem is only logged; it does not join contentFaults_, so the game stays
    // playable.
    for (const std::string& line : LoadOnlinePictures(options_.contentDir + "/online/pictures.json"))
        e.log().Warning(line);
}

}  // namespace zentharo
