/*
 * Start asks for the store link and then fills in the avatar; the reply's handler writes
 * Modules::linkStoreNow only after a 200 answer that ParseStoreLink accepts.
 */
#include "game/online/ResourceRegistry.h"

#include "game/online/OnlineClient.h"
#include "game/online/Replies.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"

namespace zentharo {

std::optional<std::string> ParseStoreLink(std::string_view reply) {
    std::string_view t = online::TrimReply(reply);
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    if (t.empty() || t.size() > kMaxStoreLinkBytes) return std::nullopt;
    // Refuses spaces and line breaks inside the link as well as control and non-ASCII bytes.
    for (char c : t)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F)
            return std::nullopt;
    const std::string link(t);
    if (HostOf(link).empty()) return std::nullopt;
    return link;
}

void ListResourcesGame::DefaultAvatar() {
    if (Modules::fbLinkAvatar == "Null")
        Modules::fbLinkAvatar = Modules::linkAvatarNull + Modules::codeHeroUse + ".jpg";
}

void ListResourcesGame::Start() {
    GetLinkStore();
    DefaultAvatar();
}

void ListResourcesGame::GetLinkStore() {
    OnlineClient* client = OnlineClient::Find();
    if (!client) return;
    // The handler captures nothing and writes only to Modules, so it does not depend on this
    // object still existing when it runs.
    client->Post(Modules::linkChange, {{"index", Modules::linkStoreGame}},
                 [](const platform::HttpRequest& r) {
                     if (!r.error.empty() || r.status != 200) return;
                     if (auto link = ParseStoreLink(r.text)) Modules::linkStoreNow = *link;
                 });
}

}  // namespace zentharo
