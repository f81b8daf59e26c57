#pragma once
// TextPop: a praise text that pops: it shows `delay` seconds after it is shown, grows past its size
// and settles, holds, then fades out, within the 1.5 s a praise text stays (PraiseText). It drives its
// label's size and alpha (the size in steps of four, so the text renderer meets few sizes of the same word).
#include "platform/scene/Behaviour.h"

namespace zentharo {

class TextPop : public platform::BehaviourT<TextPop> {
  public:
    float delay = 0;
    static constexpr float kGrowSeconds = 0.16f, kSettleSeconds = 0.12f, kHoldSeconds = 0.9f,
                           kFadeSeconds = 0.3f;

    // The label's size over its own and its alpha over its own, t seconds after it showed.
    static float ScaleAt(float t);
    static float AlphaAt(float t);
    // The size drawn for a label of baseSize at scale.
    static int SteppedSize(int baseSize, float scale);

    void OnEnable() override;
    void Update() override;

  private:
    double shownAt_ = 0;
    int baseSize_ = -1;
    float baseAlpha_ = 1;
};

}  // namespace zentharo
