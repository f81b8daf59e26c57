/*
 * Turns the JSON text of a chunk into a tree of scene objects with their components, or into one
 * line of error. A file is read as text, checked against size limits and parsed, and then a
 * ChunkParser made for that one document walks it. The parser creates objects while it reads, so a
 * fault can leave a partial tree: false travels back up the call chain and the root is destroyed
 * with all below it. References between objects are only noted during the walk and are looked up
 * by path after the last object exists.
 */
#include "game/world/ChunkLoader.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "game/state/Enums.h"
#include "game/world/BarrierController.h"
#include "game/world/BarrierInformation.h"
#include "game/world/BonusRoadDown.h"
#include "game/world/Crossroads.h"
#include "game/world/ItemInformation.h"
#include "game/world/Looks.h"
#include "game/world/TerrainInformation.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/JsonValue.h"
#include "platform/render/Shape.h"
#include "platform/scene/Scene.h"

namespace zentharo {

using Json = nlohmann::json;
using platform::GameObject;
using platform::ObjectRef;
using platform::Vec3;

namespace {

// Extends a JSON-pointer-style path for messages: Child("", "objects") gives "/objects", and the
// overload below makes "/objects/2" from it and index 2.
std::string Child(std::string_view ptr, std::string_view key) {
    return fmt::format("{}/{}", ptr, key);
}
std::string Child(std::string_view ptr, size_t index) {
    return fmt::format("{}/{}", ptr, index);
}

// Reads one chunk document into a tree of objects, stopping at the first problem.
class ChunkParser {
  public:
    ChunkParser(platform::Scene& scene, std::string_view label) : scene_(scene), label_(label) {}

    // Runs once per parser, since error_, root_ and refs_ are not reset. Faults found before the
    // root is created need no clean-up; from then on each failure must go through the Destroy
    // below. A null result comes with a message in error_.
    GameObject* Build(const Json& doc, GameObject* parent) {
        if (!doc.is_object()) return Fail("", "expected an object"), nullptr;
        if (!Keys(doc, "",
                  {"note", "codeTerrain", "lengthTerrain", "laneCount", "listTerrainRan", "percentRan",
                   "supportMenu", "isWaterTerrain", "fakeFogWater", "highFogWater", "handelPerTime", "roles",
                   "objects"}))
            return nullptr;
        std::string code;
        if (!Text(doc, "codeTerrain", "", code, true)) return nullptr;
        if (code.empty()) return Fail("/codeTerrain", "expected a chunk code"), nullptr;
        root_ = scene_.CreateObject(code, parent);
        auto* info = root_->AddComponent<TerrainInformation>();
        info->codeTerrain = code;
        // The order matters: Objects and Roles both queue references, and ResolveRefs needs the
        // finished tree and the full queue. The || chain stops at the first step that fails.
        if (!Header(doc, *info) || !Objects(doc) || !Roles(doc, *info) || !ResolveRefs()) {
            scene_.Destroy(root_);
            return nullptr;
        }
        ApplyTrackLooks(*root_);
        return root_;
    }

    const std::string& error() const { return error_; }

  private:
    // One reference waiting for the tree: ptr is the place in the document, for the error message;
    // path is looked up from the chunk root; set stores the object found in the field that asked
    // for it.
    struct PendingRef {
        std::string ptr;
        std::string path;
        std::function<void(GameObject*)> set;
    };

    // Keeps the first message and ignores later ones, so the error names the original fault. It
    // returns false in each case, which lets a reader end with "return Fail(...)". With label
    // "Road1", a missing code reads "Road1: /codeTerrain: missing".
    bool Fail(std::string_view ptr, std::string_view what) {
        if (error_.empty()) error_ = fmt::format("{}: {}: {}", label_, ptr.empty() ? "/" : ptr, what);
        return false;
    }
    bool Expected(std::string_view ptr, std::string_view what, const Json& got) {
        return Fail(ptr, fmt::format("expected {}, got {}", what, platform::reflect::DescribeJson(got)));
    }

