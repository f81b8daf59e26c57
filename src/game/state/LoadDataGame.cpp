#include "game/state/LoadDataGame.h"

#include "game/state/Modules.h"
#include "game/state/SaveKeys.h"
#include "platform/Engine.h"

namespace zentharo {

void LoadDataGame::RunStartSequence() {
    platform::Engine& e = engine();
    // Screen dimming stays with the system; the clock runs at normal speed.
    e.time().SetTimeScale(1);

    platform::SettingsStore& store = e.store();
    Modules::totalUseGame = store.GetInt(savekey::kTotalUseGame, 0);
    Modules::iconAvatarNull = iconAvatarNull;
    if (Modules::totalUseGame == 0) {
        // The first start starts the clocks of the two timed free rewards.
        Modules::SaveNewDateTime(std::string(savekey::kGetSkis));
        Modules::SaveNewDateTime(std::string(savekey::kGetKey));
    }
    Modules::totalUseGame = Modules::totalUseGame >= savekey::kMaxTotalUseGame ? savekey::kMaxTotalUseGame
                                                                               : Modules::totalUseGame + 1;
    store.SetInt(savekey::kTotalUseGame, Modules::totalUseGame);
    store.Flush();

    Modules::LoadDataSave();
    Modules::listResources = listResources;
}

}  // namespace zentharo
