// HeroController: the first-run lesson. While Modules.gameGuide is "YES", each expected action
// moves Modules.stepGuide on by one and sets the overlay's text and arrow for the next one.
#include "game/run/HeroController.h"
#include "game/run/RunHooks.h"
#include "game/state/Modules.h"

namespace zentharo {

// The enum value of an action is also the step it completes, so the order of GuideAction and the
// numbers stored below must change together. An early or repeated action is ignored: at stepGuide
// 2 only swipeUp (2) gets through and stores 3, so a second swipeUp returns at once.
void HeroController::UpdateGuide(GuideAction action) {
    if (Modules::gameGuide != "YES") return;
    const int step = static_cast<int>(action);
    if (Modules::stepGuide != step) return;
    switch (action) {
        case GuideAction::swipeLeft:
            Modules::stepGuide = 1;
            RunHooks::ShowGuide(RunHooks::GuideText("playSwipeRight"), 180, GuideKey::right);
            break;
        case GuideAction::swipeRight:
            Modules::stepGuide = 2;
            RunHooks::ShowGuide(RunHooks::GuideText("playSwipeUp"), 270, GuideKey::up);
            break;
        case GuideAction::swipeUp:
            Modules::stepGuide = 3;
            RunHooks::ShowGuide(RunHooks::GuideText("playSwipeDown"), 90, GuideKey::down);
            break;
        case GuideAction::swipeDown:
            Modules::stepGuide = 4;
            RunHooks::ShowGuide("Catch the ButterFly", -1, GuideKey::none);
            // Step 4 is completed only by catchFlyCam, so the flying camera is called as soon as
            // that step begins.
            RunHooks::CallFlyCamNow();
            break;
        case GuideAction::catchFlyCam:
            Modules::stepGuide = 5;
            RunHooks::ShowGuide(RunHooks::GuideText("playUseHoverboard"), -1, GuideKey::space);
            break;
        case GuideAction::useHoverboard:
            Modules::stepGuide = 6;
            // With no head start in stock the last step could not be asked for, so the lesson ends
            // here. With one or more it stays on "YES" and waits at step 6 for useHeadStart.
            if (Modules::totalHeadStart < 1) {
                UseDoubleCoin();
                RunHooks::SetBagCooldown(5);
                Modules::gameGuide = "NO";
                RunHooks::SaveGameGuide();
                RunHooks::CloseGuideOverlay();
                RunHooks::ShowStartPraise(1);
            } else {
                RunHooks::SetAllowHoverbike(true);
                RunHooks::ShowGuide(RunHooks::GuideText("playUseHoverbike"), -1, GuideKey::none);
                RunHooks::ShowHeadStartIcon();
            }
            break;
        case GuideAction::useHeadStart:
            Modules::gameGuide = "NO";
            RunHooks::SaveGameGuide();
            RunHooks::CloseGuideOverlay();
            break;
    }
}

bool HeroController::GuideAllowsHoverboard() const {
    // During the lesson this holds at step 5 alone: using the board moves stepGuide to 6, which
    // refuses another until gameGuide leaves "YES".
    return Modules::gameGuide != "YES" || Modules::stepGuide == static_cast<int>(GuideAction::useHoverboard);
}

}  // namespace zentharo
