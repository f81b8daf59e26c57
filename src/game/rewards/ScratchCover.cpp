/*
 * Keeps an erasable grid in two parallel lists, one of erased flags and one of cell pictures, both
 * indexed by y * columns + x. Drags and arrow keys are turned into strokes in Update, which
 * EraseAlong splits into single dabs for EraseAt. A dab sets the flags, raises the erased count
 * and hides the matching pictures. Restart resets all of this and has to run before the pictures
 * exist.
 */
#include "game/rewards/ScratchCover.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"

namespace zentharo {

using platform::GameObject;

void ScratchCover::BuildCells() {
    // The pictures are built once and reused, so later restarts only switch them on again.
    if (cellPictures_.size() == static_cast<size_t>(columns * rows)) return;
    platform::Scene& scene = engine().scene();
    GameObject* holder = scene.CreateObject("Cells", &gameObject());
    holder->AddComponent<platform::UiRect>()->Stretch();
    holder->SetSiblingIndex(0);
    platform::Color colour{0.62f, 0.62f, 0.66f, 1};
    // The cover's own picture becomes the cells: it stays as the area that takes the drags.
    if (auto* own = gameObject().GetComponent<platform::Picture>()) {
        // The colour is read before the alpha is cleared; the other way round the cells would be
        // invisible too.
        colour = own->color;
        own->color.w = 0;
    }
    cellPictures_.clear();
    for (int32_t y = 0; y < rows; ++y)
        for (int32_t x = 0; x < columns; ++x) {
            GameObject* cell = scene.CreateObject("Cell", holder);
            auto* rect = cell->AddComponent<platform::UiRect>();
            // Anchors are fractions of the cover and the size is zero, so the cells follow the
            // cover at any size. Column 6 of 24 spans 0.25 to about 0.29.
            rect->anchorMin = {static_cast<float>(x) / columns, static_cast<float>(y) / rows};
            rect->anchorMax = {static_cast<float>(x + 1) / columns, static_cast<float>(y + 1) / rows};
            rect->size = {0, 0};
            auto* picture = cell->AddComponent<platform::Picture>();
            picture->sprite = "ScratchCell";
            picture->color = colour;
            // Keeps the cells from taking the pointer, so drags reach the cover's own area.
            picture->raycastTarget = false;
            cellPictures_.emplace_back(cell);
        }
}

void ScratchCover::Restart() {
    // At least one cell each way, since the anchors divide by these and ErasedShare by their
    // product.
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    cells_.assign(static_cast<size_t>(columns * rows), 0);
    erased_ = 0;
    keyBrush_ = {0.5f, 0.5f};
    dragging_ = false;
    BuildCells();
    for (platform::ObjectRef& cell : cellPictures_)
        if (GameObject* o = cell.Get()) o->SetActive(true);
}

void ScratchCover::EraseAt(float u, float v) {
    // Covers a first call before Restart and a changed cell count.
    if (cells_.size() != static_cast<size_t>(columns * rows)) Restart();
    // Converting a non-finite value to an integer below would be undefined.
    if (!std::isfinite(u) || !std::isfinite(v)) return;
    const float cx = u * columns, cy = v * rows;
    // Rounded up so that the square searched holds the whole brush: a radius of 2.2 searches 3
    // cells each way.
    const int32_t r = static_cast<int32_t>(std::ceil(brushRadius));
    for (int32_t y = static_cast<int32_t>(cy) - r; y <= static_cast<int32_t>(cy) + r; ++y)
        for (int32_t x = static_cast<int32_t>(cx) - r; x <= static_cast<int32_t>(cx) + r; ++x) {
            if (x < 0 || y < 0 || x >= columns || y >= rows) continue;
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            // Tests the cell's centre against the circle. With the default grid and brush, a dab
            // at the middle erases the 4 by 4 cells around it, 16 of 336.
            if (dx * dx + dy * dy > brushRadius * brushRadius) continue;
            uint8_t& cell = cells_[static_cast<size_t>(y * columns + x)];
            // Each cell is counted once, which keeps the share from passing 1.
            if (cell) continue;
            cell = 1;
            ++erased_;
            const size_t index = static_cast<size_t>(y * columns + x);
            if (index < cellPictures_.size())
                if (GameObject* o = cellPictures_[index].Get()) o->SetActive(false);
        }
}

float ScratchCover::ErasedShare() const {
    return cells_.empty() ? 0.0f : static_cast<float>(erased_) / static_cast<float>(cells_.size());
}

bool ScratchCover::Erased(int32_t column, int32_t row) const {
    if (column < 0 || row < 0 || column >= columns || row >= rows || cells_.empty()) return false;
    return cells_[static_cast<size_t>(row * columns + column)] != 0;
}

void ScratchCover::EraseAlong(platform::Vec2 from, platform::Vec2 to) {
    // Steps of half the brush, in cells, so a fast stroke leaves no gaps between frames.
    const platform::Vec2 cells = (to - from) * platform::Vec2(columns, rows);
    const float length = std::sqrt(glm::dot(cells, cells));
    // A stroke over all 24 columns with a radius of 2.2 is 24 / 1.1, so 22 steps. The cap bounds
    // the work of one call.
    const int32_t steps = std::clamp(static_cast<int32_t>(std::ceil(length / (brushRadius * 0.5f))), 1, 256);
    // Starts one step past from, which within a drag is where the last stroke ended.
    for (int32_t i = 1; i <= steps; ++i) {
        const platform::Vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        EraseAt(p.x, p.y);
    }
}

void ScratchCover::Update() {
    auto& input = engine().input();
    auto* area = gameObject().GetComponent<platform::PointerArea>();
    auto* rect = gameObject().GetComponent<platform::UiRect>();
    // The size test guards the divisions below.
    if (area && area->held() && rect && rect->screenBox().size.x > 0 && rect->screenBox().size.y > 0) {
        const platform::UiBox& box = rect->screenBox();
        const platform::Vec2 p = input.PointerPosition();
        // Screen pixels run down; the cover's rows run up.
        const platform::Vec2 at{(p.x - box.min.x) / box.size.x, 1.0f - (p.y - box.min.y) / box.size.y};
        if (std::isfinite(at.x) && std::isfinite(at.y)) {
            // The first frame of a drag makes a single dab, because lastDrag_ still holds the end
            // of an earlier drag and a stroke from there would erase a stripe.
            if (dragging_)
                EraseAlong(lastDrag_, at);
            else
                EraseAt(at.x, at.y);
            lastDrag_ = at;
            dragging_ = true;
        }
    } else {
        dragging_ = false;
    }
    platform::Vec2 move{0, 0};
    if (input.KeyHeld(platform::Key::Left)) move.x -= 1;
    if (input.KeyHeld(platform::Key::Right)) move.x += 1;
    if (input.KeyHeld(platform::Key::Up)) move.y += 1;
    if (input.KeyHeld(platform::Key::Down)) move.y -= 1;
    if (move != platform::Vec2(0)) {
        const platform::Vec2 from = keyBrush_;
        // Speed applies to each axis separately, as a share of the cover. Unscaled time keeps the
        // brush moving when game time is slowed or stopped.
        keyBrush_ = glm::clamp(keyBrush_ + move * keySpeed * engine().time().unscaledDeltaTime(),
                               platform::Vec2(0), platform::Vec2(1));
        EraseAlong(from, keyBrush_);
    }
}

}  // namespace zentharo
