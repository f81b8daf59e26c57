/*
 * Animates two labels without measuring any loading. TextLoading is a timer chain in which each
 * UpdateText books the next, while Loadingfill advances once per LateUpdate; both find their label
 * through LabelOf.
 */
#include "game/boot/TextLoading.h"

#include "game/lang/LangText.h"
#include "platform/ui/Ui.h"

namespace zentharo {

namespace {

// Falls back to the component's own object only when the reference tests false; the result may be
// null, so callers check it.
platform::Label* LabelOf(const platform::ObjectRef& ref, platform::GameObject& own) {
    platform::GameObject* o = ref ? ref.Get() : &own;
    return o ? o->GetComponent<platform::Label>() : nullptr;
}

}  // namespace

void TextLoading::CallStart() {
    originText = lang::LangText("topLoading");
    // Drops the pending step of an earlier chain; otherwise two chains would both advance numDots.
    CancelInvoke("UpdateText");
    numDots = 0;
    Invoke("UpdateText", 0.25f);
}

void TextLoading::UpdateText() {
    numDots += 1;
    // The count runs 1, 2, 3, 0, so the fourth step shows the bare text.
    if (numDots > 3) numDots = 0;
    if (platform::Label* label = LabelOf(textLoading, gameObject()))
        label->text = originText + std::string(static_cast<size_t>(numDots), '.');
    Invoke("UpdateText", 1);
}

std::span<const platform::NamedOp> TextLoading::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(TextLoading, UpdateText)};
    return ops;
}

void Loadingfill::Awake() {
    loadingvalue = 0;
    LoadingImg = &gameObject();
}

void Loadingfill::LateUpdate() {
    // At 99 the step still runs and writes 100; from then on the label is left alone.
    if (loadingvalue > 99) return;
    loadingvalue += 1;
    if (platform::Label* label = LabelOf(LoadingImg, gameObject()))
        label->text = std::to_string(loadingvalue);
}

}  // namespace zentharo
