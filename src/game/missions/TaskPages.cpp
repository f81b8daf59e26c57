#include "game/missions/TaskPages.h"

#include <string>

#include "game/flow/PageMainGame.h"
#include "game/missions/MessageListTask.h"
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
    for (int page = 0; page < 16; ++page) {
        const std::string path = "Box/Overview/Page" + std::to_string(page);
        platform::GameObject* icon = bind.Find(path);
        if (!icon) continue;
        dialog->pageIcons.emplace_back(icon);
        auto* button = icon->AddComponent<ButtonPageTask>();
        button->indexPage = page;
        button->dialog = &ui;
        bind.Wire(path, "ClickPage", icon);
    }
    for (int slot = 0; slot < 10; ++slot) {
        const std::string path = "Box/List/Row" + std::to_string(slot);
        platform::GameObject* row = bind.Find(path);
        if (!row) continue;
        dialog->rows.emplace_back(row);
        platform::GameObject* skip = bind.Find(path + "/ButtonSkip");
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

}  // namespace zentharo