    // Refuses fields outside the list. The readers below quietly keep the default when an optional
    // key is absent, so without this check a misspelt key would go unnoticed.
    bool Keys(const Json& obj, std::string_view ptr, std::initializer_list<std::string_view> allowed) {
        for (const auto& item : obj.items()) {
            bool known = false;
            for (std::string_view k : allowed) known = known || item.key() == k;
            if (!known) return Fail(Child(ptr, item.key()), "unknown field");
        }
        return true;
    }

    // Null means the key is absent, and an error is recorded only if it was required; callers
    // therefore return !required. A key holding JSON null counts as present and goes on to the
    // caller's type check.
    const Json* Find(const Json& obj, const char* key, std::string_view ptr, bool required) {
        const auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) Fail(Child(ptr, key), "missing");
            return nullptr;
        }
        return &*it;
    }

    // An absent optional key leaves out untouched, so the value the caller's field already holds
    // is the default. The other readers follow the same rule.
    bool Number(const Json& obj, const char* key, std::string_view ptr, float& out, bool required = false) {
        const Json* j = Find(obj, key, ptr, required);
        if (!j) return !required;
        if (!j->is_number() || !std::isfinite(j->get<double>()))
            return Expected(Child(ptr, key), "a number", *j);
        out = j->get<float>();
        return true;
    }
    // Takes 3 and 3.0 alike but refuses 3.5. The range, both ends included, is checked on the
    // double before the cast, so the conversion to int cannot overflow.
    bool Whole(const Json& obj, const char* key, std::string_view ptr, int& out, int lo, int hi) {
        const Json* j = Find(obj, key, ptr, false);
        if (!j) return true;
        const bool whole = j->is_number_integer() ||
                           (j->is_number_float() && std::trunc(j->get<double>()) == j->get<double>());
        if (!whole) return Expected(Child(ptr, key), "a whole number", *j);
        const double v = j->get<double>();
        if (v < lo || v > hi)
            return Fail(Child(ptr, key), fmt::format("expected {} to {}, got {}", lo, hi, v));
        out = static_cast<int>(v);
        return true;
    }
    bool Flag(const Json& obj, const char* key, std::string_view ptr, bool& out) {
        const Json* j = Find(obj, key, ptr, false);
        if (!j) return true;
        if (!j->is_boolean()) return Expected(Child(ptr, key), "true or false", *j);
        out = j->get<bool>();
        return true;
    }
    bool Text(const Json& obj, const char* key, std::string_view ptr, std::string& out,
              bool required = false) {
        const Json* j = Find(obj, key, ptr, required);
        if (!j) return !required;
        if (!j->is_string()) return Expected(Child(ptr, key), "text", *j);
        out = j->get<std::string>();
        return true;
    }
    // A list in the document replaces what out held instead of adding to it. A wrong element is
    // reported with its index, as in "/listTerrainRan/1".
    bool Texts(const Json& obj, const char* key, std::string_view ptr, std::vector<std::string>& out) {
        const Json* j = Find(obj, key, ptr, false);
        if (!j) return true;
        if (!j->is_array()) return Expected(Child(ptr, key), "a list of texts", *j);
        out.clear();
        for (size_t i = 0; i < j->size(); ++i) {
            if (!(*j)[i].is_string()) return Expected(Child(Child(ptr, key), i), "text", (*j)[i]);
            out.push_back((*j)[i].get<std::string>());
        }
        return true;
    }
    // Reads a list of exactly n numbers. All of them are checked before the first is written, so a
    // bad list leaves out as it was.
    bool Numbers(const Json& obj, const char* key, std::string_view ptr, float* out, size_t n,
                 bool required = false) {
        const Json* j = Find(obj, key, ptr, required);
        if (!j) return !required;
        bool ok = j->is_array() && j->size() == n;
        for (size_t i = 0; ok && i < n; ++i) ok = (*j)[i].is_number() && std::isfinite((*j)[i].get<double>());
        if (!ok) return Fail(Child(ptr, key), fmt::format("expected {} numbers", n));
        for (size_t i = 0; i < n; ++i) out[i] = (*j)[i].get<float>();
        return true;
    }
    // Starts from the current value of out, so when the key is absent the same three numbers are
    // written back.
    bool Vector(const Json& obj, const char* key, std::string_view ptr, Vec3& out, bool required = false) {
        float v[3] = {out.x, out.y, out.z};
        if (!Numbers(obj, key, ptr, v, 3, required)) return false;
        out = Vec3(v[0], v[1], v[2]);
        return true;
    }
    // Reads an enum value by its name. A value that is not text becomes an empty name, so one
    // look-up and one message cover both cases; the message gives the last part of the enum's type
    // name.
    template <class E>
    bool Named(const Json& obj, const char* key, std::string_view ptr, E& out, bool required = false) {
        const Json* j = Find(obj, key, ptr, required);
        if (!j) return !required;
        const std::string name = j->is_string() ? j->get<std::string>() : std::string();
        const auto value = platform::reflect::EnumFromName<E>(name);
        if (!value)
            return Expected(Child(ptr, key),
                            fmt::format("a {} name", platform::reflect::LastNamePart(
                                                         platform::reflect::EnumNames<E>::typeName)),
                            *j);
        out = *value;
        return true;
    }
    // Has three outcomes: false for a value that is not an object, true with out null for an
    // absent section, and true with out set. Callers must test the result first and then out.
    bool Section(const Json& obj, const char* key, std::string_view ptr, const Json*& out) {
        out = Find(obj, key, ptr, false);
        if (out && !out->is_object()) return Expected(Child(ptr, key), "an object", *out);
        return true;
    }

