#pragma once
// Small helpers the main page uses on its bound scene references: a reference whose object is
// gone (or was never bound) is skipped, never dereferenced.
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace zentharo {

inline void ShowObject(const platform::ObjectRef& ref, bool on) {
    if (platform::GameObject* o = ref.Get()) o->SetActive(on);
}

inline void SetLabelText(const platform::ObjectRef& ref, const std::string& text) {
    if (platform::GameObject* o = ref.Get())
        if (auto* label = o->GetComponent<platform::Label>(); label && label->text != text)
            label->text = text;
}

}  // namespace zentharo
