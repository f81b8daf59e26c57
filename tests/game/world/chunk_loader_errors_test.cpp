// The chunk file loader: a good file becomes a template with its components and references set; a
// bad one gives one line naming the file, the JSON path and the problem, and no template.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/world/BarrierController.h"
#include "game/world/BarrierInformation.h"
#include "game/world/ChunkLoader.h"
#include "game/world/Crossroads.h"
#include "game/world/ItemInformation.h"
#include "platform/physics/Collider.h"
#include "platform/render/Shape.h"
#include "platform/support/TempFolder.h"
#include "support/TrackFixture.h"

namespace zentharo::test {
namespace {

using nlohmann::json;
using platform::GameObject;

// Checks the step from chunk and scene files to templates, with both good and broken input. One
// valid chunk is the base: tests build it as it is, or change a single field first and compare the
// whole error text, so an extra or differently worded problem fails too. The chunk cases go
// straight from JSON in memory to the builder, with this label standing where a file's name would
// be; the others write real files to a temporary folder and load them from there. Built objects go
// into the fixture's scene, which lets a test count what a failed build leaves behind.
const char* kLabel = "content/chunks/city_07.json";
// Every value of scenes.json's "track".
const char* kTrack = R"("numEditSpeed": 35, "pointBySpeed": 1, "timeChangeSpeed": 3, "stepSpeedMove": 0.004,
    "destanShowMore": 15, "maxShowTerrainFront": 4, "maxShowTerrainBack": 4, "distanEffect": 3, "speedEffect": 0.25)";

// Parsed anew on each call, so a test may change its copy without touching another's. Object
// references are paths from the chunk's root, even when given deep inside: Train1 names its own
// child as Content/Train1/Lights. The error cases address parts by their index in these lists, so
// inserting or reordering objects here means changing those pointers as well.
json GoodChunk() {
    return json::parse(R"({
      "codeTerrain": "C07", "lengthTerrain": 60, "laneCount": 4, "listTerrainRan": ["C08"], "percentRan": 30,
      "supportMenu": false, "handelPerTime": 4,
      "roles": {"containDisplays": "Content", "objectRotate": "Junction"},
      "objects": [
        {"name": "Ground", "layer": "ZQT-Terrain", "position": [0, -0.5, 0], "collider": {"size": [15, 1, 60]},
         "shape": {"look": "box", "colour": [0.3, 0.3, 0.3], "static": true, "params": {"grain": 2}}},
        {"name": "Junction"},
        {"name": "Turn", "collider": {"size": [12.5, 3, 30], "trigger": true}, "crossroads": {}},
        {"name": "Content", "children": [
          {"name": "Train1", "tag": "GroundTrain", "layer": "ZQT-Barrier", "position": [5, 0, 10],
           "barrier": {"lengthBarrier": 20, "speedMove": -0.3, "listLights": "Content/Train1/Lights",
                       "listMaterials": ["Content/Train1/Car1"], "objectMore": ["Content/Coin"]},
           "children": [
             {"name": "Car1", "layer": "ZQT-Barrier", "position": [0, 3.5, 0], "collider": {"size": [4, 7, 20]},
              "barrierInfo": {"typeBarrier": "neverFall", "typeFalling": "front"}},
             {"name": "Lights", "position": [0, 3, -10.2]}]},
          {"name": "Coin", "position": [0, 1.2, 5], "sphere": {"radius": 1.0, "trigger": true},
           "item": {"typeItem": "coin", "percentShow": 60}}]}
      ]})");
}

class ChunkLoader : public TrackTest {
  protected:
    // The label only feeds the error text; no file of that name is opened here.
    ChunkLoad Build(const json& doc) { return BuildChunk(scene(), doc, kLabel, holder); }
};

