#pragma once
// The shared record's power-up operations: the timer panels (made, restarted, found, ended), the
// panel icons and the end of the run's gear trials.
#include <string>
#include "game/state/Modules.h"

#include "game/state/Enums.h"

namespace zentharo {

class PanelShowUseItem;

struct ModulesItems : Modules {
    // The operations the driver may call, as "Modules.<op>" (the app merges them into the record).
    static const platform::reflect::ClassInfo& Reflection();

    // Creates the timer panel of a power-up in the lowest free slot, or restarts the one that
    // runs (a fresh duration, not an added one); icon is the sprite the panel shows.
    static PanelShowUseItem* SetPanelShowItem(TypeItems codeItem, const std::string& icon);
    // The timer panel of that power-up; null when none runs.
    static PanelShowUseItem* FindPanelShowItem(TypeItems codeItem);
    // Ends that power-up's panel at its next step, with or without ending the power-up.
    static void RemovePanelShowItem(TypeItems codeItem, bool handleContent);
    // listIconItem[index]; "" past its end.
    static std::string IconItem(int index);
    // The trials of the run are used up: each trial code in use leaves its trial list (saved).
    static void ResetTrialItems();
};

}  // namespace zentharo
