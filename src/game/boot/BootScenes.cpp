/*
 * Builds the objects of the two start scenes and connects them to their controllers. Each build
 * loads a layout, puts the controller on the layout's root, or on a bare object when there is
 * none, and then fills the controller's object fields by path. Problems from loading and binding
 * gather in one list, which is returned to the caller.
 */
#include "game/boot/BootScenes.h"

#include <filesystem>

#include "game/boot/LoadController.h"
#include "game/boot/PageBoot.h"
#include "game/boot/TextLoading.h"
#include "game/state/LoadDataGame.h"
#include "platform/Engine.h"
#include "platform/ui/UiBinder.h"
#include "platform/ui/UiLayout.h"

namespace zentharo {

namespace fs = std::filesystem;
using platform::GameObject;

namespace {

// Returns null when the layout cannot be loaded, after logging the error and adding it to the
// list, so callers test the root before binding.
GameObject* Layout(platform::Engine& engine, const std::string& contentDir, const char* file,
                   std::vector<std::string>& errors) {
    const std::string path = (fs::path(contentDir) / "ui" / file).string();
    platform::UiLayoutLoad load = platform::LoadUiLayout(engine.scene(), path, nullptr);
    if (!load.root) {
        engine.log().Warning(load.error);
        errors.push_back(load.error);
    }
    return load.root;
}

// Copies what the binder has recorded up to now, so it comes after the last bind or wire.
void Collect(const platform::UiBinder& bind, std::vector<std::string>& errors) {
    errors.insert(errors.end(), bind.errors().begin(), bind.errors().end());
}

}  // namespace

std::vector<std::string> BuildBootScene(platform::Engine& engine, const std::string& contentDir) {
    std::vector<std::string> errors;
    platform::Scene& scene = engine.scene();
    // The profile first: the page's texts are in the language its load chose.
    GameObject* loader = scene.CreateObject("LoadDataGame");
    // Keep works on a whole object, so the loader has one of its own instead of sharing the
    // page's.
    engine.scenes().Keep(loader);
    loader->AddComponent<LoadDataGame>();

    GameObject* ui = Layout(engine, contentDir, "boot.json", errors);
    GameObject* holder = ui ? ui : scene.CreateObject("PageBoot");
    auto* page = holder->AddComponent<PageBoot>();
    // The splash is a drawn picture, shown for timeSplash.
    page->showVideo = true;
    platform::UiBinder bind(ui, ui ? (fs::path(contentDir) / "ui" / "boot.json").string() : "",
                            &engine.log());
    if (ui) {
        // Paths start below the layout's root and must match the object names in boot.json.
        bind.Bind("ContentSplash", page->contentSplash);
        bind.Bind("ContentSplash/SplashImage", page->mySplashImage);
        bind.Bind("ContentShow", page->contentShow);
        bind.Bind("ContentShow/TextContent", page->textContent);
        bind.Bind("ContentShow/ButtonNext/Text", page->textButNext);
        bind.Bind("ContentLoad", page->contentLoad);
        bind.Bind("ContentLoad/TextLoading", page->textLoading);
        // The click is tied to its handler by text, so the compiler will not notice when
        // NextButtonClick is renamed.
        bind.Wire("ContentShow/ButtonNext", "NextButtonClick", holder);
        Collect(bind, errors);
    }
    return errors;
}

std::vector<std::string> BuildLoadScene(platform::Engine& engine, const std::string& contentDir,
                                        GameObject* pool) {
    std::vector<std::string> errors;
    platform::Scene& scene = engine.scene();
    GameObject* ui = Layout(engine, contentDir, "loading.json", errors);
    GameObject* holder = ui ? ui : scene.CreateObject("PageLoading");
    auto* controller = holder->AddComponent<LoadController>();
    // The controller only holds the pool here; its CallStart later puts it into Modules, where the
    // loading steps read it.
    controller->poolTerrains = pool;
    if (ui) {
        platform::UiBinder bind(ui, (fs::path(contentDir) / "ui" / "loading.json").string(), &engine.log());
        bind.Bind("Bar/Fill", controller->imgProgress);
        bind.Bind("TextState", controller->typeStateLoad);
        bind.Bind("EffectPanel", controller->effectPanel);
        // The counter is no field of the controller: its component is added straight to the text
        // object, and a layout without that object simply goes without a counter.
        if (GameObject* count = bind.Find("TextCount")) count->AddComponent<Loadingfill>();
        Collect(bind, errors);
    }
    return errors;
}

}  // namespace zentharo
