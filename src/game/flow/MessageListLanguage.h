#pragma once
// The language list dialog (the settings dialog's language row opens it). Each opening rebuilds
// its rows from the row template "Item": one per supported language, its flag and its name in
// that language's own font. Choosing a row switches the language, saves it, shows the pages again
// in it and closes; the close button and the back key close without a choice.
#include <optional>
#include <span>
#include <string>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/UiBinder.h"

namespace zentharo {

class MessageListLanguage : public platform::BehaviourT<MessageListLanguage> {
  public:
    ZT_REFLECT(MessageListLanguage, ZT_FIELD(rowStep), ZT_CALL(StartShowMessage), ZT_CALL(ChangeLanguage),
               ZT_CALL(CloseListLanguage))

    // Configured: the title label and the list container, whose child "Item" is the row template
    // (children "Avatar", a picture, and "Name", a label).
    platform::ObjectRef textTitle, listContain;
    float rowStep = -50;                         // each row's offset below the one before, reference units
    std::optional<std::string> templatePicture;  // the row template's own flag, as the layout gives it

    void OnEnable() override { StartShowMessage(); }
    void Update() override;
    void StartShowMessage();
    void ChangeLanguage(int indexLang);
    void CloseListLanguage();

    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;
};

// Opening the list from elsewhere (the settings dialog's language row, the driver): shows the
// main page's listLanguageBox with its opening animation and the button sound.
class LanguageList {
  public:
    LanguageList() = delete;
    ZT_REFLECT(LanguageList, ZT_CALL(Show))
    static void Show();
};

// Binds the dialog's references and makes it the main page's listLanguageBox.
void AttachListLanguage(platform::GameObject& ui, platform::UiBinder& bind);

// A row's button: its click tells the dialog it belongs to which language it stands for.
class ButtonLanguage : public platform::BehaviourT<ButtonLanguage> {
  public:
    ZT_REFLECT(ButtonLanguage, ZT_FIELD(indexLang), ZT_CALL(ClickButton))
    int indexLang = 0;
    platform::ObjectRef listLanguageBox;
    void ClickButton();
    std::span<const platform::NamedOp> NamedOps() const override;
};

}  // namespace zentharo
