#pragma once
// The task list dialog of the main screen. It opens on the page overview (a tick on the pages
// done, a lock on those to come); a page icon shows that page's ten tasks, each with its number or
// tick and, on the current page, a skip button. Close goes back from the list to the overview,
// and from the overview closes the dialog.
#include <span>
#include <vector>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/UiTypes.h"

namespace zentharo {

class MessageListTask : public platform::BehaviourT<MessageListTask> {
  public:
    ZT_REFLECT(MessageListTask, ZT_READ(listShown), ZT_CALL(StartShowMessage), ZT_CALL(ClickShowList),
               ZT_CALL(ButtonCloseMessage))

    // Configured: title, note, the overview and the list, the 16 page icons (children "Lock",
    // "Tick") and the 10 rows (children "Number", "Tick", "Text", "ButtonSkip").
    platform::ObjectRef textTitle, textNote, overview, list;
    std::vector<platform::ObjectRef> pageIcons, rows;
    bool listShown = false;

    void OnEnable() override { StartShowMessage(); }
    void Update() override;
    void StartShowMessage();
    void ClickShowList(int page);
    void ButtonCloseMessage();

    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;
};

// One page icon of the overview: its click shows its page.
class ButtonPageTask : public platform::BehaviourT<ButtonPageTask> {
  public:
    ZT_REFLECT(ButtonPageTask, ZT_READ(indexPage), ZT_CALL(ClickPage))
    int indexPage = 0;
    platform::ObjectRef dialog;
    void ClickPage();
    void RemapRefs(const platform::RemapTable& remap) override { dialog = remap.Remap(dialog); }
    std::span<const platform::NamedOp> NamedOps() const override;
};

// The skip button of one slot of the list.
class ButtonSkipTask : public platform::BehaviourT<ButtonSkipTask> {
  public:
    ZT_REFLECT(ButtonSkipTask, ZT_READ(indexBut), ZT_READ(indexTask), ZT_CALL(ClickSkipTask),
               ZT_CALL(SetNormalText))
    int indexBut = 0;
    int indexTask = 0;
    platform::ObjectRef textDetail, number, tick;
    platform::Color colorButEnable{0.15f, 0.7f, 0.3f, 1}, colorButDisable{0.4f, 0.4f, 0.4f, 1};
    platform::Color colorTextOrigin{1, 1, 1, 1}, colorNotEnough{1, 0.25f, 0.2f, 1};

    void OnEnable() override;
    void ClickSkipTask();
    void SetNormalText();

    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    void SetEnabled(bool on);
};

}  // namespace zentharo
