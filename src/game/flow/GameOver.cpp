// The end of a run: settling it (wallet, best scores, week score, trials) and the pages after it.
#include "game/run/RunHooks.h"
#include "game/state/Modules.h"

namespace zentharo::RunHooks {

void UpdateScoreNow() {}
void HandleGameOver() {}

}  // namespace zentharo::RunHooks
