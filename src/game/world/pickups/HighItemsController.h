#pragma once
// HighItemsController: the air coins and the shared pick-up effects. It sits on the shared
// effects-and-pools object (Modules.poolOthers). While the hero flies or rides a trampoline jump,
// every physics step it lays lines of coins at flight height ahead of the hero, one coin every
// `distance` of travel, alternating between the centre lane and a random side lane with a half-way
// coin at each change, and now and then one or two power-ups beside the middle of a line. The
// coins and power-ups come from its pools and are parented to the newest chunk of the track, so
// they move with it; the pools are cleared once when the flight ends.
//
// It also owns the four effect pools (coin-reveal sparkles, coin and item collection, explosions)
// that the pick-up rules, the power-ups and the obstacles play through PlayEffect*.
#include <span>
#include <vector>

#include "platform/Math.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class ItemInformation;

class HighItemsController : public platform::BehaviourT<HighItemsController> {
  public:
    ZT_REFLECT(HighItemsController, ZT_FIELD(heighItems), ZT_FIELD(farMaxItems), ZT_FIELD(rangeChange),
               ZT_FIELD(percentItems), ZT_READ(listCoins), ZT_READ(listItems), ZT_READ(lockAllItem),
               ZT_READ(oldIndexCoins), ZT_READ(runCoinLane), ZT_READ(totalCoinLane), ZT_READ(indexLane),
               ZT_READ(oldLane), ZT_FIELD(distance), ZT_CALL(ResetAllItems))

    float heighItems = 27;
    float farMaxItems = 50;
    platform::Vec2 rangeChange{15, 30};
    int percentItems = 5;
    std::vector<platform::ObjectRef> listCoins;  // air coins, each with an ItemInformation
    std::vector<platform::ObjectRef> listItems;  // air power-ups, each with an ItemInformation
    std::vector<platform::ObjectRef> listParCoins, listParEatCoins, listParEatItems, listParBoom;
    bool lockAllItem = true;
    int oldIndexCoins = 0;
    int runCoinLane = 0;
    int totalCoinLane = 15;
    int indexLane = 0;
    int oldLane = 0;
    float distance = 5;

    // The controller on Modules.poolOthers, or null.
    static HighItemsController* Instance();

    // Hides every pooled air coin and air item and puts it back under the pool object.
    void ResetAllItems();

    // The effect pools: the first entry that is not playing is played (none free: no effect).
    // The reveal sparkle plays on the item itself, parented to it at its centre.
    void PlayEffectCoin(platform::GameObject& item);
    void PlayEffectEatCoins(const platform::Vec3& point);
    void PlayEffectEatItems(const platform::Vec3& point, bool playSound);
    void PlayEffectBoom(const platform::Vec3& point);

    void FixedUpdate() override;

  private:
    // Activates a pooled air object at (x, heighItems, farMaxItems), starts it and parents it to
    // the newest chunk.
    void Place(platform::GameObject& object, float x);
    // A new line on the current lane.
    void BeginLine();
    // The line is over: the next one changes lane (side lanes always return to the centre).
    void NextLine();
    void LayMidLineItems();
    static platform::GameObject* FreeEffect(const std::vector<platform::ObjectRef>& pool);
};

// Shown for this flight: active through the hierarchy (a recycled chunk hides what it carries).
bool AirObjectLive(const platform::GameObject* object);

}  // namespace zentharo
