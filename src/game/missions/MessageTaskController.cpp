/*
 * Shows a banner for a finished task and later a reminder of an open one, both driven by named
 * delayed calls. ShowFor passes a task to the registered controller, which fills and plays the
 * banner, then starts one timer to hide it and another for the reminder. Each timer is cancelled
 * before it is set, so a new event restarts the wait.
 */
#include "game/missions/MessageTaskController.h"

#include <algorithm>

#include "game/missions/TaskData.h"
#include "game/state/Modules.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace zentharo {

namespace {

void SetText(const platform::ObjectRef& ref, const std::string& text) {
    if (platform::GameObject* o = ref.Get())
        if (auto* label = o->GetComponent<platform::Label>()) label->text = text;
}

void Play(const platform::ObjectRef& ref) {
    platform::GameObject* o = ref.Get();
    if (!o) return;
    o->SetActive(true);
    if (auto* animator = o->GetComponent<platform::Animator>()) animator->SetTrigger("TriPlay");
}

}  // namespace

void MessageTaskController::Awake() {
    // The controller that woke last is the one Find returns.
    instance_ = this;
    if (platform::GameObject* o = messageTask.Get()) o->SetActive(false);
}

void MessageTaskController::OnDestroy() {
    // Only the registered controller clears the pointer, so an older one destroyed after its
    // successor woke does not unregister it.
    if (instance_ == this) instance_ = nullptr;
}

MessageTaskController* MessageTaskController::Find() {
    return instance_;
}

void MessageTaskController::ShowFor(int indexTask) {
    if (MessageTaskController* c = Find()) c->ShowMessageTask(indexTask);
}

void MessageTaskController::ShowMessageTask(int indexTask) {
    // Away from the main screen the task is not recorded either: the counter and shownTasks cover
    // banners really shown.
    if (!TaskData::MainScreenActive()) return;
    shownTask = indexTask;
    bannerText = TaskData::TaskText(indexTask);
    ++bannersShown;
    shownTasks.push_back(indexTask);
    SetText(textTask, bannerText);
    SetText(textMessage, "Task complete");
    Play(messageTask);
    // The banner plays for a while, then leaves the screen to the run.
    CancelInvoke("HideBanner");
    Invoke("HideBanner", kShowSeconds);
    AutoShowRemidTask();
}

void MessageTaskController::AutoShowRemidTask() {
    CancelInvoke("ShowRemid");
    // Counted from the banner's start: the banner goes after 3 seconds, the reminder follows at 5.
    Invoke("ShowRemid", 5);
}

void MessageTaskController::ShowRemid() {
    const auto& slots = TaskData::listTask;
    // A zero marks an open slot. With pageTask 2, ten slots and the first zero in slot 3, the
    // reminder is for task 23; with no zero left there is none.
    const auto open = std::find(slots.begin(), slots.end(), 0);
    if (open == slots.end()) return;
    ShowMessageRemid(TaskData::pageTask * TaskData::kSlots + static_cast<int>(open - slots.begin()));
}

void MessageTaskController::ShowMessageRemid(int indexRemid) {
    // Checked again because the player may have left the main screen while the timer ran.
    if (!TaskData::MainScreenActive()) return;
    remindTask = indexRemid;
    SetText(textRemid, TaskData::TaskText(indexRemid));
    Play(messageRemid);
    CancelInvoke("HideRemid");
    Invoke("HideRemid", kShowSeconds);
}

void MessageTaskController::HideBanner() {
    if (platform::GameObject* o = messageTask.Get()) o->SetActive(false);
}

void MessageTaskController::HideRemid() {
    if (platform::GameObject* o = messageRemid.Get()) o->SetActive(false);
}

void MessageTaskController::RemapRefs(const platform::RemapTable& remap) {
    for (platform::ObjectRef* r : {&messageTask, &textTask, &textMessage, &messageRemid, &textRemid})
        *r = remap.Remap(*r);
}

std::span<const platform::NamedOp> MessageTaskController::NamedOps() const {
    static const platform::NamedOp ops[] = {
        ZT_OP(MessageTaskController, ShowRemid), ZT_OP(MessageTaskController, AutoShowRemidTask),
        ZT_OP(MessageTaskController, HideBanner), ZT_OP(MessageTaskController, HideRemid)};
    return ops;
}

}  // namespace zentharo
