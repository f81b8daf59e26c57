/*
 * Reads the gear models into catalogue entries and applies buying, selecting and trying to the
 * profile held in Modules. ListsOf is the hinge: it gives each kind's lists, codes and save
 * functions as pointers, so the rules are written once and their writes land directly in Modules.
 * StatusOf and Description only read, while BuyOrSelect and Try change state. Entries are built
 * afresh on each Catalogue call and point at the live models without owning them.
 */
#include "game/shop/GearShop.h"

#include <algorithm>

#include "game/run/HeroController.h"
#include "game/run/items/Equipment.h"
#include "game/shop/ItemBuyButtons.h"
#include "game/shop/ShopRules.h"
#include "game/shop/ShopTexts.h"
#include "game/world/WorldServices.h"
#include "platform/Engine.h"
#include "platform/render/Shape.h"
#include "platform/scene/GameObject.h"

namespace zentharo::gear {

using platform::GameObject;

namespace {

// The first Shape found speaks for the model; white when it has none.
platform::Vec4 ColourOf(const GameObject& model) {
    const auto* shape = model.GetComponentInChildren<platform::Shape>(true);
    return shape ? shape->colour : platform::Vec4(1, 1, 1, 1);
}

const Modules::RefList& ListUse(Kind kind) {
    switch (kind) {
        case Kind::hero:
            return Modules::listHeroUse;
        case Kind::skis:
            return Modules::listSkisUse;
        case Kind::jetpack:
            return Modules::listJetpackUse;
        case Kind::boat:
            return Modules::listBoatUse;
    }
    return Modules::listHeroUse;
}

bool Contains(const Modules::StrList& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Does nothing while there is no engine.
void Flush() {
    if (platform::Engine* engine = Modules::engine()) engine->store().Flush();
}

}  // namespace

// Keeps the order of the list and drops references whose object is gone. The controller must match
// the asked kind, so a model without it is left out, whatever else it carries.
std::vector<Entry> Catalogue(Kind kind) {
    std::vector<Entry> out;
    for (const platform::ObjectRef& ref : ListUse(kind)) {
        const GameObject* model = ref.Get();
        if (!model) continue;
        Entry e;
        e.model = model;
        e.colour = ColourOf(*model);
        if (const auto* h = kind == Kind::hero ? model->GetComponent<HeroController>() : nullptr) {
            e.id = h->idHero;
            e.cost = static_cast<int32_t>(h->costHero);
            e.note = h->noteHero;
            e.speedPercent = h->speedPercent;
        } else if (const auto* s = kind == Kind::skis ? model->GetComponent<SkisController>() : nullptr) {
            e.id = s->idSkis;
            e.cost = static_cast<int32_t>(s->costSkis);
            e.note = s->noteSkis;
            e.speedPercent = s->speedPercent;
        } else if (const auto* j =
                       kind == Kind::jetpack ? model->GetComponent<JetpackController>() : nullptr) {
            e.id = j->idJetpack;
            e.cost = static_cast<int32_t>(j->costJetpack);
            e.note = j->noteJetpack;
            e.speedPercent = j->speedPercent;
        } else if (const auto* b = kind == Kind::boat ? model->GetComponent<BoatController>() : nullptr) {
            e.id = b->idBoat;
            e.cost = static_cast<int32_t>(b->costBoat);
            e.note = b->noteBoat;
            e.speedPercent = b->speedPercent;
        } else {
            continue;
        }
        out.push_back(std::move(e));
    }
    return out;
}

// The result points into the given vector: keep that vector alive and unchanged while using it.
// With repeated ids the first wins, and null means no match.
const Entry* FindEntry(const std::vector<Entry>& catalogue, const std::string& id) {
    for (const Entry& e : catalogue)
        if (e.id == id) return &e;
    return nullptr;
}

// A new kind needs a case here and in ListUse; a value outside the enum falls back to the hero's
// lists in both.
Lists ListsOf(Kind kind) {
    switch (kind) {
        case Kind::hero:
            return {&Modules::listHeroUnlock,     &Modules::codeHeroUse,
                    &Modules::listHeroTrial,      &Modules::codeHeroTrying,
                    &Modules::SaveListHeroUnlock, &Modules::SaveBodyHero,
                    &Modules::SaveListHeroTrial,  "heroInfoHero"};
        case Kind::skis:
            return {&Modules::listSkisUnlock,    &Modules::codeSkisUse,        &Modules::listSkisTrial,
                    &Modules::codeSkisTrying,    &Modules::SaveListSkisUnlock, &Modules::SaveSkisHero,
                    &Modules::SaveListSkisTrial, "heroInfoHoverboard"};
        case Kind::jetpack:
            return {&Modules::listJetpackUnlock,     &Modules::codeJetpackUse,
                    &Modules::listJetpackTrial,      &Modules::codeJetpackTrying,
                    &Modules::SaveListJetpackUnlock, &Modules::SaveJetpackHero,
                    &Modules::SaveListJetpackTrial,  "heroInfoJetpack"};
        case Kind::boat:
            return {&Modules::listBoatUnlock,     &Modules::codeBoatUse,
                    &Modules::listBoatTrial,      &Modules::codeBoatTrying,
                    &Modules::SaveListBoatUnlock, &Modules::SaveBoatHero,
                    &Modules::SaveListBoatTrial,  "heroInfoBoat"};
    }
    return ListsOf(Kind::hero);
}

bool Owned(Kind kind, const std::string& id) {
    return Contains(*ListsOf(kind).owned, id);
}

Status StatusOf(Kind kind, const Entry& entry) {
    const Lists l = ListsOf(kind);
    const bool onTrial = *l.trying == entry.id;
    const bool owned = Contains(*l.owned, entry.id);
    Status s;
    s.priceText = std::to_string(entry.cost);
    // An entry on trial shows its cost even if it is also owned or selected. A locked entry
    // costing 5000 that is in the trial list shows "5000" with the trial button; once Try has
    // taken it, "5000" stays and the button goes.
    if (!onTrial && *l.selected == entry.id)
        s.priceText = shop::ShopText("heroSelected");
    else if (owned && !onTrial)
        s.priceText = shop::ShopText("heroUnlocked");
    s.showTrial = !owned && Contains(*l.trial, entry.id) && !onTrial;
    return s;
}

std::string Description(Kind kind, const Entry& entry) {
    return shop::ShopCatalogueText(ListsOf(kind).descriptions, entry.note) +
           shop::SpeedLine(entry.speedPercent, shop::ShopText("heroSpeedSkis"));
}

Purchase BuyOrSelect(Kind kind, const Entry& entry) {
    const Lists l = ListsOf(kind);
    const bool owned = Contains(*l.owned, entry.id);
    // Refused before anything is changed or reported. A cost equal to the wallet passes: 500 coins
    // buy an entry of 500 and leave 0.
    if (!owned && entry.cost > Modules::totalCoin) return Purchase::notEnough;
    if (!owned) {
        ReportCoinsSpent(entry.cost);
        if (kind == Kind::skis) Service<TaskService>().HandleTask(66, 1, 1);
        if (kind == Kind::jetpack) Service<TaskService>().HandleTask(59, 1, 1);
        if (kind == Kind::boat)
            Service<TaskService>().HandleTask(121, static_cast<float>(Modules::listBoatUnlock.size()), 6);
        // Owned and selected first, flushed; the coins after.
        l.owned->push_back(entry.id);
        l.saveOwned();
    }
    *l.selected = entry.id;
    l.saveSelected();
    if (!owned) {
        // A bought entry has no more use for its trial, so it leaves the saved list here instead
        // of waiting for a run to end.
        if (auto it = std::find(l.trial->begin(), l.trial->end(), entry.id); it != l.trial->end()) {
            l.trial->erase(it);
            l.saveTrial();
        }
        // Otherwise StatusOf would go on treating the new entry as on trial and show its price
        // instead of the selected text.
        if (*l.trying == entry.id) l.trying->clear();
        // Puts the owned list, the selection and the trial list in the store before the wallet is
        // touched; the flush further down then covers the coins.
        Flush();
        Modules::totalCoin -= entry.cost;
        Modules::SaveCoin();
    }
    // For an entry already owned this is the only flush, and it carries just the selection.
    Flush();
    // Reached by buying and by selecting alike; a refused purchase leaves the status as it was.
    Modules::statusGame = StatusGame::over;
    if (kind == Kind::hero && Modules::fbID == "Null")
        Modules::fbLinkAvatar = Modules::linkAvatarNull + entry.id + ".jpg";
    return owned ? Purchase::selected : Purchase::bought;
}

bool Try(Kind kind, const Entry& entry) {
    const Lists l = ListsOf(kind);
    // An entry must be locked, listed for trial and not already the one in use. Another entry on
    // trial is no obstacle: its code is simply replaced, as each kind holds one.
    if (Contains(*l.owned, entry.id) || !Contains(*l.trial, entry.id) || *l.trying == entry.id) return false;
    *l.trying = entry.id;
    // Only the code in memory has changed: nothing is saved here, and the selected code stays, so
    // clearing the trial code brings the selection back into effect.
    Modules::statusGame = StatusGame::over;
    return true;
}

}  // namespace zentharo::gear
