/*
 * Runs the leaderboard page from opening to leaving. CallStart resets the page, posts the score
 * and starts PostScoreWorld, which retries each second until statusPost is set and then asks for
 * three boards at once. Their replies arrive later through RequestBoard's callback and go to
 * BuildBoard, which fills the podium and the list and starts the week's countdown; when that runs
 * out, the boards are asked for again. Separately, doublePending_ carries the offer to double a
 * run's coins from CallStart to HandleReward, where it is used up.
 */
#include "game/online/PageAchievement.h"

#include <cmath>

#include <fmt/format.h>

#include "game/flow/FlowServices.h"
#include "game/flow/PageMainGame.h"
#include "game/flow/PageRefs.h"
#include "game/flow/RewardPageChain.h"
#include "game/online/ModulesOnline.h"
#include "game/online/OnlineClient.h"
#include "game/run/HeroController.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/state/SaveKeys.h"
#include "game/state/SaveLoadData.h"
#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"

namespace zentharo {

using platform::GameObject;

namespace {

// What Find() returns: null until a page has gone through CallStart, then the page started last.
PageAchievement* gPage = nullptr;
constexpr platform::Color kRowColour{0.12f, 0.16f, 0.3f, 1};

std::string Rounded(double v) {
    return online::WireNumber(v);
}

}  // namespace

// PostScoreWorld and UpdateTimeLeft are also scheduled by name through Invoke, so renaming either
// means changing those strings as well. The table is static because the returned span points into
// it.
std::span<const platform::NamedOp> PageAchievement::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(PageAchievement, CallStart),
                                            ZT_OP(PageAchievement, PostScoreWorld),
                                            ZT_OP(PageAchievement, UpdateTimeLeft),
                                            ZT_OP(PageAchievement, ButtonPlayClick),
                                            ZT_OP(PageAchievement, ButtonGoHomeClick),
                                            ZT_OP(PageAchievement, ButtonRankClick),
                                            ZT_OP(PageAchievement, ButtonTopCountryClick),
                                            ZT_OP(PageAchievement, ButtonTopWorldClick),
                                            ZT_OP(PageAchievement, ButtonTopDogecoinClick),
                                            ZT_OP(PageAchievement, ButtonTopFacebookClick),
                                            ZT_OP(PageAchievement, DoubleCoins),
                                            ZT_OP_INT(PageAchievement, CallReward)};
    return ops;
}

PageAchievement* PageAchievement::Find() {
    return gPage;
}

bool PageAchievement::Active() const {
    return gameObject().activeInHierarchy();
}

void PageAchievement::CallStart() {
    gPage = this;
    // -1 means not known yet. BuildBoard takes the week and the time left from a podium row only
    // while these hold -1, and the labels show question marks until then.
    weekNow = -1;
    timeLeft = -1;
    // Ends timers left from an earlier opening; otherwise reopening during the retry would leave
    // two PostScoreWorld chains running side by side.
    CancelInvoke("UpdateTimeLeft");
    CancelInvoke("PostScoreWorld");
    if (GameObject* root = pageRoot.Get()) root->SetActive(true);
    // Read once, because the flag is cleared further down: the run's figures show on one opening,
    // and the next one without a run shows the totals.
    const bool afterRun = Modules::showScorePlay;
    CountUpText(textHighScore, afterRun ? Modules::scorePlayer : Modules::totalScore);
    CountUpText(textHighCoin, afterRun ? Modules::coinPlayer : Modules::totalCoin);
    SetLabelText(textKey, std::to_string(Modules::totalKey));
    SetLabelText(textCoin, std::to_string(Modules::totalCoin));
    SetLabelText(fbScore, Rounded(Modules::totalScore));
    doublePending_ = afterRun;
    if (GameObject* b = doubleCoin.Get()) b->SetActive(afterRun);
    ShowCharacter(afterRun);
    Modules::showScorePlay = false;
    // A tab that already has a board keeps it in view while the new reply is on its way. The
    // friend tab is left out since no request is made for it.
    for (Tab tab : {kCountry, kWorld, kDogecoin}) ShowLoading(tab, !boards_[tab]->built);
    ShowWeekTime();
    // The starter pack's offer counts this start (shown on every fifth until the pack is bought).
    Service<BuyButtonService>().StepStarterPackOffer();

    OnlineClient* client = OnlineClient::Find();
    // statusPost is not reset here. While it is true, a reopening skips the post and
    // PostScoreWorld asks for the boards straight away.
    if (client && Active() && !statusPost) {
        const std::weak_ptr<bool> alive = alive_;
        client->PostScore([this, alive](bool accepted) {
            if (alive.lock() && accepted) statusPost = true;
        });
    }
    PostScoreWorld();
}

