#include "game/flow/PagePlaceholder.h"

#include "game/flow/PageMainGame.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/ui/Ui.h"

namespace zentharo {

using platform::GameObject;

std::span<const platform::NamedOp> PagePlaceholder::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(PagePlaceholder, CallStart), ZT_OP(PagePlaceholder, CallStartFromMenu),
                                            ZT_OP(PagePlaceholder, ButtonHomeClick)};
    return ops;
}

void PagePlaceholder::Awake() {
    GameObject* ui = uiRoot.Get();
    if (!ui) return;
    if (GameObject* t = ui->FindPath("Title"))
        if (auto* label = t->GetComponent<platform::Label>()) label->text = title;
    if (GameObject* home = ui->FindPath("ButtonHome"))
        if (auto* button = home->GetComponent<platform::Button>()) {
            button->clickOperation = "ButtonHomeClick";
            button->clickTarget = &gameObject();
        }
}

void PagePlaceholder::CallStart() {
    if (GameObject* root = pageRoot.Get()) root->SetActive(true);
}

void PagePlaceholder::ButtonHomeClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (GameObject* root = pageRoot.Get()) root->SetActive(false);
    if (PageMainGame* page = PageMainGame::Find()) page->ResetGame();
}

void PagePlaceholder::Update() {
    if (engine().input().KeyDown(platform::Key::Escape)) ButtonHomeClick();
}

void PagePlaceholder::RemapRefs(const platform::RemapTable& remap) {
    pageRoot = remap.Remap(pageRoot);
    uiRoot = remap.Remap(uiRoot);
}

}  // namespace zentharo
