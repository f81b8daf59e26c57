/*
 * Resolves paths below one root for a page's code; a null root or an empty path counts as missing
 * without calling FindPath.
 */
#include "platform/ui/UiBinder.h"

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace zentharo::platform {

UiBinder::UiBinder(GameObject* root, std::string file, Log* log)
    : root_(root), file_(std::move(file)), log_(log) {}

GameObject* UiBinder::Find(std::string_view path) {
    GameObject* o = root_ && !path.empty() ? root_->FindPath(path) : nullptr;
    if (!o) Report(fmt::format("{}: no \"{}\"", file_, path));
    return o;
}

GameObject* UiBinder::Bind(std::string_view path, ObjectRef& target) {
    GameObject* o = Find(path);
    target = o;
    return o;
}

// Looks the path up itself instead of calling Find, so a missing object and one without a Button
// both give a single "no button" line.
Button* UiBinder::Wire(std::string_view path, std::string_view operation, GameObject* target) {
    GameObject* o = root_ && !path.empty() ? root_->FindPath(path) : nullptr;
    auto* button = o ? o->GetComponent<Button>() : nullptr;
    if (!button) {
        Report(fmt::format("{}: no button \"{}\"", file_, path));
        return nullptr;
    }
    button->clickOperation = std::string(operation);
    button->clickTarget = target;
    return button;
}

void UiBinder::Report(std::string line) {
    // Logged before the move below takes the line's text.
    if (log_) log_->Warning(line);
    errors_.push_back(std::move(line));
}

}  // namespace zentharo::platform
