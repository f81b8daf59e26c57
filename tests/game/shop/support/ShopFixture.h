#pragma once
// The main scene with the shops' pages: opening them from the menu, clicking their controls,
// reading their labels, and a task list that records what it is told.
#include <string>
#include <utility>
#include <vector>

#include "game/flow/support/MainSceneFixture.h"
#include "game/world/WorldServices.h"
#include "platform/ui/Ui.h"

namespace zentharo::test {

struct TaskSpy final : TaskService {
    std::vector<std::pair<int, float>> calls;
    void HandleTask(int task, float amount, float) override { calls.emplace_back(task, amount); }
    // Adds up the amounts reported for one task, 0 if there were none.
    float Sum(int task) const {
        float total = 0;
        for (const auto& [t, a] : calls)
            if (t == task) total += a;
        return total;
    }
};

class ShopTest : public MainSceneTest {
  protected:
    ShopTest() { WireService<TaskService>(&tasks); }
    // Unwires the recorder while it still exists: this body runs before the member is destroyed,
    // and the slot would otherwise keep a dangling pointer.
    ~ShopTest() override { ServiceSlot<TaskService>::Reset(); }

    TaskSpy tasks;

    // A path below a page's layout root (the holder's layout child).
    platform::GameObject* In(const platform::ObjectRef& holder, const std::string& path) {
        platform::GameObject* h = holder.Get();
        if (!h) return nullptr;
        // The page's camera is a sibling of the layout, so it is skipped; the first other child
        // that has the path wins.
        for (platform::GameObject* child : h->children())
            if (child->name() != "MainCamera")
                if (platform::GameObject* o = child->FindPath(path)) return o;
        return nullptr;
    }
    bool ClickIn(const platform::ObjectRef& holder, const std::string& path) {
        platform::GameObject* o = In(holder, path);
        auto* button = o ? o->GetComponent<platform::Button>() : nullptr;
        // Clicks only a button that is active along with all its parents, as a player could. The
        // frame after it runs even when nothing was clicked.
        const bool clicked = button && o->activeInHierarchy() && button->Click();
        Tick(1);
        return clicked;
    }
    std::string TextIn(const platform::ObjectRef& holder, const std::string& path) {
        platform::GameObject* o = In(holder, path);
        auto* label = o ? o->GetComponent<platform::Label>() : nullptr;
        return label ? label->text : "<none>";
    }
    platform::Vec4 ColourIn(const platform::ObjectRef& holder, const std::string& path) {
        platform::GameObject* o = In(holder, path);
        auto* label = o ? o->GetComponent<platform::Label>() : nullptr;
        return label ? label->color : platform::Vec4(0);
    }
    std::string Store(const char* key) { return engine().store().GetString(key, "<none>"); }
};

}  // namespace zentharo::test
