#pragma once
// EffectUpScore: the counting animation of a number text (the new best score). On every fixed
// step the number climbs by a tenth of the target while the text grows and turns towards the
// effect colour for half the steps, then shrinks back; the last step shows the exact number in
// the text's own colour and size. With the defaults it takes 12 steps.
#include "platform/Math.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class EffectUpScore : public platform::BehaviourT<EffectUpScore> {
  public:
    ZT_REFLECT(EffectUpScore, ZT_FIELD(timeEffect), ZT_READ(timeHalfEffect), ZT_READ(scoreNew),
               ZT_READ(scoreRun), ZT_READ(runTime), ZT_READ(runUp), ZT_READ(mesEffect), ZT_CALL(StartEffect))

    int timeEffect = 10;
    int timeHalfEffect = 5;
    platform::Vec4 colorEffect{1, 0.92f, 0.016f, 1};
    int addSizeFont = 5;
    platform::Vec4 oldColor{1, 1, 1, 1};
    float oldSize = 20;
    float scoreNew = 0;
    float scoreRun = 0;
    float stepScore = 0;
    platform::Vec4 stepColor{0, 0, 0, 0};
    float stepSize = 0;
    int runTime = 0;
    bool runUp = true;
    bool mesEffect = false;

    void StartEffect(float score);

    void Awake() override;
    void FixedUpdate() override;

  private:
    float size_ = 20;  // the size the steps move, rounded into the label
};

}  // namespace zentharo
