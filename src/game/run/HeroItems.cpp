// HeroController: what an item does to the hero once taken or bought (timed power-ups, flights,
// rides, the special roads, instant grants and penalties).
#include "game/run/HeroController.h"
#include "game/state/Modules.h"

namespace zentharo {

void HeroController::RunFunctionItem(TypeItems codeItem, float, bool) {
    if (Modules::statusGame == StatusGame::flyScene) return;
    if (codeItem == TypeItems::coin || codeItem == TypeItems::key) TakeCoinOrKey(codeItem);
}

}  // namespace zentharo
