#pragma once
// MagnetController: a source that pulls coins. One sits in the magnet power-up's worn model, and
// in the sneaker and board models, which the power-up rules attach to the hero. Every physics step
// (at most every 0.1 s of game time) it looks for coins within radiusMagnet: the magnet takes
// every revealed coin and pulls it to itself; the sneakers and the board, only while the magnet is
// off (the board also only while the sneakers are off), take the coins the hero has just passed
// over in its own lane and pull them to the hero. A taken coin gets a MoveToMagnet.
#include <vector>

#include "game/state/Enums.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class MagnetController : public platform::BehaviourT<MagnetController> {
  public:
    ZT_REFLECT(MagnetController, ZT_FIELD(radiusMagnet), ZT_FIELD(speedMove), ZT_FIELD(radiusEnd),
               ZT_FIELD(typeMagnet), ZT_READ(oldTime))

    float radiusMagnet = 10;
    float speedMove = 0.1f;  // units per second
    float radiusEnd = 0.1f;
    TypeMagnet typeMagnet = TypeMagnet::magnet;
    float oldTime = 0;  // game time of the last scan

    // Sends the coin flying to the target with this source's speed and end radius.
    void SetupCoins(platform::GameObject& coin, platform::GameObject& target);
    // Whether this source works now (the magnet power-up overrides the others).
    bool Working() const;

    void FixedUpdate() override;

  private:
    // A scan's working lists, kept between scans.
    std::vector<platform::Collider*> near_;
    std::vector<platform::ObjectRef> taken_;
};

// The sources as the game plays them: the magnet reaches the side lanes and about 14 ahead; the
// sneakers and the board reach the coins just passed over. A pull of 50 a second arrives within
// a fraction of a second, and an end radius of 2 is more than one frame's step at 30 frames a
// second.
struct MagnetSourceValues {
    float radiusMagnet, speedMove, radiusEnd;
};
MagnetSourceValues DefaultSourceValues(TypeMagnet kind);
// Puts a source of that kind on a worn model (the magnet, a shoe, a board) with those values.
MagnetController& AddMagnetSource(platform::GameObject& model, TypeMagnet kind);

}  // namespace zentharo
