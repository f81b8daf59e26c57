#pragma once
// The shared record's operations that live with the online part.
#include <string>
#include <string_view>

#include "game/state/Modules.h"

namespace zentharo {

struct ModulesOnline : Modules {
    // The row's "Badge" picture shows the badge of an all-time score, or is hidden below 1000.
    static void SetBadges(platform::GameObject* row, int32_t score);
};

// The language's text of a key, or the English text when the table has none.
std::string OnlineText(std::string_view key, std::string_view english);

}  // namespace zentharo
