/*
 * Attaches behaviours to objects found by path in the loaded layouts and publishes the results in
 * Modules, where the crash and game-over code looks them up. Need and Wire do the lookups and
 * report a miss through Report, so a missing part leaves a null reference or an unwired button
 * instead of stopping the setup. The links between reward pages are made separately and can only
 * reach pages that already exist.
 */
#include "game/flow/EndOfRunSetup.h"

#include <filesystem>

#include <fmt/format.h>

#include "game/flow/EffectUpScore.h"
#include "game/flow/MessageBuyKeys.h"
#include "game/flow/MessageSaveMe.h"
#include "game/flow/PageHighScore.h"
#include "game/flow/PagePlaceholder.h"
#include "game/flow/RewardPanel.h"
#include "game/flow/UiPageLoader.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/ui/Ui.h"

namespace zentharo {

using platform::GameObject;

namespace {

constexpr const char* kMainLayout = "content/ui/page_main.json";

void Report(platform::Engine& engine, std::vector<std::string>& errors, std::string line) {
    engine.log().Warning(line);
    errors.push_back(std::move(line));
}

// The path is relative to root, and file serves only the message. The null for a missing object is
// passed on, so callers either test it or store it in a reference that is tested on use.
GameObject* Need(platform::Engine& engine, GameObject& root, const std::string& path, const char* file,
                 std::vector<std::string>& errors) {
    GameObject* o = root.FindPath(path);
    if (!o) Report(engine, errors, fmt::format("{}: no \"{}\"", file, path));
    return o;
}

// The operation is kept as text, so for the dialogs below it has to match a method listed in the
// target's NamedOps, odd spelling included (savemebutton). An object that exists but has no Button
// is reported like a missing one.
void Wire(platform::Engine& engine, GameObject& root, const std::string& path, const char* operation,
          GameObject* target, const char* file, std::vector<std::string>& errors) {
    GameObject* o = root.FindPath(path);
    auto* button = o ? o->GetComponent<platform::Button>() : nullptr;
    if (!button) return Report(engine, errors, fmt::format("{}: no button \"{}\"", file, path));
    button->clickOperation = operation;
    button->clickTarget = target;
}

}  // namespace

void SetUpEndOfRunDialogs(platform::Engine& engine, GameObject& ui, std::vector<std::string>& errors) {
    const char* file = kMainLayout;
    // Looked up before the save-me dialog, which keeps this pointer as keyDialog. If it is null,
    // the keys control there opens nothing.
    GameObject* keys = Need(engine, ui, "Dialogs/NeedKeys", file, errors);
    if (keys) {
        keys->AddComponent<MessageBuyKeys>();
        Modules::mesNotEnoughKey = keys;
        Wire(engine, *keys, "Box/ButtonApply", "ButtonApply", keys, file, errors);
        Wire(engine, *keys, "Box/ButtonCancel", "ButtonCancel", keys, file, errors);
    }
    if (GameObject* saveMe = Need(engine, ui, "Dialogs/SaveMe", file, errors)) {
        auto* dialog = saveMe->AddComponent<MessageSaveMe>();
        // These may stay null. Without the ring the save-me dialog closes on its first Update
        // during a crash, and without waitme it never enters its wait.
        dialog->fillcircle = Need(engine, *saveMe, "Box/FillCircle", file, errors);
        dialog->saveme = Need(engine, *saveMe, "Box/ButtonSaveMe", file, errors);
        dialog->waitme = Need(engine, *saveMe, "Box/TextWaitMe", file, errors);
        dialog->buttonKeys = Need(engine, *saveMe, "Box/ButtonKeys", file, errors);
        dialog->textKeys = Need(engine, *saveMe, "Box/ButtonKeys/TextKeys", file, errors);
        dialog->keyDialog = keys;
        Modules::mesSaveMeBox = saveMe;
        Wire(engine, *saveMe, "Box/ButtonSaveMe", "savemebutton", saveMe, file, errors);
        Wire(engine, *saveMe, "Box/ButtonKeys", "ButtonKeysClick", saveMe, file, errors);
    }
    if (GameObject* bonus = Need(engine, ui, "Dialogs/BonusFirst", file, errors)) {
        bonus->AddComponent<MessageBonusFirst>();
        Modules::bonusFirstBox = bonus;
        Wire(engine, *bonus, "Box/ButtonClose", "ButtonCloseBox", bonus, file, errors);
    }
    if (GameObject* panel = Need(engine, ui, "PanelBonus", file, errors)) panel->AddComponent<DisableMe>();
}

GameObject* BuildPageHighScore(platform::Engine& engine, const std::string& contentDir, std::vector<std::string>& errors) {
    platform::Scene& scene = engine.scene();
    const std::string file = (std::filesystem::path(contentDir) / "ui" / "page_highscore.json").string();
    GameObject* root = scene.CreateObject("HighScore");
    root->SetActive(false);
    // Modules::HandleGameOver finds this object by the path MainCamera under the page and sends it
    // CallStart, so its name and its place directly under the root must stay.
    GameObject* camera = scene.CreateObject("MainCamera", root);
    UiPageLoad ui = LoadUiPage(scene, file, root);
    // The half-built page is destroyed and containHighScore is not set here. While that reference
    // is empty, a new best score goes on through CheckNextPageGameOver.
    if (!ui.root) {
        Report(engine, errors, ui.error);
        scene.Destroy(root);
        return nullptr;
    }
    auto* page = camera->AddComponent<PageHighScore>();
    const char* name = "content/ui/page_highscore.json";
    page->textHighScore = Need(engine, *ui.root, "TextHighScore", name, errors);
    page->textTitleHighScore = Need(engine, *ui.root, "TextTitleHighScore", name, errors);
    page->textTapToContinue = Need(engine, *ui.root, "TextTapToContinue", name, errors);
    if (GameObject* number = page->textHighScore.Get()) number->AddComponent<EffectUpScore>();
    Wire(engine, *ui.root, "TapArea", "TapToContinue", camera, name, errors);
    Modules::containHighScore = root;
    return root;
}

// Call this once the three pages exist: a page without a root, a MainCamera or a PagePlaceholder
// is skipped with no error line. The placeholder receives the address of the text in Modules, not
// a copy, so a later change of that text is seen through it.
void LinkRewardPlaceholders() {
    struct Link {
        platform::ObjectRef* root;
        const std::string* next;
    };
    const Link links[] = {{&Modules::containScratchCard, &Modules::nextPageScratchCard},
                          {&Modules::containWheelSpin, &Modules::nextPageWheelSpin},
                          {&Modules::containOpenBox, &Modules::nextPageOpenBox}};
    for (const Link& l : links) {
        GameObject* root = l.root->Get();
        GameObject* camera = root ? root->FindPath("MainCamera") : nullptr;
        if (auto* placeholder = camera ? camera->GetComponent<PagePlaceholder>() : nullptr) placeholder->nextPage = l.next;
    }
}

}  // namespace zentharo
