/*
 * Toggles one row's like in three places kept in step: the number in the "Text" child, the saved
 * id list and the status word sent to the server.
 */
#include "game/online/ButtonLike.h"

#include <algorithm>

#include "game/online/OnlineClient.h"
#include "game/online/Replies.h"
#include "game/state/Modules.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace zentharo {

std::span<const platform::NamedOp> ButtonLike::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(ButtonLike, ClickLike)};
    return ops;
}

void ButtonLike::SetValue(const std::string& text) {
    if (platform::GameObject* t = gameObject().FindPath("Text"))
        if (auto* label = t->GetComponent<platform::Label>()) label->text = text;
}

void ButtonLike::ClickLike() {
    if (idLike.empty()) return;
    platform::GameObject* t = gameObject().FindPath("Text");
    auto* label = t ? t->GetComponent<platform::Label>() : nullptr;
    // A missing label or text that is not a number counts as 0, so a first like then shows 1.
    const int64_t shown = label ? online::ParseInteger(label->text).value_or(0) : 0;
    auto& likes = Modules::listIDLike;
    const auto at = std::find(likes.begin(), likes.end(), idLike);
    if (at != likes.end()) {
        // Leaves before anything changes, so the count cannot go below 0 and the id stays in the
        // list.
        if (shown <= 0) return;
        likes.erase(at);
        Modules::SaveListIDLike();
        SetValue(std::to_string(shown - 1));
        status = "rem";
    } else {
        likes.push_back(idLike);
        // New ids go to the back, so the front is the oldest: the 101st like drops the first one.
        if (likes.size() > kMaxLikes) likes.erase(likes.begin());
        Modules::SaveListIDLike();
        SetValue(std::to_string(shown + 1));
        status = "add";
    }
    PostLike();
}

void ButtonLike::PostLike() {
    if (OnlineClient* client = OnlineClient::Find())
        client->Post(Modules::linkLike, {{"table", "useKestrovan"}, {"id", idLike}, {"like", status}}, {});
}

}  // namespace zentharo
