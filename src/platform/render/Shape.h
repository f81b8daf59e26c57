#pragma once
// What an object looks like, for the renderer: a look named by the game, drawn in the object's own
// space (the unit look scaled by the object's transform, like a box collider), a colour and a few
// named numbers the look may read. The names mean nothing here: the renderer draws each from its
// own table of looks and draws a name the table lacks as a plain box. The rules never read it;
// content sets it, the desktop draws it, headless ignores it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace zentharo::platform {

// A look's numbers by name: a flat list, a handful at most.
class LookParams {
  public:
    void Set(std::string_view name, float value);
    float Get(std::string_view name, float fallback) const;
    const std::vector<std::pair<std::string, float>>& values() const { return values_; }
    bool operator==(const LookParams&) const = default;

  private:
    std::vector<std::pair<std::string, float>> values_;
};

class Shape final : public ComponentT<Shape> {
  public:
    std::string look = "box";
    Vec4 colour{1, 1, 1, 1};
    LookParams params;
    // Static parts of a chunk may be merged into one buffer by the renderer.
    bool isStatic = false;
};

}  // namespace zentharo::platform
