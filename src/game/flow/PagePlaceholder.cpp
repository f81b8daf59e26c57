/*
 * Shows a page's root and, when the page is left, hides it and either goes on along the reward
 * chain or resets the main screen.
 */
#include "game/flow/PagePlaceholder.h"

#include "game/flow/PageMainGame.h"
#include "game/flow/RewardPageChain.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/ui/Ui.h"

namespace zentharo {

using platform::GameObject;

std::span<const platform::NamedOp> PagePlaceholder::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(PagePlaceholder, CallStart),
                                            ZT_OP(PagePlaceholder, CallStartFromMenu),
                                            ZT_OP(PagePlaceholder, ButtonHomeClick)};
    return ops;
}

void PagePlaceholder::CallStart() {
    fromMenu_ = false;
    if (GameObject* root = pageRoot.Get()) root->SetActive(true);
}

void PagePlaceholder::CallStartFromMenu() {
    CallStart();
    // Set after CallStart, which clears the flag; the other order would lose it.
    fromMenu_ = true;
}

void PagePlaceholder::ButtonHomeClick() {
    GameObject* root = pageRoot.Get();
    // Update listens for Escape even while the page is hidden, so without this check the key would
    // reset the main screen from anywhere.
    if (root && !root->activeInHierarchy()) return;
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    if (root) root->SetActive(false);
    // The chain is followed only when the run is over and the page was not opened from the menu.
    if (nextPage && !fromMenu_ && Modules::statusGame == StatusGame::over) {
        GoOnByNextPage(*nextPage);
        return;
    }
    if (PageMainGame* page = PageMainGame::Find()) page->ResetGame();
}

void PagePlaceholder::Update() {
    if (engine().input().KeyDown(platform::Key::Escape)) ButtonHomeClick();
}

}  // namespace zentharo
