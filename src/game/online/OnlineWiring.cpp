#include "game/online/OnlineWiring.h"

#include "game/online/GetCountryPlayer.h"
#include "game/online/ResourceRegistry.h"
#include "game/world/WorldServices.h"
#include "platform/Engine.h"

namespace zentharo {

namespace {

class OnlineLeaderboard final : public LeaderboardService {
  public:
    void LoadImageTop(const std::string& url) override {
        if (OnlineClient* c = OnlineClient::Find()) c->LoadImageTop(url);
    }
    void LoadListEnemy() override {
        if (OnlineClient* c = OnlineClient::Find()) c->CallStartEnemies();
    }
    void PostScore() override {
        if (OnlineClient* c = OnlineClient::Find()) c->PostScore();
    }
    void PostScoreDC() override {
        if (OnlineClient* c = OnlineClient::Find()) c->PostScoreDC();
    }
};

}  // namespace

OnlineClient& WireOnlineServices(platform::Engine& engine, const OnlineSettings& settings) {
    static OnlineLeaderboard leaderboard;
    SetServerLinks(settings);
    platform::GameObject* holder = engine.scene().CreateObject("Online");
    auto* client = holder->AddComponent<OnlineClient>();
    client->settings = settings;
    OnlineClient::SetCurrent(client);
    holder->AddComponent<ListResourcesGame>();
    auto* country = holder->AddComponent<GetCountryPlayer>();
    country->geocoder = settings.geocoder;
    country->geocoderKey = settings.geocoderKey;
    WireService<LeaderboardService>(&leaderboard);
    return *client;
}

}  // namespace zentharo
