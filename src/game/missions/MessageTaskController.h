#pragma once
// The main screen's task banner and reminder. A finished task shows its banner ("Task complete"
// and the task's text) while the main screen is shown; five seconds later the reminder names the
// first open task of the page. TaskData reaches the live controller through ShowFor.
#include <span>
#include <string>
#include <vector>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class MessageTaskController : public platform::BehaviourT<MessageTaskController> {
  public:
    ZT_REFLECT(MessageTaskController, ZT_READ(shownTask), ZT_READ(bannerText), ZT_READ(remindTask),
               ZT_READ(bannersShown), ZT_READ(shownTasks), ZT_CALL(ShowMessageTask),
               ZT_CALL(AutoShowRemidTask), ZT_CALL(ShowRemid), ZT_CALL(ShowMessageRemid))

    // Configured: the banner (its animator plays "TriPlay") and its two labels; the reminder.
    platform::ObjectRef messageTask, textTask, textMessage, messageRemid, textRemid;

    int shownTask = -1;      // the task of the banner shown last
    std::string bannerText;  // its text as shown
    int remindTask = -1;     // the task of the reminder shown last
    int bannersShown = 0;
    std::vector<int> shownTasks;  // every banner's task since the game started, in order

    void Awake() override;
    void ShowMessageTask(int indexTask);
    void AutoShowRemidTask();
    void ShowRemid();
    void ShowMessageRemid(int indexRemid);
    void HideBanner();
    void HideRemid();
    static constexpr float kShowSeconds = 3;

    // The live controller's banner for the task; none live: nothing.
    static void ShowFor(int indexTask);
    static MessageTaskController* Find();

    void OnDestroy() override;
    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    static inline MessageTaskController* instance_ = nullptr;
};

}  // namespace zentharo
