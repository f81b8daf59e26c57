#include "RunControls.h"

#include "game/flow/ModulesFlow.h"
#include "game/flow/PageMainGame.h"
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
    const PageMainGame* page = PageMainGame::Find();
    return page && page->CheckNoMessageShow();
}

bool PauseRun() {
    PageMainGame* page = PageMainGame::Find();
    if (!page || !page->RunAcceptsControls()) return false;
    page->ButtonPauseGameClick();
    return !page->RunAcceptsControls();
}

void SkipLessonForThisSession() {
    Modules::gameGuide = "NO";
}

bool OpenPageOnMenu(const std::string& name) {
    PageMainGame* page = PageMainGame::Find();
    if (!page || Modules::statusGame != StatusGame::menu || !page->CheckNoMessageShow()) return false;
    if (name == "leaderboard") {
        page->ButtonRankingClick();
    } else if (name == "rank") {
        page->ButtonRankClick();
    } else if (name == "online-result") {
        Modules::winRunning = 1;
        ModulesFlow::ShowMessageWinRunning();
    }
    return true;
}

bool ClickButtonNamed(platform::Engine& engine, const std::string& nameOrPath) {
    const std::vector<platform::Button*> found = platform::FindClickableButtons(engine.scene(), nameOrPath);
    return found.size() == 1 && found.front()->Click();
}

}  // namespace zentharo::desktop