    // A reference by path from the chunk root ("Content/Train1/Lights"), resolved once the whole
    // tree exists. An empty path is no object.
    bool Ref(const Json& obj, const char* key, std::string_view ptr, ObjectRef& field) {
        std::string path;
        if (!Text(obj, key, ptr, path)) return false;
        // The setter holds a reference to the field, not a copy, so the field must stay where it
        // is until ResolveRefs has run. An empty or absent path queues nothing and leaves the
        // field's earlier value in place.
        if (!path.empty()) refs_.push_back({Child(ptr, key), path, [&field](GameObject* o) { field = o; }});
        return true;
    }
    bool RefList(const Json& obj, const char* key, std::string_view ptr, std::vector<ObjectRef>& field) {
        std::vector<std::string> paths;
        if (!Texts(obj, key, ptr, paths)) return false;
        // The list gets its full size before any setter is queued. Each setter keeps the list and
        // an index, so the list must not shrink before ResolveRefs; object i then lands in the
        // slot of path i.
        field.assign(paths.size(), ObjectRef());
        for (size_t i = 0; i < paths.size(); ++i)
            refs_.push_back(
                {Child(Child(ptr, key), i), paths[i], [&field, i](GameObject* o) { field[i] = o; }});
        return true;
    }
    // Looks up the queued paths in the order they were read, those of the objects before those of
    // the roles. A path that finds nothing refuses the whole chunk, with the place in the document
    // that named it.
    bool ResolveRefs() {
        for (const PendingRef& r : refs_) {
            GameObject* o = root_->FindPath(r.path);
            if (!o) return Fail(r.ptr, fmt::format("no object at \"{}\"", r.path));
            r.set(o);
        }
        return true;
    }

    // Fills the chunk-wide values. Only lengthTerrain is required here, and it must be above 0;
    // the other fields keep TerrainInformation's initial values when absent. Ranges include both
    // ends, so a laneCount of 3, 4 or 5 passes.
    bool Header(const Json& doc, TerrainInformation& info) {
        if (!Number(doc, "lengthTerrain", "", info.lengthTerrain, true)) return false;
        if (!(info.lengthTerrain > 0)) return Fail("/lengthTerrain", "expected a length above 0");
        return Whole(doc, "laneCount", "", info.laneCount, 3, 5) &&
               Texts(doc, "listTerrainRan", "", info.listTerrainRan) &&
               Whole(doc, "percentRan", "", info.percentRan, 0, 100) &&
               Flag(doc, "supportMenu", "", info.supportMenu) &&
               Flag(doc, "isWaterTerrain", "", info.isWaterTerrain) &&
               Flag(doc, "fakeFogWater", "", info.fakeFogWater) &&
               Number(doc, "highFogWater", "", info.highFogWater) &&
               Whole(doc, "handelPerTime", "", info.handelPerTime, 1, 1000);
    }

