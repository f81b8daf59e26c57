/*
 * Builds a list of languages to choose from and applies the chosen one. LanguageList::Show
 * activates the box, whose OnEnable fills the rows; each row's ButtonLanguage keeps a language
 * index and sends it to the dialog by operation name. ChangeLanguage then stores, saves and
 * applies the index before it closes the box. AttachListLanguage must have bound the references
 * first, since an empty container leaves the list unbuilt and an unset box makes Show do nothing.
 */
#include "game/flow/MessageListLanguage.h"

#include <string>
#include <vector>

#include "game/flow/PageMainGame.h"
#include "game/lang/AllLanguages.h"
#include "game/lang/ApplyLanguage.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UiRect.h"

namespace zentharo {

using platform::GameObject;

namespace {

constexpr const char* kTemplate = "Item";

void PlayButtonSound() {
    if (!Modules::audioButton.empty()) ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
}

void SetLabel(GameObject* o, const std::string& font, const std::string& text) {
    if (auto* label = o ? o->GetComponent<platform::Label>() : nullptr) {
        label->font = font;
        label->text = text;
    }
}

}  // namespace

void MessageListLanguage::StartShowMessage() {
    const int current = Modules::indexLanguage;
    SetLabel(textTitle.Get(), lang::AllLanguages::Font(lang::FontRole::A, current),
             lang::AllLanguages::Text("menuLanguage", current));
    GameObject* contain = listContain.Get();
    if (!contain) return;
    GameObject* item = nullptr;
    // Children to remove are gathered first and destroyed after the loop, so the list is not
    // changed while it is being walked.
    std::vector<GameObject*> old;
    for (GameObject* child : contain->children()) {
        if (child->destroyed()) continue;
        // Only the exact name marks the template: a copy made for language 3 is called "Item3" and
        // so is cleared away at the next opening.
        if (!item && child->name() == kTemplate)
            item = child;
        else
            old.push_back(child);
    }
    for (GameObject* child : old) engine().scene().Destroy(child);
    if (!item) return;
    // Read once, before the first row puts its own flag on the template; a later opening would
    // find that flag instead of the layout's picture.
    if (!templatePicture)
        if (GameObject* avatar = item->FindPath("Avatar"))
            if (auto* picture = avatar->GetComponent<platform::Picture>()) templatePicture = picture->sprite;

    const auto& support = lang::AllLanguages::listSupport;
    const auto& icons = lang::AllLanguages::listIconLang;
    int shown = 0;
    for (int i = 0; i < lang::kLanguageCount; ++i) {
        // i stays the language index while shown counts rows. With only languages 0, 2 and 5
        // supported, language 5 has shown = 2 and sits 2 * -50 = -100 from the first row.
        if (static_cast<size_t>(i) >= support.size() || !support[static_cast<size_t>(i)]) continue;
        // The first supported language uses the template itself; the later ones are copies of it,
        // placed from its position.
        GameObject* row = item;
        if (shown > 0) {
            row = engine().scene().Instantiate(*item, contain, false);
            row->SetName(std::string(kTemplate) + std::to_string(i));
            row->SetLocalEulerAngles(platform::Vec3(0));
            if (auto* rect = row->GetComponent<platform::UiRect>())
                if (auto* first = item->GetComponent<platform::UiRect>())
                    rect->position = first->position + platform::Vec2(0, rowStep * static_cast<float>(shown));
        }
        // An earlier opening with no supported language may have hidden the template.
        row->SetActive(true);
        // Rows past the last flag picture keep the template's picture.
        if (GameObject* avatar = row->FindPath("Avatar"))
            if (auto* picture = avatar->GetComponent<platform::Picture>())
                picture->sprite = static_cast<size_t>(i) < icons.size()
                                      ? icons[static_cast<size_t>(i)]
                                      : templatePicture.value_or(picture->sprite);
        // Each name in its own language's font.
        SetLabel(row->FindPath("Name"), lang::AllLanguages::Font(lang::FontRole::A, i),
                 std::string(lang::AllLanguages::listLanguage[static_cast<size_t>(i)]));
        auto* button = row->GetComponent<ButtonLanguage>();
        // The template outlives each opening and keeps its component, so one is added only where
        // none is found.
        if (!button) button = row->AddComponent<ButtonLanguage>();
        button->indexLang = i;
        button->listLanguageBox = &gameObject();
        // Must match the name listed in ButtonLanguage::NamedOps.
        if (auto* b = row->GetComponent<platform::Button>()) b->clickOperation = "ClickButton";
        ++shown;
    }
    if (shown == 0) item->SetActive(false);
}

void MessageListLanguage::ChangeLanguage(int indexLang) {
    // An index outside 0 to kLanguageCount - 1 changes nothing and leaves the dialog open.
    if (indexLang < 0 || indexLang >= lang::kLanguageCount) return;
    Modules::indexLanguage = indexLang;
    Modules::SaveSettingValue();
    // Every page shows its labels in the new language; the settings dialog behind shows its
    // contents again (the main screen's and the pause dialog's refreshes have nothing to do).
    lang::ApplyLanguageEverywhere(engine().scene(), indexLang);
    if (PageMainGame* page = PageMainGame::Find())
        if (GameObject* settings = page->mesSetting.Get(); settings && settings->activeInHierarchy())
            settings->SendMessage("StartShowMessage");
    CloseListLanguage();
}

void MessageListLanguage::CloseListLanguage() {
    PlayButtonSound();
    // With an animation table the box is only told to close and stays active here; without one
    // nothing would hide it, so it is switched off directly.
    if (auto* a = gameObject().GetComponent<platform::Animator>(); a && a->table())
        a->SetTrigger("TriClose");
    else
        gameObject().SetActive(false);
}

void MessageListLanguage::Update() {
    if (engine().input().KeyDown(platform::Key::Escape)) CloseListLanguage();
}

void MessageListLanguage::RemapRefs(const platform::RemapTable& remap) {
    textTitle = remap.Remap(textTitle);
    listContain = remap.Remap(listContain);
}

std::span<const platform::NamedOp> MessageListLanguage::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(MessageListLanguage, StartShowMessage),
                                            ZT_OP_INT(MessageListLanguage, ChangeLanguage),
                                            ZT_OP(MessageListLanguage, CloseListLanguage)};
    return ops;
}

void LanguageList::Show() {
    PageMainGame* page = PageMainGame::Find();
    GameObject* box = page ? page->listLanguageBox.Get() : nullptr;
    if (!box) return;
    PlayButtonSound();
    box->SetActive(true);
    if (auto* a = box->GetComponent<platform::Animator>(); a && a->table()) a->SetTrigger("TriOpen");
}

void AttachListLanguage(GameObject& ui, platform::UiBinder& bind) {
    auto* dialog = ui.AddComponent<MessageListLanguage>();
    bind.Bind("Box/TextTitle", dialog->textTitle);
    bind.Bind("Box/List/Content", dialog->listContain);
    bind.Wire("Box/ButtonClose", "CloseListLanguage", &ui);
    if (PageMainGame* page = PageMainGame::Find()) page->listLanguageBox = &ui;
}

void ButtonLanguage::ClickButton() {
    // The index travels with the message and ends up in ChangeLanguage, the dialog's one operation
    // registered with an integer argument.
    if (GameObject* box = listLanguageBox.Get()) box->SendMessage("ChangeLanguage", indexLang);
}

std::span<const platform::NamedOp> ButtonLanguage::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(ButtonLanguage, ClickButton)};
    return ops;
}

}  // namespace zentharo
