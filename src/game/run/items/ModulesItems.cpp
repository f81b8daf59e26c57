// The shared record's item operations: the power-up timer panels (made, restarted, found) and the
// end of the run's gear trials.
#include <algorithm>
#include <set>

#include "game/run/items/ModulesItems.h"
#include "game/run/items/PanelShowUseItem.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace zentharo {

using platform::GameObject;

namespace {

// A panel without an "Icon" child, or with one that has no Picture, is left as it is, so bare
// panels made without a template pass through too.
void SetIcon(GameObject& panel, const std::string& icon) {
    if (GameObject* o = panel.FindDescendant("Icon"))
        if (auto* picture = o->GetComponent<platform::Picture>()) picture->sprite = icon;
}

void SetNumber(GameObject& panel, const std::string& text) {
    if (GameObject* o = panel.FindDescendant("Number"))
        if (auto* label = o->GetComponent<platform::Label>()) label->text = text;
}

std::string BoardsLeftText() {
    // Counts the board now being started as already gone: a total of 3 gives "2", and a total of 0
    // stays "0" instead of turning negative.
    return std::to_string(std::max(0, Modules::totalSkis - 1));
}

}  // namespace

PanelShowUseItem* ModulesItems::FindPanelShowItem(TypeItems codeItem) {
    GameObject* holder = containMesItems.Get();
    if (!holder) return nullptr;
    for (GameObject* child : holder->children()) {
        // A destroyed panel can still be among the children. Skipping it keeps SetPanelShowItem
        // from restarting a panel that is about to vanish, and lets a new one be made instead.
        if (child->destroyed()) continue;
        auto* panel = child->GetComponent<PanelShowUseItem>();
        if (panel && panel->codeItemNow == codeItem) return panel;
    }
    return nullptr;
}

std::string ModulesItems::IconItem(int index) {
    // The negative test must come before the cast, which would turn -1 into a huge index.
    if (index < 0 || static_cast<size_t>(index) >= listIconItem.size()) return {};
    return listIconItem[static_cast<size_t>(index)];
}

PanelShowUseItem* ModulesItems::SetPanelShowItem(TypeItems codeItem, const std::string& icon) {
    GameObject* holder = containMesItems.Get();
    // Without an engine or a holder there is no panel and null is returned, so a caller that uses
    // the result must test it.
    if (!engine_ || !holder) return nullptr;

    // Each kind has at most one live panel, so a power-up taken again restarts its own. The
    // hoverboard also gets its icon and number renewed, because the board may differ and one more
    // has been spent.
    if (PanelShowUseItem* panel = FindPanelShowItem(codeItem)) {
        panel->Restart();
        if (codeItem == TypeItems::hoverboard) {
            SetIcon(panel->gameObject(), icon);
            SetNumber(panel->gameObject(), BoardsLeftText());
        }
        return panel;
    }

    // The panels stack in the left column; the right one is the in-run buttons' (the main page
    // anchors them right, and they may be rebuilt while panels run).
    std::set<int> taken;
    for (GameObject* child : holder->children())
        if (auto* other = child->GetComponent<PanelShowUseItem>(); other && !child->destroyed())
            taken.insert(other->numberSlot);
    // Steps through the even slots to the lowest free one: with 0 and 2 taken it gives 4, and with
    // 0 and 4 taken it gives 2, filling the gap.
    int slot = 0;
    while (taken.count(slot)) slot += 2;

    GameObject* original = (slot % 2 == 0 ? panelShowEatItemsLeft : panelShowEatItemsRight).Get();
    // Without a template a bare object stands in, and the component is added below if the copy
    // lacks it. The timer then still counts and ends its power-up, even with nothing to draw.
    GameObject* copy = original ? engine_->scene().Instantiate(*original, holder, false)
                                : engine_->scene().CreateObject("PanelShowUseItem", holder);
    copy->SetActive(true);
    auto* panel = copy->GetComponent<PanelShowUseItem>();
    if (!panel) panel = copy->AddComponent<PanelShowUseItem>();
    panel->codeItemNow = codeItem;
    panel->PlaceAtSlot(slot);
    if (GameObject* bar = copy->FindDescendant("RunTime")) panel->imgProgressBar = bar;
    // The duration is drawn now, not at the panel's first start: a panel made during a frame's
    // update would otherwise meet its first step with no time at all.
    panel->ResetTime(GetTimeItemUse(codeItem));
    SetIcon(*copy, icon);
    // Only the hoverboard shows a count; for the other kinds the empty text wipes whatever the
    // template's label held.
    SetNumber(*copy, codeItem == TypeItems::hoverboard ? BoardsLeftText() : std::string());
    if (auto* animator = copy->GetComponent<platform::Animator>()) animator->SetTrigger("TriOpen");
    return panel;
}

void ModulesItems::RemovePanelShowItem(TypeItems codeItem, bool handleContent) {
    if (PanelShowUseItem* panel = FindPanelShowItem(codeItem)) panel->RemovePanel(handleContent);
}

void ModulesItems::ResetTrialItems() {
    struct Trial {
        std::string* code;
        StrList* list;
        void (*save)();
    };
    // Each row ties the code of the gear on trial to its list and to the function that saves that
    // list, so a new kind of trial gear needs only another row.
    const Trial trials[] = {{&codeHeroTrying, &listHeroTrial, &SaveListHeroTrial},
                            {&codeSkisTrying, &listSkisTrial, &SaveListSkisTrial},
                            {&codeJetpackTrying, &listJetpackTrial, &SaveListJetpackTrial},
                            {&codeBoatTrying, &listBoatTrial, &SaveListBoatTrial}};
    for (const Trial& t : trials) {
        // An empty code means no trial of that kind is in use, so its list is neither changed nor
        // saved.
        if (t.code->empty()) continue;
        // Every entry equal to the code goes, duplicates included. The code is cleared last
        // because the erase still needs it.
        std::erase(*t.list, *t.code);
        t.save();
        t.code->clear();
    }
}

const platform::reflect::ClassInfo& ModulesItems::Reflection() {
    using Self = ModulesItems;
    // Built on the first call and kept from then on, so the returned reference stays valid.
    static const platform::reflect::ClassInfo info{"Modules",
                                                   {
                                                       ZT_CALL(ResetTrialItems),
                                                       ZT_CALL(IconItem),
                                                   }};
    return info;
}

}  // namespace zentharo
