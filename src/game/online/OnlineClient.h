#pragma once
// The game's side of the game server: score posts, the opponents of each run, the weekly reward
// check, the top-three report, board requests and picture downloads. Every request runs as a step
// sequence on the main loop: started, polled every `Modules.requestTime` real seconds while the
// time waited is below `Modules.maxTime`, then awaited until it completes (the transport ends every
// request, as an error if need be). Replies are read strictly (Replies.h); a reply for something
// that has been replaced since (a newer run's opponents, a newer board, a page that is gone) is
// dropped.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/online/Replies.h"
#include "platform/http/Http.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

struct OnlineSettings {
    // The game server's base address ("http://127.0.0.1:8080"); every address is it plus a path.
    std::string server = "http://127.0.0.1:8080";
    // Hosts besides the game server's that avatar pictures may come from.
    std::vector<std::string> avatarHosts;
    // The store-link address (Modules.linkChange), a path on the game server.
    std::string storeLinkPath = "/Pellantine/Morquill/GetLinkStore.php";
    // The reverse-geocoding service of the country detection and its key; empty: no lookup.
    std::string geocoder;
    std::string geocoderKey;
};

// Every address of Modules from the server's base address.
void SetServerLinks(const OnlineSettings& settings);
// "host" or "host:port" of an http(s) address; empty when it is not one.
std::string HostOf(const std::string& url);

class OnlineClient : public platform::BehaviourT<OnlineClient> {
  public:
    using ReplyHandler = std::function<void(const platform::HttpRequest&)>;
    using PictureHandler = std::function<void(const std::string& sprite)>;

    // The client of the running game, or null.
    static OnlineClient* Find();
    static void SetCurrent(OnlineClient* client);
    void OnDestroy() override;

    OnlineSettings settings;
    // LoadListEnemy.statusPost: this run's score post was accepted.
    bool statusPost = false;

    // Score posts. The main screen's ignores the reply; `done` (when given) gets whether it was
    // accepted, true at once for a device without an id.
    void PostScore(std::function<void(bool)> done = {});
    void PostScoreDC();
    // LoadListEnemy.CallStart: a new run's opponents. Replies and retry chains of earlier runs end.
    void CallStartEnemies();
    uint64_t enemyGeneration() const { return enemyGeneration_; }
    void GetWeekReward();
    void PostUpdateTopper(const std::string& week, const std::string& idToper, const std::string& stToper);
    // The world best's picture onto Modules.avatarTop.
    void LoadImageTop(const std::string& url);
    // The next opponent's picture onto the next-opponent panel's "Avatar" (the newest wins).
    void LoadImageEnemy(const std::string& url);

    // The day's missions (6 fields) and challenge (5 fields) records, trimmed, or none for any
    // other reply; and the chunk bundle's version (0 when unknown). For the dialogs and the pool.
    using RecordHandler = std::function<void(std::optional<std::string>)>;
    void GetValueMissions(RecordHandler done);
    void GetValueChallenge(RecordHandler done);
    void CheckVersionAsset(std::function<void(int)> done);

    // A form to a Modules address, its reply handed over when it completes.
    void Post(const std::string& url, platform::FormFields form, ReplyHandler onReply);
    void Get(const std::string& url, ReplyHandler onReply);
    // Downloads a picture and hands over its sprite id; nothing when the address is "Null", empty,
    // not http(s), from another host, too large or not a picture.
    void LoadPicture(const std::string& url, PictureHandler onPicture);
    bool PictureAllowed(const std::string& url) const;
    size_t InFlight() const { return inFlight_; }

    // The device id as sent ("Null" when none); never written to the log.
    std::string DeviceId();

  private:
    platform::Sequence RunRequest(platform::HttpHandle request, ReplyHandler onReply);
    platform::Sequence RunPicture(std::string url, PictureHandler onPicture);
    platform::Sequence WaitPostThen(uint64_t generation, bool country);
    platform::FormFields ScoreForm(const char* scoreField, float score);
    void GetScoreTop(uint64_t generation);
    void GetScoreCountry(uint64_t generation);

    uint64_t enemyGeneration_ = 0;
    uint64_t topGeneration_ = 0;  // LoadImageTop: the newest download wins
    uint64_t enemyPicture_ = 0;   // LoadImageEnemy: the same
    size_t inFlight_ = 0;
};

}  // namespace zentharo
