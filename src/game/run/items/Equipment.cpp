/*
 * Turns three JSON catalogues into hidden template objects and answers lookups over the lists they
 * fill. LoadEquipment runs LoadList once per catalogue: the file is checked as a whole, then a
 * callback validates an entry through EntryReader into a plain record, builds a model and copies
 * the record onto its component. A faulty file leaves its own list empty, a faulty entry costs
 * just itself, and the messages gather in one shared vector. The lookups read the Modules lists
 * and codes at call time, so they return null while a list is empty.
 */
#include "game/run/items/Equipment.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/state/Modules.h"
#include "game/world/pickups/MagnetController.h"
#include "platform/reflect/JsonValue.h"
#include "platform/render/Shape.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace zentharo {

namespace fs = std::filesystem;
using platform::GameObject;
using Json = nlohmann::json;

namespace {

// One entry of a catalogue file, read field by field; the first fault wins.
struct EntryReader {
    const Json& entry;
    std::string where;  // "content/equipment/boards.json: /items/3"
    std::string error;

    // Returns false so that a reader can end with it and the caller's || chain stops there. With
    // where ending in /items/3, a bad price reads ".../items/3/costSkis: expected a number".
    bool Fail(std::string_view key, std::string_view what) {
        if (error.empty()) error = fmt::format("{}/{}: {}", where, key, what);
        return false;
    }
    // Catches misspelt fields, which would otherwise pass unnoticed because the optional readers
    // accept a missing key. "note" is allowed and its value is not read. A new field must join the
    // caller's list, or entries using it are refused.
    bool Known(std::initializer_list<std::string_view> keys) {
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            bool ok = it.key() == "note";
            for (std::string_view k : keys) ok = ok || it.key() == k;
            if (!ok) return Fail(it.key(), "unknown field");
        }
        return true;
    }
    // The one mandatory field; the readers below leave the default alone when their key is absent.
    // The id stays text, so leading zeros count: "007" passes, "7" and "0007" do not.
    bool Id(const char* key, std::string& out) {
        if (!entry.contains(key)) return Fail(key, "missing (a three-digit id)");
        // The contains() test has to come first: operator[] on a const json with a missing key is
        // undefined behaviour, not a null result.
        const Json& j = entry[key];
        if (!j.is_string()) return Fail(key, "expected a text");
        const std::string v = j.get<std::string>();
        if (v.size() != 3 || v.find_first_not_of("0123456789") != std::string::npos)
            return Fail(key, "expected a three-digit id");
        out = v;
        return true;
    }
    bool Number(const char* key, float& out, float min, float max) {
        if (!entry.contains(key)) return true;
        const Json& j = entry[key];
        if (!j.is_number()) return Fail(key, "expected a number");
        const double v = j.get<double>();
        // Both bounds are inclusive. A speedPercent of 5, meant as 5 %, fails against the maximum
        // of 1, while 0.05 passes.
        if (!(v >= min && v <= max))
            return Fail(key, fmt::format("expected a number from {} to {}", min, max));
        out = static_cast<float>(v);
        return true;
    }
    bool Whole(const char* key, int& out) {
        if (!entry.contains(key)) return true;
        const Json& j = entry[key];
        // A value written as 5.0 is floating-point to the parser and is refused although it is
        // whole. The range is tested as long long, before narrowing to int could change a large
        // number.
        if (!j.is_number_integer() || j.get<long long>() < 0 || j.get<long long>() > 1000)
            return Fail(key, "expected a whole number from 0 to 1000");
        out = j.get<int>();
        return true;
    }
    bool Flag(const char* key, bool& out) {
        if (!entry.contains(key)) return true;
        const Json& j = entry[key];
        if (!j.is_boolean()) return Fail(key, "expected true or false");
        out = j.get<bool>();
        return true;
    }
    bool Text(const char* key, std::string& out) {
        if (!entry.contains(key)) return true;
        const Json& j = entry[key];
        if (!j.is_string()) return Fail(key, "expected a text");
        out = j.get<std::string>();
        return true;
    }
    // Components are written over the default, so three numbers keep its alpha: [1, 0, 0] over the
    // boards' default gives (1, 0, 0, 1). A fault in a later component leaves out partly changed,
    // but the callers then drop the entry.
    bool Colour(platform::Vec4& out) {
        if (!entry.contains("colour")) return true;
        const Json& j = entry["colour"];
        if (!j.is_array() || (j.size() != 3 && j.size() != 4))
            return Fail("colour", "expected 3 or 4 numbers");
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return Fail("colour", "expected 3 or 4 numbers");
            out[static_cast<int>(i)] = static_cast<float>(j[i].get<double>());
        }
        return true;
    }
};

