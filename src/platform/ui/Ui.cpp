#include "platform/ui/Ui.h"
namespace zentharo::platform {
void UiSystem::HandleInput() {}
void UiSystem::Layout() {}
}
