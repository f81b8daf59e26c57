/*
 * Turns the side-event settings file into scene objects and gives the run a service through which
 * it reaches them. Loading reads the JSON into a plain settings struct and checks types, ranges
 * and field names on the way, so building starts from a complete result or not at all. Building
 * then makes the drones, traps, planes and bag delivery, mostly as inactive objects that their
 * controllers wake later. The service holds no state of its own: its calls look up the current
 * controller or drone and do nothing, or answer none or false, when there isn't one.
 */
#include "game/side/SideEvents.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "game/run/HeroController.h"
#include "game/run/RunServices.h"
#include "game/side/BagController.h"
#include "game/side/FlyCamController.h"
#include "game/side/PlaneController.h"
#include "game/side/SideRules.h"
#include "game/state/Modules.h"
#include "game/world/ItemInformation.h"
#include "game/world/Looks.h"
#include "game/world/TrapController.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/JsonValue.h"
#include "platform/render/Shape.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiBinder.h"

namespace zentharo {

using Json = nlohmann::json;
using platform::GameObject;
using platform::Vec3;
using platform::Vec4;

namespace {

// ---- reading -----------------------------------------------------------------------------

struct Reader {
    std::string path;
    // Stays empty until something fails and then keeps the first message, which the loader returns
    // to its caller.
    std::string error;

