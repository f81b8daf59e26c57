/*
 * Counts page starts and shows the starter pack dialog when the count reaches its threshold. The
 * dialog has to be registered first; the step and the store's closing call both reach it through
 * that one reference. The count and the purchase state live in Modules, so they outlast the dialog
 * object.
 */
#include "game/shop/StarterPackOffer.h"

#include "game/flow/PageRefs.h"
#include "game/shop/ShopTexts.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Ui.h"

namespace zentharo {

using platform::GameObject;

namespace {

platform::ObjectRef& OfferDialog() {
    static platform::ObjectRef dialog;
    return dialog;
}

// An animator without a table counts as none, so ButtonCancel then hides the dialog directly
// instead of setting a trigger that has nothing to run.
platform::Animator* AnimatorOf(GameObject* o) {
    auto* a = o ? o->GetComponent<platform::Animator>() : nullptr;
    return a && a->table() ? a : nullptr;
}

}  // namespace

void RegisterStarterPackOffer(GameObject* dialog) {
    OfferDialog() = dialog;
}

std::span<const platform::NamedOp> MessageBuyStarterPack::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(MessageBuyStarterPack, StartShowMessage),
                                            ZT_OP(MessageBuyStarterPack, ButtonCancel)};
    return ops;
}

void MessageBuyStarterPack::StartShowMessage() {
    SetLabelText(textCancel, shop::ShopText("menuCancel"));
    if (GameObject* icon = iconSkis.Get())
        if (auto* picture = icon->GetComponent<platform::Picture>())
            picture->sprite = Modules::ChangeIconHoverboard("");
}

void MessageBuyStarterPack::ButtonCancel() {
    // A press on a dialog that is already hidden sets no trigger and plays no sound.
    if (!gameObject().activeInHierarchy()) return;
    if (platform::Animator* a = AnimatorOf(&gameObject()))
        a->SetTrigger("TriClose");
    else
        gameObject().SetActive(false);
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageBuyStarterPack::RemapRefs(const platform::RemapTable& remap) {
    textCancel = remap.Remap(textCancel);
    iconSkis = remap.Remap(iconSkis);
}

bool StepStarterPackOffer() {
    GameObject* dialog = OfferDialog().Get();
    // Hidden before any return below, so an offer left open at the last visit does not reappear
    // with the page.
    if (dialog) dialog->SetActive(false);
    if (Modules::buyStarterPack == 2) return false;
    Modules::countShowBuyStarter += 1;
    if (Modules::countShowBuyStarter < Modules::timeShowBuyStarter) return false;
    // The count restarts even if no dialog is registered. With a threshold of 5, starts 1 to 4
    // return false and the fifth gets here.
    Modules::countShowBuyStarter = 0;
    if (!dialog) return false;
    dialog->SetActive(true);
    if (auto* offer = dialog->GetComponent<MessageBuyStarterPack>()) offer->StartShowMessage();
    if (platform::Animator* a = AnimatorOf(dialog)) a->SetTrigger("TriOpen");
    return true;
}

// The store closes a shown offer when the pack's purchase completes.
void CloseStarterPackOffer() {
    if (GameObject* dialog = OfferDialog().Get(); dialog && dialog->activeInHierarchy())
        if (auto* offer = dialog->GetComponent<MessageBuyStarterPack>()) offer->ButtonCancel();
}

}  // namespace zentharo
