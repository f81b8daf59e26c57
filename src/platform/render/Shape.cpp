/*
 * Keeps a look's numbers in a flat list searched from the front; setting a known name overwrites
 * its value, so names stay unique.
 */
#include "platform/render/Shape.h"

namespace zentharo::platform {

void LookParams::Set(std::string_view name, float value) {
    for (auto& [n, v] : values_)
        if (n == name) {
            v = value;
            return;
        }
    values_.emplace_back(std::string(name), value);
}

float LookParams::Get(std::string_view name, float fallback) const {
    for (const auto& [n, v] : values_)
        if (n == name) return v;
    return fallback;
}

}  // namespace zentharo::platform