    // Returns false whatever it is given, so a check can record its message and fail in one return
    // statement, and a chain of checks joined by || stops there. An empty ptr means the document's
    // root and is shown as "/".
    bool Fail(const std::string& ptr, std::string_view what) {
        if (error.empty()) error = fmt::format("{}: {}: {}", path, ptr.empty() ? "/" : ptr, what);
        return false;
    }
    // Refuses keys outside the known list, so a misspelled optional field is reported instead of
    // silently leaving its default in place. It does not ask for missing fields; that is left to
    // the other checks.
    bool Object(const Json& j, const std::string& ptr, std::initializer_list<std::string_view> known) {
        if (!j.is_object()) return Fail(ptr, "expected an object");
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool ok = false;
            for (std::string_view k : known) ok = ok || it.key() == k;
            if (!ok) return Fail(ptr + "/" + it.key(), "unknown field");
        }
        return true;
    }
    // A missing key counts as success and leaves out untouched, so the default in the settings
    // struct stands. Both bounds are allowed values.
    bool Number(const Json& j, const std::string& ptr, const char* key, float& out, float min, float max) {
        if (!j.contains(key)) return true;
        const Json& v = j[key];
        // The range test is written as a negated "inside", which a NaN fails as well; testing for
        // "below min or above max" would let it through.
        if (!v.is_number() || !(v.get<double>() >= min && v.get<double>() <= max))
            return Fail(ptr + "/" + key, fmt::format("expected a number from {} to {}", min, max));
        out = static_cast<float>(v.get<double>());
        return true;
    }
    // Follows Number's rule for missing keys, but takes JSON integers alone: 5 passes while 5.0 is
    // refused, even though the value is the same.
    bool Whole(const Json& j, const std::string& ptr, const char* key, int& out, int min, int max) {
        if (!j.contains(key)) return true;
        const Json& v = j[key];
        if (!v.is_number_integer() || v.get<long long>() < min || v.get<long long>() > max)
            return Fail(ptr + "/" + key, fmt::format("expected a whole number from {} to {}", min, max));
        out = static_cast<int>(v.get<long long>());
        return true;
    }
    bool Flag(const Json& j, const std::string& ptr, const char* key, bool& out) {
        if (!j.contains(key)) return true;
        if (!j[key].is_boolean()) return Fail(ptr + "/" + key, "expected true or false");
        out = j[key].get<bool>();
        return true;
    }
    bool Text(const Json& j, const std::string& ptr, const char* key, std::string& out) {
        if (!j.contains(key)) return true;
        if (!j[key].is_string()) return Fail(ptr + "/" + key, "expected a text");
        out = j[key].get<std::string>();
        return true;
    }
    // The caller must provide room for count floats. The list needs exactly that many entries, and
    // out may be partly written when a later entry is refused, so its contents count just when the
    // result is true.
    bool Numbers(const Json& v, const std::string& ptr, size_t count, float* out) {
        if (!v.is_array() || v.size() != count) return Fail(ptr, fmt::format("expected {} numbers", count));
        for (size_t i = 0; i < count; ++i) {
            if (!v[i].is_number() || !std::isfinite(v[i].get<double>()))
                return Fail(ptr, fmt::format("expected {} numbers", count));
            out[i] = static_cast<float>(v[i].get<double>());
        }
        return true;
    }
    bool Colour(const Json& v, const std::string& ptr, Vec4& out) {
        float c[3];
        if (!Numbers(v, ptr, 3, c)) return false;
        for (float x : c)
            if (x < 0 || x > 1) return Fail(ptr, "expected 3 numbers from 0 to 1");
        // Colours in the file have three parts; the fourth is set to 1 here, so a fourth number in
        // the list is refused rather than read.
        out = Vec4(c[0], c[1], c[2], 1);
        return true;
    }
    // Unlike the readers of single values, this fails when the key is missing. A minSize of 0
    // therefore means that the list may be empty but must be written down.
    bool List(const Json& j, const std::string& ptr, const char* key, size_t minSize) {
        if (!j.contains(key) || !j[key].is_array() || j[key].size() < minSize)
            return Fail(ptr + "/" + key, fmt::format("expected a list of at least {}", minSize));
        return true;
    }
};

// Appends to s.planes as it goes, so after a failure s can hold some of the planes. The loader
// returns no settings in that case, and the partial list is dropped with them.
bool ReadPlanes(Reader& r, const Json& j, SideEventSettings& s) {
    const std::string ptr = "/planes";
    if (!r.Object(j, ptr, {"timeCheck", "percentShow", "list"}) ||
        !r.Number(j, ptr, "timeCheck", s.timeCheck, 0.1f, 3600) ||
        !r.Whole(j, ptr, "percentShow", s.percentShow, 0, 100) || !r.List(j, ptr, "list", 0))
        return false;
    for (size_t i = 0; i < j["list"].size(); ++i) {
        const Json& p = j["list"][i];
        const std::string at = fmt::format("{}/list/{}", ptr, i);
        // Made anew for each entry, so a field left out takes the struct's default and not the
        // value of the plane before it.
        PlaneSettings plane;
        if (!r.Object(p, at, {"speedStandar", "rangeAudioComming", "audioComming", "paths"}) ||
            !r.Number(p, at, "speedStandar", plane.speedStandar, 0.1f, 1000) ||
            !r.Number(p, at, "rangeAudioComming", plane.rangeAudioComming, -1000, 1000) ||
            !r.Text(p, at, "audioComming", plane.audioComming) || !r.List(p, at, "paths", 1))
            return false;
        for (size_t k = 0; k < p["paths"].size(); ++k) {
            const Json& q = p["paths"][k];
            const std::string pp = fmt::format("{}/paths/{}", at, k);
            PlanePath path;
            if (!r.Object(q, pp, {"pointStart", "pointEnd", "speedFollow"})) return false;
            // Both keys must be checked before the lookups below, because operator[] on a const
            // JSON object has undefined behaviour for a missing key.
            if (!q.contains("pointStart") || !q.contains("pointEnd"))
                return r.Fail(pp, "expected pointStart and pointEnd");
            float a[3], b[3];
            if (!r.Numbers(q["pointStart"], pp + "/pointStart", 3, a) ||
                !r.Numbers(q["pointEnd"], pp + "/pointEnd", 3, b) ||
                !r.Flag(q, pp, "speedFollow", path.speedFollow))
                return false;
            path.pointStart = Vec3(a[0], a[1], a[2]);
            path.pointEnd = Vec3(b[0], b[1], b[2]);
            plane.paths.push_back(path);
        }
        s.planes.push_back(std::move(plane));
    }
    return true;
}

bool ReadBag(Reader& r, const Json& j, SideEventSettings& s) {
    const std::string ptr = "/bag";
    if (!r.Object(j, ptr, {"timeCool", "timeTake", "timePlay", "timeEnd", "materials", "runners"}) ||
        !r.Number(j, ptr, "timeCool", s.timeCool, 0, 36000) ||
        !r.Number(j, ptr, "timeTake", s.timeTake, 0, 3600) ||
        !r.Number(j, ptr, "timeEnd", s.timeEnd, 0, 3600))
        return false;
    // Optional like the plain numbers, but as a pair it needs its own check of the order.
    if (j.contains("timePlay")) {
        float t[2];
        if (!r.Numbers(j["timePlay"], ptr + "/timePlay", 2, t)) return false;
        // The two values may be equal: [5, 10] and [5, 5] pass, while [10, 5] and [-1, 5] are
        // refused.
        if (t[0] < 0 || t[1] < t[0])
            return r.Fail(ptr + "/timePlay", "expected a range: 0 <= first <= second");
        s.timePlay = platform::Vec2(t[0], t[1]);
    }
    // At least one material is required, since the runner's bag takes the first as its starting
    // colour. The runners list may be empty, but the key has to be there.
    if (!r.List(j, ptr, "materials", 1) || !r.List(j, ptr, "runners", 0)) return false;
    for (size_t i = 0; i < j["materials"].size(); ++i) {
        Vec4 c;
        if (!r.Colour(j["materials"][i], fmt::format("{}/materials/{}", ptr, i), c)) return false;
        s.materials.push_back(c);
    }
    for (size_t i = 0; i < j["runners"].size(); ++i) {
        const Json& q = j["runners"][i];
        const std::string at = fmt::format("{}/runners/{}", ptr, i);
        RunnerSettings runner;
        if (!r.Object(q, at, {"idHero", "colour"}) || !r.Text(q, at, "idHero", runner.idHero)) return false;
        // A runner without a colour keeps the default of RunnerSettings; one with a malformed
        // colour fails the whole file.
        if (q.contains("colour") && !r.Colour(q["colour"], at + "/colour", runner.colour)) return false;
        s.runners.push_back(runner);
    }
    return true;
}

// ---- building ----------------------------------------------------------------------------

GameObject* Holder(platform::Scene& scene, const char* name, GameObject* parent) {
    GameObject* o = scene.CreateObject(name, parent);
    return o;
}

void AddLook(platform::Scene& scene, GameObject& parent, std::string_view look, Vec4 colour, Vec3 at,
             Vec3 size, const char* name = "Model") {
    // The look sits on a child object, so its offset and scale shape the picture without changing
    // the parent, which carries the collider and the game components.
    GameObject* model = scene.CreateObject(name, &parent);
    model->SetLocalPosition(at);
    model->SetLocalScale(size);
    ApplyLook(MakeLook(look, colour), *model->AddComponent<platform::Shape>());
}

GameObject* MakeDrone(platform::Scene& scene, const SideEventSettings& s, bool catchPlayer, int index,
                      GameObject* holder) {
    GameObject* drone = scene.CreateObject(fmt::format("FlyCam{}", index), holder);
    drone->SetTag("FlyCam");
    auto* sphere = drone->AddComponent<platform::SphereCollider>(1.5f);
    sphere->isTrigger = true;
    // The drone that comes back for the hero is gold: a player can tell it and let it go.
    ApplyLook(MakeLook(catchPlayer ? "drone_gold" : kLookDrone, Vec4(1)),
              *drone->AddComponent<platform::Shape>());
    auto* c = drone->AddComponent<FlyCamController>();
    c->catchPlayer = catchPlayer;
    c->audioComeIn = s.audioComeIn;
    c->audioGoOut = s.audioGoOut;
    c->audioDropTrap = s.audioDropTrap;
    // A finished drone waits switched off; the spawner is given a reference to it and sends it
    // later.
    drone->SetActive(false);
    return drone;
}

GameObject* MakeTrap(platform::Scene& scene, const SideEventSettings& s, bool water, int index,
                     GameObject* holder) {
    // The water flag changes nothing but the name here. What makes a sea trap is the holder and
    // the list that the caller puts it in.
    GameObject* trap = scene.CreateObject(fmt::format("{}{}", water ? "SeaTrap" : "Trap", index), holder);
    auto* sphere = trap->AddComponent<platform::SphereCollider>(1.0f);
    sphere->isTrigger = true;
    auto* item = trap->AddComponent<ItemInformation>();
    item->typeItem = TypeItems::trap;
    item->speedRotate = 0;
    auto* c = trap->AddComponent<TrapController>();
    c->exploNow = true;
    c->inPool = true;
    c->speedDrop = s.trapSpeedDrop;
    c->speedGrow = s.trapSpeedGrow;
    AddLook(scene, *trap, kLookTrapMine, Vec4(1), Vec3(0), Vec3(1));
    // Switched off last, once the collider, item, controller and look are in place.
    trap->SetActive(false);
    return trap;
}

// The drone's hold and the two bag models of every character: the bag handed over is held in
// front, the bag carried rides on the back.
void DressCharacters(platform::Scene& scene) {
    for (const platform::ObjectRef& ref : Modules::listHeroUse) {
        GameObject* hero = ref.Get();
        auto* controller = hero ? hero->GetComponent<HeroController>() : nullptr;
        // Skips empty references and characters without a HeroController, as the parts made below
        // are stored in that controller.
        if (!controller) continue;
        // Each of the three parts is made only if the controller has none yet, so a part already
        // set is kept and a second call adds no duplicates.
        if (!controller->boneFlyCam) {
            GameObject* bone = scene.CreateObject("BoneFlyCam", hero);
            bone->SetLocalPosition(Vec3(0, 3.4f, 0));
            controller->boneFlyCam = bone;
        }
        const Vec4 bag(0.85f, 0.55f, 0.2f, 1);
        if (!controller->bagModelGive) {
            GameObject* give = scene.CreateObject("BagGive", hero);
            give->SetLocalPosition(Vec3(0, 1.6f, 0.7f));
            give->SetLocalScale(Vec3(0.9f, 0.7f, 0.5f));
            ApplyLook(MakeLook("box", bag), *give->AddComponent<platform::Shape>());
            // Both bag models start hidden, so a character shows no bag until one of them is
            // switched on.
            give->SetActive(false);
            controller->bagModelGive = give;
        }
        if (!controller->bagModelCarry) {
            GameObject* carry = scene.CreateObject("BagCarry", hero);
            carry->SetLocalPosition(Vec3(0, 1.9f, -0.6f));
            carry->SetLocalScale(Vec3(1.0f, 1.1f, 0.6f));
            ApplyLook(MakeLook("box", bag), *carry->AddComponent<platform::Shape>());
            carry->SetActive(false);
            controller->bagModelCarry = carry;
        }
    }
}

GameObject* MakeRunner(platform::Scene& scene, const SideEventSettings& s, const RunnerSettings& r,
                       GameObject* holder) {
    GameObject* runner = scene.CreateObject("HeroGiveBag" + r.idHero, holder);
    AddFigureBody(scene, *runner, MakeLook(kLookHero, r.colour), Vec3(0, 1.5f, 0), Vec3(1.6f, 3.0f, 1.0f));
    GameObject* bag = scene.CreateObject("Bag", runner);
    // On its back, where the chase camera sees it.
    bag->SetLocalPosition(Vec3(0, 1.9f, -0.75f));
    bag->SetLocalScale(Vec3(0.9f, 0.7f, 0.5f));
    // Starts in the first material's colour, or in white should the list be empty. The whole list
    // goes to BagAddHero below.
    ApplyLook(MakeLook("box", s.materials.empty() ? Vec4(1) : s.materials[0]),
              *bag->AddComponent<platform::Shape>());
    bag->AddComponent<BagAddHero>()->listMater = s.materials;
    auto* give = runner->AddComponent<HeroGiveBag>();
    give->idHero = r.idHero;
    // The bag is a child of the runner, and this reference lets HeroGiveBag reach it without
    // searching by name.
    give->bagObject = bag;
    return runner;
}

GameObject* MakeDropOff(platform::Scene& scene, GameObject* holder) {
    GameObject* point = scene.CreateObject("EndBag", holder);
    auto* sphere = point->AddComponent<platform::SphereCollider>(2.5f);
    // Set as a trigger like the drone and trap spheres, with the ItemInformation on the same
    // object as the collider.
    sphere->isTrigger = true;
    point->SetLocalPosition(Vec3(0));
    auto* item = point->AddComponent<ItemInformation>();
    item->typeItem = TypeItems::endBag;
    item->speedRotate = 0;
    AddLook(scene, *point, kLookDropOff, Vec4(1), Vec3(0, 0, 0), Vec3(1));
    return point;
}

// ---- the run's calls ---------------------------------------------------------------------

class SideFlyCamService final : public FlyCamService {
  public:
    // Collects the facts about the current drone and the hero and leaves the decision to
    // side::CatchTest, which keeps the rule itself free of scene objects.
    FlyCamCatch CatchFlyCamTest(HeroController& hero) override {
        GameObject* drone = Modules::flyCamNow.Get();
        const auto* c = drone ? drone->GetComponent<FlyCamController>() : nullptr;
        side::CatchFacts f;
        f.droneLow = Modules::flyCamGoOut;
        f.droneActive = c && drone->activeInHierarchy();
        // This return also guards the pointers: droneActive is false when there is no drone or no
        // controller, and the lines below read both.
        if (!f.droneActive) return FlyCamCatch::none;
        f.droneLane = c->laneNow;
        f.heroLane = hero.numberLaneNew;
        // The height is relative to the hero: a drone at 8 over a hero at 1 gives 7. The z passed
        // below is the drone's own world position and is not measured from the hero.
        f.droneAboveHero = drone->position().y - hero.gameObject().position().y;
        f.droneZ = drone->position().z;
        f.heightMax = hero.distanceHeightFlyCam;
        f.catchZ = hero.distanceCatchFlyCam;
        f.missZ = hero.distanceMissFlyCam;
        return side::CatchTest(f);
    }
    bool CallFlyCamNow() override {
        CallFlyCam* spawner = CallFlyCam::Instance();
        // Answers false when the scene has no spawner, the same as when the spawner could send no
        // drone.
        return spawner && spawner->StartFlyCamNow();
    }
    void HideFlyCam() override {
        GameObject* drone = Modules::flyCamNow.Get();
        auto* c = drone ? drone->GetComponent<FlyCamController>() : nullptr;
        // A drone that is already inactive is left alone, so FlyAway isn't started on one that has
        // left.
        if (!c || !drone->activeInHierarchy()) return;
        // Put back under its holder before it flies off, so that it no longer moves with whatever
        // it was attached to.
        drone->SetParent(Modules::containFlyCam.Get(), true);
        c->FlyAway();
    }
    void SetBagCooldown(float seconds) override {
        if (BagController* bag = BagController::Instance()) bag->SetCooldown(seconds, 1);
    }
    void ResetFlyCam() override {
        // The instance is looked up at each call rather than stored, because a spawner belongs to
        // its scene and can be gone or replaced by the next call. The calls below follow the same
        // pattern.
        if (CallFlyCam* spawner = CallFlyCam::Instance()) spawner->ResetFlyCam();
    }
    void StartFlyCam() override {
        if (CallFlyCam* spawner = CallFlyCam::Instance()) spawner->StartFlyCam();
    }
    void CallPlaneStart() override {
        if (PlaneController* planes = PlaneController::Instance()) planes->CallPlaneStart();
    }
    void RemoveAllPlane() override {
        if (PlaneController* planes = PlaneController::Instance()) planes->RemoveAllPlane();
    }
    void ResetBag() override {
        if (BagController* bag = BagController::Instance()) bag->ResetBag();
    }
};

}  // namespace