    // Queues the chunk's named objects for ResolveRefs. The whole section may be missing, in which
    // case the role fields stay as the component set them.
    bool Roles(const Json& doc, TerrainInformation& info) {
        const Json* roles = nullptr;
        if (!Section(doc, "roles", "", roles)) return false;
        if (!roles) return true;
        const std::string ptr = "/roles";
        return Keys(*roles, ptr,
                    {"objectRotate", "objectTwoSide", "objectWater", "containDisplays", "containInsteads",
                     "coinDisplays", "coinInsteads", "listObjectChilds"}) &&
               Ref(*roles, "objectRotate", ptr, info.objectRotate) &&
               Ref(*roles, "objectTwoSide", ptr, info.objectTwoSide) &&
               Ref(*roles, "objectWater", ptr, info.objectWater) &&
               Ref(*roles, "containDisplays", ptr, info.containDisplays) &&
               Ref(*roles, "containInsteads", ptr, info.containInsteads) &&
               Ref(*roles, "coinDisplays", ptr, info.coinDisplays) &&
               Ref(*roles, "coinInsteads", ptr, info.coinInsteads) &&
               RefList(*roles, "listObjectChilds", ptr, info.listObjectChilds);
    }

    // Top-level objects become direct children of the chunk root. A document without the list is
    // accepted and gives a root with no children.
    bool Objects(const Json& doc) {
        const Json* list = Find(doc, "objects", "", false);
        if (!list) return true;
        if (!list->is_array()) return Expected("/objects", "a list of objects", *list);
        return Children(*list, "/objects", root_);
    }

    // Works in turn with Object, which calls it again for a "children" list, so the tree is built
    // depth first with siblings in document order. A nested place reads like
    // "/objects/0/children/2".
    bool Children(const Json& list, const std::string& ptr, GameObject* parent) {
        for (size_t i = 0; i < list.size(); ++i)
            if (!Object(list[i], Child(ptr, i), parent)) return false;
        return true;
    }

    // Builds one object, its parts and then its children. On a fault the object stays attached to
    // its parent half made; Build removes it together with the root.
    bool Object(const Json& j, const std::string& ptr, GameObject* parent) {
        if (!j.is_object()) return Expected(ptr, "an object", j);
        if (!Keys(j, ptr,
                  {"note", "name", "tag", "layer", "active", "position", "rotation", "scale", "collider",
                   "sphere", "shape", "barrier", "barrierInfo", "item", "crossroads", "bonusRoadDown",
                   "children"}))
            return false;
        std::string name;
        if (!Text(j, "name", ptr, name, true)) return false;
        // References are paths with "/" between names, so a name holding one could not be told
        // from two steps of a path.
        if (name.empty() || name.find('/') != std::string::npos)
            return Fail(Child(ptr, "name"), "expected a name without \"/\"");
        // Unique sibling names make each path lead to one object. Two objects named "Coin" under
        // one parent are refused, while the same name under different parents is fine.
        for (GameObject* sibling : parent->children())
            if (sibling->name() == name)
                return Fail(Child(ptr, "name"), fmt::format("\"{}\" is used twice here", name));
        GameObject* o = scene_.CreateObject(name, parent);
        std::string tag = "Untagged", layer = "Default";
        bool active = true;
        Vec3 position(0), rotation(0), scale(1);
        if (!Text(j, "tag", ptr, tag) || !Text(j, "layer", ptr, layer) || !Flag(j, "active", ptr, active) ||
            !Vector(j, "position", ptr, position) || !Vector(j, "rotation", ptr, rotation) ||
            !Vector(j, "scale", ptr, scale))
            return false;
        o->SetTag(tag);
        o->SetLayer(layer, false);
        o->SetLocalPosition(position);
        o->SetLocalEulerAngles(rotation);
        o->SetLocalScale(scale);
        // Must come after SetLocalScale: Collider writes its size into the local scale, and the
        // default scale of 1 would overwrite it if set later.
        if (!Collider(j, ptr, *o) || !Sphere(j, ptr, *o) || !Shape(j, ptr, *o) || !Barrier(j, ptr, *o) ||
            !BarrierInfo(j, ptr, *o) || !Item(j, ptr, *o) || !CrossroadsPart(j, ptr, *o) || !Tile(j, ptr, *o))
            return false;
        if (const Json* kids = Find(j, "children", ptr, false)) {
            if (!kids->is_array()) return Expected(Child(ptr, "children"), "a list of objects", *kids);
            if (!Children(*kids, Child(ptr, "children"), o)) return false;
        }
        ApplyPickupLook(*o);
        // The flag was read with the other fields but is applied last, when the parts and children
        // are in place.
        o->SetActive(active);
        return true;
    }

