#pragma once
// A slider: a value from 0 to 1 (left to right), set by dragging along it or by code. Writing a
// different value runs the change handlers with the new value (the sensitivity setting stores
// round(value x 100)); SetValueWithoutNotify does not. Handlers belong to the code that added them
// and are not copied with the object.
#include <functional>
#include <vector>

#include "platform/scene/Component.h"

namespace zentharo::platform {

class Slider final : public ComponentT<Slider> {
  public:
    Slider() = default;
    Slider(const Slider& other);

    bool interactable = true;
    std::vector<std::function<void(float)>> onValueChanged;

    float value() const { return value_; }
    // Clamped to [0, 1] (not-a-number reads as 0).
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    bool dragging() const { return dragging_; }

  protected:
    void OnNotLive() override { dragging_ = false; }

  private:
    friend class UiSystem;
    float value_ = 0;
    bool dragging_ = false;
};

}  // namespace zentharo::platform