// Gives either the settings with an empty error or no settings with a message that names the file,
// and for a bad field its place, such as "/planes/list/0/paths". The first problem ends the
// reading.
SideEventsLoad LoadSideEvents(const std::string& path) {
    Reader r{path, {}};
    std::ifstream in(path);
    if (!in) return {std::nullopt, path + ": cannot be read"};
    std::stringstream text;
    text << in.rdbuf();
    const std::string body = text.str();
    // The limits are checked on the raw text before parsing, so a document beyond them is refused
    // before the parser builds anything from it.
    if (std::string over = platform::reflect::CheckJsonLimits(body, platform::reflect::kContentJsonLimits);
        !over.empty())
        return {std::nullopt, path + ": refused: " + over};
    // The last argument turns exceptions off, so bad JSON comes back as a discarded value, which
    // the next line tests.
    const Json doc = Json::parse(body, nullptr, false);
    if (doc.is_discarded()) return {std::nullopt, path + ": not valid JSON"};
    SideEventSettings s;
    // The "note" field is accepted here but not read, which leaves room for a remark in the file.
    // A root that isn't an object also fails at this point.
    if (!r.Object(doc, "", {"note", "callFlyCam", "drones", "droneSounds", "traps", "planes", "bag"}))
        return {std::nullopt, r.error};
    // The sections callFlyCam, droneSounds, traps and planes may be left out and then keep the
    // struct's defaults; drones and bag are required.
    if (doc.contains("callFlyCam")) {
        const Json& j = doc["callFlyCam"];
        const std::string ptr = "/callFlyCam";
        if (!r.Object(j, ptr, {"percentCall", "timeCall", "minTrap", "maxTrap", "minSlow", "maxSlow"}) ||
            !r.Whole(j, ptr, "percentCall", s.percentCall, 0, 100) ||
            !r.Number(j, ptr, "timeCall", s.timeCall, 0.1f, 3600) ||
            !r.Whole(j, ptr, "minTrap", s.minTrap, 0, 100) ||
            !r.Whole(j, ptr, "maxTrap", s.maxTrap, 0, 100) ||
            !r.Whole(j, ptr, "minSlow", s.minSlow, 0, 100) || !r.Whole(j, ptr, "maxSlow", s.maxSlow, 0, 100))
            return {std::nullopt, r.error};
    }
    if (!r.List(doc, "", "drones", 0)) return {std::nullopt, r.error};
    for (size_t i = 0; i < doc["drones"].size(); ++i) {
        const Json& d = doc["drones"][i];
        const std::string ptr = fmt::format("/drones/{}", i);
        bool catchPlayer = false;
        if (!r.Object(d, ptr, {"catchPlayer"}) || !r.Flag(d, ptr, "catchPlayer", catchPlayer))
            return {std::nullopt, r.error};
        // The number of entries is the number of drones built, so an empty object {} still adds
        // one, with catchPlayer false.
        s.droneCatchPlayer.push_back(catchPlayer);
    }
    if (doc.contains("droneSounds")) {
        const Json& j = doc["droneSounds"];
        const std::string ptr = "/droneSounds";
        if (!r.Object(j, ptr, {"audioComeIn", "audioGoOut", "audioDropTrap"}) ||
            !r.Text(j, ptr, "audioComeIn", s.audioComeIn) || !r.Text(j, ptr, "audioGoOut", s.audioGoOut) ||
            !r.Text(j, ptr, "audioDropTrap", s.audioDropTrap))
            return {std::nullopt, r.error};
    }
    if (doc.contains("traps")) {
        const Json& j = doc["traps"];
        const std::string ptr = "/traps";
        if (!r.Object(j, ptr, {"ground", "water", "speedDrop", "speedGrow"}) ||
            !r.Whole(j, ptr, "ground", s.groundTraps, 0, 50) ||
            !r.Whole(j, ptr, "water", s.waterTraps, 0, 50) ||
            !r.Number(j, ptr, "speedDrop", s.trapSpeedDrop, 0.1f, 1000) ||
            !r.Number(j, ptr, "speedGrow", s.trapSpeedGrow, 0, 1000))
            return {std::nullopt, r.error};
    }
    if (doc.contains("planes") && !ReadPlanes(r, doc["planes"], s)) return {std::nullopt, r.error};
    // Checked before the lookup in the next line, which must not be made with a missing key.
    if (!doc.contains("bag")) return {std::nullopt, path + ": /bag: expected an object"};
    if (!ReadBag(r, doc["bag"], s)) return {std::nullopt, r.error};
    return {s, {}};
}

