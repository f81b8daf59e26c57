#pragma once
// Entries of a shop list that open and close like an accordion: a tap on the entry opens it to
// `maxHeight` (showing its `detail`) and closes the other entries of its list to `minHeight`; a
// second tap closes it. Heights move at `speed` units a second, and the entries of the list stand
// one under the other (`gap` apart) from where the first one stands, so the list follows every
// step. While an entry moves, the scroll list around it (if any) keeps no inertia.
#include <span>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class ButtonDownItem : public platform::BehaviourT<ButtonDownItem> {
  public:
    ZT_REFLECT(ButtonDownItem, ZT_FIELD(minHeight), ZT_FIELD(maxHeight), ZT_READ(isOpen),
               ZT_CALL(ButtonClick))
    float minHeight = 70;
    float maxHeight = 140;
    float speed = 600;
    float gap = 8;
    bool isOpen = false;
    platform::ObjectRef detail;

    void ButtonClick();
    bool Moving() const;

    void Update() override;
    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    void Stack();
    bool inertiaHeld_ = false;
    bool inertiaWas_ = true;
};

}  // namespace zentharo
