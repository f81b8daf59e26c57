/*
 * Connects the nodes of the task and daily record layouts to the components that drive them. The
 * task list gets its behaviour added to the dialog itself, while the banner, missions and
 * challenge layouts are bound to controllers that must already exist, or the call returns with
 * nothing bound. The dialogs are also handed to PageMainGame when it is found.
 */
#include "game/missions/TaskPages.h"

#include <string>

#include "game/flow/PageMainGame.h"
#include "game/missions/DailyRecordController.h"
#include "game/missions/MessageListTask.h"
#include "game/missions/MessageTaskController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiBinder.h"

namespace zentharo {

void AttachListTask(platform::GameObject& ui, platform::UiBinder& bind) {
    auto* dialog = ui.AddComponent<MessageListTask>();
    bind.Bind("Box/TextTitle", dialog->textTitle);
    bind.Bind("Box/TextNote", dialog->textNote);
    bind.Bind("Box/Overview", dialog->overview);
    bind.Bind("Box/List", dialog->list);
    bind.Wire("Box/ButtonClose", "ButtonCloseMessage", &ui);
    // Must match TaskData's 16 pages. A missing icon is skipped, so positions in pageIcons can
    // differ from page numbers; each button therefore carries its own indexPage.
    for (int page = 0; page < 16; ++page) {
        const std::string path = "Box/Overview/Page" + std::to_string(page);
        platform::GameObject* icon = bind.Find(path);
        if (!icon) continue;
        dialog->pageIcons.emplace_back(icon);
        auto* button = icon->AddComponent<ButtonPageTask>();
        button->indexPage = page;
        // The button sits on the icon, so it needs the dialog's object to reach the list.
        button->dialog = &ui;
        bind.Wire(path, "ClickPage", icon);
    }
    // Ten rows for TaskData's ten slots; indexBut is the slot that CanSkip and SkipTask expect.
    for (int slot = 0; slot < 10; ++slot) {
        const std::string path = "Box/List/Row" + std::to_string(slot);
        platform::GameObject* row = bind.Find(path);
        if (!row) continue;
        dialog->rows.emplace_back(row);
        platform::GameObject* skip = bind.Find(path + "/ButtonSkip");
        // A row without a skip button still joins the rows, but its text, number and tick stay
        // unbound because they belong to ButtonSkipTask.
        if (!skip) continue;
        auto* button = skip->AddComponent<ButtonSkipTask>();
        button->indexBut = slot;
        bind.Bind(path + "/Text", button->textDetail);
        bind.Bind(path + "/Number", button->number);
        bind.Bind(path + "/Tick", button->tick);
        bind.Wire(path + "/ButtonSkip", "ClickSkipTask", skip);
    }
    if (PageMainGame* page = PageMainGame::Find()) page->listTaskBox = &ui;
}

void AttachTaskBanner(platform::GameObject&, platform::UiBinder& bind) {
    MessageTaskController* c = MessageTaskController::Find();
    // WireMissionServices creates this controller, so it has to run before the banner is attached.
    if (!c) return;
    bind.Bind("Banner", c->messageTask);
    bind.Bind("Banner/TextTask", c->textTask);
    bind.Bind("Banner/TextMessage", c->textMessage);
    bind.Bind("Reminder", c->messageRemid);
    bind.Bind("Reminder/TextRemid", c->textRemid);
}

namespace {

// The part both record dialogs share. Their clicks go to the controller's object rather than to
// the dialog, since the handlers live on the controller, while messageBox gives the controller the
// dialog.
void BindRecordDialog(DailyRecordController& c, platform::GameObject& ui, platform::UiBinder& bind,
                      platform::GameObject& controller) {
    c.messageBox = &ui;
    bind.Bind("Box/Content", c.parentContent);
    bind.Bind("Box/TextNoContent", c.textNoContent);
    bind.Bind("Box/ButtonApplyCancel/Text", c.textApplyCancel);
    bind.Bind("Box/ButtonApplyCancel", c.imageButApplyCancel);
    bind.Wire("Box/ButtonApplyCancel", "ButtonApplyCancelClick", &controller);
    bind.Wire("Box/ButtonClose", "ButtonCloseClick", &controller);
}

}  // namespace

void AttachMissions(platform::GameObject& ui, platform::UiBinder& bind) {
    MissionsController* c = MissionsController::Find();
    if (!c) return;
    BindRecordDialog(*c, ui, bind, c->gameObject());
    // Added to the dialog itself, unlike the controller, which sits on an object of its own.
    ui.AddComponent<DailyRecordBackKey>();
    bind.Bind("Box/Content/IconRequire", c->iconRequire);
    bind.Bind("Box/Content/NumRequire", c->numRequire);
    bind.Bind("Box/Content/IconResult", c->iconResult);
    bind.Bind("Box/Content/NumResult", c->numResult);
    if (PageMainGame* page = PageMainGame::Find()) page->missionsBox = &ui;
}

void AttachChallenge(platform::GameObject& ui, platform::UiBinder& bind) {
    ChallengeController* c = ChallengeController::Find();
    if (!c) return;
    BindRecordDialog(*c, ui, bind, c->gameObject());
    // The missions dialog uses the same component without setting this flag, which is how the two
    // are told apart.
    ui.AddComponent<DailyRecordBackKey>()->challenge = true;
    bind.Bind("Box/Content/TextValueText", c->textValueText);
    if (PageMainGame* page = PageMainGame::Find()) page->challengeBox = &ui;
}

}  // namespace zentharo