// Replaces the model on the page with a copy of the hero whose idHero equals codeHeroUse. The old
// copy is destroyed first so that reopening does not stack models, and the reference is emptied so
// that it stays empty if no hero matches.
void PageAchievement::ShowCharacter(bool afterRun) {
    platform::Scene& scene = engine().scene();
    if (GameObject* old = mainCharacter.Get()) scene.Destroy(old);
    mainCharacter = {};
    GameObject* page = pageRoot.Get();
    for (const platform::ObjectRef& t : Modules::listHeroUse) {
        GameObject* original = t.Get();
        auto* hero = original ? original->GetComponent<HeroController>() : nullptr;
        if (!hero || hero->idHero != Modules::codeHeroUse) continue;
        GameObject* model = scene.Instantiate(*original, page, false);
        auto* copy = model->GetComponent<HeroController>();
        // A model to look at: no body, no run; it faces the viewer.
        copy->SetupShowMenu(1);
        copy->SetEnabled(false);
        model->SetPosition(pointShowHero);
        model->SetRotation(platform::QuatFromEuler(platform::Vec3(0, 180, 0)));
        model->SetLocalScale(platform::Vec3(scaleShowHero));
        model->SetActive(true);
        copy->CallAniMenu(afterRun ? copy->aniOhNoMenu : copy->aniIdleMenu, 1, true);
        mainCharacter = model;
        return;
    }
}

// Waits by rescheduling itself every second, so the boards are requested after the player's own
// score has been accepted. A post that is refused or still under way leaves it waiting, until
// OnDisable or the next CallStart cancels the call.
void PageAchievement::PostScoreWorld() {
    if (!statusPost) {
        Invoke("PostScoreWorld", 1);
        return;
    }
    if (!Active()) return;
    GetScoreCountry();
    GetScore();
    GetScoreDogecoin();
}

void PageAchievement::GetScore() {
    RequestBoard(kWorld);
}
void PageAchievement::GetScoreCountry() {
    RequestBoard(kCountry);
}
void PageAchievement::GetScoreDogecoin() {
    RequestBoard(kDogecoin);
}

// The tabs differ in address and sort field, and the country tab also sends a country code.
// Without a client nothing is sent, and the tab stays as it is.
void PageAchievement::RequestBoard(Tab tab) {
    OnlineClient* client = OnlineClient::Find();
    if (!client) return;
    const std::string limit = std::to_string(Modules::maxListRank);
    platform::FormFields form{{"table", "useKestrovan"}, {"limit", limit}};
    std::string url;
    if (tab == kWorld) {
        url = Modules::linkGet;
        form.emplace_back("order", "ScoreWeek");
    } else if (tab == kCountry) {
        url = Modules::linkGetCountry;
        std::string code = online::CleanOutgoing(SaveLoadData::LoadData(savekey::kCodeCountry, true), true);
        // With no country code stored the request still carries the field, filled with the word
        // "Null".
        form.emplace_back("country", code.empty() ? "Null" : code);
        form.emplace_back("order", "ScoreWeek");
    } else {
        url = Modules::linkGetDCScore;
        form.emplace_back("order", "ScoreDoge");
    }
    // The reply can arrive after the page is gone. The weak pointer then no longer locks, and the
    // callback returns before it touches `this`.
    const std::weak_ptr<bool> alive = alive_;
    client->Post(url, std::move(form), [this, alive, tab](const platform::HttpRequest& r) {
        if (!alive.lock()) return;
        if (!r.error.empty() || r.status != 200) return;
        BuildBoard(tab, r.text);
    });
}

