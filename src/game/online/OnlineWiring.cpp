/*
 * Connects lower parts of the game to the online client. Two adapters answer as the leaderboard
 * and daily-record services and pass a call on to whatever client Find() returns at that moment,
 * so they hold no pointer to it. WireOnlineServices builds the client in the scene and registers
 * the adapters at the end. LoadOnlinePictures is independent of that wiring: it fills picture
 * fields of Modules from a JSON file and returns the faults as text.
 */
#include "game/online/OnlineWiring.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/missions/MissionServices.h"
#include "game/online/GetCountryPlayer.h"
#include "game/online/ResourceRegistry.h"
#include "game/state/Modules.h"
#include "game/world/WorldServices.h"
#include "platform/Engine.h"
#include "platform/reflect/JsonValue.h"

namespace zentharo {

namespace {

class OnlineLeaderboard final : public LeaderboardService {
  public:
    void LoadImageTop(const std::string& url) override {
        if (OnlineClient* c = OnlineClient::Find()) c->LoadImageTop(url);
    }
    void LoadImageEnemy(const std::string& url) override {
        if (OnlineClient* c = OnlineClient::Find()) c->LoadImageEnemy(url);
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

// Callers here wait for an answer, so with no client `done` gets nullopt at once, inside the call;
// the leaderboard adapter simply does nothing in that case. An empty `done` is skipped.
class OnlineDailyRecords final : public DailyRecordService {
  public:
    void GetValueMissions(RecordHandler done) override {
        if (OnlineClient* c = OnlineClient::Find())
            c->GetValueMissions(std::move(done));
        else if (done)
            done(std::nullopt);
    }
    void GetValueChallenge(RecordHandler done) override {
        if (OnlineClient* c = OnlineClient::Find())
            c->GetValueChallenge(std::move(done));
        else if (done)
            done(std::nullopt);
    }
};

}  // namespace

OnlineClient& WireOnlineServices(platform::Engine& engine, const OnlineSettings& settings) {
    // Static because WireService gets their addresses, which must outlast this call; wiring again
    // hands over the same two objects.
    static OnlineLeaderboard leaderboard;
    static OnlineDailyRecords dailyRecords;
    SetServerLinks(settings);
    platform::GameObject* holder = engine.scene().CreateObject("Online");
    auto* client = holder->AddComponent<OnlineClient>();
    client->settings = settings;
    OnlineClient::SetCurrent(client);
    holder->AddComponent<ListResourcesGame>();
    auto* country = holder->AddComponent<GetCountryPlayer>();
    country->geocoder = settings.geocoder;
    country->geocoderKey = settings.geocoderKey;
    // Registered last, so a service call made right afterwards already finds a client with its
    // settings.
    WireService<LeaderboardService>(&leaderboard);
    WireService<DailyRecordService>(&dailyRecords);
    return *client;
}

std::vector<std::string> LoadOnlinePictures(const std::string& file) {
    std::vector<std::string> errors;
    std::ifstream in(file, std::ios::binary);
    if (!in) return {file + ": cannot be read"};
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json json;
    std::string error;
    if (!platform::reflect::ParseJson(text.str(), json, error, platform::reflect::kContentJsonLimits))
        return {fmt::format("{}: {}", file, error)};
    if (!json.is_object()) return {file + ": expected an object"};
    for (const char* field : {"listBadge", "iconWorld", "listSpriteFlags"}) {
        const auto it = json.find(field);
        if (it == json.end()) continue;
        // SetField answers with a reason when it refuses a value; the loop notes it and goes on to
        // the next field.
        if (std::string why = Modules::SetField(field, *it); !why.empty())
            errors.push_back(fmt::format("{}: /{}: {}", file, field, why));
    }
    // Counts what Modules holds now, not what the file brought: a file without listBadge passes if
    // seven badges were already there.
    if (Modules::listBadge.size() != 7)
        errors.push_back(fmt::format("{}: /listBadge: {} badges, the score bands need 7", file,
                                     Modules::listBadge.size()));
    return errors;
}

}  // namespace zentharo
