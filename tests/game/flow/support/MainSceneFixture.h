#pragma once
// The real game for the main screen's tests: a Game launched over a memory store with the real
// content (the main scene, its page, the track and its score, the hero from content/characters),
// ticked at 60 Hz. Helpers reach the page's parts and play a run up to the moment control is given.
#include <gtest/gtest.h>

#include <string>

#include "game/app/Game.h"
#include "game/flow/MessagePauseGame.h"
#include "game/flow/MessageTimeCount.h"
#include "game/flow/PageMainGame.h"
#include "game/run/HeroController.h"
#include "game/side/BagController.h"
#include "game/state/Modules.h"
#include "game/world/TerrainController.h"
#include "game/world/score/TerrainScore.h"
#include "platform/Engine.h"
#include "platform/ui/Ui.h"

namespace zentharo::test {

class MainSceneTest : public ::testing::Test {
  protected:
    MainSceneTest() {
        game.Launch();
        Tick(1);  // the profile loads, the page's first start resets to the menu
        // The lesson has its own tests; these play a normal run from a menu built for one.
        Modules::gameGuide = "NO";
        Page().ResetGame();
        Tick(1);
    }
    ~MainSceneTest() override {
        game.engine().ResetWorld();
        Modules::BindEngine(nullptr);
    }

    Game game;
    platform::Engine& engine() { return game.engine(); }
    void Tick(int frames = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) game.Frame(dt);
    }
    void TickSeconds(double seconds) { Tick(static_cast<int>(seconds * 60 + 0.5)); }

    PageMainGame& Page() {
        PageMainGame* page = PageMainGame::Find();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    HeroController* Hero() { return Page().Hero(); }
    TerrainController& Track() { return *Page().gameObject().GetComponent<TerrainController>(); }
    TerrainScore& Score() { return *Page().gameObject().GetComponent<TerrainScore>(); }
    platform::GameObject* Ui(const std::string& path) {
        platform::GameObject* root = Page().uiRoot.Get();
        return root ? root->FindPath(path) : nullptr;
    }
    // Clicks a button of the page's layout as the interface would (it must be clickable).
    bool Click(const std::string& path) {
        platform::GameObject* o = Ui(path);
        auto* button = o ? o->GetComponent<platform::Button>() : nullptr;
        const bool clicked = button && button->Click();
        Tick(1);
        return clicked;
    }
    std::string LabelText(const platform::ObjectRef& ref) {
        platform::GameObject* o = ref.Get();
        auto* label = o ? o->GetComponent<platform::Label>() : nullptr;
        return label ? label->text : std::string("<no label>");
    }
    // The play control, then frames until control is given (the intro is about 2 s). Nobody
    // steers in these tests, so the track is laid again without its obstacles, as during a bag
    // delivery; a test about crashes makes its own.
    void PlayUntilControl(bool clearTrack = true) {
        if (clearTrack) {
            Modules::useTakeBag = true;
            Track().ResetTerrain();
        }
        ASSERT_TRUE(Click("Menu/ButtonPlay"));
        for (int i = 0; i < 600 && Modules::statusGame != StatusGame::play; ++i) Tick(1);
        ASSERT_EQ(Modules::statusGame, StatusGame::play);
        // The delivery started afresh with control; without one in this run the track stays clear.
        if (clearTrack) {
            if (BagController* bag = BagController::Instance()) bag->stateBag = StateBag::nothing;
            Modules::useTakeBag = true;
        }
    }
    // The run ends as a crash ends it.
    void Crash() {
        Modules::statusGame = StatusGame::over;
        Tick(1);
    }
    float FirstChunkZ() {
        const auto& chunks = Track().listShowTerrain;
        return chunks.empty() ? 0 : chunks.front()->localPosition().z;
    }
};

}  // namespace zentharo::test
