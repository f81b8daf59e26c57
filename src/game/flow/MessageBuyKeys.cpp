/*
 * Takes the player from an unresolved crash either to a paid revival or to the next step of the
 * ending. ButtonApply tries to pay; if that fails, it joins ButtonCancel in RouteOn, which picks
 * one next step from the shared Modules record. When that step is the bonus box, its close button
 * makes the remaining choice. Both dialogs hide themselves before handing on.
 */
#include "game/flow/MessageBuyKeys.h"

#include "game/flow/ModulesFlow.h"
#include "game/flow/PageMainGame.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"

namespace zentharo {

std::span<const platform::NamedOp> MessageBuyKeys::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(MessageBuyKeys, StartShowMessage),
                                            ZT_OP(MessageBuyKeys, ButtonApply),
                                            ZT_OP(MessageBuyKeys, ButtonCancel)};
    return ops;
}

void MessageBuyKeys::StartShowMessage() {
    // Update skips this frame, because an Escape press still held as new in it would cancel the
    // dialog as soon as it opened.
    shownFrame_ = engine().time().frameCount();
    if (PageMainGame* page = PageMainGame::Find()) {
        page->UpdateNeedKeys(ModulesFlow::RebornKeyPrice());
        page->UpdateKeys();
    }
}

void MessageBuyKeys::RouteOn() {
    // Only the crash that is still unresolved goes on; a second press finds nothing to do.
    if (Modules::statusGame != StatusGame::over || ModulesFlow::RunIdNow() == 0) return;
    if (Modules::bonusFirst < 1)
        ModulesFlow::ShowBonusFirst();
    else if (Modules::winRunning != 0)
        ModulesFlow::ShowMessageWinRunning();
    else
        ModulesFlow::HandleGameOver();
}

void MessageBuyKeys::ButtonApply() {
    if (!gameObject().activeInHierarchy()) return;
    gameObject().SetActive(false);
    // A successful revival ends here: the run goes on, so nothing is routed and no button sound is
    // played.
    if (ModulesFlow::HandleReborn()) return;
    RouteOn();
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageBuyKeys::ButtonCancel() {
    if (!gameObject().activeInHierarchy()) return;
    gameObject().SetActive(false);
    RouteOn();
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageBuyKeys::Update() {
    if (engine().time().frameCount() == shownFrame_) return;
    if (engine().input().KeyDown(platform::Key::Escape)) ButtonCancel();
}

std::span<const platform::NamedOp> MessageBonusFirst::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(MessageBonusFirst, ButtonCloseBox)};
    return ops;
}

void MessageBonusFirst::ButtonCloseBox() {
    if (!gameObject().activeInHierarchy()) return;
    gameObject().SetActive(false);
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    // Repeats RouteOn's guard and its last two choices but leaves out the bonus test, so closing
    // the box does not open it again.
    if (Modules::statusGame != StatusGame::over || ModulesFlow::RunIdNow() == 0) return;
    if (Modules::winRunning != 0)
        ModulesFlow::ShowMessageWinRunning();
    else
        ModulesFlow::HandleGameOver();
}

}  // namespace zentharo
