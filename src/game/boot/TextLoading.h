#pragma once
// TextLoading: an animated loading label. CallStart takes the "Loading" text of the language in
// use and, a quarter second later, starts cycling one, two, three and no dots after it, one step
// a second; a second CallStart restarts the cycle instead of running two.
//
// Loadingfill: a label that counts 1 to 100 over its first hundred frames and then stays at 100
// (it follows no real progress).
#include <span>
#include <string>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class TextLoading : public platform::BehaviourT<TextLoading> {
  public:
    platform::ObjectRef textLoading;  // the label (its own object when empty)
    std::string originText = "Loading";
    int numDots = 0;

    ZT_REFLECT(TextLoading, ZT_READ(originText), ZT_READ(numDots), ZT_CALL(CallStart), ZT_CALL(UpdateText))

    void CallStart();
    void UpdateText();
    std::span<const platform::NamedOp> NamedOps() const override;
};

class Loadingfill : public platform::BehaviourT<Loadingfill> {
  public:
    platform::ObjectRef LoadingImg;
    int loadingvalue = 0;

    ZT_REFLECT(Loadingfill, ZT_READ(loadingvalue))

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace zentharo
