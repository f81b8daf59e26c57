/*
 * Carries the game's traffic with its score server and the avatar downloads. SetServerLinks must
 * fill the links in Modules first; Post and Get then check the address and hand the request to a
 * sequence that waits and calls the reply handler. CallStartEnemies starts the main chain: post
 * the week's score, wait until it is accepted, then read the boards. Results land in Modules
 * rather than being returned. Counters captured by the handlers let a newer call make older
 * answers harmless.
 */
#include "game/online/OnlineClient.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "game/flow/PageMainGame.h"
#include "game/online/ResourceRegistry.h"
#include "game/state/Modules.h"
#include "game/state/SaveKeys.h"
#include "game/state/SaveLoadData.h"
#include "platform/Engine.h"
#include "platform/image/Pictures.h"
#include "platform/ui/Picture.h"

namespace zentharo {

namespace {

constexpr const char* kFolder = "/Pellantine/Morquill/";
constexpr const char* kTable = "useKestrovan";
constexpr const char* kRewardTable = "WeeklyReward";

OnlineClient* gClient = nullptr;

// The "Null" fallback keeps the country field of the forms from being sent empty.
std::string SavedCountry() {
    std::string code = online::CleanOutgoing(SaveLoadData::LoadData(savekey::kCodeCountry, true), true);
    return code.empty() ? "Null" : code;
}

}  // namespace

// Trailing slashes are cut so that joining gives one slash, not two. With an empty server the
// links start with "/", HostOf finds no host in them, and Post and Get fail at once without
// touching the network.
void SetServerLinks(const OnlineSettings& settings) {
    std::string base = settings.server;
    while (!base.empty() && base.back() == '/') base.pop_back();
    const std::string folder = base + kFolder;
    Modules::linkPost = folder + "PostScoreKV.php";
    Modules::linkPostDCScore = folder + "PostDCScoreKV.php";
    Modules::linkGet = folder + "GetScoreKV.php";
    Modules::linkGetCountry = folder + "GetScoreCountryKV.php";
    Modules::linkGetDCScore = folder + "GetDCScoreKV.php";
    Modules::linkGetRank = folder + "GetScoreRankKV.php";
    Modules::linkGetTop = folder + "GetToperKV.php";
    Modules::linkPostTop = folder + "PostToperKV.php";
    Modules::linkLike = folder + "PostLikeKV.php";
    Modules::linkGetMissions = folder + "GetMissions.php";
    Modules::linkGetChallenge = folder + "GetChallenge.php";
    Modules::linkVersionData = folder + "AssetBundles/GetVersion.php";
    Modules::linkLoadData = folder + "AssetBundles/";
    Modules::linkAvatarNull = folder + "Avatars/";
    Modules::linkChange = base + settings.storeLinkPath;
}

// An empty result means the address is not usable, and callers here test for that. The scheme must
// be in lower case, and a port stays part of the host: "host:8080/a" after the scheme gives
// "host:8080".
std::string HostOf(const std::string& url) {
    size_t start = 0;
    if (url.rfind("http://", 0) == 0)
        start = 7;
    else if (url.rfind("https://", 0) == 0)
        start = 8;
    else
        return {};
    const size_t end = url.find_first_of("/?#", start);
    std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (host.find('@') != std::string::npos) return {};  // no user part
    return host;
}

OnlineClient* OnlineClient::Find() {
    return gClient;
}
void OnlineClient::SetCurrent(OnlineClient* client) {
    gClient = client;
}
void OnlineClient::OnDestroy() {
    // Clears the pointer only when it is this client, so destroying an old one after SetCurrent
    // named a successor does not unset the successor.
    if (gClient == this) gClient = nullptr;
}

// "Null" stands for a device without a usable identifier; PostScore, PostScoreDC and GetWeekReward
// test for it and send nothing.
std::string OnlineClient::DeviceId() {
    std::string id = online::CleanOutgoing(engine().device().Identifier(), true);
    return id.empty() ? "Null" : id;
}

// For a bad address the handler runs before Post returns, with done and error set. Callers must
// have their state ready before the call.
void OnlineClient::Post(const std::string& url, platform::FormFields form, ReplyHandler onReply) {
    if (HostOf(url).empty()) {
        platform::HttpRequest failed;
        failed.done = true;
        failed.error = "not an http(s) address";
        if (onReply) onReply(failed);
        return;
    }
    StartSequence(RunRequest(engine().http().PostForm(url, form), std::move(onReply)));
}

void OnlineClient::Get(const std::string& url, ReplyHandler onReply) {
    if (HostOf(url).empty()) {
        platform::HttpRequest failed;
        failed.done = true;
        failed.error = "not an http(s) address";
        if (onReply) onReply(failed);
        return;
    }
    StartSequence(RunRequest(engine().http().Get(url), std::move(onReply)));
}

// Looks at the request every step seconds until maxTime is used up, then sleeps until it
// completes. With a step of 0.5 and a maxTime of 2 that is four looks, then one open wait. maxTime
// does not cancel the request.
platform::Sequence OnlineClient::RunRequest(platform::HttpHandle request, ReplyHandler onReply) {
    ++inFlight_;
    // A step of 0 would leave waited at 0 for good, so the switch to the open wait would not come.
    const float step = Modules::requestTime > 0 ? Modules::requestTime : 0.1f;
    const float patience = Modules::maxTime;
    float waited = 0;
    while (!request->IsDone()) {
        if (waited < patience) {
            waited += step;
            co_await platform::RealSeconds(step);
        } else {
            co_await platform::Done(*request);
        }
    }
    // Lowered before the handler runs, so a request started inside the handler is counted by
    // itself.
    --inFlight_;
    if (onReply) onReply(*request);
}

// The two score posts differ only in the name and value of one field, passed in here; the all-time
// total goes along in both.
platform::FormFields OnlineClient::ScoreForm(const char* scoreField, float score) {
    ListResourcesGame::DefaultAvatar();
    const std::string avatar = online::CleanOutgoing(Modules::fbLinkAvatar);
    return {{"table", kTable},
            {"idUser", DeviceId()},
            {"name", online::CleanOutgoing(Modules::fbName)},
            {"avatar", avatar.empty() ? "Null" : avatar},
            {"score", online::WireNumber(Modules::totalScore)},
            {scoreField, online::WireNumber(score)},
            {"country", SavedCountry()},
            {"win", "0"},
            {"lose", "0"},
            {"fail", "0"}};
}

void OnlineClient::PostScore(std::function<void(bool)> done) {
    // Without an identifier there is nothing to post, but done still gets true so that whatever
    // waits on the post can go on.
    if (DeviceId() == "Null") {
        if (done) done(true);
        return;
    }
    Post(Modules::linkPost, ScoreForm("scoreWeek", Modules::totalScoreWeek),
         [done](const platform::HttpRequest& r) {
             // Exactly "Done": a reply with a line feed after it is not accepted.
             if (done) done(r.error.empty() && r.status == 200 && r.text == "Done");
         });
}

void OnlineClient::PostScoreDC() {
    if (DeviceId() == "Null") return;
    Post(Modules::linkPostDCScore, ScoreForm("scoreDoge", Modules::totalScoreDoge), {});
}

// Raising the generation first makes waits and answers from an earlier call stop at their own
// check.
void OnlineClient::CallStartEnemies() {
    const uint64_t generation = ++enemyGeneration_;
    // Must come before the two calls below: without a device identifier both set the flag to true
    // before they return, and a later reset would leave the waits hanging.
    statusPost = false;
    Modules::fbAvatarEnemy.clear();
    Modules::fbNameEnemy.clear();
    Modules::fbHighScore.clear();
    GetWeekReward();
    PostScore([this, generation](bool accepted) {
        if (generation == enemyGeneration_ && accepted) statusPost = true;
    });
    StartSequence(WaitPostThen(generation, false));
    if (Modules::countryEnemy == 1) StartSequence(WaitPostThen(generation, true));
}

platform::Sequence OnlineClient::WaitPostThen(uint64_t generation, bool country) {
    // Once a second until this run's post is accepted; a newer run ends the chain.
    while (generation == enemyGeneration_ && !statusPost) co_await platform::Seconds(1);
    // Checked again because the loop also ends when a newer call has taken over.
    if (generation != enemyGeneration_) co_return;
    if (country)
        GetScoreCountry(generation);
    else
        GetScoreTop(generation);
}

// Takes all or nothing: one parse error and neither the top score nor the winners' ids are used.
void OnlineClient::GetScoreTop(uint64_t generation) {
    Post(Modules::linkGet, {{"table", kTable}, {"limit", "3"}, {"order", "ScoreWeek"}},
         [this, generation](const platform::HttpRequest& r) {
             if (generation != enemyGeneration_ || !r.error.empty() || r.status != 200) return;
             const online::BoardReply board = online::ParseBoard(r.text);
             if (board.Empty()) return;
             if (!board.complete) {
                 engine().log().Warning("world top three: " + board.error);
                 return;
             }
             // The leader's data is taken only from a board of at least two rows whose first row
             // was readable.
             if (board.rows.size() > 1 && board.rows[0]) {
                 // The score is 64-bit in the reply and 32-bit here: 3000000000 becomes 2147483647
                 // instead of wrapping round to a negative number.
                 Modules::scoreTop =
                     static_cast<int32_t>(std::clamp<int64_t>(board.rows[0]->boardScore, 0, INT32_MAX));
                 Modules::linkIconTop = board.rows[0]->avatar;
                 Modules::codeCountryTop = board.rows[0]->country;
             }
             // Empty week and flags are left out of the form, so only the table and the ids are
             // sent.
             PostUpdateTopper("", online::TopThreeIds(board), "");
         });
}

void OnlineClient::GetScoreCountry(uint64_t generation) {
    Post(Modules::linkGetCountry,
         {{"table", kTable},
          {"limit", std::to_string(Modules::maxListRank)},
          {"country", SavedCountry()},
          {"order", "ScoreWeek"}},
         [this, generation](const platform::HttpRequest& r) {
             if (generation != enemyGeneration_ || !r.error.empty() || r.status != 200) return;
             const online::BoardReply board = online::ParseBoard(r.text);
             if (!board.complete) engine().log().Warning("opponents: " + board.error);
             // Rows before a bad one keep their effect.
             for (const auto& row : board.rows) {
                 // Skipped rows hold no value and must be tested before use. Scores under the
                 // player's total are left out; an equal one stays.
                 if (!row || static_cast<double>(row->boardScore) < static_cast<double>(Modules::totalScore))
                     continue;
                 // The three lists grow together, so one index names the same opponent in each.
                 // CallStartEnemies empties them together as well.
                 Modules::fbNameEnemy.push_back(row->name);
                 Modules::fbHighScore.push_back(static_cast<float>(row->boardScore));
                 Modules::fbAvatarEnemy.push_back(row->avatar);
             }
         });
}

void OnlineClient::GetWeekReward() {
    if (DeviceId() == "Null") {
        statusPost = true;
        return;
    }
    Post(Modules::linkGetTop, {{"table", kRewardTable}, {"myID", DeviceId()}},
         [this](const platform::HttpRequest& r) {
             if (!r.error.empty() || r.status != 200) return;
             const online::WeekRewardReply reply = online::ParseWeekReward(r.text);
             if (!reply.complete) engine().log().Warning("weekly reward: " + reply.error);
             // Each row overwrites the same Modules fields, so after several rows the last one's
             // values remain.
             for (const online::WeekRewardRow& row : reply.rows) {
                 Modules::lastWeek = row.lastWeek;
                 Modules::idGetReward = row.idGetReward;
                 Modules::statusGetReward = row.statusGetReward;
                 Modules::myIDDB = row.myIDDB;
                 std::string flags;
                 const int rank = online::ClaimRank(row, &flags);
                 // Rank 0 means no reward to claim from this row, so nothing is posted.
                 if (rank == 0) continue;
                 // The reward is due only once the server has stored the claim.
                 const std::string week = row.lastWeek;
                 // The reply and its rows are gone by the time the claim is answered, so the
                 // handler keeps its own copies of rank and flags.
                 Post(Modules::linkPostTop, {{"table", kRewardTable}, {"week", week}, {"sttoper", flags}},
                      [rank, flags](const platform::HttpRequest& claim) {
                          if (!claim.error.empty() || claim.status != 200 || claim.text != "Done") return;
                          Modules::statusGetReward = flags;
                          // Paid and saved now; the menu shows the message on its next frame.
                          ClaimWeekReward(rank);
                      });
             }
         });
}

// A failed request reaches done as an empty optional, so the caller hears back either way.
void OnlineClient::GetValueMissions(RecordHandler done) {
    Post(Modules::linkGetMissions, {{"table", "MissionsTarvo"}}, [done](const platform::HttpRequest& r) {
        if (done)
            done(r.error.empty() && r.status == 200 ? online::ParseDailyRecord(r.text, 6) : std::nullopt);
    });
}

void OnlineClient::GetValueChallenge(RecordHandler done) {
    Post(Modules::linkGetChallenge, {{"table", "ChallengeTarvo"}}, [done](const platform::HttpRequest& r) {
        if (done)
            done(r.error.empty() && r.status == 200 ? online::ParseDailyRecord(r.text, 5) : std::nullopt);
    });
}

// Version 0 is what done gets when there was no good answer.
void OnlineClient::CheckVersionAsset(std::function<void(int)> done) {
    Get(Modules::linkVersionData, [this, done](const platform::HttpRequest& r) {
        const bool ok = r.error.empty() && r.status == 200;
        engine().log().Info("bundle version: " +
                            (ok ? online::CleanText(online::TrimReply(r.text), 40) : "no answer"));
        if (done) done(ok ? online::ParseVersion(r.text) : 0);
    });
}

void OnlineClient::PostUpdateTopper(const std::string& week, const std::string& idToper,
                                    const std::string& stToper) {
    platform::FormFields form{{"table", kRewardTable}};
    if (!week.empty()) form.emplace_back("week", week);
    if (!idToper.empty()) form.emplace_back("idtoper", idToper);
    if (!stToper.empty()) form.emplace_back("sttoper", stToper);
    Post(Modules::linkPostTop, std::move(form), {});
}

// The counter goes up even if the address is then refused, so a download already under way can no
// longer replace avatarTop.
void OnlineClient::LoadImageTop(const std::string& url) {
    const uint64_t generation = ++topGeneration_;
    LoadPicture(url, [this, generation](const std::string& sprite) {
        if (generation != topGeneration_) return;
        // The "net/" prefix marks a picture held by the store. The old one is released before its
        // name is overwritten, as the name is the only handle on it here.
        if (Modules::avatarTop.rfind("net/", 0) == 0) platform::NetPictures().Forget(Modules::avatarTop);
        Modules::avatarTop = sprite;
    });
}

void OnlineClient::LoadImageEnemy(const std::string& url) {
    const uint64_t generation = ++enemyPicture_;
    LoadPicture(url, [this, generation](const std::string& sprite) {
        // The panel is looked up when the picture arrives, not when it is asked for, since the
        // scene may have changed during the download.
        platform::GameObject* panel = Modules::panelHighScoreNow.Get();
        platform::GameObject* avatar = panel ? panel->FindPath("Avatar") : nullptr;
        auto* picture = avatar ? avatar->GetComponent<platform::Picture>() : nullptr;
        if (generation != enemyPicture_ || !picture) {
            // Nothing will show this picture, so it is released at once instead of staying in the
            // store.
            platform::NetPictures().Forget(sprite);
            return;
        }
        if (picture->sprite.rfind("net/", 0) == 0) platform::NetPictures().Forget(picture->sprite);
        picture->sprite = sprite;
    });
}

// Hosts are compared as whole strings, port included, so a subdomain of a listed host needs its
// own entry. The empty test comes first; otherwise an address without a host would match an unset
// server.
bool OnlineClient::PictureAllowed(const std::string& url) const {
    if (url.empty() || url == "Null") return false;
    const std::string host = HostOf(url);
    if (host.empty()) return false;
    if (host == HostOf(settings.server)) return true;
    return std::find(settings.avatarHosts.begin(), settings.avatarHosts.end(), host) !=
           settings.avatarHosts.end();
}

// A refused address, a failed download or an undecodable picture ends without calling onPicture,
// so callers must not wait for it.
void OnlineClient::LoadPicture(const std::string& url, PictureHandler onPicture) {
    if (!PictureAllowed(url)) return;
    StartSequence(RunPicture(url, std::move(onPicture)));
}

// The address is taken by value because the sequence outlives the call, and a reference could
// dangle after the first wait.
platform::Sequence OnlineClient::RunPicture(std::string url, PictureHandler onPicture) {
    platform::HttpHandle request = engine().http().Get(url);
    ++inFlight_;
    while (!request->IsDone()) co_await platform::RealSeconds(0.1f);
    --inFlight_;
    if (!request->error.empty() || request->status != 200 || request->text.empty()) co_return;
    platform::PictureStore& store = platform::NetPictures();
    // The reply's bytes are moved into the store, so request->text must not be read after this.
    // The ticket is then asked for once a frame until its result is there.
    const platform::PictureStore::Ticket ticket = store.Submit(std::move(request->text));
    std::optional<platform::PictureResult> result;
    while (!(result = store.Take(ticket))) co_await platform::NextFrame();
    if (!result->picture) {
        engine().log().Info("avatar " + online::CleanText(HostOf(url), 64) + ": " + result->error);
        co_return;
    }
    // From here the store holds the picture under the returned name until someone calls Forget
    // with it; that falls to the handler.
    const std::string sprite = store.Keep(std::move(*result->picture));
    if (onPicture) onPicture(sprite);
}

}  // namespace zentharo
