#pragma once
// PageOpenMysteryBox: one box per waiting mystery box. A tap opens it; half a second later a
// prize model rises out of it (its kind drawn from the kind table, its amount from the model's
// range) and is granted; a tap after that shows the next box or goes on by
// Modules.nextPageOpenBox. Taps while a box opens are ignored.
//
// Driven by: the reward pages after a run, the wheel's box prizes, the shop's box purchase
// ("CallStart" on the page's "MainCamera"), its tap area and the back key.
#include <span>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

// On each prize model template: its kind, the row of its name and note, its amount range.
class ItemBonusInformation : public platform::BehaviourT<ItemBonusInformation> {
  public:
    int32_t codeItem = 0;
    int32_t indexInfo = 0;
    platform::Vec2 valueItem{0, 0};
};

class PageOpenMysteryBox : public platform::BehaviourT<PageOpenMysteryBox> {
  public:
    ZT_REFLECT(PageOpenMysteryBox, ZT_READ(openDone), ZT_READ(allowTap), ZT_READ(kindLast),
               ZT_READ(amountLast), ZT_FIELD(timeCreateItem), ZT_CALL(CallStart), ZT_CALL(TapScene))

    // Configured: one prize model template per kind (coins, keys, hoverboards, head starts, score
    // boosters); an empty place shows no model, the prize is still granted.
    std::vector<platform::ObjectRef> listItemBonus;
    platform::ObjectRef mysteryBox, effectAura, effectExplosion;
    // Bound by the page registry.
    platform::ObjectRef containItemBonus, containOpenBox, textKey, textCoin, textBox, textStatus,
        textTitleItem, textNoteItem, pageRoot;
    float timeCreateItem = 0.5f;
    bool openDone = false;
    bool allowTap = true;
    platform::ObjectRef mysteryBoxUse, effectAuraUse, itemBonus;
    int32_t kindLast = -1;   // the kind of the last prize
    int32_t amountLast = 0;  // and its amount as granted

    void CallStart();
    void TapScene();
    void CreateItemBonus();
    void AllowClickTap() { allowTap = true; }
    // Grants a prize of a kind (the kind table's order) for an amount drawn from range.
    void GrantPrize(int32_t kind, int32_t amount, int32_t indexInfo);

    void Update() override;
    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    void DestroyBox();
    uint64_t startFrame_ = 0;
};

}  // namespace zentharo
