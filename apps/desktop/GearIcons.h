#pragma once
// The gear pictures the game names by id: a board's picture "IconSkis" + its id (Modules.listIcon)
// is the neutral board icon (content/ui/icons/IconSkis.svg) multiplied by the board's own colour,
// as the catalogue gives it.
#include <string>

#include "platform/Math.h"

namespace zentharo::desktop {

// When `sprite` names a board's picture: it becomes "IconSkis" and `colour` the board's
// colour (its alpha kept). False, and both unchanged, otherwise.
bool BoardIcon(std::string& sprite, platform::Vec4& colour);

}  // namespace zentharo::desktop
