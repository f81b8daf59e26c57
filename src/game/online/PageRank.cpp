/*
 * Runs the ranking page with its four score tiers. CallStart opens a new round: it resets the
 * answer count, shows the loading panel and sends one request per tier. BuildTier fills a tier's
 * list when its reply comes and raises statusGet, while CheckShowPanelList looks at that count
 * every second and swaps the panels once it has reached four. The opening number ties replies to
 * their round, so that late ones cannot disturb the count.
 */
#include "game/online/PageRank.h"

#include <fmt/format.h>

#include "game/flow/PageMainGame.h"
#include "game/flow/PageRefs.h"
#include "game/flow/RewardPageChain.h"
#include "game/online/ModulesOnline.h"
#include "game/online/OnlineClient.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/ui/Picture.h"

namespace zentharo {

using platform::GameObject;

namespace {
constexpr platform::Color kRowColour{0.12f, 0.16f, 0.3f, 1};
}

// CheckShowPanelList is here because Invoke schedules it by name; the string and the method name
// have to change together.
std::span<const platform::NamedOp> PageRank::NamedOps() const {
    static const platform::NamedOp ops[] = {
        ZT_OP(PageRank, CallStart), ZT_OP(PageRank, CheckShowPanelList), ZT_OP(PageRank, ButtonPlayClick),
        ZT_OP(PageRank, ButtonGoHomeClick), ZT_OP(PageRank, ButtonRankClick)};
    return ops;
}

void PageRank::CallStart() {
    if (GameObject* root = pageRoot.Get()) root->SetActive(true);
    SetLabelText(textCoin, std::to_string(Modules::totalCoin));
    SetLabelText(textKey, std::to_string(Modules::totalKey));
    CountUpText(textHighScore, Modules::totalScore);
    statusGet = 0;
    // Raised before the requests go out, since GetTier stores the number with each one.
    ++opening_;
    ShowObject(panelLoading, true);
    ShowObject(panelList, false);
    // A check left from an earlier opening would otherwise go on next to the new one.
    CancelInvoke("CheckShowPanelList");
    Invoke("CheckShowPanelList", 1);
    for (size_t t = 0; t < kTiers.size(); ++t) GetTier(t);
}

void PageRank::CheckShowPanelList() {
    // Counts handled replies, not filled lists: a tier with a bad or empty reply counts too, so it
    // does not hold back the other three.
    if (statusGet > 3) {
        ShowObject(panelLoading, false);
        ShowObject(panelList, true);
        return;
    }
    Invoke("CheckShowPanelList", 1);
}

// Asks for one score band. Without a client it returns unanswered, so statusGet stays short of
// four and the loading panel remains.
void PageRank::GetTier(size_t tier) {
    OnlineClient* client = OnlineClient::Find();
    if (!client) return;
    platform::FormFields form{{"table", "useKestrovan"},
                              {"limit", std::to_string(Modules::maxListRank)},
                              {"order", "Score"},
                              {"minScore", kTiers[tier].minScore}};
    // Tests the first character: a tier with an empty maxScore sends no upper limit at all.
    if (*kTiers[tier].maxScore) form.emplace_back("maxScore", kTiers[tier].maxScore);
    const std::weak_ptr<bool> alive = alive_;
    const uint64_t opening = opening_;
    client->Post(Modules::linkGetRank, std::move(form),
                 [this, alive, tier, opening](const platform::HttpRequest& r) {
                     // Replies of an earlier opening are dropped. If they counted, reopening with
                     // two still under way could bring statusGet to four while two tiers of the
                     // new round were unanswered.
                     if (!alive.lock() || opening != opening_) return;
                     // A failed request never answers the tier: the loading panel stays.
                     if (!r.error.empty() || r.status != 200) return;
                     BuildTier(tier, r.text);
                 });
}

// Unlike the leaderboard page, completeness is checked before emptiness. A bad reply keeps the
// tier's rows, a complete but empty one asks ListRows for none, and a missing list object skips
// the drawing.
void PageRank::BuildTier(size_t tier, const std::string& reply) {
    const online::BoardReply parsed = online::ParseBoard(reply);
    GameObject* list = parents[tier].Get();
    GameObject* content = list ? list->FindPath("Content") : nullptr;
    if (!parsed.complete) {
        engine().log().Warning(
            fmt::format("{}: a bad reply, the tier stays: {}", kTiers[tier].name, parsed.error));
    } else if (!parsed.Empty() && content) {
        BoardState& state = *tiers_[tier];
        RenewBoard(state, parsed.rows.size());
        size_t shown = 0;
        for (const auto& row : parsed.rows) shown += row ? 1 : 0;
        std::vector<GameObject*> rows = ListRows(*content, shown);
        size_t next = 0;
        const bool active = gameObject().activeInHierarchy();
        for (size_t i = 0; i < parsed.rows.size() && next < rows.size(); ++i) {
            if (!parsed.rows[i]) continue;
            GameObject* object = rows[next++];
            const online::BoardRow& row = *parsed.rows[i];
            if (auto* p = object->GetComponent<platform::Picture>())
                p->color = i % 2 == 1 ? colorLight[tier] : kRowColour;
            // Shows the all-time score, matching the "Score" order of the request. Numbers start
            // at 1 within each tier, and a missing entry leaves a gap: with index 1 missing, the
            // rows read 1, 3, 4.
            FillRow(*object, {&row, row.allTimeScore, static_cast<int>(i + 1), true});
            if (active) LoadRowAvatar(tiers_[tier], *object, i, row.avatar);
        }
    } else if (parsed.Empty() && content) {
        ListRows(*content, 0);
    }
    // Outside the branches on purpose: a path that skipped it would keep the loading panel up for
    // good.
    ++statusGet;
}

void PageRank::Leave(bool play) {
    ModulesSound::PlayAudioClipFree(play ? Modules::audioTapPlay : Modules::audioButton, false);
    ShowObject(pageRoot, false);
    PageMainGame::ReturnFromPage(play);
}

void PageRank::ButtonPlayClick() {
    Leave(true);
}
void PageRank::ButtonGoHomeClick() {
    // Escape also ends up here through Update, so the check covers both ways of leaving for home.
    if (gameObject().activeInHierarchy()) Leave(false);
}
void PageRank::ButtonRankClick() {
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    ShowObject(pageRoot, false);
    OpenRewardPage(Modules::containAchievement.Get());
}

void PageRank::Update() {
    if (engine().input().KeyDown(platform::Key::Escape)) ButtonGoHomeClick();
}
void PageRank::OnDisable() {
    // Stops the panel check while the page is disabled; the next CallStart schedules it anew.
    CancelInvoke();
}
void PageRank::OnDestroy() {
    *alive_ = false;
}

// Covers the single references and the four tier lists; a reference added to the class needs its
// place here as well.
void PageRank::RemapRefs(const platform::RemapTable& remap) {
    for (platform::ObjectRef* r : {&pageRoot, &textKey, &textCoin, &textHighScore, &panelLoading, &panelList})
        *r = remap.Remap(*r);
    for (platform::ObjectRef& r : parents) r = remap.Remap(r);
}

}  // namespace zentharo