// The records' values as read, before their model exists (a component belongs to its object and
// is never assigned whole).
struct SkisRecord {
    std::string idSkis = "001";
    float costSkis = 10000;
    int noteSkis = 0;
    float speedPercent = 0;
    bool isHoverbike = false, haveSwipe = false;
    std::string audioSwipeLeft, audioSwipeRight, audioSwipeJump, audioSwipeDown;
    // Overwrites all the component's fields, so the defaults above, not those in SkisController,
    // decide what an omitted field becomes. A new field needs copying here too, or its parsed
    // value is lost.
    void CopyTo(SkisController& c) const {
        c.idSkis = idSkis, c.costSkis = costSkis, c.noteSkis = noteSkis, c.speedPercent = speedPercent;
        c.isHoverbike = isHoverbike, c.haveSwipe = haveSwipe;
        c.audioSwipeLeft = audioSwipeLeft, c.audioSwipeRight = audioSwipeRight;
        c.audioSwipeJump = audioSwipeJump, c.audioSwipeDown = audioSwipeDown;
    }
};
struct JetpackRecord {
    std::string idJetpack = "001";
    float costJetpack = 10000;
    int noteJetpack = 0;
    float speedPercent = 0;
    bool isWing = false, isBroom = false;
    void CopyTo(JetpackController& c) const {
        c.idJetpack = idJetpack, c.costJetpack = costJetpack, c.noteJetpack = noteJetpack;
        c.speedPercent = speedPercent, c.isWing = isWing, c.isBroom = isBroom;
    }
};
struct BoatRecord {
    std::string idBoat = "001";
    float costBoat = 10000;
    int noteBoat = 0;
    float speedPercent = 0;
    void CopyTo(BoatController& c) const {
        c.idBoat = idBoat, c.costBoat = costBoat, c.noteBoat = noteBoat, c.speedPercent = speedPercent;
    }
};

// A speed bonus is a fraction of the track speed; more than doubling it is a typing error.
constexpr float kMaxSpeedPercent = 1;

// Each failure adds a single line to errors and returns false. After true, the caller may treat
// out["items"] as an array without testing again.
bool ReadFile(const fs::path& path, const std::string& shown, Json& out, std::vector<std::string>& errors) {
    std::ifstream in(path);
    if (!in) {
        errors.push_back(fmt::format("{}: cannot be read", shown));
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string body = text.str();
    // The limits are checked on the raw text, before the parser builds a tree from it.
    if (std::string over = platform::reflect::CheckJsonLimits(body, platform::reflect::kContentJsonLimits);
        !over.empty()) {
        errors.push_back(fmt::format("{}: refused: {}", shown, over));
        return false;
    }
    // The last argument turns parse exceptions off: broken JSON yields a discarded value instead.
    out = Json::parse(body, nullptr, false);
    if (out.is_discarded()) {
        errors.push_back(fmt::format("{}: not valid JSON", shown));
        return false;
    }
    if (!out.is_object() || !out.contains("items") || !out["items"].is_array()) {
        errors.push_back(fmt::format("{}: /items: expected a list of entries", shown));
        return false;
    }
    // An unknown key at this level refuses the whole catalogue, whereas a fault inside an entry
    // skips that entry alone.
    for (auto it = out.begin(); it != out.end(); ++it)
        if (it.key() != "items" && it.key() != "about") {
            errors.push_back(fmt::format("{}: /{}: unknown field", shown, it.key()));
            return false;
        }
    return true;
}

// The model the renderer draws: a flat box under the feet (board, boat) or on the back (jetpack).
GameObject* MakeModel(platform::Scene& scene, GameObject* holder, const std::string& name, platform::Vec3 at,
                      platform::Vec3 size, platform::Vec4 colour) {
    // The root carries the id as its name, which LoadList uses to spot duplicates. Position and
    // scale go on the child, so the root's own transform stays unscaled.
    GameObject* root = scene.CreateObject(name, holder);
    GameObject* body = scene.CreateObject("Model", root);
    body->SetLocalPosition(at);
    body->SetLocalScale(size);
    auto* shape = body->AddComponent<platform::Shape>();
    shape->colour = colour;
    return root;
}

// Fills one catalogue list and returns its new length. load must return a finished model named by
// its id, or null with r.error set. Five entries, one with a bad cost and one with a repeated id,
// give 3 models and two errors.
template <class Load>
int LoadList(const fs::path& dir, const char* file, std::vector<std::string>& errors, Modules::RefList& list,
             const Load& load) {
    // Cleared before reading, so a file that fails leaves an empty list, not the entries of an
    // earlier load.
    list.clear();
    const std::string shown = (dir / file).string();
    Json doc;
    if (!ReadFile(dir / file, shown, doc, errors)) return 0;
    std::set<std::string> seen;
    int loaded = 0;
    const Json& items = doc["items"];
    for (size_t i = 0; i < items.size(); ++i) {
        const Json& entry = items[i];
        EntryReader r{entry, fmt::format("{}: /items/{}", shown, i), {}};
        // Tested before load runs, because Known asks the iterator for keys, which the JSON
        // library supports on objects only.
        if (!entry.is_object()) {
            errors.push_back(fmt::format("{}: expected an object", r.where));
            continue;
        }
        GameObject* made = load(r);
        if (!made) {
            errors.push_back(r.error);
            continue;
        }
        // The first entry with an id wins. The repeated model already hangs under the holder by
        // now, so it has to be destroyed, not just left off the list.
        if (!seen.insert(made->name()).second) {
            errors.push_back(fmt::format("{}: the id is listed twice", r.where));
            made->scene().Destroy(made);
            continue;
        }
        list.emplace_back(made);
        ++loaded;
    }
    return loaded;
}

// A ref that yields null is passed over. matches is a plain function pointer, so the lambdas given
// here cannot capture; the wanted id travels as an argument.
GameObject* FindIn(const Modules::RefList& list, const std::string& id,
                   bool (*matches)(const GameObject&, const std::string&)) {
    for (const platform::ObjectRef& ref : list)
        if (GameObject* o = ref.Get(); o && matches(*o, id)) return o;
    return nullptr;
}

// This need not be the file's first entry, since that one may have been refused.
GameObject* First(const Modules::RefList& list) {
    for (const platform::ObjectRef& ref : list)
        if (GameObject* o = ref.Get()) return o;
    return nullptr;
}

}  // namespace

