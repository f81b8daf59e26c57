#pragma once
// Builds interface pages and dialogs from their layout files in content/ui/. A layout is a tree
// of named objects, each with the interface parts it needs; the page's behaviour then binds its
// references by path. Nothing throws: every problem is one line naming the file, the JSON path
// and the field, and a bad file builds nothing.
//
//   { "about": "...",
//     "animators": { "dialog": { <state-machine table, as AnimationTables.h reads it> } },
//     "root": {
//       "name": "PageMain",                       required; no "/" in a name
//       "active": true,                           optional, default true
//       "rect": { "anchor": [0.5, 1], "pivot": [0.5, 1], "size": [200, 60], "position": [0, -20] },
//                                                 or "anchorMin"/"anchorMax"; or "stretch": true
//       "scale": [1, 1], "rotation": 0,           optional: local scale, turn about z in degrees
//       "canvas": { "sortOrder": 0 },             makes the object a canvas (480 x 800 reference)
//       "picture": { "colour": [r, g, b, a], "sprite": "", "raycast": false,
//                    "fill": { "method": "horizontal", "amount": 1, "origin": 0 } },
//       "label": { "text": "", "size": 24, "colour": [r, g, b, a], "align": "middleCenter",
//                  "role": "A" },
//       "button": { "interactable": true },        tints its own picture
//       "pointerArea": {},                         reports presses (the swipe area)
//       "animator": "dialog",                      a table of "animators" by name
//       "children": [ ... ] } }
//
// Pictures catch the pointer only with "raycast": true (a backdrop that keeps presses off the page
// behind a dialog, or a button's own picture: a button's picture always catches).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace zentharo::platform {
class GameObject;
class Scene;
struct AnimatorTable;
}  // namespace zentharo::platform

namespace zentharo {

struct UiPageLoad {
    platform::GameObject* root = nullptr;  // null when the file was refused
    std::string error;                      // one line when root is null
    // The file's state-machine tables by name, for objects the page's code sets up.
    std::map<std::string, std::shared_ptr<const platform::AnimatorTable>, std::less<>> animators;
};

// The tree under parent (null: a new root). `file` names the source in errors.
UiPageLoad BuildUiPage(platform::Scene& scene, const nlohmann::json& json, std::string_view file,
                       platform::GameObject* parent);
UiPageLoad LoadUiPage(platform::Scene& scene, const std::string& path, platform::GameObject* parent);

}  // namespace zentharo
