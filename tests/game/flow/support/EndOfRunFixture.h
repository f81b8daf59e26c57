#pragma once
// The real game for the end-of-run tests: a run is played until control is given, then ended the
// way the hero ends it (a fatal hit, its save-me dialog after the death's delay). Helpers reach
// the save-me dialog, the key dialog and the pages after a run.
#include <string>

#include "MainSceneFixture.h"
#include "game/flow/MessageBuyKeys.h"
#include "game/flow/MessageSaveMe.h"

namespace zentharo::test {

class EndOfRunTest : public MainSceneTest {
  protected:
    platform::GameObject* SaveMeObject() { return Modules::mesSaveMeBox.Get(); }
    MessageSaveMe& SaveMe() { return *SaveMeObject()->GetComponent<MessageSaveMe>(); }
    platform::GameObject* KeyDialog() { return Modules::mesNotEnoughKey.Get(); }
    bool Shown(const platform::ObjectRef& ref) { return ref && ref->activeInHierarchy(); }

    // A head-on hit: the run is over and the save-me dialog opens after the death's delay.
    void CrashIntoBarrier(double dt = 1.0 / 60.0) {
        ASSERT_EQ(Modules::statusGame, StatusGame::play);
        Hero()->ColliderWithBarrier(TypeFalling::front);
        ASSERT_EQ(Modules::statusGame, StatusGame::over);
        for (int i = 0; i < 600 && !SaveMeObject()->activeSelf(); ++i) Tick(1, dt);
        ASSERT_TRUE(SaveMeObject()->activeSelf()) << "the save-me dialog opened";
    }
    // Frames until the menu is back (at most the given seconds of frames); the game time it took.
    double UntilMenu(double maxSeconds = 20, double dt = 1.0 / 60.0) {
        const double start = engine().time().time();
        const int frames = static_cast<int>(maxSeconds / dt);
        for (int i = 0; i < frames && Modules::statusGame != StatusGame::menu; ++i) Tick(1, dt);
        return engine().time().time() - start;
    }
    std::string StoreText(const char* key) { return engine().store().GetString(key, "<none>"); }
};

}  // namespace zentharo::test