    // A box collider is the unit box of its own object: its size is the object's scale.
    bool Collider(const Json& j, const std::string& ptr, GameObject& o) {
        const Json* c = nullptr;
        if (!Section(j, "collider", ptr, c)) return false;
        if (!c) return true;
        const std::string p = Child(ptr, "collider");
        // The size is stored as the local scale below, so a scale given beside it would be lost
        // without a word.
        if (j.contains("scale"))
            return Fail(Child(ptr, "scale"), "a collider's size is its object's scale: give one of them");
        // Testing here is enough to keep the two apart: an object with both sections has a
        // "collider", and this function runs before Sphere.
        if (j.contains("sphere")) return Fail(Child(ptr, "sphere"), "an object has one collider");
        Vec3 size(1);
        bool trigger = false, enabled = true;
        if (!Keys(*c, p, {"size", "trigger", "enabled"}) || !Vector(*c, "size", p, size, true) ||
            !Flag(*c, "trigger", p, trigger) || !Flag(*c, "enabled", p, enabled))
            return false;
        if (size.x <= 0 || size.y <= 0 || size.z <= 0)
            return Fail(Child(p, "size"), "expected sizes above 0");
        // A size of [2, 3, 10] becomes a local scale of (2, 3, 10), and the box collider itself
        // gets no size.
        o.SetLocalScale(size);
        auto* box = o.AddComponent<platform::BoxCollider>();
        box->isTrigger = trigger;
        box->SetEnabled(enabled);
        return true;
    }

    // Unlike a box, the sphere takes its radius as a value of the collider and leaves the object's
    // scale alone, so "scale" may be given beside it. The radius is required, so the 0.5 here is
    // not a default for content.
    bool Sphere(const Json& j, const std::string& ptr, GameObject& o) {
        const Json* s = nullptr;
        if (!Section(j, "sphere", ptr, s)) return false;
        if (!s) return true;
        const std::string p = Child(ptr, "sphere");
        float radius = 0.5f;
        bool trigger = false, enabled = true;
        if (!Keys(*s, p, {"radius", "trigger", "enabled"}) || !Number(*s, "radius", p, radius, true) ||
            !Flag(*s, "trigger", p, trigger) || !Flag(*s, "enabled", p, enabled))
            return false;
        if (!(radius > 0)) return Fail(Child(p, "radius"), "expected a radius above 0");
        auto* sphere = o.AddComponent<platform::SphereCollider>(radius);
        sphere->isTrigger = trigger;
        sphere->SetEnabled(enabled);
        return true;
    }

    bool Shape(const Json& j, const std::string& ptr, GameObject& o) {
        const Json* s = nullptr;
        if (!Section(j, "shape", ptr, s)) return false;
        if (!s) return true;
        Look look;
        // ReadLook reports a fault with its own full path, so that path is passed on as it is. The
        // Shape component is added only after the look has been read without fault.
        if (auto bad = ReadLook(*s, Child(ptr, "shape"), true, look)) return Fail(bad->path, bad->what);
        ApplyLook(look, *o.AddComponent<platform::Shape>());
        return true;
    }

