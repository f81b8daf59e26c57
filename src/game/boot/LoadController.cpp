/*
 * Runs the loading screen as a chain of delayed calls: Start, CallStart, CallRun, then
 * CheckProgress again and again until the work is done, and last NextScene. CheckProgress polls
 * the chunk pool, shows its progress and moves it from phase 0 to the next when the first is full.
 * The steps find the pool through Modules, so CallStart must have run before them.
 */
#include "game/boot/LoadController.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/state/Modules.h"
#include "game/world/CreatePoolTerrains.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/random/Random.h"
#include "platform/ui/Ui.h"

namespace zentharo {

using platform::GameObject;

namespace {

// Null for an empty reference as well as for an object without a picture, so callers test the
// result.
platform::Picture* PictureOf(const platform::ObjectRef& ref) {
    GameObject* o = ref.Get();
    return o ? o->GetComponent<platform::Picture>() : nullptr;
}

}  // namespace

void LoadController::Start() {
    Invoke("CallStart", timeCallStart);
}

void LoadController::CallStart() {
    Modules::poolTerrains = poolTerrains;
    Modules::poolOthers = poolOthers;
    Invoke("CallRun", timeCallRun);
}

// Looked up anew on each call, so a pool that disappears during loading is treated like one that
// never existed.
CreatePoolTerrains* LoadController::Pool() const {
    GameObject* o = Modules::poolTerrains.Get();
    return o ? o->GetComponent<CreatePoolTerrains>() : nullptr;
}

void LoadController::CallRun() {
    if (CreatePoolTerrains* pool = Pool()) {
        pool->StartLoading();
    } else {
        engine().log().Error("LoadController: no chunk pool to load; going on without one");
    }
    Invoke("CheckProgress", timeCheck);
}

std::string LoadController::StatusText(int phase, float fill) {
    return fmt::format("{}{}%)", phase == 0 ? "Downloading (" : "Installing (",
                       platform::RoundHalfEven(static_cast<double>(fill) * 100.0));
}

void LoadController::CheckProgress() {
    CreatePoolTerrains* pool = Pool();
    // Without a pool there is nothing to wait for: the build counts as done.
    const int phase = pool ? pool->GetIndexLoad() : 1;
    const float fill = std::clamp(pool ? pool->GetPercent() : 1.0f, 0.0f, 1.0f);
    platform::Picture* bar = PictureOf(imgProgress);
    if (bar) {
        bar->SetFillAmount(fill);
        // Blends in a straight line: a fill of 0.25 is a quarter of the way from colorStart to
        // colorEnd.
        bar->color = colorStart + (colorEnd - colorStart) * fill;
    }
    if (GameObject* o = typeStateLoad.Get())
        if (auto* label = o->GetComponent<platform::Label>()) label->text = StatusText(phase, fill);
    if (fill < 1) {
        Invoke("CheckProgress", timeCheck);
        return;
    }
    if (phase != 0) {
        if (bar) bar->color = platform::Color(0, 0, 0, 0);
        if (GameObject* panel = effectPanel.Get()) {
            // The panel is switched on before its trigger is set, so the animator gets it on an
            // active object.
            panel->SetActive(true);
            if (auto* animator = panel->GetComponent<platform::Animator>()) animator->SetTrigger("TriClose");
        }
        Invoke("NextScene", timeNextScene);
        return;
    }
    if (bar) bar->SetFillAmount(0);
    // Reached only when phase 0 is full. A missing pool counts as phase 1 and has returned above,
    // so the pointer is not null here.
    pool->CallStart();
    Invoke("CheckProgress", timeCheck);
}

void LoadController::NextScene() {
    // Drops calls still waiting, so no earlier step fires once the change of scene is asked for.
    CancelInvoke();
    if (!engine().scenes().Load(nameSceneLoad))
        engine().log().Error(fmt::format("LoadController: no scene \"{}\" to load", nameSceneLoad));
}

float LoadController::Fill() const {
    const platform::Picture* bar = PictureOf(imgProgress);
    return bar ? bar->fillAmount() : 0;
}

std::string LoadController::Status() const {
    GameObject* o = typeStateLoad.Get();
    const auto* label = o ? o->GetComponent<platform::Label>() : nullptr;
    return label ? label->text : std::string();
}

// Each step this class passes to Invoke by name has its entry here, and a new one belongs here
// too. The array is static because the returned span only points at it.
std::span<const platform::NamedOp> LoadController::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(LoadController, CallStart), ZT_OP(LoadController, CallRun),
                                            ZT_OP(LoadController, CheckProgress),
                                            ZT_OP(LoadController, NextScene)};
    return ops;
}

}  // namespace zentharo
