#include "platform/ui/UiFocus.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace zentharo::platform {

namespace {

// The box a button is drawn in: its own rectangle, or the nearest laid-out one above it.
UiBox BoxOf(const Button& b) {
    for (const GameObject* o = &b.gameObject(); o; o = o->parent())
        if (const auto* r = o->GetComponent<UiRect>(); r && r->laidOut()) return r->screenBox();
    return UiBox{};
}

Vec2 DirectionOf(FocusMove move) {
    switch (move) {
        case FocusMove::Up:
            return {0, -1};  // screen y runs down
        case FocusMove::Down:
            return {0, 1};
        case FocusMove::Left:
            return {-1, 0};
        case FocusMove::Right:
            return {1, 0};
        default:
            return {0, 0};
    }
}

}  // namespace

std::vector<Button*> UiFocus::Candidates() {
    std::vector<Button*> buttons = ui_.ReachableButtons();
    struct Entry {
        Button* button;
        UiBox box;
    };
    std::vector<Entry> entries;
    entries.reserve(buttons.size());
    for (Button* b : buttons) entries.push_back({b, BoxOf(*b)});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.box.centre().y < b.box.centre().y; });
    // Rows: a button whose centre lies within half the row's first height of it shares the row.
    std::vector<Button*> out;
    out.reserve(entries.size());
    for (size_t start = 0; start < entries.size();) {
        size_t end = start + 1;
        const float rowY = entries[start].box.centre().y;
        const float reach = std::max(entries[start].box.size.y * 0.5f, 1.0f);
        while (end < entries.size() && entries[end].box.centre().y - rowY < reach) ++end;
        std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(start),
                         entries.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Entry& a, const Entry& b) { return a.box.centre().x < b.box.centre().x; });
        for (size_t i = start; i < end; ++i) out.push_back(entries[i].button);
        start = end;
    }
    return out;
}

Button* UiFocus::MainButton() {
    Button* best = nullptr;
    float bestArea = -1;
    for (Button* b : Candidates()) {
        const UiBox box = BoxOf(*b);
        const float area = box.size.x * box.size.y;
        if (area > bestArea + 0.5f) {  // equals keep the first in reading order
            best = b;
            bestArea = area;
        }
    }
    return best;
}

Button* UiFocus::Current() const {
    GameObject* o = focused_.Get();
    return o ? o->GetComponent<Button>() : nullptr;
}

void UiFocus::Focus(Button* button) {
    if (Button* old = Current()) old->focused_ = false;
    focused_ = button ? ObjectRef(&button->gameObject()) : ObjectRef();
    if (button) button->focused_ = true;
}

Button* UiFocus::Focused() {
    Button* b = Current();
    if (!b) return nullptr;
    const std::vector<Button*> reachable = ui_.ReachableButtons();
    if (std::find(reachable.begin(), reachable.end(), b) != reachable.end()) return b;
    Focus(nullptr);
    return nullptr;
}

Button* UiFocus::Move(FocusMove move) {
    shown_ = true;
    const std::vector<Button*> candidates = Candidates();
    Button* current = Current();
    const auto at = std::find(candidates.begin(), candidates.end(), current);
    if (!current || at == candidates.end()) {
        Focus(MainButton());
        return Current();
    }
    if (move == FocusMove::Next || move == FocusMove::Previous) {
        const auto n = static_cast<std::ptrdiff_t>(candidates.size());
        const std::ptrdiff_t i = at - candidates.begin();
        const std::ptrdiff_t step = move == FocusMove::Next ? 1 : n - 1;
        Focus(candidates[static_cast<size_t>((i + step) % n)]);
        return Current();
    }
    // The nearest button ahead: distance along the move, plus twice the distance across it, so
    // the button in line wins over a nearer one off to the side. None ahead: the focus stays.
    const Vec2 d = DirectionOf(move);
    const UiBox from = BoxOf(*current);
    Button* best = nullptr;
    float bestScore = 0;
    for (Button* b : candidates) {
        if (b == current) continue;
        const UiBox box = BoxOf(*b);
        const Vec2 v = box.centre() - from.centre();
        // Ahead means the middle lies past the focused box's own half: a wide button above a row
        // is not "to the right" of the row's middle button.
        const int a = d.x != 0 ? 1 : 0;  // the axis across the move
        const float along = glm::dot(v, d);
        if (along <= std::max(from.size[1 - a] * 0.5f, 1.0f)) continue;
        // Across the move, boxes that overlap on that axis are in line.
        const float gap = std::max({0.0f, box.min[a] - from.max()[a], from.min[a] - box.max()[a]});
        // Among equals, the one whose middle is nearest the line of the move.
        const float score = along + 2 * gap + 0.1f * std::fabs(v[a]);
        if (!best || score < bestScore) {
            best = b;
            bestScore = score;
        }
    }
    if (best) Focus(best);
    return Current();
}

bool UiFocus::Press() {
    shown_ = true;
    Button* b = Focused();
    if (!b) {
        Focus(MainButton());
        return false;
    }
    return b->Click();
}

void UiFocus::Clear() {
    Focus(nullptr);
}

void UiFocus::SetShown(bool shown) {
    shown_ = shown;
    if (!shown) Clear();
}

void UiFocus::Refresh() {
    if (!shown_ && focused_.Id() == 0) return;
    if (Focused()) return;
    if (shown_) Focus(MainButton());
}

}  // namespace zentharo::platform
