#pragma once
// PageScratchCard: one card per waiting scratch card. The prize row is drawn over the seven rows
// of the table (its picture shows when the page has one for the row) with its amount; the card is
// done when more than 80 % of the cover is erased or "QUICK SCRATCH" is pressed, granting its
// prize once. A tap (or the back key) then shows the next card, or goes on by
// Modules.nextPageScratchCard when none is left.
//
// Driven by: the reward pages after a run, the wheel's card prize, the reward panel on the menu
// ("CallStart" on the page's "MainCamera"), its quick button, its tap area, the back key.
#include <span>
#include <string>
#include <vector>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class PageScratchCard : public platform::BehaviourT<PageScratchCard> {
  public:
    ZT_REFLECT(PageScratchCard, ZT_READ(isDone), ZT_READ(indexBonus), ZT_READ(valueBonus), ZT_CALL(CallStart),
               ZT_CALL(HandleBonus), ZT_CALL(ButtonQuickScratch), ZT_CALL(TapScene))

    // Bound by the page registry.
    platform::ObjectRef textKey, textCoin, textBox, textStatus, textTitleItem, textNoteItem, textTitleCard,
        textDateCard, textProgress, textDetailsCard, textQuickScratch, butQuickScratch, meshSurfaceCard,
        iconShow, valueShow, myAniCard, pageRoot;
    // Configured: one picture per prize row.
    std::vector<std::string> listIconBonus;
    std::string audioShowCard;

    bool isDone = false;
    int32_t indexBonus = 0;
    int32_t valueBonus = 0;

    void CallStart();
    void HandleBonus();
    void ButtonQuickScratch();
    // A tap anywhere: the next card or the next page once this card is done.
    void TapScene();

    void Update() override;
    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    void GoOn();
    uint64_t readyFrame_ = 0;  // taps count from the frame after this
};

}  // namespace zentharo