    bool Barrier(const Json& j, const std::string& ptr, GameObject& o) {
        const Json* b = nullptr;
        if (!Section(j, "barrier", ptr, b)) return false;
        if (!b) return true;
        const std::string p = Child(ptr, "barrier");
        // The component is added before its section is read, so the readers write straight into
        // its fields, absent keys keep the component's own defaults, and queued references point
        // at fields that already exist.
        auto* c = o.AddComponent<BarrierController>();
        return Keys(*b, p,
                    {"lengthBarrier", "percentShow", "speedMove", "objectOther", "objectMore", "farMoreHide",
                     "listLights", "audioHorn", "percentPlay", "distancePlay", "listMaterials"}) &&
               Number(*b, "lengthBarrier", p, c->lengthBarrier, true) &&
               Whole(*b, "percentShow", p, c->percentShow, 0, 100) &&
               Number(*b, "speedMove", p, c->speedMove) && RefList(*b, "objectOther", p, c->objectOther) &&
               RefList(*b, "objectMore", p, c->objectMore) && Number(*b, "farMoreHide", p, c->farMoreHide) &&
               Ref(*b, "listLights", p, c->listLights) && Text(*b, "audioHorn", p, c->audioHorn) &&
               Whole(*b, "percentPlay", p, c->percentPlay, 0, 100) &&
               Number(*b, "distancePlay", p, c->distancePlay) &&
               RefList(*b, "listMaterials", p, c->listMaterials);
    }

    // Each field is optional, the two enum names included: an empty section still adds the
    // component, with its initial values.
    bool BarrierInfo(const Json& j, const std::string& ptr, GameObject& o) {
        const Json* b = nullptr;
        if (!Section(j, "barrierInfo", ptr, b)) return false;
        if (!b) return true;
        const std::string p = Child(ptr, "barrierInfo");
        auto* c = o.AddComponent<BarrierInformation>();
        return Keys(*b, p,
                    {"supportSkis", "typeBarrier", "typeFalling", "isWallLeft", "isWallRight", "neverDestroy",
                     "parentBarrier"}) &&
               Flag(*b, "supportSkis", p, c->supportSkis) && Named(*b, "typeBarrier", p, c->typeBarrier) &&
               Named(*b, "typeFalling", p, c->typeFalling) && Flag(*b, "isWallLeft", p, c->isWallLeft) &&
               Flag(*b, "isWallRight", p, c->isWallRight) && Flag(*b, "neverDestroy", p, c->neverDestroy) &&
               Ref(*b, "parentBarrier", p, c->parentBarrier);
    }

    bool Item(const Json& j, const std::string& ptr, GameObject& o) {
        const Json* it = nullptr;
        if (!Section(j, "item", ptr, it)) return false;
        if (!it) return true;
        const std::string p = Child(ptr, "item");
        auto* c = o.AddComponent<ItemInformation>();
        // typeItem is the one required field; an item section without it refuses the chunk. Keys
        // comes first in the chain, so an unknown field is reported before a missing or wrong one.
        return Keys(*it, p,
                    {"typeItem", "percentShow", "speedMove", "objectOther", "objectMore", "pointFllow",
                     "meshShow", "speedRotate", "heightItem", "audioPlay"}) &&
               Named(*it, "typeItem", p, c->typeItem, true) &&
               Whole(*it, "percentShow", p, c->percentShow, 0, 100) &&
               Number(*it, "speedMove", p, c->speedMove) && RefList(*it, "objectOther", p, c->objectOther) &&
               RefList(*it, "objectMore", p, c->objectMore) && Ref(*it, "pointFllow", p, c->pointFllow) &&
               Ref(*it, "meshShow", p, c->meshShow) && Number(*it, "speedRotate", p, c->speedRotate) &&
               Flag(*it, "heightItem", p, c->heightItem) && Text(*it, "audioPlay", p, c->audioPlay);
    }

    bool CrossroadsPart(const Json& j, const std::string& ptr, GameObject& o) {
        const Json* x = nullptr;
        if (!Section(j, "crossroads", ptr, x)) return false;
        if (!x) return true;
        const std::string p = Child(ptr, "crossroads");
        auto* c = o.AddComponent<Crossroads>();
        c->terrainCrossroads = root_;  // the chunk itself unless another is named
        // Ref queues a setter only for a path that is not empty, so the root assigned above
        // survives when the key is absent or empty.
        return Keys(*x, p, {"terrainCrossroads", "leftCrossroads"}) &&
               Ref(*x, "terrainCrossroads", p, c->terrainCrossroads) &&
               Flag(*x, "leftCrossroads", p, c->leftCrossroads);
    }