TEST_F(ChunkLoader, AGoodFileBuildsTheTemplateWithItsPartsAndReferences) {
    ChunkLoad load = Build(GoodChunk());
    ASSERT_TRUE(load.ok()) << load.error;
    GameObject* root = load.root;
    auto* info = root->GetComponent<TerrainInformation>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->codeTerrain, "C07");
    EXPECT_EQ(info->lengthTerrain, 60);
    EXPECT_EQ(info->laneCount, 4);
    EXPECT_EQ(info->listTerrainRan, (std::vector<std::string>{"C08"}));
    EXPECT_EQ(info->percentRan, 30);
    EXPECT_FALSE(info->supportMenu);
    EXPECT_EQ(info->handelPerTime, 4);
    // The file gives a name, and the built component holds a reference to the object itself.
    // Comparing pointers shows that it is this very object and not another with the same name.
    EXPECT_EQ(info->containDisplays.Get(), root->FindPath("Content"));
    EXPECT_EQ(info->objectRotate.Get(), root->FindPath("Junction"));

    GameObject* ground = root->FindPath("Ground");
    EXPECT_EQ(ground->layerName(), "ZQT-Terrain");
    // The box gets its size through the object's scale, which is why the loader refuses an object
    // that gives both a collider size and a scale.
    EXPECT_EQ(ground->localScale(), platform::Vec3(15, 1, 60));  // the collider's size is its scale
    ASSERT_NE(ground->GetComponent<platform::BoxCollider>(), nullptr);
    EXPECT_FALSE(ground->GetComponent<platform::BoxCollider>()->isTrigger);
    const auto* groundShape = ground->GetComponent<platform::Shape>();
    EXPECT_EQ(groundShape->look, "road");  // a plain box as wide as the lanes: the road's look
    // The file gives three colour numbers; the fourth, full opacity, is filled in by the loader.
    EXPECT_EQ(groundShape->colour, platform::Vec4(0.3f, 0.3f, 0.3f, 1));
    EXPECT_TRUE(groundShape->isStatic);
    EXPECT_EQ(groundShape->params.Get("grain", 0), 2);

    auto* turn = root->FindPath("Turn")->GetComponent<Crossroads>();
    ASSERT_NE(turn, nullptr);
    // The file's crossroads entry is empty, so this checks the default and not a resolved path.
    EXPECT_EQ(turn->terrainCrossroads.Get(), root);  // the chunk itself unless named
    EXPECT_TRUE(root->FindPath("Turn")->GetComponent<platform::BoxCollider>()->isTrigger);

    GameObject* train = root->FindPath("Content/Train1");
    auto* barrier = train->GetComponent<BarrierController>();
    ASSERT_NE(barrier, nullptr);
    EXPECT_EQ(train->tag(), "GroundTrain");
    EXPECT_EQ(barrier->lengthBarrier, 20);
    // The value passes through JSON as a double and is stored as a float, so it is compared with a
    // float constant within rounding.
    EXPECT_FLOAT_EQ(barrier->speedMove, -0.3f);
    EXPECT_EQ(barrier->listLights.Get(), root->FindPath("Content/Train1/Lights"));
    // Asserted, not expected, because the next line indexes the list and would read past its end
    // if it were empty.
    ASSERT_EQ(barrier->listMaterials.size(), 1u);
    EXPECT_EQ(barrier->listMaterials[0].Get(), root->FindPath("Content/Train1/Car1"));
    EXPECT_EQ(barrier->objectMore[0].Get(), root->FindPath("Content/Coin"));
    auto* part = root->FindPath("Content/Train1/Car1")->GetComponent<BarrierInformation>();
    EXPECT_EQ(part->typeBarrier, TypeBarrier::neverFall);
    EXPECT_EQ(part->typeFalling, TypeFalling::front);

    auto* coin = root->FindPath("Content/Coin")->GetComponent<ItemInformation>();
    EXPECT_EQ(coin->typeItem, TypeItems::coin);
    EXPECT_EQ(coin->percentShow, 60);
    auto* sphere = root->FindPath("Content/Coin")->GetComponent<platform::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->radius(), 1.0f);
    EXPECT_TRUE(sphere->isTrigger);
}

