#include "game/app/Game.h"

#include "game/app/MainScene.h"
#include "game/online/OnlineWiring.h"
#include "game/services/Service.h"
#include "game/state/Modules.h"
#include "game/state/ProfileLanguage.h"
#include "game/world/CameraController.h"
#include "game/world/EnemyController.h"

namespace zentharo {

Game::Game(GameOptions options)
    : options_(std::move(options)), engine_(std::make_unique<platform::Engine>()) {}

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
    engine_->random().Seed(options_.seed);
    contentFaults_ = BuildMainScene(*engine_, options_.contentDir).fatal;
    OnlineSettings online;
    online.server = options_.server;
    online.avatarHosts = options_.avatarHosts;
    online.geocoder = options_.geocoder;
    online.geocoderKey = options_.geocoderKey;
    WireOnlineServices(*engine_, online);
}

}  // namespace zentharo
