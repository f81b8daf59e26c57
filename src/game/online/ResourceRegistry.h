#pragma once
// ListResourcesGame: at its start (after the profile is in) it asks the game server for the store
// link and gives a player without an avatar the stock picture of the selected character (the apps
// run at 60 frames a second). The store link is taken only as a trimmed single-line http(s) address of
// bounded length; anything else keeps the link in force.
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Behaviour.h"

namespace zentharo {

inline constexpr size_t kMaxStoreLinkBytes = 512;

// The store link from a reply, or none.
std::optional<std::string> ParseStoreLink(std::string_view reply);

class ListResourcesGame : public platform::BehaviourT<ListResourcesGame> {
  public:
    void Start() override;
    void GetLinkStore();
    // Modules.fbLinkAvatar of "Null" becomes the stock picture of the selected character.
    static void DefaultAvatar();
};

}  // namespace zentharo
