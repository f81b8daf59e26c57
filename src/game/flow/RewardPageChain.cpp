/*
 * Leads the player through the prizes left after a run, in the order scratch card, wheel, mystery
 * box and then the achievement page. Each page is chosen from the counters in Modules, and kinds
 * with nothing waiting are skipped. The chain stores a page's next-page text before opening it,
 * and that text comes back through GoOnByNextPage when the page is left. An unmatched text or a
 * null page root leads back to the main screen.
 */
#include "game/flow/RewardPageChain.h"

#include "game/flow/ModulesFlow.h"
#include "game/flow/PageMainGame.h"
#include "game/flow/PageRefs.h"
#include "game/state/Modules.h"
#include "platform/scene/GameObject.h"

namespace zentharo {

using platform::GameObject;

namespace {

const char* AfterWheel() {
    return Modules::totalMysteryBox >= 1 ? "ShowOpenBox" : "ShowAchievement";
}

void BackToMenu() {
    ShowObject(Modules::containMainGame, true);
    PageMainGame* page = PageMainGame::Find();
    // Only an ended run resets the main screen; a page opened from the menu just shows it again.
    if (page && Modules::statusGame == StatusGame::over) page->ResetGame();
}

}  // namespace

void OpenRewardPage(GameObject* root, std::string_view operation) {
    // The previous page is usually hidden by now, so a null root must show the main screen or
    // nothing would be left on display.
    if (!root) return BackToMenu();
    root->SetActive(true);
    if (GameObject* controller = root->FindPath("MainCamera")) controller->SendMessage(operation);
}

void ModulesFlow::CheckNextPageGameOver(GameObject* objectHide) {
    if (objectHide) objectHide->SetActive(false);
    if (totalScratchCard >= 1) {
        // Names the next prize kind that is waiting: with no spins and two boxes, the text is
        // "ShowOpenBox" and the wheel is skipped.
        nextPageScratchCard = totalWheelSpin >= 1    ? "ShowWheelSpin"
                              : totalMysteryBox >= 1 ? "ShowOpenBox"
                                                     : "ShowAchievement";
        OpenRewardPage(containScratchCard.Get());
    } else if (totalWheelSpin >= 1) {
        nextPageWheelSpin = AfterWheel();
        OpenRewardPage(containWheelSpin.Get());
    } else if (totalMysteryBox >= 1) {
        nextPageOpenBox = "ShowAchievement";
        OpenRewardPage(containOpenBox.Get());
    } else {
        OpenRewardPage(containAchievement.Get());
    }
}

void GoOnByNextPage(std::string_view next) {
    if (next == "ShowWheelSpin") {
        Modules::nextPageWheelSpin = AfterWheel();
        OpenRewardPage(Modules::containWheelSpin.Get());
    } else if (next == "ShowOpenBox") {
        Modules::nextPageOpenBox = "ShowAchievement";
        OpenRewardPage(Modules::containOpenBox.Get());
    } else if (next == "ShowAchievement") {
        OpenRewardPage(Modules::containAchievement.Get());
    } else if (next == "ShopItems") {
        OpenRewardPage(Modules::containShopItem.Get());
    } else if (next == "WheelSpin" && Modules::totalWheelSpin > 0) {
        // Reached only while spins remain; at zero the same text falls through to the menu. Unlike
        // "ShowWheelSpin", it leaves nextPageWheelSpin as it was.
        OpenRewardPage(Modules::containWheelSpin.Get());
    } else {
        BackToMenu();
    }
}

void ShowScratchCardPage() {
    GameObject* main = Modules::containMainGame.Get();
    if (!Modules::effectBonusCard || Modules::totalScratchCard < 1 || !main || !main->activeInHierarchy() ||
        Modules::statusGame != StatusGame::menu)
        return;
    // Cleared so that one reward opens the page only once.
    Modules::effectBonusCard = false;
    Modules::nextPageScratchCard = "MenuGame";
    PageMainGame* page = PageMainGame::Find();
    // Leaving the page must reset the main screen when it was left in the middle of something.
    if (page && page->containUIMenu && !page->containUIMenu->activeSelf())
        Modules::statusGame = StatusGame::over;
    // BackToMenu shows this object again when the card page is left with "MenuGame".
    main->SetActive(false);
    OpenRewardPage(Modules::containScratchCard.Get());
}

}  // namespace zentharo