void PageAchievement::ShowLoading(Tab tab, bool on) {
    GameObject* list = parentList[tab].Get();
    if (GameObject* loading = list ? list->FindPath("Loading") : nullptr) loading->SetActive(on);
}

// Handles a reply in three ways: an empty one turns the loading sign on, an incomplete one is
// logged and changes nothing, a complete one rebuilds the tab. The checks come before RenewBoard,
// so a rejected reply leaves the present rows alone.
void PageAchievement::BuildBoard(Tab tab, const std::string& reply) {
    const online::BoardReply parsed = online::ParseBoard(reply);
    if (parsed.Empty()) {
        ShowLoading(tab, true);
        return;
    }
    if (!parsed.complete) {
        // Checked whole first: a bad reply keeps the board shown.
        engine().log().Warning(
            fmt::format("{}: a bad reply, the board stays: {}", kTabNames[tab], parsed.error));
        return;
    }
    GameObject* list = parentList[tab].Get();
    GameObject* content = list ? list->FindPath("Board/Content") : nullptr;
    GameObject* podium = content ? content->FindPath("TopThreeIndex") : nullptr;
    if (!content || !podium) return;
    BoardState& state = *boards_[tab];
    // Sized by the whole reply, gaps included, because the avatar loads below pass a row's index
    // in the reply and not its position in the list.
    RenewBoard(state, parsed.rows.size());
    // The country board is requested for a single country, so its rows are filled with flags off.
    const bool flags = tab != kCountry;
    const bool active = Active();

    for (size_t k = 0; k < 3; ++k) {
        GameObject* slot = podium->FindPath("Top" + std::to_string(k + 1));
        if (!slot) continue;
        const bool have = k < parsed.rows.size() && parsed.rows[k];
        slot->SetActive(have);
        if (!have) continue;
        const online::BoardRow& row = *parsed.rows[k];
        FillRow(*slot, {&row, row.boardScore, 0, flags});
        if (active) LoadRowAvatar(boards_[tab], *slot, k, row.avatar);
        // The reply's 64-bit number is clamped to fit the 32-bit field. A week of -1 leaves the
        // field unknown, so a later podium row can still set it.
        if (weekNow == -1) weekNow = static_cast<int32_t>(std::clamp<int64_t>(row.week, -1, INT32_MAX));
        if (timeLeft == -1) {
            // The lower bound is 0, not -1, so the first row to get here settles the time and
            // later rows or boards cannot start a second countdown.
            timeLeft = static_cast<int32_t>(std::clamp<int64_t>(row.secondsLeft, 0, INT32_MAX));
            CancelInvoke("UpdateTimeLeft");
            InvokeRepeating("UpdateTimeLeft", 1, 1);
        }
    }
    size_t listed = 0;
    // Entries can be missing, so the present ones are counted first. With ten entries and index 5
    // missing, six rows are made and numbered 4, 5, 7, 8, 9 and 10: the number comes from the
    // index, and a gap does not move later players up.
    for (size_t i = 3; i < parsed.rows.size(); ++i) listed += parsed.rows[i] ? 1 : 0;
    std::vector<GameObject*> rows = ListRows(*content, listed);
    size_t next = 0;
    for (size_t i = 3; i < parsed.rows.size() && next < rows.size(); ++i) {
        if (!parsed.rows[i]) continue;
        GameObject* object = rows[next++];
        const online::BoardRow& row = *parsed.rows[i];
        // The stripe follows the index too: the first listed row, index 3, gets kRowColour and
        // index 4 the lighter line. Rows on either side of a gap share a colour.
        if (auto* p = object->GetComponent<platform::Picture>())
            p->color = i % 2 == 0 ? Modules::colorListLine : kRowColour;
        FillRow(*object, {&row, row.boardScore, static_cast<int>(i + 1), flags});
        if (active) LoadRowAvatar(boards_[tab], *object, i, row.avatar);
    }
    ShowLoading(tab, false);
    ShowWeekTime();
    // Only the world board's first three are reported.
    if (tab == kWorld)
        if (OnlineClient* client = OnlineClient::Find())
            client->PostUpdateTopper("", online::TopThreeIds(parsed), "");
}