// A pick-up's model is drawn by the look of its kind, whatever the file gives, and is never merged
// with the static parts (it spins and goes when taken); a kind without a look keeps the file's.
TEST_F(ChunkLoader, PickupModelsTakeTheLookOfTheirKind) {
    json doc = GoodChunk();
    // The shape sits on a child named Model while the item kind sits on the parent, so the loader
    // has to carry the kind down from the parent to choose the look. The file's values, a box and
    // static, differ from what is expected for the magnet, so leaving them unchanged would show.
    auto item = [](const char* name, const char* type) {
        return json{{"name", name},
                    {"item", {{"typeItem", type}}},
                    {"children", {{{"name", "Model"}, {"shape", {{"look", "box"}, {"static", true}}}}}}};
    };
    doc["objects"].push_back(item("Magnet", "magnet"));
    doc["objects"].push_back(item("Token", "missions"));
    ChunkLoad load = Build(doc);
    ASSERT_TRUE(load.ok()) << load.error;
    const auto* magnet = load.root->FindPath("Magnet/Model")->GetComponent<platform::Shape>();
    EXPECT_EQ(magnet->look, "pickup_magnet");
    EXPECT_FALSE(magnet->isStatic);
    const auto* token = load.root->FindPath("Token/Model")->GetComponent<platform::Shape>();
    // The missions kind has no look of its own, so the box stays, yet the static flag is cleared
    // as it is for the magnet: the two rules are independent.
    EXPECT_EQ(token->look, "box");
    EXPECT_FALSE(token->isStatic);
}

// Instances are copied from one template, so references inside the chunk must be moved over to the
// copy. One left behind would make a copy act on the template's objects. The three checks cover a
// reference deep in the tree, one to the root itself and one from the root to a child.
TEST_F(ChunkLoader, ACopyOfTheTemplatePointsAtItsOwnParts) {
    ChunkLoad load = Build(GoodChunk());
    ASSERT_TRUE(load.ok()) << load.error;
    GameObject* copy = scene().Instantiate(*load.root, nullptr, false);
    auto* barrier = copy->FindPath("Content/Train1")->GetComponent<BarrierController>();
    EXPECT_EQ(barrier->listLights.Get(), copy->FindPath("Content/Train1/Lights"));
    EXPECT_EQ(copy->FindPath("Turn")->GetComponent<Crossroads>()->terrainCrossroads.Get(), copy);
    EXPECT_EQ(copy->GetComponent<TerrainInformation>()->containDisplays.Get(), copy->FindPath("Content"));
}

// The pointer is a JSON pointer into the good chunk, and the error is the text expected after the
// label and a colon. Since null stands for removing the field, a case cannot test a field that is
// present but null.
struct BadCase {
    const char* pointer;  // where to change the good file
    json value;           // the new value (null: remove the field)
    const char* error;
};

