/*
 * Runs the box from its switching on to one of its two exits. AttachResultOnline builds it once:
 * it binds the labels, gives the two numbers their count-up effect, wires the buttons and
 * publishes the box and the character holder in Modules. Each time the box is enabled,
 * ShowMessageBox refreshes the captions and restarts both counts from Modules' current score and
 * coins, so those must be set before the box is shown.
 */
#include "game/online/MessageResultOnline.h"

#include <cmath>

#include "game/flow/EffectUpScore.h"
#include "game/flow/ModulesFlow.h"
#include "game/online/ModulesOnline.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiBinder.h"

namespace zentharo {

using platform::GameObject;

std::span<const platform::NamedOp> MessageResultOnline::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(MessageResultOnline, ButtonOkayClick),
                                            ZT_OP(MessageResultOnline, ButtonCloseBox)};
    return ops;
}

namespace {

// An unbound reference or an object without a Label is passed over. The font role is set with
// every text, so a change of language cannot leave the caption in another role.
void SetText(const platform::ObjectRef& ref, const std::string& text) {
    GameObject* o = ref.Get();
    if (auto* label = o ? o->GetComponent<platform::Label>() : nullptr) {
        label->text = text;
        label->fontRole = platform::FontRole::A;
    }
}

}  // namespace

void MessageResultOnline::UpdateLanguages() {
    SetText(textButOkay, OnlineText("playBonusButton", "OKAY"));
    SetText(textTitleScore, OnlineText("topScore", "SCORE"));
    SetText(textTitleCoin, OnlineText("playCoins", "COINS"));
}

void MessageResultOnline::ShowMessageBox() {
    UpdateLanguages();
    const std::pair<const platform::ObjectRef*, float> counts[] = {
        {&textScore, std::round(Modules::scorePlayer)}, {&textCoin, static_cast<float>(Modules::coinPlayer)}};
    // Both numbers go back to "0" first, so a second showing does not start from the last run's
    // figures. An object without the effect would stay at "0".
    for (const auto& [ref, target] : counts) {
        GameObject* o = ref->Get();
        if (!o) continue;
        if (auto* label = o->GetComponent<platform::Label>()) label->text = "0";
        if (auto* effect = o->GetComponent<EffectUpScore>()) effect->StartEffect(target);
    }
}

void MessageResultOnline::ButtonOkayClick() {
    // A click that comes when the box or a parent is already hidden is ignored, so a run is not
    // settled twice.
    if (!gameObject().activeInHierarchy()) return;
    // Resume point, best score and the run's coins, then the menu (ResetGame hides the model).
    ModulesFlow::ReturnToMenuAfterRun(&gameObject());
}

void MessageResultOnline::ButtonCloseBox() {
    if (!gameObject().activeInHierarchy()) return;
    gameObject().SetActive(false);
    if (GameObject* parent = Modules::parentResultOnline.Get()) parent->SetActive(false);
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    // Cleared before HandleGameOver, so the run goes on as one without a win.
    Modules::winRunning = 0;
    ModulesFlow::HandleGameOver();
}

void AttachResultOnline(platform::Engine& engine, GameObject& ui, platform::UiBinder& bind) {
    auto* dialog = ui.AddComponent<MessageResultOnline>();
    bind.Bind("Box/ButtonOkay/TextButOkay", dialog->textButOkay);
    bind.Bind("Box/TextScore", dialog->textScore);
    bind.Bind("Box/TextCoin", dialog->textCoin);
    bind.Bind("Box/TextTitleScore", dialog->textTitleScore);
    bind.Bind("Box/TextTitleCoin", dialog->textTitleCoin);
    // Has to follow the Bind calls above, since it goes through the references they fill.
    // ShowMessageBox later looks for this effect on the same objects.
    for (const platform::ObjectRef* ref : {&dialog->textScore, &dialog->textCoin})
        if (GameObject* number = ref->Get()) number->AddComponent<EffectUpScore>();
    bind.Wire("Box/ButtonOkay", "ButtonOkayClick", &ui);
    bind.Wire("Box/ButtonClose", "ButtonCloseBox", &ui);
    Modules::resultOnlineBox = &ui;
    // The character stands above the box, in front of the run's camera and facing it.
    if (GameObject* camera = engine.scene().FindPath("MainGame/ParentCam/MainCamera")) {
        // Being a child of the camera, the holder moves with it: 0.6 below its axis, 10 ahead, and
        // turned 180 degrees about Y to look back. It starts inactive, and ButtonCloseBox switches
        // it off again.
        GameObject* holder = engine.scene().CreateObject("ParentResultOnline", camera);
        holder->SetLocalPosition(platform::Vec3(0, -0.6f, 10));
        holder->SetLocalRotation(platform::QuatFromEuler(platform::Vec3(0, 180, 0)));
        holder->SetActive(false);
        Modules::parentResultOnline = holder;
    }
}

}  // namespace zentharo
