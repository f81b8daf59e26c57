#pragma once
// PageConstructHero: the gear shop. Four tabs (characters, boards, jetpacks, boats) share one
// design: a scrolling list of the catalogue with a lock on what is not owned, a preview of the
// chosen entry, its description with its speed bonus, one price-or-status button and a "TRY"
// button for entries that offer a free trial run. Owned entries are selected for free; locked
// ones are bought with coins and selected at once. Not enough coins shows "NOT ENOUGH" in red for
// 1 s, during which the button takes no taps.
//
// Its layout is content/ui/page_construct_hero.json; it sits on its page's "MainCamera" and is
// opened by the menu's character control (CallStart). The list is built one entry per physics
// step and then scrolled to keep the chosen entry in view.
#include <array>
#include <span>
#include <string>

#include "game/shop/GearShop.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class PageConstructHero : public platform::BehaviourT<PageConstructHero> {
  public:
    ZT_REFLECT(PageConstructHero, ZT_READ(tab), ZT_READ(codeHeroChoose), ZT_READ(codeSkisChoose),
               ZT_READ(codeJetpackChoose), ZT_READ(codeBoatChoose), ZT_READ(showError), ZT_READ(listBuilt),
               ZT_CALL(CallStart), ZT_CALL(ButtonBuyHeroClick), ZT_CALL(ButtonBuySkisClick),
               ZT_CALL(ButtonBuyJetpackClick), ZT_CALL(ButtonBuyBoatClick), ZT_CALL(ButtonChooseClick),
               ZT_CALL(ButtonCoinClick), ZT_CALL(ButtonTrialClick), ZT_CALL(ButtonPlayClick),
               ZT_CALL(ButtonGoHomeClick), ZT_CALL(ButtonRankClick), ZT_CALL(ApllyTaskSpend))

    platform::ObjectRef pageRoot, textCoin, textKey, textHighScore, list, preview, previewSale, textName,
        textDescription, buttonCoin, textCost, buttonTrial, textTrial, textPlay;
    std::array<platform::ObjectRef, 4> textTabs;

    int32_t tab = 0;  // gear::Kind shown
    std::string codeHeroChoose, codeSkisChoose, codeJetpackChoose, codeBoatChoose;
    std::array<int32_t, 4> indexChoose{0, 0, 0, 0};
    bool showError = false;
    bool listBuilt = false;
    platform::Vec4 colorError{1, 0.2f, 0.2f, 1};
    platform::Vec4 colorOriginCost{1, 1, 1, 1};
    std::string valueOriginCost;

    void CallStart();
    void ButtonBuyHeroClick() { ShowTab(gear::Kind::hero, true); }
    void ButtonBuySkisClick() { ShowTab(gear::Kind::skis, true); }
    void ButtonBuyJetpackClick() { ShowTab(gear::Kind::jetpack, true); }
    void ButtonBuyBoatClick() { ShowTab(gear::Kind::boat, true); }
    // A list entry's tap: the entry becomes the chosen one of the tab shown.
    void ButtonChooseClick(const std::string& code);
    void ButtonCoinClick();
    void ButtonTrialClick();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();
    void ShowMessageError(const std::string& text);
    void ResetValueOrigin();
    // Reports coins spent on gear to the tasks.
    static void ApllyTaskSpend(int32_t cost);

    std::string& Chosen(gear::Kind kind);
    void ShowTab(gear::Kind kind, bool sound);

    void FixedUpdate() override;
    void Update() override;
    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    void LoadList();
    void AddListEntry();
    void LoadChoose();
    void RefreshList();
    void Leave();
    void FollowFocus();
    std::vector<gear::Entry> catalogue_;
    size_t nextEntry_ = 0;
    int32_t focusedEntry_ = -1;
};

}  // namespace zentharo