EquipmentLoad LoadEquipment(platform::Scene& scene, const std::string& contentDir) {
    EquipmentLoad out;
    const fs::path dir = fs::path(contentDir) / "equipment";
    GameObject* holder = scene.CreateObject("EquipmentTemplates");
    // The templates are hidden through this inactive parent, without being switched off one by
    // one.
    holder->SetActive(false);

    out.boards =
        LoadList(dir, "boards.json", out.errors, Modules::listSkisUse, [&](EntryReader& r) -> GameObject* {
            SkisRecord rec;
            platform::Vec4 colour{0.2f, 0.6f, 0.95f, 1};
            // The model is built after this chain has passed, so a refused entry leaves no object
            // in the scene.
            if (!r.Known({"idSkis", "costSkis", "noteSkis", "speedPercent", "isHoverbike", "haveSwipe",
                          "audioSwipeLeft", "audioSwipeRight", "audioSwipeJump", "audioSwipeDown",
                          "colour"}) ||
                !r.Id("idSkis", rec.idSkis) || !r.Number("costSkis", rec.costSkis, 0, 1e9f) ||
                !r.Whole("noteSkis", rec.noteSkis) ||
                !r.Number("speedPercent", rec.speedPercent, 0, kMaxSpeedPercent) ||
                !r.Flag("isHoverbike", rec.isHoverbike) || !r.Flag("haveSwipe", rec.haveSwipe) ||
                !r.Text("audioSwipeLeft", rec.audioSwipeLeft) ||
                !r.Text("audioSwipeRight", rec.audioSwipeRight) ||
                !r.Text("audioSwipeJump", rec.audioSwipeJump) ||
                !r.Text("audioSwipeDown", rec.audioSwipeDown) || !r.Colour(colour))
                return nullptr;
            GameObject* model = MakeModel(scene, holder, rec.idSkis, platform::Vec3(0, 0.1f, 0),
                                          platform::Vec3(1.2f, 0.2f, 2.6f), colour);
            rec.CopyTo(*model->AddComponent<SkisController>());
            AddMagnetSource(*model, TypeMagnet::hoverboard);  // a board picks up the coins ridden over
            return model;
        });
    // One picture record per board (Modules.listIcon): "IconSkis" + its id, drawn in the board's colour.
    Modules::listIcon.clear();
    // Runs once the board list is complete, so refused and repeated entries get no picture record.
    for (const platform::ObjectRef& ref : Modules::listSkisUse)
        if (const GameObject* board = ref.Get())
            if (const auto* skis = board->GetComponent<SkisController>())
                Modules::listIcon.emplace_back(skis->idSkis, "IconSkis" + skis->idSkis);
    out.jetpacks = LoadList(
        dir, "jetpacks.json", out.errors, Modules::listJetpackUse, [&](EntryReader& r) -> GameObject* {
            JetpackRecord rec;
            platform::Vec4 colour{0.7f, 0.7f, 0.75f, 1};
            if (!r.Known({"idJetpack", "costJetpack", "noteJetpack", "speedPercent", "isWing", "isBroom",
                          "colour"}) ||
                !r.Id("idJetpack", rec.idJetpack) || !r.Number("costJetpack", rec.costJetpack, 0, 1e9f) ||
                !r.Whole("noteJetpack", rec.noteJetpack) ||
                !r.Number("speedPercent", rec.speedPercent, 0, kMaxSpeedPercent) ||
                !r.Flag("isWing", rec.isWing) || !r.Flag("isBroom", rec.isBroom) || !r.Colour(colour))
                return nullptr;
            // Each flag is valid alone, so the pair is tested after both are read and before the
            // model is made.
            if (rec.isWing && rec.isBroom) {
                r.Fail("isBroom", "a jetpack is a wing or a broom, not both");
                return nullptr;
            }
            GameObject* model = MakeModel(scene, holder, rec.idJetpack, platform::Vec3(0, 1.8f, -0.6f),
                                          platform::Vec3(1.0f, 1.4f, 0.5f), colour);
            rec.CopyTo(*model->AddComponent<JetpackController>());
            return model;
        });
    out.boats =
        LoadList(dir, "boats.json", out.errors, Modules::listBoatUse, [&](EntryReader& r) -> GameObject* {
            BoatRecord rec;
            platform::Vec4 colour{0.95f, 0.95f, 0.9f, 1};
            if (!r.Known({"idBoat", "costBoat", "noteBoat", "speedPercent", "colour"}) ||
                !r.Id("idBoat", rec.idBoat) || !r.Number("costBoat", rec.costBoat, 0, 1e9f) ||
                !r.Whole("noteBoat", rec.noteBoat) ||
                !r.Number("speedPercent", rec.speedPercent, 0, kMaxSpeedPercent) || !r.Colour(colour))
                return nullptr;
            GameObject* model = MakeModel(scene, holder, rec.idBoat, platform::Vec3(0, 0.3f, 0),
                                          platform::Vec3(2.4f, 0.6f, 4.0f), colour);
            rec.CopyTo(*model->AddComponent<BoatController>());
            return model;
        });
    return out;
}

