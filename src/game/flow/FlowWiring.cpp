#include "game/flow/FlowWiring.h"

#include "game/flow/ModulesFlow.h"
#include "game/flow/PageMainGame.h"
#include "game/run/RunServices.h"
#include "game/world/WorldServices.h"

namespace zentharo {

namespace {

class FlowRunService final : public RunFlowService {
  public:
    void HandleGameOver() override { ModulesFlow::HandleGameOver(); }
    void UpdateScoreNow() override {
        if (PageMainGame* page = PageMainGame::Find()) page->UpdateScoreNow();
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
    static FlowRunService run;
    static FlowRewardService reward;
    WireService<RunFlowService>(&run);
    WireService<RewardService>(&reward);
}

}  // namespace zentharo
