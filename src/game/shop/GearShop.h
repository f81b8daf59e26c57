#pragma once
// The gear shop's rules over the profile: the four kinds of gear (characters, boards, jetpacks,
// boats), each with its catalogue, owned list, selection, trial list and trial in use. Owned
// entries are selected for free; locked ones are bought with coins and are then owned and
// selected; an entry of the trial list can be tried for one run (the run's end takes it off the
// list). A purchase saves the owned list and the selection before the coins, so a store failing
// between the writes never takes coins for nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "game/state/Modules.h"
#include "platform/Math.h"

namespace zentharo::gear {

enum class Kind : int32_t { hero = 0, skis = 1, jetpack = 2, boat = 3 };

struct Entry {
    std::string id;
    int32_t cost = 10000;
    int32_t note = 0;
    float speedPercent = 0;
    std::string iconSale;  // empty: no sale badge
    platform::Vec4 colour{1, 1, 1, 1};
    const platform::GameObject* model = nullptr;
};

// The kind's catalogue in shop order (read off Modules.listHeroUse, listSkisUse, ...).
std::vector<Entry> Catalogue(Kind kind);
const Entry* FindEntry(const std::vector<Entry>& catalogue, const std::string& id);

struct Lists {
    Modules::StrList* owned;
    std::string* selected;
    Modules::StrList* trial;
    std::string* trying;
    void (*saveOwned)();
    void (*saveSelected)();
    void (*saveTrial)();
    const char* descriptions;  // the description table of the language
};
Lists ListsOf(Kind kind);

bool Owned(Kind kind, const std::string& id);

// What the price button and the trial button show for the chosen entry.
struct Status {
    std::string priceText;  // the cost, "SELECTED" or "UNLOCKED"
    bool showTrial = false;
};
Status StatusOf(Kind kind, const Entry& entry);

// The description: the row of the kind's table, then the speed line when it has a bonus.
std::string Description(Kind kind, const Entry& entry);

enum class Purchase { selected, bought, notEnough };
// The price button: an owned entry becomes the selected one; a locked one is bought when the
// wallet holds its cost (the coins-spent and kind's tasks reported, the trial of it cleared).
Purchase BuyOrSelect(Kind kind, const Entry& entry);
// The trial button: the entry becomes the trial in use; the trial list is left to the run's end.
// False when the entry may not be tried (owned, not in the trial list, already on trial).
bool Try(Kind kind, const Entry& entry);

}  // namespace zentharo::gear