TEST_F(ChunkLoader, ABadFieldIsReportedByFilePathAndProblem) {
    // A pointer may name a field that the good chunk lacks, such as colider or scale; assigning
    // through it adds the field. Some errors depend on the rest of the chunk: scale is refused
    // only because the same object has a collider, and Ground is a duplicate because its sibling,
    // object 0, has that name.
    const BadCase cases[] = {
        {"/objects/0/collider/size", json::array({15, 1}), "/objects/0/collider/size: expected 3 numbers"},
        {"/objects/0/collider/size", json::array({15, "1", 60}),
         "/objects/0/collider/size: expected 3 numbers"},
        {"/objects/0/collider/size", json::array({15, 0, 60}),
         "/objects/0/collider/size: expected sizes above 0"},
        {"/objects/0/colider", json::object(), "/objects/0/colider: unknown field"},
        {"/objects/0/scale", json::array({1, 1, 1}),
         "/objects/0/scale: a collider's size is its object's scale: give one of them"},
        {"/objects/1/name", nullptr, "/objects/1/name: missing"},
        {"/objects/1/name", "Ground", "/objects/1/name: \"Ground\" is used twice here"},
        {"/objects/3/children/0/barrier/listLights", "Content/Train1/Lamp",
         "/objects/3/children/0/barrier/listLights: no object at \"Content/Train1/Lamp\""},
        {"/objects/3/children/0/children/0/barrierInfo/typeBarrier", "wobbly",
         "/objects/3/children/0/children/0/barrierInfo/typeBarrier: expected a TypeBarrier name, got text "
         "\"wobbly\""},
        {"/objects/3/children/1/item/typeItem", 3,
         "/objects/3/children/1/item/typeItem: expected a TypeItems name, got the number 3"},
        {"/objects/3/children/1/item/percentShow", 101,
         "/objects/3/children/1/item/percentShow: expected 0 to 100, got 101"},
        {"/objects/3/children/0/barrier/lengthBarrier", nullptr,
         "/objects/3/children/0/barrier/lengthBarrier: missing"},
        {"/objects/0/shape/look", "blob", "/objects/0/shape/look: unknown look \"blob\""},
        {"/objects/0/shape/look", 3, "/objects/0/shape/look: expected a look's name"},
        {"/objects/0/shape/kind", "box", "/objects/0/shape/kind: unknown field"},
        {"/objects/0/shape/params", json::array({1}),
         "/objects/0/shape/params: expected an object of numbers by name"},
        {"/objects/0/shape/params/grain", "fine", "/objects/0/shape/params/grain: expected a number"},
        {"/objects/0/shape/colour", json::array({2, 0, 0}),
         "/objects/0/shape/colour: expected numbers from 0 to 1"},
        {"/roles/coinDisplays", "Coins", "/roles/coinDisplays: no object at \"Coins\""},
        {"/laneCount", 6, "/laneCount: expected 3 to 5, got 6"},
        {"/lengthTerrain", "60", "/lengthTerrain: expected a number, got text \"60\""},
        {"/codeTerrain", nullptr, "/codeTerrain: missing"},
        {"/objects", json::object(), "/objects: expected a list of objects, got an object"},
    };
    for (const auto& c : cases) {
        // A fresh chunk for each case, so that one broken field cannot add its error to the next.
        json doc = GoodChunk();
        const json::json_pointer at(c.pointer);
        // Removal goes through the parent, as a key can only be erased from the object that holds
        // it. For /objects/1/name that means erasing name from object 1.
        if (c.value.is_null())
            doc[at.parent_pointer()].erase(at.back());
        else
            doc[at] = c.value;
        // Counted before the build, so objects that earlier cases or the fixture made are part of
        // the baseline.
        const size_t before = scene().objectCount();
        ChunkLoad load = Build(doc);
        EXPECT_FALSE(load.ok()) << c.pointer;
        // Compared as a whole, which also proves that a single wrong field gives a single line
        // with nothing added.
        EXPECT_EQ(load.error, std::string(kLabel) + ": " + c.error);
        Tick(1);  // what a failed build made is gone at the end of the frame
        EXPECT_EQ(scene().objectCount(), before) << c.pointer;
    }
}

TEST_F(ChunkLoader, AFileThatIsNotJsonOrCannotBeReadIsOneLine) {
    testing_support::TempFolder folder;
    const std::string path = (folder.Path() / "broken.json").string();
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the loader reads it. The JSON stops after a comma, which makes it invalid at its end.
    std::ofstream(path) << "{\"codeTerrain\": \"X\",";
    ChunkLoad broken = LoadChunkFile(scene(), path, "content/chunks/broken.json", holder);
    EXPECT_FALSE(broken.ok());
    // Searching backwards from position 0 and finding a match at 0 means that the message starts
    // with this text. The byte number and the parser's own words after it are left open.
    EXPECT_EQ(broken.error.rfind("content/chunks/broken.json: not valid JSON (at byte ", 0), 0u)
        << broken.error;
    // Path and label are given apart, so the message holds the short label and not the temporary
    // folder.
    ChunkLoad missing =
        LoadChunkFile(scene(), (folder.Path() / "none.json").string(), "content/chunks/none.json", holder);
    EXPECT_EQ(missing.error, "content/chunks/none.json: cannot be read");
}

