#include "game/flow/MessagePauseGame.h"

#include "game/flow/MessageTimeCount.h"
#include "game/flow/ModulesFlow.h"
#include "game/flow/PageMainGame.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/anim/Animation.h"

namespace zentharo {

using platform::GameObject;

namespace {

// The music plays on the page's camera; the page's own voice carries looping effects.
void StopRunSounds() {
    ModulesSound::StopAudioClipLoop(Modules::containMainGame.Get());
    if (PageMainGame* page = PageMainGame::Find()) ModulesSound::StopAudioClipLoop(&page->gameObject());
}

}  // namespace

std::span<const platform::NamedOp> MessagePauseGame::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(MessagePauseGame, ButtonCloseClick),
                                            ZT_OP(MessagePauseGame, ButtonHomeClick)};
    return ops;
}

void MessagePauseGame::ShowMessageBox() {
    engine().time().SetTimeScale(0);
    StopRunSounds();
    shownFrame_ = engine().time().frameCount();
}

void MessagePauseGame::ButtonCloseClick() {
    if (!gameObject().activeInHierarchy()) return;
    GameObject* panel = countTimeResume.Get();
    // A second press while closing must not start a second count.
    if (panel && panel->activeSelf()) return;
    if (auto* a = gameObject().GetComponent<platform::Animator>(); a && a->table()) {
        a->SetTrigger("TriClose");
    } else {
        gameObject().SetActive(false);
    }
    if (panel) {
        panel->SetActive(true);
        if (auto* count = panel->GetComponent<MessageTimeCount>()) {
            count->effectTimeShow = effectCount;
            count->StartCount();
        }
    } else {
        // Without a count panel the clock comes back at once: no way out may leave it frozen.
        engine().time().SetTimeScale(1);
    }
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
}

void MessagePauseGame::ButtonHomeClick() {
    if (!gameObject().activeInHierarchy()) return;
    // The run ends as a lost one does without its result pages: settled once, then the menu.
    ModulesFlow::ReturnToMenuAfterRun(&gameObject());
}

void MessagePauseGame::Update() {
    // The back key resumes, except in the frame whose back key opened the dialog.
    if (engine().time().frameCount() == shownFrame_) return;
    if (engine().input().KeyDown(platform::Key::Escape)) ButtonCloseClick();
}

}  // namespace zentharo
