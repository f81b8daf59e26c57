#pragma once
// ScratchCover: the scratch card's erasable cover, a grid of cells over its rectangle. A drag on
// the cover (its pointer area held) erases the cells within the brush along the pointer's way, and
// the arrow keys move a brush over it that erases as it goes. It reports the share erased (0..1); the
// page restarts it for every card.
#include <span>
#include <vector>

#include "platform/Math.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class ScratchCover : public platform::BehaviourT<ScratchCover> {
  public:
    ZT_REFLECT(ScratchCover, ZT_READ(columns), ZT_READ(rows), ZT_FIELD(brushRadius), ZT_CALL(ErasedShare),
               ZT_CALL(EraseAt), ZT_CALL(Restart))

    int32_t columns = 24, rows = 14;
    float brushRadius = 2.2f;  // in cells
    float keySpeed = 0.9f;     // the key brush's speed, cover widths per second

    // The whole cover back, nothing erased, the key brush at the centre.
    void Restart();
    // Erases under the brush at a point of the cover (0..1 from its lower-left corner).
    void EraseAt(float u, float v);
    // Erases along a stroke between two points of the cover.
    void EraseAlong(platform::Vec2 from, platform::Vec2 to);
    float ErasedShare() const;
    bool Erased(int32_t column, int32_t row) const;

    void Update() override;

  private:
    void BuildCells();
    std::vector<uint8_t> cells_;
    std::vector<platform::ObjectRef> cellPictures_;
    int32_t erased_ = 0;
    platform::Vec2 keyBrush_{0.5f, 0.5f};
    platform::Vec2 lastDrag_{0, 0};  // where the pointer was on the last frame of a drag
    bool dragging_ = false;
};

}  // namespace zentharo