namespace equipment {

GameObject* FindSkis(const std::string& id) {
    return FindIn(Modules::listSkisUse, id, [](const GameObject& o, const std::string& want) {
        const auto* r = o.GetComponent<SkisController>();
        return r && r->idSkis == want;
    });
}

GameObject* FindJetpack(const std::string& id) {
    return FindIn(Modules::listJetpackUse, id, [](const GameObject& o, const std::string& want) {
        const auto* r = o.GetComponent<JetpackController>();
        return r && r->idJetpack == want;
    });
}

GameObject* FindBoat(const std::string& id) {
    return FindIn(Modules::listBoatUse, id, [](const GameObject& o, const std::string& want) {
        const auto* r = o.GetComponent<BoatController>();
        return r && r->idBoat == want;
    });
}

// A non-empty trial code replaces the selected one entirely. With trial "009" missing from the
// catalogue and "003" selected, the result is the first template, not "003".
GameObject* EffectiveSkis() {
    const std::string& code =
        Modules::codeSkisTrying.empty() ? Modules::codeSkisUse : Modules::codeSkisTrying;
    GameObject* found = FindSkis(code);
    return found ? found : First(Modules::listSkisUse);
}

GameObject* EffectiveJetpack() {
    const std::string& code =
        Modules::codeJetpackTrying.empty() ? Modules::codeJetpackUse : Modules::codeJetpackTrying;
    GameObject* found = FindJetpack(code);
    return found ? found : First(Modules::listJetpackUse);
}

GameObject* EffectiveBoat() {
    // No trial or selected code is consulted, so the order of boats.json decides.
    return First(Modules::listBoatUse);
}

const SkisController* SkisOf(const GameObject* model) {
    // Null passes through, so the result of an Effective lookup can be handed in unchecked; the
    // returned record still needs a test.
    return model ? model->GetComponentInChildren<SkisController>(true) : nullptr;
}
const JetpackController* JetpackOf(const GameObject* model) {
    return model ? model->GetComponentInChildren<JetpackController>(true) : nullptr;
}
const BoatController* BoatOf(const GameObject* model) {
    return model ? model->GetComponentInChildren<BoatController>(true) : nullptr;
}

}  // namespace equipment
}  // namespace zentharo
