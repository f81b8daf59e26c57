#pragma once
// Reading clip tables and state-machine tables from content JSON. Nothing throws: a bad table
// gives one line naming the JSON path of the bad field ("/states/2/duration: expected a number of
// seconds, at least 0"); the content loader puts the file name in front.
//
// Clip table: an object of clip name -> length in seconds, or -> {"length": s, "loop": bool}.
//   {"roll": 0.7, "runNormal": {"length": 0.8, "loop": true}}
// State-machine table:
//   {"initial": "Hidden",                      optional, default the first state
//    "updateMode": "unscaled",                 optional, "scaled" (default) or "unscaled"
//    "states": [{"name": "Close", "duration": 0.3, "next": "Hidden",
//                "events": ["deactivate", {"call": "DestroyPanel", "argument": 0}]}, ...],
//    "transitions": [{"trigger": "TriClose", "from": ["Open", "Shown"], "to": "Close"}, ...]}
// "duration", "next", "events" and "from" are optional; unknown fields are errors, so a typo in
// content is caught when it loads rather than when a dialog never closes.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"

namespace zentharo::platform {

// A parsed value, or the one-line reason there is none.
template <class T>
struct Loaded {
    std::optional<T> value;
    std::string error;
    explicit operator bool() const { return value.has_value(); }
};

// path: where the table sits in its file ("/clips"), put in front of the error's own path.
Loaded<AnimationClipTable> ParseClipTable(const nlohmann::json& json, std::string_view path = "");
Loaded<AnimatorTable> ParseAnimatorTable(const nlohmann::json& json, std::string_view path = "");
// The same from JSON text; a syntax error reports its line and column.
Loaded<AnimationClipTable> ParseClipTableText(std::string_view text);
Loaded<AnimatorTable> ParseAnimatorTableText(std::string_view text);

}  // namespace zentharo::platform
