/*
 * Gives the player a limited time to undo a crash, in two phases told apart by whether the wait
 * text is shown. Update first drains the ring; after savemebutton it counts whole seconds down
 * until the video comes, and either one running out leads to close. The ad layer reports through
 * VideoStarted and VideoFinished, and videoRun_ ties its answer to the run that asked.
 * StartShowMessage must run at each opening, because it puts both phases back to their start.
 */
#include "game/flow/MessageSaveMe.h"

#include "game/flow/FlowServices.h"
#include "game/flow/MessageBuyKeys.h"
#include "game/flow/ModulesFlow.h"
#include "game/flow/PageRefs.h"
#include "game/run/RunWorld.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Ui.h"

namespace zentharo {

using platform::GameObject;

std::span<const platform::NamedOp> MessageSaveMe::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(MessageSaveMe, StartShowMessage),
                                            ZT_OP(MessageSaveMe, savemebutton), ZT_OP(MessageSaveMe, close),
                                            ZT_OP(MessageSaveMe, timecounter),
                                            ZT_OP(MessageSaveMe, ButtonKeysClick)};
    return ops;
}

MessageSaveMe* MessageSaveMe::Find() {
    GameObject* o = Modules::mesSaveMeBox.Get();
    return o ? o->GetComponent<MessageSaveMe>() : nullptr;
}

bool MessageSaveMe::RunIsOver() const {
    return Modules::statusGame == StatusGame::over && ModulesFlow::RunIdNow() != 0;
}

// The active flag of the wait text is itself the record of the phase; hiding that object for
// another reason would bring the ring countdown back.
bool MessageSaveMe::Waiting() const {
    GameObject* wait = waitme.Get();
    return wait && wait->activeSelf();
}

// A video asked for in run 3 no longer counts once run 4 is in progress, even if that run has
// crashed too and its dialog is open.
bool MessageSaveMe::WaitingForVideo() const {
    return RunIsOver() && gameObject().activeInHierarchy() && Waiting() && videoRun_ != 0 &&
           videoRun_ == ModulesFlow::RunIdNow();
}

float MessageSaveMe::Fill() const {
    GameObject* ring = fillcircle.Get();
    auto* picture = ring ? ring->GetComponent<platform::Picture>() : nullptr;
    return picture ? picture->fillAmount() : 0;
}

void MessageSaveMe::StartShowMessage() {
    CancelInvoke("timecounter");
    videoShowing_ = false;
    videoRun_ = 0;
    if (GameObject* button = saveme.Get()) {
        button->SetActive(true);
        if (auto* b = button->GetComponent<platform::Button>()) b->interactable = true;
    }
    ShowObject(waitme, false);
    ShowObject(buttonKeys, true);
    SetLabelText(textKeys, std::to_string(ModulesFlow::RebornKeyPrice()));
    waitingtime = 5;
    if (GameObject* ring = fillcircle.Get())
        if (auto* picture = ring->GetComponent<platform::Picture>()) picture->SetFillAmount(1);
}

void MessageSaveMe::Update() {
    // A revival (keys, video, anything) or a reset ended the crash: the dialog has nothing to count.
    if (!RunIsOver()) {
        CancelInvoke("timecounter");
        gameObject().SetActive(false);
        return;
    }
    if (videoShowing_) {
        // The count holds while the video plays, whichever ad network shows it.
        CancelInvoke("timecounter");
        return;
    }
    if (!Waiting()) {
        GameObject* ring = fillcircle.Get();
        auto* picture = ring ? ring->GetComponent<platform::Picture>() : nullptr;
        // With no ring to drain the dialog would have no end, so it closes at once.
        if (!picture) return close();
        // Game seconds, not frames: the same 5.6 s at any frame rate, and held while the clock
        // is frozen.
        picture->SetFillAmount(picture->fillAmount() - ringPerSecond * engine().time().deltaTime());
        // Comparing with exactly 0 needs SetFillAmount to stop at 0 and not go below.
        if (picture->fillAmount() == 0) close();
        return;
    }
    if (waitingtime <= 0) return close();
    SetLabelText(waitme, "Wait : " + std::to_string(waitingtime));
    // Only one tick is pending at a time; Update queues the next after the last has fired, so
    // waitingtime goes 5, 4, 3, 2, 1, 0 in steps of about a second.
    if (!IsInvoking("timecounter")) {
        Invoke("timecounter", 1);
        engine().log().Info("invoke");
    }
}

void MessageSaveMe::timecounter() {
    // Covers a tick that fires after VideoStarted but before Update has cancelled it.
    if (!videoShowing_) waitingtime -= 1;
}

void MessageSaveMe::savemebutton() {
    if (!RunIsOver() || !gameObject().activeInHierarchy() || Waiting()) return;
    // Set before the request, since VideoStarted and WaitingForVideo both compare it and an answer
    // that comes at once must find it.
    videoRun_ = ModulesFlow::RunIdNow();
    ShowObject(saveme, false);
    ShowObject(buttonKeys, false);
    ShowObject(waitme, true);
    SetLabelText(waitme, "Wait : " + std::to_string(waitingtime));
    Service<AdsService>().ShowRewardedRevive();
}

void MessageSaveMe::close() {
    if (!RunIsOver() || !gameObject().activeInHierarchy()) return;
    CancelInvoke("timecounter");
    Service<AdsService>().RequestInterstitial();
    ModulesFlow::ReturnToMenuAfterRun(&gameObject());
}

void MessageSaveMe::ButtonKeysClick() {
    if (!RunIsOver() || !gameObject().activeInHierarchy() || Waiting()) return;
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    GameObject* dialog = keyDialog.Get();
    auto* keys = dialog ? dialog->GetComponent<MessageBuyKeys>() : nullptr;
    // The key dialog is checked before this one is hidden; otherwise the player would be left with
    // neither.
    if (!keys) return;
    CancelInvoke("timecounter");
    gameObject().SetActive(false);
    dialog->SetActive(true);
    if (auto* a = dialog->GetComponent<platform::Animator>(); a && a->table()) a->SetTrigger("TriOpen");
    keys->StartShowMessage();
}

void MessageSaveMe::VideoStarted() {
    if (videoRun_ == 0 || videoRun_ != ModulesFlow::RunIdNow()) return;
    videoShowing_ = true;
}

void MessageSaveMe::VideoFinished(bool earned) {
    const bool forThisRun = WaitingForVideo();
    const int run = videoRun_;
    videoShowing_ = false;
    if (!forThisRun) {
        // The run it was for has ended (or another one crashed since): the reward is dropped.
        if (earned) engine().log().Info("Save me: a rewarded video finished after its run ended; no revival");
        return;
    }
    // A video that froze the clock gives it back however it ended.
    engine().time().SetTimeScale(1);
    if (!earned) return;  // the wait goes on and may still run out
    // Cleared before the revival so that a second report for the same video finds no request; run
    // keeps the number for RebornNowForRun.
    videoRun_ = 0;
    if (ModulesFlow::RebornNowForRun(run)) RunWorld::PlayDogAnim("Run", 1, 0);
}

}  // namespace zentharo
