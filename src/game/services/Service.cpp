#include "game/services/Service.h"

#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/state/Modules.h"
#include "platform/Engine.h"

namespace zentharo {

void Unbuilt(std::string_view name) {
    // Once per process: a long session must not fill its log with the same line.
    static std::set<std::string, std::less<>> seen;
    platform::Engine* engine = Modules::engine();
    if (!engine || seen.find(name) != seen.end()) return;
    seen.emplace(name);
    engine->log().Warning(fmt::format("{}: not built, the call does nothing", name));
}

namespace detail {
static std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}
void RegisterServiceReset(void (*reset)()) {
    Resets().push_back(reset);
}
}  // namespace detail

void ResetServices() {
    for (auto* reset : detail::Resets()) reset();
}

}  // namespace zentharo
