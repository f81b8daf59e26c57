#pragma once
// The dialogs of this part bound to their layouts. The task list (content/ui/dialog_task_list.json):
// the dialog's behaviour, a page button per icon, a skip button per row. The daily mission and
// challenge (dialog_missions.json, dialog_challenge.json): their nodes and buttons, driven by the
// controllers that stay active beside them. Each is opened by its button of the menu.
// The task banner and reminder (banner_task.json) for MessageTaskController.
namespace zentharo::platform {
class GameObject;
class UiBinder;
}  // namespace zentharo::platform

namespace zentharo {

void AttachListTask(platform::GameObject& ui, platform::UiBinder& bind);
void AttachTaskBanner(platform::GameObject& ui, platform::UiBinder& bind);
void AttachMissions(platform::GameObject& ui, platform::UiBinder& bind);
void AttachChallenge(platform::GameObject& ui, platform::UiBinder& bind);

}  // namespace zentharo