// One good and one broken chunk file lie in the same folder, and the scene names both. Loading
// goes on past the broken one: the good template is there, and each problem has its own line.
TEST_F(ChunkLoader, ABadFileInTheFolderCostsOnlyItsOwnSlots) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "chunks");
    std::ofstream(folder.Path() / "scenes.json")
        << R"({"track": {)" << kTrack
        << R"(}, "scenes": [{"chunks": ["C07", "BAD"]}], "listIndexScenesNormal": [0]})";
    std::ofstream(folder.Path() / "chunks" / "a_good.json") << GoodChunk().dump();
    json bad = GoodChunk();
    bad["codeTerrain"] = "BAD";
    // Two numbers where three are needed, the same fault as in the table above, so the expected
    // line is already known.
    bad["objects"][0]["collider"]["size"] = json::array({1, 2});
    std::ofstream(folder.Path() / "chunks" / "b_bad.json") << bad.dump();
    TrackContent content = LoadTrackContent(scene(), folder.Path().string(), holder);
    // The bad file costs its template, and the slot that names its code is a hole in the track.
    const std::string dir = folder.Path().string();
    // The broken file leads to two lines: its own, and one for the slot whose code no loaded
    // template has. The good chunk also lists C08 as a follower, which no file here provides, and
    // that gives no line.
    EXPECT_EQ(content.errors, (std::vector<std::string>{
                                  dir + "/chunks/b_bad.json: /objects/0/collider/size: expected 3 numbers",
                                  dir + "/scenes.json: /scenes/0/chunks/1: no chunk file in " + dir +
                                      "/chunks has the code \"BAD\"",
                              }));
    ASSERT_EQ(content.templates.size(), 1u);
    // Template names come from the file names without their extension, not from the terrain code,
    // which is C07 here.
    EXPECT_EQ(content.templateNames, (std::vector<std::string>{"a_good"}));
    // The unknown code stays in the scene's list, so the slots after such a hole would keep their
    // index.
    EXPECT_EQ(content.scenes.at(0).chunks, (std::vector<std::string>{"C07", "BAD"}));
}

TEST_F(ChunkLoader, ScenesFileProblemsAreReportedToo) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "chunks");
    std::ofstream(folder.Path() / "scenes.json")
        << R"({"track": {"numEditSpeed": "fast", "pointBySpeed": 1}, "scenes": [{"chunks": [7]}], "listIndexScenesNormal": [0, 3]})";
    TrackContent content = LoadTrackContent(scene(), folder.Path().string(), holder);
    const std::string file = (folder.Path() / "scenes.json").string();
    // The whole list is compared, so both the number and the order of the lines matter: missing
    // track values come first, then values of the wrong type, then the scenes. Loading does not
    // stop at the first problem. With one scene the only valid index is 0, so 3 is refused with
    // the range 0 to 0, and pointBySpeed, the one good track value, gives no line.
    EXPECT_EQ(content.errors, (std::vector<std::string>{
                                  file + ": /track/timeChangeSpeed: missing",
                                  file + ": /track/stepSpeedMove: missing",
                                  file + ": /track/destanShowMore: missing",
                                  file + ": /track/maxShowTerrainFront: missing",
                                  file + ": /track/maxShowTerrainBack: missing",
                                  file + ": /track/distanEffect: missing",
                                  file + ": /track/speedEffect: missing",
                                  file + ": /track/numEditSpeed: expected a number, got text \"fast\"",
                                  file + ": /scenes/0/chunks/0: expected text, got the number 7",
                                  file + ": /listIndexScenesNormal/1: expected a scene index from 0 to 0",
                              }));
}

}  // namespace
}  // namespace zentharo::test
