/*
 * Connects the run and reward service interfaces to the main screen's code. WireFlowServices
 * registers one object for each; their methods hold no state and forward to ModulesFlow, the
 * current PageMainGame or the shared Modules references.
 */
#include "game/flow/FlowWiring.h"

#include <algorithm>

#include "game/flow/ModulesFlow.h"
#include "game/flow/PageMainGame.h"
#include "game/run/RunServices.h"
#include "game/state/Modules.h"
#include "game/world/TextPop.h"
#include "game/world/WorldServices.h"
#include "game/world/score/TerrainScore.h"
#include "platform/Engine.h"

namespace zentharo {

namespace {

class FlowRunService final : public RunFlowService {
  public:
    void HandleGameOver() override { ModulesFlow::HandleGameOver(); }
    void UpdateScoreNow() override {
        if (PageMainGame* page = PageMainGame::Find()) page->UpdateScoreNow();
    }
    // The start text of the current language, in place of any praise text, showing after delay.
    void ShowStartPraise(float delay) override {
        platform::GameObject* parent = Modules::parentTextEffect.Get();
        platform::Engine* engine = Modules::engine();
        // Clamped before the cast, since a negative index would turn into a huge unsigned one.
        const auto index = static_cast<size_t>(std::max(0, Modules::indexLanguage));
        const Modules::RefList& texts = Modules::textStartMove;
        // An index past the end falls back to the first text: index 5 with three texts takes entry
        // 0.
        platform::GameObject* original =
            texts.empty() ? nullptr : texts[index < texts.size() ? index : 0].Get();
        // Checked before the children are destroyed, so a missing part leaves the text on screen
        // untouched.
        if (!parent || !engine || !original) return;
        engine->scene().DestroyChildren(parent);
        platform::GameObject* copy = engine->scene().Instantiate(*original, parent, false);
        if (!copy) return;
        copy->SetActive(true);
        if (auto* pop = copy->GetComponent<TextPop>()) pop->delay = delay;
        // The life grows by the same delay, so the wait does not eat into the visible time: a life
        // of 1 with a delay of 2 becomes 3.
        if (auto* praise = copy->GetComponent<PraiseText>()) praise->lifeTime += delay;
    }
};

class FlowRewardService final : public RewardService {
  public:
    void BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus) override {
        ModulesFlow::BonusMissionsChallenge(indexBonus, title, valueBonus, platform::Vec3(0), false);
    }
};

}  // namespace

void WireFlowServices() {
    // Function-local statics keep the registered addresses valid after this returns.
    static FlowRunService run;
    static FlowRewardService reward;
    WireService<RunFlowService>(&run);
    WireService<RewardService>(&reward);
}

}  // namespace zentharo
