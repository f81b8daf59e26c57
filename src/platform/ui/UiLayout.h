#pragma once
// Builds interface pages and dialogs from their layout files. A layout is a tree of named
// objects, each with the interface parts it needs; the page's code then binds its references by
// path (UiBinder.h). Nothing throws: every problem is one line naming the file, the JSON path and
// the field, and a bad file builds nothing. docs/content.md lists every key; in short:
//
//   { "about": "...",
//     "animators": { "dialog": { <state-machine table, as AnimationTables.h reads it> },
//                    "shared": "anim_dialog.json" },   a text: a file beside this one holding one table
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
//       "slider": { "value": 0, "interactable": true },
//       "scrollList": { "content": "Content", "horizontal": true, "vertical": true,
//                       "inertia": true, "decelerationRate": 0.135, "clip": true },
//       "pointerArea": {},                         reports presses (the swipe area)
//       "animator": "dialog",                      a table of "animators" by name
//       "repeat": { "template": "Row", "count": 10, "step": [0, -100] },
//                                                 the child "Row" is kept hidden as the template
//                                                 and copied count times as Row0, Row1, ...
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

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace zentharo::platform {

class GameObject;
class Scene;
struct AnimatorTable;

struct UiLayoutLoad {
    GameObject* root = nullptr;  // null when the file was refused
    std::string error;           // one line when root is null
    // The file's state-machine tables by name, for objects the page's code sets up.
    std::map<std::string, std::shared_ptr<const AnimatorTable>, std::less<>> animators;
};

// The tree under parent (null: a new root). `file` names the source in errors, and its folder is
// where animator files named by the layout are read from.
UiLayoutLoad BuildUiLayout(Scene& scene, const nlohmann::json& json, std::string_view file,
                           GameObject* parent);
UiLayoutLoad LoadUiLayout(Scene& scene, const std::string& path, GameObject* parent);

// A list of repeated rows: kept on the object whose child is the template (the layout's "repeat").
class UiRepeat final : public ComponentT<UiRepeat> {
  public:
    std::string templateName;
    Vec2 step{0, 0};  // each row's offset from the one before it
};

// Copies the list's template n more times, numbered on from the rows it has, each shown and
// placed one step on. The list is the object with the "repeat" or a scroll list whose content has
// it. Returns the new rows; none when the list has no template or n is not above 0.
std::vector<GameObject*> AddRows(GameObject& list, int n);

}  // namespace zentharo::platform
