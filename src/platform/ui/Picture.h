#pragma once
// A picture: a sprite by id, tinted by a colour, optionally filled part way (the save-me ring,
// the timer bars, the loading bar). The fill amount is clamped to 0..1 when written, so a ring
// that loses 0.003 a frame reads exactly 0 at its end and a bar fed a progress below 0 reads 0.
// A picture catches the pointer by default, so a dialog's backdrop keeps presses off the page
// behind it.
#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/UiTypes.h"

namespace zentharo::platform {

enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Picture final : public ComponentT<Picture> {
  public:
    std::string sprite;  // empty: a plain rectangle of the colour
    Color color{1, 1, 1, 1};
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;  // the edge or corner the fill starts from, as the renderer numbers them
    bool fillClockwise = true;
    bool raycastTarget = true;

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; not-a-number reads as 0.
    void SetFillAmount(float amount);

  private:
    float fillAmount_ = 1;
};

}  // namespace zentharo::platform
