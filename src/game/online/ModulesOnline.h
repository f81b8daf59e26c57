#pragma once
// The shared record's operations that live with the online part.
#include <string>
#include <string_view>

#include "game/state/Modules.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/ObjectRef.h"

namespace zentharo {

struct ModulesOnline : Modules {
    // The row's "Badge" picture shows the badge of an all-time score, or is hidden below 1000.
    static void SetBadges(platform::GameObject* row, int32_t score);

    static const platform::reflect::ClassInfo& Reflection();
};

// A number label counts up to value when it has the count-up effect, else shows it at once.
void CountUpText(const platform::ObjectRef& label, double value);

// The language's text of a key, or the English text when the table has none.
std::string OnlineText(std::string_view key, std::string_view english);

}  // namespace zentharo
