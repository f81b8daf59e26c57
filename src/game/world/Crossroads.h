#pragma once
// Crossroads: marks the side volumes of a crossroads chunk. The hero's sideways ray finds it on a
// swipe and hands the chunk it names to the track, which slides that chunk to the hero and turns
// its pivot by 90 degrees. The turn follows the swipe; leftCrossroads is kept but not consulted.
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace zentharo {

class Crossroads : public platform::ComponentT<Crossroads> {
  public:
    platform::ObjectRef terrainCrossroads;  // the chunk to turn
    bool leftCrossroads = true;
};

}  // namespace zentharo
