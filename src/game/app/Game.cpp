#include "game/app/Game.h"

namespace zentharo {

Game::Game(GameOptions options) : options_(std::move(options)), engine_(std::make_unique<platform::Engine>()) {}

Game::~Game() = default;

void Game::Launch() {
    engine_->ResetWorld();
    engine_->random().Seed(options_.seed);
}

}  // namespace zentharo