SideEventsBuild BuildSideEvents(platform::Engine& engine, const std::string& contentDir, GameObject& mainGame,
                                platform::UiBinder& mainUi) {
    SideEventsBuild out;
    platform::Scene& scene = engine.scene();
    // Comes before the file is read, so the characters get their bone and bag models even when the
    // settings are refused.
    DressCharacters(scene);
    const std::string path = (std::filesystem::path(contentDir) / "world" / "side_events.json").string();
    SideEventsLoad load = LoadSideEvents(path);
    if (!load.value) {
        // A refused file ends the build here: no holders, spawner, planes or delivery are created,
        // and the caller learns the reason from the refused list.
        out.refused.push_back(load.error);
        return out;
    }
    const SideEventSettings& s = *load.value;

    // Drones and traps.
    Modules::containFlyCam = Holder(scene, "ContainFlyCam", &mainGame);
    // The holders must be made before the loops below, which fetch them from Modules as parents
    // for the new objects.
    Modules::containTraps = Holder(scene, "ContainTraps", &mainGame);
    Modules::containSeaTraps = Holder(scene, "ContainSeaTraps", &mainGame);
    auto* spawner = scene.CreateObject("CallFlyCam", &mainGame)->AddComponent<CallFlyCam>();
    spawner->percentCall = s.percentCall;
    spawner->timeCall = s.timeCall;
    spawner->minTrap = s.minTrap;
    spawner->maxTrap = s.maxTrap;
    spawner->minSlow = s.minSlow;
    spawner->maxSlow = s.maxSlow;
    // The index becomes part of the object's name, giving FlyCam0, FlyCam1 and so on in the order
    // of the file.
    for (size_t i = 0; i < s.droneCatchPlayer.size(); ++i)
        spawner->listFlyCam.emplace_back(
            MakeDrone(scene, s, s.droneCatchPlayer[i], static_cast<int>(i), Modules::containFlyCam.Get()));
    for (int i = 0; i < s.groundTraps; ++i)
        spawner->listTrap.emplace_back(MakeTrap(scene, s, false, i, Modules::containTraps.Get()));
    for (int i = 0; i < s.waterTraps; ++i)
        spawner->listSeaTrap.emplace_back(MakeTrap(scene, s, true, i, Modules::containSeaTraps.Get()));
    // Has to follow the three loops, so that the lists it publishes are already filled.
    spawner->Publish();

    // Planes.
    auto* planes = scene.CreateObject("PlaneController", &mainGame)->AddComponent<PlaneController>();
    planes->timeCheck = s.timeCheck;
    planes->percentShow = s.percentShow;
    for (size_t i = 0; i < s.planes.size(); ++i) {
        const PlaneSettings& p = s.planes[i];
        // Planes hang under the scheduler's own object, so switching that object off hides them
        // with it.
        GameObject* plane = scene.CreateObject(fmt::format("Plane{}", i), &planes->gameObject());
        ApplyLook(MakeLook(kLookPlane, Vec4(1)), *plane->AddComponent<platform::Shape>());
        auto* fly = plane->AddComponent<PlaneFly>();
        fly->speedStandar = p.speedStandar;
        fly->rangeAudioComming = p.rangeAudioComming;
        fly->audioComming = p.audioComming;
        for (const PlanePath& way : p.paths)
            fly->listPath.push_back({way.pointStart, way.pointEnd, way.speedFollow});
        // The scheduler picks from planes whose own active flag is off; one left on here would not
        // be chosen until something switched it off.
        plane->SetActive(false);
        planes->listPlane.emplace_back(plane);
    }

    // The delivery: its panel on the run screen, its runners and drop-off point as templates.
    GameObject* templates = scene.CreateObject("SideEventTemplates");
    // The runners and the drop-off point stay active themselves; it is this inactive parent that
    // keeps the templates out of play.
    templates->SetActive(false);
    GameObject* ui = mainUi.root();
    // The root may be null, so this and the later lookups test it first. A missing panel is
    // reported without stopping the build, and the delivery then runs without its display.
    GameObject* panel = ui ? ui->FindPath("Play/ParentShowHide/PanelBag") : nullptr;
    if (ui && !panel)
        out.reported.push_back(mainUi.file() +
                               ": Play/ParentShowHide/PanelBag: missing (the delivery shows no ring)");
    // The controller lives on the run screen itself, so it starts afresh with each run; the panel
    // inside it is hidden now and then behind the praise messages.
    GameObject* play = ui ? ui->FindPath("Play") : nullptr;
    // Without a Play screen the controller gets an object of its own under the main game, so the
    // delivery exists in either case.
    GameObject* bagHolder = play ? play : scene.CreateObject("BagController", &mainGame);
    auto* bag = bagHolder->AddComponent<BagController>();
    // Both fields take the loaded value; setting timeCool alone would leave timeCoolNow at the
    // component's default.
    bag->timeCool = bag->timeCoolNow = s.timeCool;
    bag->timeTake = s.timeTake;
    bag->timePlay = s.timePlay;
    bag->timeEnd = s.timeEnd;
    // Without the panel these four references stay unset.
    if (panel) {
        bag->coolImg = panel->FindPath("CoolRing");
        bag->iconBag = panel->FindPath("IconBag");
        bag->iconLock = panel->FindPath("IconLock");
        bag->textLeftKm = panel->FindPath("PanelLeftKm/TextLeftKm");
    }
    for (const RunnerSettings& r : s.runners)
        bag->listHeroGiveBag.emplace_back(MakeRunner(scene, s, r, templates));
    bag->endBag = MakeDropOff(scene, templates);

    // The delivery's message, in the praise texts' style.
    if (GameObject* good = ui ? ui->FindPath("Templates/TextGood") : nullptr) {
        // A copy is made next to the original under the same parent, so the new name and text
        // leave the praise template unchanged.
        GameObject* text = scene.Instantiate(*good, good->parent(), false);
        text->SetName("TextDelivery");
        if (auto* label = text->GetComponent<platform::Label>()) label->text = "BAG DELIVERY!";
        // Replaces the whole list with this one text, so building again doesn't pile up entries.
        Modules::textDelivery = {platform::ObjectRef(text)};
    }
    return out;
}

// Clears the instance pointers without destroying the controllers, so a lookup finds none until a
// new one registers itself.
void ResetSideStatics() {
    CallFlyCam::ResetStatics();
    PlaneController::ResetStatics();
    BagController::ResetStatics();
}

void WireSideServices() {
    // Being a function-local static, the service lives until the program ends, so the pointer
    // handed over stays valid, and a repeated call wires the same object again.
    static SideFlyCamService service;
    WireService<FlyCamService>(&service);
}

}  // namespace zentharo