    bool Tile(const Json& j, const std::string& ptr, GameObject& o) {
        const Json* t = nullptr;
        if (!Section(j, "bonusRoadDown", ptr, t)) return false;
        if (!t) return true;
        const std::string p = Child(ptr, "bonusRoadDown");
        auto* c = o.AddComponent<BonusRoadDown>();
        c->parentTran = &o;  // the tile moves itself unless another object is named
        // Numbers fills a plain array, so the pair is copied out, read and copied back. Starting
        // from the component's values keeps them when the key is absent; a list of any length but
        // two is refused.
        float fall[2] = {c->timeFall.x, c->timeFall.y};
        if (!Keys(*t, p,
                  {"parentTran", "timeFall", "timeDownStart", "timeDownEnd", "timeDownTrap", "speedDownStart",
                   "speedDownEnd", "speedDownTrap", "percentPlay"}) ||
            !Ref(*t, "parentTran", p, c->parentTran) || !Numbers(*t, "timeFall", p, fall, 2))
            return false;
        c->timeFall = platform::Vec2(fall[0], fall[1]);
        return Number(*t, "timeDownStart", p, c->timeDownStart) &&
               Number(*t, "timeDownEnd", p, c->timeDownEnd) &&
               Number(*t, "timeDownTrap", p, c->timeDownTrap) &&
               Number(*t, "speedDownStart", p, c->speedDownStart) &&
               Number(*t, "speedDownEnd", p, c->speedDownEnd) &&
               Number(*t, "speedDownTrap", p, c->speedDownTrap) &&
               Whole(*t, "percentPlay", p, c->percentPlay, 0, 100);
    }

    platform::Scene& scene_;
    // A copy, so the caller's label need not outlive the constructor call.
    std::string label_;
    std::string error_;
    // Null until Build has read the chunk code; ResolveRefs searches from it and CrossroadsPart
    // uses it as a default, so both depend on Build having set it.
    GameObject* root_ = nullptr;
    std::vector<PendingRef> refs_;
};

}  // namespace

// Makes a new parser for each document, so no error or queued reference carries over. The result
// has either a root or an error; a document that is not an object, such as a discarded value, ends
// as an error too.
ChunkLoad BuildChunk(platform::Scene& scene, const Json& doc, std::string_view label, GameObject* parent) {
    ChunkParser parser(scene, label);
    ChunkLoad out;
    out.root = parser.Build(doc, parent);
    if (!out.root) out.error = parser.error();
    return out;
}

// Signals failure through error, which is not cleared on success, so callers must pass in an empty
// string and test it before using the result. The limits are checked on the raw text, before the
// parser spends memory on its values.
Json ParseJsonText(const std::string& text, std::string& error) {
    if (std::string over = platform::reflect::CheckJsonLimits(text, platform::reflect::kContentJsonLimits);
        !over.empty()) {
        error = "refused: " + over;
        return Json(Json::value_t::discarded);
    }
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        // Syntax faults carry a byte position and need their own handler ahead of the general one.
        // Other exceptions, such as the library's range error for a number too large for a double,
        // go to the second.
        error = fmt::format("not valid JSON (at byte {})", e.byte);
    } catch (const std::exception& e) {
        error = fmt::format("not valid JSON ({})", e.what());
    }
    return Json(Json::value_t::discarded);
}

bool ReadTextFile(const std::string& path, std::string& out) {
    // Binary mode keeps line ends as they are in the file, so byte positions in parse errors match
    // it on each platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return !in.bad();
}

// The path is used only to open the file and the label only in messages. The label is put in front
// of read and parse errors here; BuildChunk puts it in front of its own.
ChunkLoad LoadChunkFile(platform::Scene& scene, const std::string& path, std::string_view label,
                        GameObject* parent) {
    std::string text;
    if (!ReadTextFile(path, text)) return {nullptr, fmt::format("{}: cannot be read", label)};
    std::string error;
    const Json doc = ParseJsonText(text, error);
    if (!error.empty()) return {nullptr, fmt::format("{}: {}", label, error)};
    return BuildChunk(scene, doc, label, parent);
}

}  // namespace zentharo
