#pragma once
// The task list dialog bound to its layout (content/ui/dialog_task_list.json): the dialog's
// behaviour, a page button per icon, a skip button per row, and the main screen's TASKS button.
namespace zentharo::platform {
class GameObject;
class UiBinder;
}  // namespace zentharo::platform

namespace zentharo {

void AttachListTask(platform::GameObject& ui, platform::UiBinder& bind);

}  // namespace zentharo
