/*
 * Lets the desktop ask the game what it accepts at this moment, and act on it through the page's
 * own button handlers. Answers come from the shared Modules state together with the main game
 * page, looked up anew on each call, so nothing is cached here. The operations test their
 * conditions first and return false without acting when the game is not ready.
 */
#include "RunControls.h"

#include <algorithm>

#include "game/flow/ModulesFlow.h"
#include "game/flow/PageMainGame.h"
#include "game/rewards/FreeRewards.h"
#include "game/rewards/PageScratchCard.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"

namespace zentharo::desktop {

bool RunTakesMoves(platform::Engine& engine) {
    if (engine.time().timeScale() == 0) return false;
    const StatusGame s = Modules::statusGame;
    if (s != StatusGame::start && s != StatusGame::play && s != StatusGame::flyScene &&
        s != StatusGame::bonusEffect)
        return false;
    // Before the page exists there is no run to steer, so a missing page counts as no.
    const PageMainGame* page = PageMainGame::Find();
    return page && page->CheckNoMessageShow();
}

PageKeys PageReadsKeys() {
    PageKeys keys;
    auto shown = [](const platform::ObjectRef& root) { return root && root->activeInHierarchy(); };
    keys.hold = shown(Modules::containWheelSpin);
    if (shown(Modules::containScratchCard)) {
        platform::GameObject* camera = Modules::containScratchCard->FindPath("MainCamera");
        auto* card = camera ? camera->GetComponent<PageScratchCard>() : nullptr;
        // Arrows belong to the card until it is done; a missing camera or card component leaves
        // them to the interface.
        keys.arrows = card && !card->isDone;
    }
    return keys;
}

bool PauseRun() {
    PageMainGame* page = PageMainGame::Find();
    if (!page || !page->RunAcceptsControls()) return false;
    page->ButtonPauseGameClick();
    // Success is read back from the page: once the pause has taken hold, it no longer accepts run
    // controls.
    return !page->RunAcceptsControls();
}

void SkipLessonForThisSession() {
    Modules::gameGuide = "NO";
}

bool OpenPageOnMenu(const std::string& name) {
    PageMainGame* page = PageMainGame::Find();
    // Off the menu, or under a message, nothing is opened and the caller may try again later.
    if (!page || Modules::statusGame != StatusGame::menu || !page->CheckNoMessageShow()) return false;
    if (name == "leaderboard") {
        page->ButtonRankingClick();
    } else if (name == "rank") {
        page->ButtonRankClick();
    } else if (name == "online-result") {
        Modules::winRunning = 1;
        ModulesFlow::ShowMessageWinRunning();
    } else if (name == "scratch-card") {
        // As the reward panel opens it once a card has been won.
        Modules::totalScratchCard = std::max(Modules::totalScratchCard, 1);
        Modules::effectBonusCard = true;
        ModulesRewards::ShowScratchCardPage();
    }
    return true;
}

bool ClickButtonNamed(platform::Engine& engine, const std::string& nameOrPath) {
    const std::vector<platform::Button*> found = platform::FindClickableButtons(engine.scene(), nameOrPath);
    // Two matches count as failure, so an ambiguous name clicks nothing.
    return found.size() == 1 && found.front()->Click();
}

}  // namespace zentharo::desktop
