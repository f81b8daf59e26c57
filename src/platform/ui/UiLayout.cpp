/*
 * Turns a JSON description of an interface page into scene objects in two passes, and later adds
 * copies of a list's template row. Reader first fills a tree of plain NodeLayout structs, taking
 * the animator tables before the root because nodes refer to them by name; the first error is the
 * one the caller gets. Only a tree read without error reaches Build, which creates the objects
 * from the parent down and gives each its components. Build leaves a repeated template hidden and
 * a UiRepeat on its parent, and AddRows reads both to carry on the same numbering and spacing.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationTables.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"

namespace zentharo::platform {

namespace {

using Json = nlohmann::json;

// The layout read and checked in full before anything is built, so a bad file builds nothing.
struct RectLayout {
    // These values stand for whatever a rect leaves out, so a rect of {} has both anchors and the
    // pivot at 0.5 and a size of 100 by 100.
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, size{100, 100}, position{0, 0};
};
struct PictureLayout {
    Color colour{1, 1, 1, 1};
    std::string sprite;
    bool raycast = false;
    FillMethod fill = FillMethod::None;
    float amount = 1;
    int origin = 0;
};
struct LabelLayout {
    std::string text;
    int size = 24;
    Color colour{1, 1, 1, 1};
    TextAlign align = TextAlign::MiddleCenter;
    FontRole role = FontRole::A;
    std::string textKey;
};
struct SliderLayout {
    float value = 0;
    bool interactable = true;
};
struct ScrollLayout {
    std::string content;  // a path below the list; empty: its first child
    bool horizontal = true, vertical = true, inertia = true, clip = true;
    float deceleration = 0.135f;
};
// A count of 0, the default, makes no copies but still leaves the template and its UiRepeat for
// AddRows.
struct RepeatLayout {
    std::string templateName;
    int count = 0;
    Vec2 step{0, 0};
};
// Rows a layout may ask for: enough for any list the game shows, few enough that a typing slip
// (a count of 100000) is refused rather than built.
constexpr int kMaxRows = 500;

// One object of the file and, through children, the tree below it. Children are held by value, so
// copying a node copies its whole subtree, which Build relies on to make repeated rows. An empty
// optional means the file did not have that part, and Build then adds no component for it.
struct NodeLayout {
    std::string name;
    bool active = true;
    std::optional<RectLayout> rect;
    Vec2 scale{1, 1};
    float rotation = 0;
    std::optional<int> canvasOrder;
    std::optional<PictureLayout> picture;
    std::optional<LabelLayout> label;
    std::optional<bool> button;  // its interactable flag
    std::optional<SliderLayout> slider;
    std::optional<ScrollLayout> scroll;
    std::optional<RepeatLayout> repeat;
    bool pointerArea = false;
    // Shared with the Reader's map, so nodes that name the same table use one copy, and it
    // outlives the Reader.
    std::shared_ptr<const AnimatorTable> animator;
    std::vector<NodeLayout> children;
};

// Checks the JSON and converts it into the structs above, without access to the scene. The readers
// of single values return false on failure, while the readers of whole parts return nothing, so
// Node asks failed() between parts. The path handed down through the calls serves the messages: it
// says where in the file a value stood.
class Reader {
  public:
    explicit Reader(std::string_view file) : file_(file) {}
    const std::string& file() const { return file_; }
    bool failed() const { return !error_.empty(); }
    const auto& animators() const { return animators_; }
    const std::string& error() const { return error_; }

    // Keeps the first error and ignores later ones, so a caller may report again after a helper
    // has done so without hiding the cause. A bad size in the third child reads "ui/shop.json:
    // /root/children/2/rect/size: expected 2 numbers". The top of the file has an empty path,
    // shown as "/".
    void Fail(const std::string& path, std::string_view what) {
        if (error_.empty()) error_ = fmt::format("{}: {}: {}", file_, path.empty() ? "/" : path, what);
    }

    // Refuses any field outside the allowed list, so a misspelt name is an error rather than a
    // default used in silence. A missing field passes; testing for required ones is left to the
    // caller. Call it before reading j by name, since it also proves that j is an object.
    bool Fields(const Json& j, const std::string& path, std::initializer_list<std::string_view> allowed) {
        if (!j.is_object()) {
            Fail(path, "expected an object");
            return false;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (std::string_view a : allowed) known = known || it.key() == a;
            if (!known) {
                Fail(path + "/" + it.key(), "unknown field");
                return false;
            }
        }
        return true;
    }

    // Whole numbers pass too: 1 and 1.0 both give 1.
    bool Number(const Json& j, const std::string& path, float& out) {
        if (!j.is_number()) {
            Fail(path, "expected a number");
            return false;
        }
        out = j.get<float>();
        return true;
    }
    // A value written as 3.0 is refused, because the JSON library keeps a number with a decimal
    // point as floating, whatever its value.
    bool Whole(const Json& j, const std::string& path, int& out) {
        if (!j.is_number_integer()) {
            Fail(path, "expected a whole number");
            return false;
        }
        out = j.get<int>();
        return true;
    }
    bool Bool(const Json& j, const std::string& path, bool& out) {
        if (!j.is_boolean()) {
            Fail(path, "expected true or false");
            return false;
        }
        out = j.get<bool>();
        return true;
    }
    bool Text(const Json& j, const std::string& path, std::string& out) {
        if (!j.is_string()) {
            Fail(path, "expected a text");
            return false;
        }
        out = j.get<std::string>();
        return true;
    }
    // The length is tested before j[0] and j[1] are read, as indexing a const array past its end
    // is not checked by the library. out changes only when both elements are numbers, so a refused
    // pair leaves the earlier value in place.
    bool Pair(const Json& j, const std::string& path, Vec2& out) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
            Fail(path, "expected 2 numbers");
            return false;
        }
        out = Vec2(j[0].get<float>(), j[1].get<float>());
        return true;
    }
    bool Colour(const Json& j, const std::string& path, Color& out) {
        if (!j.is_array() || (j.size() != 3 && j.size() != 4)) {
            Fail(path, "expected a colour of 3 or 4 numbers from 0 to 1");
            return false;
        }
        // Alpha starts at 1, so three numbers give an opaque colour: [1, 0.5, 0] becomes (1, 0.5,
        // 0, 1).
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number() || j[i].get<float>() < 0 || j[i].get<float>() > 1) {
                Fail(path, "expected a colour of 3 or 4 numbers from 0 to 1");
                return false;
            }
            c[i] = j[i].get<float>();
        }
        out = Color(c[0], c[1], c[2], c[3]);
        return true;
    }

    // Fills animators_ with the named tables, each passed through Validate, and stops at the first
    // that fails. An entry is either the table itself or a text naming a file that holds it. This
    // has to run before Node, which looks its "animator" names up in the map.
    void Animators(const Json& j) {
        if (!j.is_object()) return Fail("/animators", "expected an object of tables by name");
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string path = "/animators/" + it.key();
            Loaded<AnimatorTable> table;
            if (it.value().is_string()) {
                // A table of its own file, beside this one, shared by the layouts that name it.
                const std::string name = it.value().get<std::string>();
                // Taken relative to the layout's own directory: with file_ "ui/shop.json", the
                // name "pulse.json" opens "ui/pulse.json". So file_ has to be a real path, not
                // just a label for messages, when a layout keeps tables in separate files.
                const std::filesystem::path beside = std::filesystem::path(file_).parent_path() / name;
                std::ifstream in(beside);
                if (name.empty() || !in)
                    return Fail(path, fmt::format("the table file \"{}\" cannot be read", name));
                std::stringstream text;
                text << in.rdbuf();
                table = ParseAnimatorTableText(text.str());
                // Adds the table file's name, because the path alone only points at the entry in
                // this layout.
                if (!table) return Fail(path, fmt::format("{}: {}", name, table.error));
            } else {
                table = ParseAnimatorTable(it.value(), path);
            }
            // Only a table written in place can fail here; the file branch has already returned
            // its own error.
            if (!table) return Fail(path, table.error);
            if (std::string bad = table.value->Validate(); !bad.empty()) return Fail(path, bad);
            animators_[it.key()] = std::make_shared<const AnimatorTable>(std::move(*table.value));
        }
    }

    // The shorthands are applied first and the exact fields after them, so the order of these
    // lines decides which one wins. With stretch true and a size of [-20, 0], the anchors become
    // (0, 0) and (1, 1), and the zero size set by stretch is then replaced by (-20, 0). An anchor
    // given beside stretch pulls both anchors back to one point.
    void Rect(const Json& j, const std::string& path, RectLayout& r) {
        if (!Fields(j, path, {"anchor", "anchorMin", "anchorMax", "pivot", "size", "position", "stretch"}))
            return;
        // The contains test guards each read, because operator[] on a const JSON object must not
        // be given a key the object lacks.
        if (j.contains("stretch")) {
            bool stretch = false;
            if (!Bool(j["stretch"], path + "/stretch", stretch)) return;
            if (stretch) r.anchorMin = Vec2(0, 0), r.anchorMax = Vec2(1, 1), r.size = Vec2(0, 0);
        }
        if (j.contains("anchor")) {
            if (!Pair(j["anchor"], path + "/anchor", r.anchorMin)) return;
            // A single anchor sets both corners to the same point; anchorMin or anchorMax below
            // can still move one of them.
            r.anchorMax = r.anchorMin;
        }
        if (j.contains("anchorMin") && !Pair(j["anchorMin"], path + "/anchorMin", r.anchorMin)) return;
        if (j.contains("anchorMax") && !Pair(j["anchorMax"], path + "/anchorMax", r.anchorMax)) return;
        if (j.contains("pivot") && !Pair(j["pivot"], path + "/pivot", r.pivot)) return;
        if (j.contains("size") && !Pair(j["size"], path + "/size", r.size)) return;
        if (j.contains("position")) Pair(j["position"], path + "/position", r.position);
    }

    void Picture(const Json& j, const std::string& path, PictureLayout& p) {
        if (!Fields(j, path, {"colour", "sprite", "raycast", "fill"})) return;
        if (j.contains("colour") && !Colour(j["colour"], path + "/colour", p.colour)) return;
        if (j.contains("sprite") && !Text(j["sprite"], path + "/sprite", p.sprite)) return;
        if (j.contains("raycast") && !Bool(j["raycast"], path + "/raycast", p.raycast)) return;
        // The method may end here because fill is the last field it handles; a new picture field
        // has to be read above this line.
        if (!j.contains("fill")) return;
        const Json& f = j["fill"];
        const std::string fp = path + "/fill";
        if (!Fields(f, fp, {"method", "amount", "origin"})) return;
        if (f.contains("method")) {
            std::string m;
            if (!Text(f["method"], fp + "/method", m)) return;
            static const std::map<std::string, FillMethod, std::less<>> kMethods = {
                {"none", FillMethod::None},           {"horizontal", FillMethod::Horizontal},
                {"vertical", FillMethod::Vertical},   {"radial90", FillMethod::Radial90},
                {"radial180", FillMethod::Radial180}, {"radial360", FillMethod::Radial360}};
            // The match is exact, letter case included, and an unlisted name is an error rather
            // than a fall back to none.
            const auto it = kMethods.find(m);
            if (it == kMethods.end())
                return Fail(fp + "/method",
                            "expected none, horizontal, vertical, radial90, radial180 or radial360");
            p.fill = it->second;
        }
        if (f.contains("amount") && !Number(f["amount"], fp + "/amount", p.amount)) return;
        if (f.contains("origin")) Whole(f["origin"], fp + "/origin", p.origin);
    }

    void Label(const Json& j, const std::string& path, LabelLayout& l) {
        if (!Fields(j, path, {"text", "size", "colour", "align", "role", "textKey"})) return;
        if (j.contains("textKey") && !Text(j["textKey"], path + "/textKey", l.textKey)) return;
        if (j.contains("text") && !Text(j["text"], path + "/text", l.text)) return;
        // Two failures meet here: a value that is not whole, which Whole has already reported, and
        // one of 0 or less, which still needs its own message.
        if (j.contains("size") && (!Whole(j["size"], path + "/size", l.size) || l.size <= 0)) {
            if (!failed()) Fail(path + "/size", "expected a whole number above 0");
            return;
        }
        if (j.contains("colour") && !Colour(j["colour"], path + "/colour", l.colour)) return;
        if (j.contains("align")) {
            std::string a;
            if (!Text(j["align"], path + "/align", a)) return;
            static const std::map<std::string, TextAlign, std::less<>> kAlign = {
                {"upperLeft", TextAlign::UpperLeft},       {"upperCenter", TextAlign::UpperCenter},
                {"upperRight", TextAlign::UpperRight},     {"middleLeft", TextAlign::MiddleLeft},
                {"middleCenter", TextAlign::MiddleCenter}, {"middleRight", TextAlign::MiddleRight},
                {"lowerLeft", TextAlign::LowerLeft},       {"lowerCenter", TextAlign::LowerCenter},
                {"lowerRight", TextAlign::LowerRight}};
            const auto it = kAlign.find(a);
            if (it == kAlign.end())
                return Fail(path + "/align", "expected an alignment such as middleCenter");
            l.align = it->second;
        }
        if (j.contains("role")) {
            std::string r;
            if (!Text(j["role"], path + "/role", r)) return;
            if (r != "A" && r != "B") return Fail(path + "/role", "expected \"A\" or \"B\"");
            l.role = r == "A" ? FontRole::A : FontRole::B;
        }
    }

    // Reads one object and, by calling itself, everything below it. Children come before repeat
    // and before the check of the scroll list's content, since both name a child and are compared
    // with the list just read. After an error the remaining parts are skipped and n stays half
    // filled, which does no harm because BuildUiLayout then drops the whole tree.
    void Node(const Json& j, const std::string& path, NodeLayout& n) {
        if (!Fields(j, path,
                    {"name", "active", "rect", "scale", "rotation", "canvas", "picture", "label", "button",
                     "slider", "scrollList", "pointerArea", "animator", "repeat", "children"}))
            return;
        if (!j.contains("name")) return Fail(path + "/name", "missing");
        if (!Text(j["name"], path + "/name", n.name)) return;
        // The slash separates the names in a path such as "Viewport/Content", so HasPath could
        // never match a name that contains one.
        if (n.name.empty() || n.name.find('/') != std::string::npos)
            return Fail(path + "/name", "expected a name without \"/\"");
        if (j.contains("active") && !Bool(j["active"], path + "/active", n.active)) return;
        if (j.contains("rect")) {
            // Being present is enough to create the part: an empty object gives it with its
            // defaults. The picture, label, slider and scroll list below work the same way.
            n.rect.emplace();
            Rect(j["rect"], path + "/rect", *n.rect);
        }
        if (!failed() && j.contains("scale")) Pair(j["scale"], path + "/scale", n.scale);
        if (!failed() && j.contains("rotation")) Number(j["rotation"], path + "/rotation", n.rotation);
        if (!failed() && j.contains("canvas")) {
            const Json& c = j["canvas"];
            if (Fields(c, path + "/canvas", {"sortOrder"})) {
                // A canvas without a sortOrder gets 0; canvasOrder stays empty only when there is
                // no canvas or its fields are refused.
                int order = 0;
                if (!c.contains("sortOrder") || Whole(c["sortOrder"], path + "/canvas/sortOrder", order))
                    n.canvasOrder = order;
            }
        }
        if (!failed() && j.contains("picture")) {
            n.picture.emplace();
            Picture(j["picture"], path + "/picture", *n.picture);
        }
        if (!failed() && j.contains("label")) {
            n.label.emplace();
            Label(j["label"], path + "/label", *n.label);
        }
        if (!failed() && j.contains("button")) {
            const Json& b = j["button"];
            if (Fields(b, path + "/button", {"interactable"})) {
                // An empty object makes an interactable button; it takes an explicit false to turn
                // that off.
                bool interactable = true;
                if (!b.contains("interactable") ||
                    Bool(b["interactable"], path + "/button/interactable", interactable))
                    n.button = interactable;
            }
        }
        if (!failed() && j.contains("slider")) {
            n.slider.emplace();
            Slider(j["slider"], path + "/slider", *n.slider);
        }
        if (!failed() && j.contains("scrollList")) {
            n.scroll.emplace();
            Scroll(j["scrollList"], path + "/scrollList", *n.scroll);
        }
        if (!failed() && j.contains("pointerArea")) {
            // The empty list allows no fields, so the value has to be exactly {}.
            if (Fields(j["pointerArea"], path + "/pointerArea", {})) n.pointerArea = true;
        }
        if (!failed() && j.contains("animator")) {
            std::string name;
            if (Text(j["animator"], path + "/animator", name)) {
                // Only the names given under /animators count; a table's file name is not looked
                // up here.
                const auto it = animators_.find(name);
                if (it == animators_.end())
                    Fail(path + "/animator", fmt::format("no table \"{}\" in /animators", name));
                else
                    n.animator = it->second;
            }
        }
        if (failed()) return;
        // A static empty list lets kids be a reference in both cases, so the file's children are
        // not copied.
        static const Json kNoChildren = Json::array();
        const Json& kids = j.contains("children") ? j["children"] : kNoChildren;
        if (!kids.is_array()) return Fail(path + "/children", "expected a list of objects");
        for (size_t i = 0; i < kids.size() && !failed(); ++i) {
            // The reference from back() stays valid during the call below, because that call adds
            // to the child's own list and not to this one.
            n.children.emplace_back();
            Node(kids[i], fmt::format("{}/children/{}", path, i), n.children.back());
        }
        if (!failed() && j.contains("repeat")) Repeat(j["repeat"], path + "/repeat", n);
        // Repeated rows do not exist yet, so content cannot name one. With a template "Row" and a
        // count of 2, "Row" passes, but "Row0" fails unless the file itself has a child of that
        // name.
        if (!failed() && n.scroll && !n.scroll->content.empty() && !HasPath(n, n.scroll->content))
            Fail(path + "/scrollList/content", fmt::format("no child \"{}\"", n.scroll->content));
    }

    void Slider(const Json& j, const std::string& path, SliderLayout& s) {
        if (!Fields(j, path, {"value", "interactable"})) return;
        if (j.contains("value")) {
            if (!Number(j["value"], path + "/value", s.value)) return;
            if (s.value < 0 || s.value > 1) return Fail(path + "/value", "expected a number from 0 to 1");
        }
        if (j.contains("interactable")) Bool(j["interactable"], path + "/interactable", s.interactable);
    }

    void Scroll(const Json& j, const std::string& path, ScrollLayout& s) {
        if (!Fields(j, path, {"content", "horizontal", "vertical", "inertia", "decelerationRate", "clip"}))
            return;
        if (j.contains("content") && !Text(j["content"], path + "/content", s.content)) return;
        if (j.contains("horizontal") && !Bool(j["horizontal"], path + "/horizontal", s.horizontal)) return;
        if (j.contains("vertical") && !Bool(j["vertical"], path + "/vertical", s.vertical)) return;
        if (j.contains("inertia") && !Bool(j["inertia"], path + "/inertia", s.inertia)) return;
        if (j.contains("clip") && !Bool(j["clip"], path + "/clip", s.clip)) return;
        if (j.contains("decelerationRate")) {
            if (!Number(j["decelerationRate"], path + "/decelerationRate", s.deceleration)) return;
            if (s.deceleration < 0 || s.deceleration > 1)
                return Fail(path + "/decelerationRate", "expected a number from 0 to 1");
        }
    }

    // Collects into a local and moves it into n at the end, so n.repeat is set only when the whole
    // block is right.
    void Repeat(const Json& j, const std::string& path, NodeLayout& n) {
        RepeatLayout r;
        if (!Fields(j, path, {"template", "count", "step"})) return;
        if (!j.contains("template")) return Fail(path + "/template", "missing");
        if (!Text(j["template"], path + "/template", r.templateName)) return;
        if (j.contains("count")) {
            if (!Whole(j["count"], path + "/count", r.count)) return;
            if (r.count < 0 || r.count > kMaxRows)
                return Fail(path + "/count", fmt::format("expected a whole number from 0 to {}", kMaxRows));
        }
        if (j.contains("step") && !Pair(j["step"], path + "/step", r.step)) return;
        size_t found = 0;
        // Exactly one child may have the template's name: Build would expand every match, and
        // AddRows finds the template again by name alone.
        for (const NodeLayout& c : n.children) found += c.name == r.templateName ? 1 : 0;
        if (found != 1)
            return Fail(path + "/template", fmt::format("no child \"{}\" to copy", r.templateName));
        n.repeat = std::move(r);
    }

    // A path of names below n ("Viewport/Content").
    static bool HasPath(const NodeLayout& n, std::string_view path) {
        // Without a slash the head is the whole path. "Viewport/Content" gives the head
        // "Viewport", and the recursive call then looks for "Content" below it. The first child
        // with the head's name decides the result; later ones of the same name are not tried.
        const size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        for (const NodeLayout& c : n.children)
            if (c.name == head) return slash == std::string_view::npos || HasPath(c, path.substr(slash + 1));
        return false;
    }

  private:
    std::string file_;
    // Empty means nothing has failed so far; failed() tests only this.
    std::string error_;
    std::map<std::string, std::shared_ptr<const AnimatorTable>, std::less<>> animators_;
};

// Creates the object for n under parent, then most of its components, then its children by
// recursion. It reports no errors of its own: what it relies on, such as the template being a
// child and the content path existing, has been checked by Reader.
GameObject* Build(Scene& scene, const NodeLayout& n, GameObject* parent) {
    GameObject* o = scene.CreateObject(n.name, parent);
    // Parts are added while the object is hidden, then it takes its own active flag.
    o->SetActive(false);
    if (n.canvasOrder) o->AddComponent<Canvas>()->sortOrder = *n.canvasOrder;
    // Without a rect no UiRect is added, and layout gives the object its parent's rectangle.
    if (n.rect) {
        auto* r = o->AddComponent<UiRect>();
        r->anchorMin = n.rect->anchorMin;
        r->anchorMax = n.rect->anchorMax;
        r->pivot = n.rect->pivot;
        r->size = n.rect->size;
        r->position = n.rect->position;
    }
    o->SetLocalScale(Vec3(n.scale.x, n.scale.y, 1));
    if (n.rotation != 0) o->SetLocalEulerAngles(Vec3(0, 0, n.rotation));
    if (n.picture) {
        auto* p = o->AddComponent<Picture>();
        p->color = n.picture->colour;
        p->sprite = n.picture->sprite;
        // A button's picture catches the pointer whatever raycast says, because a press finds its
        // button by going up the tree from an element that catches it.
        p->raycastTarget = n.picture->raycast || n.button.has_value();
        p->fillMethod = n.picture->fill;
        p->fillOrigin = n.picture->origin;
        p->SetFillAmount(n.picture->amount);
    }
    if (n.label) {
        auto* l = o->AddComponent<Label>();
        l->text = n.label->text;
        l->fontSize = n.label->size;
        l->color = n.label->colour;
        l->alignment = n.label->align;
        l->fontRole = n.label->role;
        l->textKey = n.label->textKey;
    }
    // The condition asks whether the file has a button at all; the value inside is its
    // interactable flag, so a false still adds the component.
    if (n.button) o->AddComponent<Button>()->interactable = *n.button;
    if (n.slider) {
        auto* s = o->AddComponent<platform::Slider>();
        s->interactable = n.slider->interactable;
        s->SetValueWithoutNotify(n.slider->value);
    }
    if (n.pointerArea) o->AddComponent<PointerArea>();
    if (n.animator) {
        auto* a = o->AddComponent<Animator>();
        a->SetTable(n.animator);
    }
    for (const NodeLayout& child : n.children) {
        GameObject* built = Build(scene, child, o);
        if (!n.repeat || child.name != n.repeat->templateName) continue;
        // The template stays hidden for AddRows; its copies follow it in draw order.
        for (int i = 0; i < n.repeat->count; ++i) {
            // A copy of the template's whole subtree, changed only in its name and position. For a
            // template "Row" with a step of (0, -40) and a count of 3, Row0 lies at the template's
            // own position, Row1 is moved by -40 in y and Row2 by -80. Without a rect the copies
            // are not moved.
            NodeLayout row = child;
            row.name = fmt::format("{}{}", child.name, i);
            if (row.rect) row.rect->position += n.repeat->step * static_cast<float>(i);
            Build(scene, row, o);
        }
        // Has to come after the template's own Build call, which ended by applying its active
        // flag. The copies are not affected: they are built from the struct and keep the flag
        // given in the file.
        built->SetActive(false);
    }
    // AddRows runs when the layout structs are gone, so the name and the step are kept on the
    // object itself.
    if (n.repeat) {
        auto* r = o->AddComponent<UiRepeat>();
        r->templateName = n.repeat->templateName;
        r->step = n.repeat->step;
    }
    if (n.scroll) {
        auto* s = o->AddComponent<platform::ScrollList>();
        // This looks among real objects, so it has to stay below the loop that builds the
        // children.
        if (!n.scroll->content.empty()) s->content = o->FindPath(n.scroll->content);
        s->horizontal = n.scroll->horizontal;
        s->vertical = n.scroll->vertical;
        s->inertia = n.scroll->inertia;
        s->decelerationRate = n.scroll->deceleration;
        s->clipChildren = n.scroll->clip;
    }
    // Comes last, so the object gets its own flag with its components and children in place. For a
    // child this happens while its parent is still switched off.
    o->SetActive(n.active);
    return o;
}

}  // namespace

// Reads everything first and builds afterwards. On failure the root is null and the error holds
// one line, and the scene is untouched because Build is the first step to use it. An "about" field
// is accepted and not read.
UiLayoutLoad BuildUiLayout(Scene& scene, const nlohmann::json& json, std::string_view file,
                           GameObject* parent) {
    Reader reader(file);
    NodeLayout root;
    if (reader.Fields(json, "", {"about", "animators", "root"})) {
        if (json.contains("animators")) reader.Animators(json["animators"]);
        if (!reader.failed()) {
            if (!json.contains("root"))
                reader.Fail("/root", "missing");
            else
                reader.Node(json["root"], "/root", root);
        }
    }
    if (reader.failed()) return {nullptr, reader.error(), {}};
    UiLayoutLoad out;
    // The caller gets the tables too, sharing them with the animators in the tree. A table that no
    // node names is included.
    out.animators.insert(reader.animators().begin(), reader.animators().end());
    out.root = Build(scene, root, parent);
    return out;
}

// Reads the whole file and hands its path on, both as the prefix of error lines and as the base
// for finding table files.
UiLayoutLoad LoadUiLayout(Scene& scene, const std::string& path, GameObject* parent) {
    std::ifstream in(path);
    if (!in) return {nullptr, fmt::format("{}: cannot be read", path), {}};
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off: bad text gives a discarded value, tested on the next
    // line, so a broken file ends as an error text like the other failures.
    const Json json = Json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) return {nullptr, fmt::format("{}: /: not valid JSON", path), {}};
    return BuildUiLayout(scene, json, path, parent);
}

// list may carry the UiRepeat itself or be a scroll list whose content object does; its own
// UiRepeat is tried first. Returns the new rows in order, or none when there is no UiRepeat, its
// template is not found, or n is 0 or less.
std::vector<GameObject*> AddRows(GameObject& list, int n) {
    GameObject* holder = &list;
    if (!holder->GetComponent<UiRepeat>())
        if (auto* scroll = list.GetComponent<platform::ScrollList>()) holder = scroll->contentObject();
    auto* repeat = holder ? holder->GetComponent<UiRepeat>() : nullptr;
    GameObject* original = repeat ? holder->FindPath(repeat->templateName) : nullptr;
    std::vector<GameObject*> rows;
    if (!original || n <= 0) return rows;
    // Numbered on from the rows the list has: a copy is the template's name and its number.
    const std::string& base = repeat->templateName;
    // Ends one above the highest number in use, so gaps are not filled: beside Row0, Row1 and Row5
    // the next row is Row6. With no numbered rows it stays 0, where Build starts too.
    int next = 0;
    for (GameObject* c : holder->children()) {
        const std::string& name = c->name();
        // Passes over the template itself, whose name is no longer than base, and children whose
        // names begin differently.
        if (name.size() <= base.size() || name.compare(0, base.size(), base) != 0) continue;
        int number = 0;
        const char* end = name.data() + name.size();
        // All that follows the base has to be a number: "Row12" counts as 12, while "RowTitle" and
        // "Row3b" are ignored, as is a number too large for an int.
        if (auto [at, ec] = std::from_chars(name.data() + base.size(), end, number);
            ec == std::errc() && at == end)
            next = std::max(next, number + 1);
    }
    Scene& scene = list.scene();
    // next runs on across the new rows: after Row0 to Row2, a call with n of 2 adds Row3 and Row4.
    for (int i = 0; i < n; ++i, ++next) {
        GameObject* row = scene.Instantiate(*original, holder, false);
        row->SetName(fmt::format("{}{}", repeat->templateName, next));
        // The same spacing as in Build, counted in steps by the row's number and not by its place
        // in this call: with a step of (0, -40), Row3 is moved by -120 in y.
        if (auto* rect = row->GetComponent<UiRect>())
            rect->position += repeat->step * static_cast<float>(next);
        // Build switched the template off, so each copy is switched on here, once its name and
        // position are set.
        row->SetActive(true);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace zentharo::platform
