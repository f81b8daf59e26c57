// HeroController: the first-run lesson. While Modules.gameGuide is "YES", each expected action
// moves Modules.stepGuide on by one and sets the overlay's text and arrow for the next one.
#include "game/lang/LangText.h"
#include "game/run/HeroController.h"
#include "game/run/RunServices.h"
#include "game/run/RunWorld.h"
#include "game/state/Modules.h"

namespace zentharo {

// Treats the action's enum number as the step it belongs to, so a call counts only when it matches
// the stored step. Move handlers can therefore call it without checks of their own: once the
// lesson is over, or for an action out of turn, it returns and changes nothing.
void HeroController::UpdateGuide(GuideAction action) {
    if (Modules::gameGuide != "YES") return;
    const int step = static_cast<int>(action);
    // Once a left swipe has moved the step to 1, another left swipe stops here and the overlay
    // keeps asking for a right swipe.
    if (Modules::stepGuide != step) return;
    switch (action) {
        case GuideAction::swipeLeft:
            Modules::stepGuide = 1;
            RunWorld::ShowGuide(lang::GuideText("playSwipeRight"), 180, GuideKey::right);
            break;
        case GuideAction::swipeRight:
            Modules::stepGuide = 2;
            RunWorld::ShowGuide(lang::GuideText("playSwipeUp"), 270, GuideKey::up);
            break;
        case GuideAction::swipeUp:
            Modules::stepGuide = 3;
            RunWorld::ShowGuide(lang::GuideText("playSwipeDown"), 90, GuideKey::down);
            break;
        case GuideAction::swipeDown:
            // The step has to be stored before the drone is called: the nested UpdateGuide below
            // passes the step check only if stepGuide already stands at the catch step.
            Modules::stepGuide = 4;
            RunWorld::ShowGuide("Catch the ButterFly", -1, GuideKey::none);
            // With no drone to call, the catch step passes at once and the lesson goes on.
            if (!Service<FlyCamService>().CallFlyCamNow()) UpdateGuide(GuideAction::catchFlyCam);
            break;
        case GuideAction::catchFlyCam:
            Modules::stepGuide = 5;
            RunWorld::ShowGuide(lang::GuideText("playUseHoverboard"), -1, GuideKey::space);
            break;
        case GuideAction::useHoverboard:
            Modules::stepGuide = 6;
            // With no head start in stock there is nothing left to teach, so the lesson ends here.
            // Otherwise it stays open at step 6 until useHeadStart arrives.
            if (Modules::totalHeadStart < 1) {
                UseDoubleCoin();
                Service<FlyCamService>().SetBagCooldown(5);
                Modules::gameGuide = "NO";
                RunWorld::SaveGameGuide();
                RunWorld::CloseGuideOverlay();
                Service<RunFlowService>().ShowStartPraise(1);
            } else {
                RunWorld::SetAllowHoverbike(true);
                RunWorld::ShowGuide(lang::GuideText("playUseHoverbike"), -1, GuideKey::none);
                Service<RunFlowService>().ShowHeadStartIcon();
            }
            break;
        case GuideAction::useHeadStart:
            Modules::gameGuide = "NO";
            RunWorld::SaveGameGuide();
            RunWorld::CloseGuideOverlay();
            break;
    }
}

// During the lesson the board is held back until its own step; outside the lesson this check never
// blocks it.
bool HeroController::GuideAllowsHoverboard() const {
    return Modules::gameGuide != "YES" || Modules::stepGuide == static_cast<int>(GuideAction::useHoverboard);
}

}  // namespace zentharo
