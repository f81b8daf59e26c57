#pragma once
// PageHighScore: the new-best-score page that a run beating the best score opens before the
// reward pages. The best score counts up on its number text (EffectUpScore), the selected
// character walks in from the side in its menu pose, and a tap anywhere (or the back key) goes on
// to the first reward page waiting.
//
// Driven by: ModulesFlow::HandleGameOver ("CallStart" on the page's "MainCamera"), its tap area.
#include <span>

#include "game/flow/ModulesFlow.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class PageHighScore : public platform::BehaviourT<PageHighScore> {
  public:
    ZT_REFLECT(PageHighScore, ZT_FIELD(speedMove), ZT_FIELD(pointShowHero), ZT_CALL(CallStart),
               ZT_CALL(TapToContinue))

    // Bound by the scene.
    platform::ObjectRef textHighScore, textTitleHighScore, textTapToContinue;
    // Configured places of the model: where it starts, where it stops, its turn and size.
    platform::Vec3 pointBeginHero{-6, 0, 6};
    platform::Vec3 pointShowHero{0, 0, 6};
    platform::Vec3 angleBeginHero{0, 180, 0};
    platform::Vec3 scaleHero{1, 1, 1};
    float speedMove = 6;
    platform::ObjectRef myHero;

    void CallStart();
    void TapToContinue();

    void Update() override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    uint64_t startFrame_ = 0;
};

}  // namespace zentharo
