#pragma once
// PageRank: the four all-time tiers by score band (Legendary, Diamond, Gold, Silver), asked for
// together; the lists stay behind the loading panel until every tier's reply has been handled.
//
// Driven by: the menu's rank button and the leaderboard page ("CallStart" on the page's
// "MainCamera"); its play, home and leaderboard buttons.
#include <array>
#include <memory>
#include <span>

#include "game/online/BoardView.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/UiTypes.h"

namespace zentharo {

class PageRank : public platform::BehaviourT<PageRank> {
  public:
    ZT_REFLECT(PageRank, ZT_FIELD(statusGet), ZT_CALL(CallStart), ZT_CALL(ButtonPlayClick),
               ZT_CALL(ButtonGoHomeClick), ZT_CALL(ButtonRankClick))

    struct Tier {
        const char* name;
        const char* minScore;
        const char* maxScore;  // "" for none
    };
    static constexpr std::array<Tier, 4> kTiers = {{{"Legendary", "10000000", ""},
                                                    {"Diamond", "1000000", "10000000"},
                                                    {"Gold", "500000", "1000000"},
                                                    {"Silver", "100000", "500000"}}};

    platform::ObjectRef pageRoot, textKey, textCoin, textHighScore, panelLoading, panelList;
    std::array<platform::ObjectRef, 4> parents;  // each tier's list
    std::array<platform::Color, 4> colorLight{
        {{0.55f, 0.3f, 0.7f, 1}, {0.25f, 0.55f, 0.8f, 1}, {0.7f, 0.55f, 0.15f, 1}, {0.5f, 0.55f, 0.6f, 1}}};
    int32_t statusGet = 0;

    void CallStart();
    void CheckShowPanelList();
    void GetTier(size_t tier);
    void BuildTier(size_t tier, const std::string& reply);
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    void Leave(bool play);
    std::array<std::shared_ptr<BoardState>, 4> tiers_{
        std::make_shared<BoardState>(), std::make_shared<BoardState>(), std::make_shared<BoardState>(),
        std::make_shared<BoardState>()};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    uint64_t opening_ = 0;  // replies of an earlier opening still count for their own tier only
};

}  // namespace zentharo
