#pragma once
// BagController: the bag delivery of a run, on the run screen. After a cooldown (the ring fills),
// another runner catches up from behind and hands the hero a bag; the hero carries it for a drawn
// while (the distance panel counts down), then a drop-off point is laid on the track ahead, and
// running through it pays a coin reward. All phase times pass faster at a higher game speed. A
// ride, a boat or a crash during the hand-over sends it back to the cooldown with 7 s taken off.
//
// HeroGiveBag: the runner, a copy of one of the controller's templates: it runs up to the hero,
// hands over its bag and runs off behind. BagAddHero: the runner's bag with its materials.
#include <span>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

#define ZT_STATE_BAG(X) X(nothing, 0) X(cooldown, 1) X(takeBag, 2) X(runPlay, 3) X(endBag, 4)
#define ZT_STATE_BAG_VALUE(name, value) name = value,
enum class StateBag : int32_t { ZT_STATE_BAG(ZT_STATE_BAG_VALUE) };
#undef ZT_STATE_BAG_VALUE

}  // namespace zentharo

#define ZT_STATE_BAG_ENTRY(name, value) {::zentharo::StateBag::name, #name},
ZT_ENUM_NAMES(zentharo::StateBag, ZT_STATE_BAG(ZT_STATE_BAG_ENTRY))
#undef ZT_STATE_BAG_ENTRY

namespace zentharo {

class BagController : public platform::BehaviourT<BagController> {
  public:
    BagController() = default;
    ZT_REFLECT(BagController, ZT_FIELD(timeCool), ZT_FIELD(timeCoolNow), ZT_FIELD(timeTake),
               ZT_FIELD(timePlayNow), ZT_FIELD(timeEnd), ZT_FIELD(stateBag), ZT_FIELD(runCool),
               ZT_FIELD(runTake), ZT_FIELD(runPlay), ZT_FIELD(runEnd), ZT_FIELD(runBag), ZT_FIELD(runKm),
               ZT_READ(lockCool), ZT_READ(dropOff), ZT_CALL(ResetBag), ZT_CALL(SetCooldown),
               ZT_CALL(CheckUseSpecialItem), ZT_CALL(SetBackCooldown))

    float timeCool = 60, timeCoolNow = 60;
    float timeTake = 15;
    platform::Vec2 timePlay{100, 200};
    float timePlayNow = 30;
    float timeEnd = 10;
    platform::ObjectRef coolImg;  // a Picture with a fill: the cooldown ring
    platform::ObjectRef endBag;   // template of the drop-off point (an item of kind endBag)
    std::vector<platform::ObjectRef> listHeroGiveBag;  // runner templates, each with HeroGiveBag
    platform::ObjectRef textLeftKm;                    // a Label; its parent is the distance panel
    platform::ObjectRef iconBag, iconLock;
    StateBag stateBag = StateBag::cooldown;
    float runCool = 0, runTake = 0, runPlay = 0, runEnd = 0, runBag = 0, runKm = 0;
    bool lockCool = false;
    // The drop-off point laid by the last delivery (empty when none is on the track).
    platform::ObjectRef dropOff;

    static BagController* Instance() { return instance_; }
    static void ResetStatics() { instance_ = nullptr; }

    void ResetBag();
    void SetCooldown(float timeCoolNew, float timePlayNew);
    bool CheckUseSpecialItem() const;
    void SetBackCooldown();
    // One frame of the delivery (Update runs it with the frame time).
    void Step(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void Lock(bool locked);
    void ShowDistance(bool shown);
    void SetRing(float fill);
    void StartRunner();
    void LayDropOff();

    static inline BagController* instance_ = nullptr;
};

class BagAddHero : public platform::BehaviourT<BagAddHero> {
  public:
    BagAddHero() = default;
    std::vector<platform::Vec4> listMater;  // the bag's colours
    platform::Vec4 materNow{1, 1, 1, 1};
    // Gives the bag one of its materials at random (its Shape takes the colour).
    void RandomMaterial();
};

class HeroGiveBag : public platform::BehaviourT<HeroGiveBag> {
  public:
    HeroGiveBag() = default;
    ZT_REFLECT(HeroGiveBag, ZT_FIELD(idHero), ZT_FIELD(speedRunStart), ZT_FIELD(speedRunEnd),
               ZT_FIELD(distanceMax), ZT_FIELD(farToDeactive), ZT_READ(speedNow), ZT_READ(startGive),
               ZT_READ(runForward))

    std::string idHero = "001";
    platform::ObjectRef bagObject;  // the carried bag, with BagAddHero
    float speedRunStart = 7, speedRunEnd = 10;
    float distanceMax = 1.5f;
    float farToDeactive = -7;
    float speedNow = 0;
    bool startGive = false, runForward = true;
    BagController* bagController = nullptr;

    void CallStart(BagController* bagControll);
    void Step(float dt);
    void Update() override;
};

}  // namespace zentharo
