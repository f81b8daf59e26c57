#pragma once
// An area that reports the pointer's press and release (the main page's touch area, the wheel's
// hold-to-spin button). A press that starts on it runs onDown and sends downOperation; its
// release, wherever it happens, runs onUp and sends upOperation; held() is true in between, so a
// behaviour can act every frame while pressed. It does not mark the pointer as taken by the
// interface unless consumesPointer is set: the touch area is where swipes happen.
#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace zentharo::platform {

class PointerArea final : public ComponentT<PointerArea> {
  public:
    PointerArea() = default;
    PointerArea(const PointerArea& other);

    bool consumesPointer = false;
    std::vector<std::function<void(Vec2)>> onDown;  // screen position in pixels
    std::vector<std::function<void(Vec2)>> onUp;
    std::string downOperation;  // sent to this object; empty: none
    std::string upOperation;

    bool held() const { return held_; }

  protected:
    void OnNotLive() override { held_ = false; }

  private:
    friend class UiSystem;
    void Down(Vec2 position);
    void Up(Vec2 position);
    bool held_ = false;
};

}  // namespace zentharo::platform