// Switching tabs sends no request, since the boards were asked for together; it shows one
// container and hides the others. Tab values are therefore indexes into parentList.
void PageAchievement::ShowTab(Tab tab) {
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    for (size_t i = 0; i < parentList.size(); ++i) ShowObject(parentList[i], static_cast<int>(i) == tab);
}

// Ticks once a second. From 2 the label goes to 1, then 0, and the tick after that stops the timer
// and asks for the boards again.
void PageAchievement::UpdateTimeLeft() {
    if (timeLeft <= 0) {
        timeLeft = 0;
        CancelInvoke("UpdateTimeLeft");
        if (Active()) {
            GetScoreCountry();
            GetScore();
            GetScoreDogecoin();
        }
    } else {
        --timeLeft;
    }
    ShowWeekTime();
}

std::string PageAchievement::GetInfoWeek() const {
    return OnlineText("topWeek", "WEEK") + ": " +
           (weekNow == -1 ? std::string("?") : std::to_string(weekNow));
}

std::string PageAchievement::GetInfoTimeLeft() const {
    const std::string head = OnlineText("topTimeLeft", "Time left") + ": ";
    if (timeLeft == -1) return head + "???:??:??";
    // Hours are not split into days, hence three digits: 604799 seconds give 167:59:59.
    return head + fmt::format("{:03}:{:02}:{:02}", timeLeft / 3600, timeLeft % 3600 / 60, timeLeft % 60);
}

void PageAchievement::ShowWeekTime() {
    SetLabelText(textWeek, GetInfoWeek());
    SetLabelText(textTimeLeft, GetInfoTimeLeft());
}

void PageAchievement::DoubleCoins() {
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    Modules::itemBonusViewAds = "DoubleCoins";
    // The video reports back to this object, and the offer is checked again when the reward
    // arrives.
    if (Active() && doublePending_) Service<AdsService>().RequestRewardedVideo(&gameObject());
}

void PageAchievement::CallReward(int kind) {
    if (kind == 1) HandleReward();
}

// Pays once per run. The flag is cleared before the coins are added, so a repeated reward does
// nothing. With 500 coins in total and 120 from the run, the total becomes 620 and the run's label
// shows 240.
void PageAchievement::HandleReward() {
    if (!Active() || !doublePending_) return;
    doublePending_ = false;
    Modules::totalCoin += Modules::coinPlayer;
    Modules::SaveCoin();
    SetLabelText(textCoin, std::to_string(Modules::totalCoin));
    SetLabelText(textHighCoin, std::to_string(2 * Modules::coinPlayer));
    ShowObject(doubleCoin, false);
}

void PageAchievement::Leave(bool play) {
    ModulesSound::PlayAudioClipFree(play ? Modules::audioTapPlay : Modules::audioButton, false);
    ShowObject(pageRoot, false);
    PageMainGame::ReturnFromPage(play);
}

void PageAchievement::ButtonPlayClick() {
    Leave(true);
}
void PageAchievement::ButtonGoHomeClick() {
    if (!Active()) return;
    Leave(false);
}

void PageAchievement::ButtonRankClick() {
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    ShowObject(pageRoot, false);
    OpenRewardPage(Modules::containRank.Get());
}

void PageAchievement::Update() {
    if (engine().input().KeyDown(platform::Key::Escape)) ButtonGoHomeClick();
}

void PageAchievement::OnDisable() {
    // Without a name this cancels the post retry and the countdown together.
    CancelInvoke();
}

void PageAchievement::OnDestroy() {
    *alive_ = false;
    // Another page may have taken over gPage in its own CallStart; that one must stay.
    if (gPage == this) gPage = nullptr;
}

// A new ObjectRef field has to be added here, or it keeps pointing at the object it was bound to
// before the remap.
void PageAchievement::RemapRefs(const platform::RemapTable& remap) {
    for (platform::ObjectRef* r : {&pageRoot, &textKey, &textCoin, &textHighScore, &textHighCoin, &fbScore,
                                   &textWeek, &textTimeLeft, &doubleCoin, &mainCharacter})
        *r = remap.Remap(*r);
    for (platform::ObjectRef& r : parentList) r = remap.Remap(r);
}

}  // namespace zentharo
