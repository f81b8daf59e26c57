// A built chunk's plain boxes get the looks of the parts they play: the road by the chunk's scene,
// a barrier's parts by their height over the road; looks a file names stay.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/world/ChunkLoader.h"
#include "game/world/Looks.h"
#include "platform/render/Shape.h"
#include "support/TrackFixture.h"

namespace zentharo::test {
namespace {

using nlohmann::json;

// Geometry the expected looks rest on: Ground is 15 wide and 1 high, centred at y -0.5, so its
// top, the road surface, lies at y 0. Verge is 3 wide, from x -10.5 to -7.5, and meets Ground's
// edge.
json Chunk(const std::string& code, const std::string& groundLook) {
    json doc = json::parse(R"({
      "codeTerrain": "X", "lengthTerrain": 60,
      "objects": [
        {"name": "Ground", "position": [0, -0.5, 0], "collider": {"size": [15, 1, 60]},
         "shape": {"look": "box", "static": true}},
        {"name": "Verge", "position": [-9, -0.5, 0], "scale": [3, 1, 60], "shape": {"look": "box", "static": true}},
        {"name": "Content", "children": [
          {"name": "RollBar", "tag": "Barrier", "position": [0, 2.4, 5], "barrier": {"lengthBarrier": 1},
           "children": [
             {"name": "Board", "position": [0, 3.8, 0], "collider": {"size": [4, 7.6, 1]},
              "shape": {"look": "box"}, "barrierInfo": {}},
             {"name": "Post", "position": [-1.9, -1.2, 0], "scale": [0.25, 2.4, 0.25],
              "shape": {"look": "box", "static": true}}]},
          {"name": "Hurdle", "tag": "Barrier", "position": [-5, 0, 0], "barrier": {"lengthBarrier": 1},
           "children": [{"name": "Box", "position": [0, 1, 0], "collider": {"size": [4, 2, 1]},
                         "shape": {"look": "box"}, "barrierInfo": {}}]},
          {"name": "Block", "tag": "Barrier", "position": [5, 0, 5], "barrier": {"lengthBarrier": 3},
           "children": [{"name": "Body", "position": [0, 5, 0], "collider": {"size": [4, 10, 3]},
                         "shape": {"look": "box"}, "barrierInfo": {}}]},
          {"name": "Train", "tag": "GroundTrain", "position": [0, 0, 20], "barrier": {"lengthBarrier": 20},
           "children": [{"name": "Car", "position": [0, 3.5, 0], "collider": {"size": [4, 7, 20]},
                         "shape": {"look": "box"}, "barrierInfo": {}}]}]}
      ]})");
    doc["codeTerrain"] = code;
    // Ground is reached by index, so it must stay first in the objects list.
    doc["objects"][0]["shape"]["look"] = groundLook;
    return doc;
}

class TrackLooks : public TrackTest {
  protected:
    // The path runs from the chunk's root by object names, and must lead to an object with a
    // Shape: neither pointer is checked before use.
    std::string LookAt(platform::GameObject* root, const char* path) {
        return root->FindPath(path)->GetComponent<platform::Shape>()->look;
    }
};

TEST_F(TrackLooks, TheRoadTakesItsScenesLook) {
    // The codes differ in their first letter; W00 expects the same road look as C01.
    const struct {
        const char* code;
        std::string_view look;
    } cases[] = {{"C01", kLookRoad}, {"R03", kLookRoadRails}, {"T02", kLookRoadStone}, {"W00", kLookRoad}};
    for (const auto& c : cases) {
        ChunkLoad load = BuildChunk(scene(), Chunk(c.code, "box"), "test", holder);
        // Stops the test on a failed build, since the lookups below dereference load.root.
        ASSERT_TRUE(load.ok()) << load.error;
        EXPECT_EQ(LookAt(load.root, "Ground"), c.look) << c.code;
        EXPECT_EQ(LookAt(load.root, "Verge"), "box") << "too narrow to be the road";
    }
}

TEST_F(TrackLooks, BarrierPartsTakeTheLookOfHowTheyArePassed) {
    ChunkLoad load = BuildChunk(scene(), Chunk("C01", "box"), "test", holder);
    ASSERT_TRUE(load.ok()) << load.error;
    // Board is centred at 2.4 + 3.8 = 6.2 and is 7.6 high, so it spans y 2.4 to 10 and leaves a
    // gap of 2.4 over the road.
    EXPECT_EQ(LookAt(load.root, "Content/RollBar/Board"), kLookRollBar);
    // Post fills that gap, from y 0 to 2.4, but has neither collider nor barrierInfo.
    EXPECT_EQ(LookAt(load.root, "Content/RollBar/Post"), "box");
    // Box stands on the road and reaches only y 2.
    EXPECT_EQ(LookAt(load.root, "Content/Hurdle/Box"), kLookHurdle);
    // Body also starts at y 0 but reaches y 10, so the height of its top sets it apart from the
    // hurdle.
    EXPECT_EQ(LookAt(load.root, "Content/Block/Body"), kLookBlock);
    // Car spans y 0 to 7, standing on the road like Body, but its parent is tagged GroundTrain
    // instead of Barrier.
    EXPECT_EQ(LookAt(load.root, "Content/Train/Car"), "box") << "trains keep the look their file names";
}

TEST_F(TrackLooks, ALookTheFileNamesStays) {
    // An R code turns a plain box Ground into the rails look, as R03 does above, so water here
    // shows that only the plain box is replaced.
    ChunkLoad load = BuildChunk(scene(), Chunk("R01", "water"), "test", holder);
    ASSERT_TRUE(load.ok()) << load.error;
    EXPECT_EQ(LookAt(load.root, "Ground"), "water");
}

}  // namespace
}  // namespace zentharo::test
