/*
 * Counts the player back into a run whose clock has been stopped. StartCount puts a copy of the
 * effect on the panel and gives it the panel and the starting number; from there the copy runs on
 * its own, ticked through UpdateValueCount. Its last tick restarts the clock and the sounds, acts
 * on flags left in Modules, and removes the copy. effectTimeShow must be set before StartCount, or
 * the count is skipped.
 */
#include "game/flow/MessageTimeCount.h"

#include "game/flow/FlowServices.h"
#include "game/flow/PageMainGame.h"
#include "game/lang/LangText.h"
#include "game/run/HeroController.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"

namespace zentharo {

using platform::GameObject;

void MessageTimeCount::StartCount() {
    if (GameObject* text = textStartIn.Get())
        if (auto* label = text->GetComponent<platform::Label>()) {
            label->fontRole = platform::FontRole::A;
            label->text = lang::LangText("playStartIn");
        }
    // A restart removes the effect still counting, so two do not tick side by side.
    if (GameObject* old = counting_.Get()) engine().scene().Destroy(old);
    GameObject* original = effectTimeShow.Get();
    if (!original) {
        // Nothing to count with: the clock comes back at once rather than never.
        engine().time().SetTimeScale(1);
        gameObject().SetActive(false);
        return;
    }
    GameObject* effect = engine().scene().Instantiate(*original, &gameObject(), false);
    effect->SetLocalPosition(pointShow);
    effect->SetActive(true);
    counting_ = effect;
    if (auto* count = effect->GetComponent<UpdateCountTime>()) {
        count->parentMe = &gameObject();
        count->timeBegin = numberBegin;
        count->ShowNumber();
    }
}

std::span<const platform::NamedOp> UpdateCountTime::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(UpdateCountTime, UpdateValueCount)};
    return ops;
}

void UpdateCountTime::ShowNumber() {
    GameObject* text = myText ? myText.Get() : &gameObject();
    if (auto* label = text->GetComponent<platform::Label>()) label->text = std::to_string(timeBegin);
}

void UpdateCountTime::UpdateValueCount() {
    // A tick after the last would start the clock and the sounds again.
    if (done_) return;
    timeBegin -= 1;
    ShowNumber();
    // From 3 the ticks give 2, 1 and 0, so the third one ends the count.
    if (timeBegin >= 1) return;
    done_ = true;
    engine().time().SetTimeScale(1);
    if (GameObject* panel = parentMe.Get()) panel->SetActive(false);
    PageMainGame* page = PageMainGame::Find();
    GameObject* musicHolder = page ? &page->gameObject() : nullptr;
    // The pause stopped the music and the boat's engine; both come back with the run.
    if (musicHolder && Modules::statusGame == StatusGame::play)
        ModulesSound::PlayAudioClipLoop(Modules::audioBackgrond, musicHolder, true, true);
    if (Modules::useBoat)
        ModulesSound::PlayAudioClipLoop(Modules::audioBoatRun, Modules::containMainGame.Get(), false, true);
    if (Modules::useSkisAfterBuy) {
        if (GameObject* hero = Modules::mainCharacter.Get())
            if (auto* controller = hero->GetComponent<HeroController>()) controller->UseSkis();
        // Cleared even when no hero was found, so that a later count does not act on the same
        // purchase.
        Modules::useSkisAfterBuy = false;
    }
    if (Modules::reloadItemBuy) {
        Service<BuyButtonService>().ReCreateButtonItemBuys();
        Modules::reloadItemBuy = false;
    }
    // Comes last, since the object being destroyed is the one this component sits on.
    engine().scene().Destroy(&gameObject());
}

}  // namespace zentharo
