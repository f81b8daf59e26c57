#pragma once
// The sky a camera sees: the colours of the zenith and of the horizon (distant things fade into the
// horizon's), the sunlight's colour and how much of the sky clouds cover. The renderer reads it from
// the main camera; a camera without one gets a clear blue day.
#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace zentharo::platform {

struct Sky {
    Vec3 zenith{0.28f, 0.52f, 0.88f};
    Vec3 horizon{0.76f, 0.86f, 0.95f};
    Vec3 sunlight{0.62f, 0.58f, 0.5f};
    float clouds = 0.5f;  // 0 a clear sky .. 1 overcast
};

class Atmosphere final : public ComponentT<Atmosphere> {
  public:
    Sky sky;
};

}  // namespace zentharo::platform
