// The content checks themselves: chunks made to break one rule each are caught, and chunks that
// are hard but fair pass, so a content change that makes the track unfair fails the tests.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/world/ChunkLoader.h"
#include "support/ContentRules.h"
#include "support/TrackFixture.h"
#include "support/TrackGeometry.h"

namespace zentharo::test {
namespace {

using namespace geometry;
using nlohmann::json;

// Builds small chunks as JSON, some with one known fault and some hard but passable, and tests
// that the content checks judge them correctly. The helpers make boxes, barriers, trains and whole
// chunks; the fixture loads such a chunk and copies it into the scene. From the copy one path runs
// the rules and collects lines of text, while the other turns views into cells and walks a model
// hero through them from a given lane and speed. Lanes lie 5 units apart around x 0, and z runs
// from minus to plus half the chunk's length.
json Box(const std::string& name, std::vector<float> pos, std::vector<float> size,
         const char* layer = "ZQT-Barrier") {
    return {{"name", name}, {"layer", layer}, {"position", pos}, {"collider", {{"size", size}}}};
}

// A barrier root at a lane with one part: a box from `bottom` to `top`, `depth` long.
json Barrier(const std::string& name, int lane, float z, float bottom, float top, float depth = 1,
             float pivotY = 0) {
    // The part is a child of the barrier's root, so the root's height is taken off its centre. A
    // bar from 2.4 to 10 with its pivot at 2.4 has its centre at 6.2, thus 3.8 above the root, and
    // is 7.6 tall.
    json part = Box("Part", {0, (bottom + top) / 2 - pivotY, 0}, {4, top - bottom, depth});
    part["barrierInfo"] = json::object();
    return {{"name", name},
            {"tag", "Barrier"},
            {"layer", "ZQT-Barrier"},
            {"position", {5.0f * lane, pivotY, z}},
            {"barrier", {{"lengthBarrier", depth}}},
            {"children", json::array({part})}};
}

json Train(const std::string& name, int lane, float zNear, float speed = 0) {
    json car = Box("Car1", {0, 3.5f, 0}, {4, 7, 20});
    car["barrierInfo"] = json::object();
    // The caller gives the near end, and the car is 20 long, so the root is placed 10 further on,
    // at the car's middle. A train at -20 fills z -20 to 0.
    json b = {{"lengthBarrier", 20}};
    // A standing train gets neither field. A negative speed moves it towards smaller z, against
    // the runner.
    if (speed != 0) b["speedMove"] = speed, b["distancePlay"] = 120;
    return {{"name", name},           {"tag", "GroundTrain"},
            {"layer", "ZQT-Barrier"}, {"position", {5.0f * lane, 0, zNear + 10}},
            {"barrier", b},           {"children", json::array({car})}};
}

// A three-lane chunk of `length` with its walls, ground (with the listed gaps) and content.
json Chunk(const std::string& code, float length, json content,
           std::vector<std::pair<float, float>> gaps = {}, json coins = json::array()) {
    json objects = json::array();
    const float h = length / 2;
    for (int side : {-1, 1}) {
        // Walls 1 wide at 8 units out have their inner faces at 7.5, exactly at the edges of the
        // 15 wide ground.
        json wall = Box(side < 0 ? "WallL" : "WallR", {8.0f * side, 8, 0}, {1, 16, length});
        wall["barrierInfo"] = {{"isWallLeft", side < 0},
                               {"isWallRight", side > 0},
                               {"neverDestroy", true},
                               {"supportSkis", true}};
        objects.push_back(wall);
    }
    float z = -h;
    int i = 0;
    // An empty gap at the far end makes the loop lay the last piece of ground without a special
    // case after it. With length 120 and a gap from -10 to -2, the pieces are ground from -60 to
    // -10, water from -10 to -2 and ground from -2 to 60. Gaps must be given in rising order
    // without overlap, since z only moves forward.
    gaps.push_back({h, h});
    for (auto [g0, g1] : gaps) {
        // No piece is made when a gap starts where the last one ended, as the loader refuses a
        // size of 0.
        if (g0 > z)
            objects.push_back(Box("Ground" + std::to_string(i++), {0, -0.5f, (z + g0) / 2}, {15, 1, g0 - z},
                                  "ZQT-Terrain"));
        // Skips the closing empty gap, which would otherwise give water of length 0. Ground and
        // water share one counter, so their names stay different, as the loader demands of
        // siblings.
        if (g1 > g0) {
            json water = Box("Water" + std::to_string(i++), {0, -2.8f, (g0 + g1) / 2}, {15, 0.4f, g1 - g0},
                             "ZQT-Terrain");
            water["tag"] = "WaterTemple";
            water["collider"]["trigger"] = true;
            objects.push_back(water);
        }
        z = g1;
    }
    objects.push_back({{"name", "Content"}, {"children", content}});
    objects.push_back({{"name", "Coins"}, {"children", coins}});
    return {{"codeTerrain", code},
            {"lengthTerrain", length},
            {"roles", {{"containDisplays", "Content"}, {"coinDisplays", "Coins"}}},
            {"objects", objects}};
}

class ContentChecks : public TrackTest {
  protected:
    TerrainInformation& Build(const json& doc) {
        ChunkLoad load = BuildChunk(scene(), doc, "test.json", holder);
        // An expectation and not an assertion, because GoogleTest's fatal assertions cannot be
        // used in a function that returns a value.
        EXPECT_TRUE(load.ok()) << load.error;
        // The checks run on a copy, as in a game where instances are made from the template.
        platform::GameObject* copy = scene().Instantiate(*load.root, nullptr, false);
        auto* info = copy->GetComponent<TerrainInformation>();
        info->GetStart();
        return *info;
    }
    std::vector<std::string> Rules(const json& doc) {
        TerrainInformation& c = Build(doc);
        std::vector<std::string> out;
        // A chunk can look different depending on which barriers show, so the rules run once for
        // each showing that differs, and the lines are gathered in one list. The same fault may
        // therefore come more than once.
        for (Showing s : DistinctShowings(c)) {
            const ChunkView v = ViewChunk(c, s);
            CheckChunkRules(c, v, out);
            CheckOverlaps(v, 35, out);
        }
        return out;
    }
    // Whether a hero starting in `lane` gets through the chunks at game speed `speed`.
    bool Through(const std::vector<json>& docs, float speed, int lane) {
        std::vector<ChunkView> views;
        for (const json& d : docs) views.push_back(ViewChunk(Build(d), Showing::everything));
        std::vector<ChunkCells> cells;
        for (const auto& v : views) cells.emplace_back(v, 35);
        // Pointers are taken in a second loop, when the vector has its final size. Taken while it
        // was still growing, they could dangle after a reallocation.
        std::vector<const ChunkCells*> order;
        for (const auto& c : cells) order.push_back(&c);
        const TrackModel model(order);
        // Walk returns how far the hero came, counted in cells from the start at 0. Getting to the
        // cell count means that he left the last chunk.
        return model.Walk(Motion{speed, 35}, 0, lane) >= model.cellCount();
    }
    bool ThroughFromEveryLane(const std::vector<json>& docs, float speed) {
        // One failing start lane is enough for false, so a false result does not mean that the
        // road is closed from the other lanes too.
        return Through(docs, speed, -1) && Through(docs, speed, 0) && Through(docs, speed, 1);
    }
};

struct WalkCase {
    const char* name;
    json content;
    bool through;
};

TEST_F(ContentChecks, AWayThroughIsFoundOnlyWhereThereIsOne) {
    // The cases come in pairs of ideas: obstacles that a jump or a roll passes, and the same
    // places filled with something that neither can pass. A block reaches from 0 to 10, a roll bar
    // leaves 2.4 free below, and a hurdle is 2 high.
    const WalkCase cases[] = {
        {"a clear street", json::array(), true},
        {"hurdles across every lane: jump",
         json::array({Barrier("H1", -1, 0, 0, 2), Barrier("H2", 0, 0, 0, 2), Barrier("H3", 1, 0, 0, 2)}),
         true},
        {"roll bars across every lane: roll",
         json::array({Barrier("B1", -1, 0, 2.4f, 10, 1, 2.4f), Barrier("B2", 0, 0, 2.4f, 10, 1, 2.4f),
                      Barrier("B3", 1, 0, 2.4f, 10, 1, 2.4f)}),
         true},
        {"road blocks across every lane",
         json::array(
             {Barrier("K1", -1, 0, 0, 10, 3), Barrier("K2", 0, 0, 0, 10, 3), Barrier("K3", 1, 0, 0, 10, 3)}),
         false},
        {"hurdles across every lane, blocks right behind",
         json::array({Barrier("H1", -1, -20, 0, 2), Barrier("H2", 0, -20, 0, 2), Barrier("H3", 1, -20, 0, 2),
                      Barrier("K1", -1, -5, 0, 10, 3), Barrier("K2", 0, -5, 0, 10, 3),
                      Barrier("K3", 1, 10, 0, 10, 3)}),
         false},
        {"trains on both sides, the middle free", json::array({Train("T1", -1, -20), Train("T2", 1, -20)}),
         true},
        {"trains on both sides, an oncoming one in the middle",
         json::array({Train("T1", -1, -40), Train("T2", -1, -19), Train("T3", 1, -40), Train("T4", 1, -19),
                      Train("T5", 0, 30, -0.4f)}),
         false},
    };
    for (const auto& c : cases) {
        const json doc = Chunk("X", 120, c.content);
        EXPECT_EQ(ThroughFromEveryLane({doc}, 2.0074f), c.through) << c.name << " (fast)";
        // Only passable chunks are walked at the slow speed as well; a blocked one has to be
        // blocked at the fast speed alone.
        if (c.through) {
            EXPECT_TRUE(ThroughFromEveryLane({doc}, 0.75f)) << c.name << " (slow)";
        }
    }
}

// Two barriers on a chance that each leave a way when both show and when both give way, but
// close the road when only the first gives way: only the walk over every combination finds it.
TEST_F(ContentChecks, EveryCombinationOfTheDrawsIsWalked) {
    // The left lane has a hurdle that gives way to a block, the right lane a block that gives way
    // to a hurdle, and the middle is blocked in any case. Both showing leaves the left hurdle,
    // both giving way leaves the right one. Only when the left gives way and the right shows are
    // there blocks in three lanes.
    json left = Barrier("H1", -1, 0, 0, 2);
    left["barrier"]["percentShow"] = 50;
    left["barrier"]["objectOther"] = {"Insteads/K1"};
    json right = Barrier("K3", 1, 0, 0, 10, 3);
    right["barrier"]["percentShow"] = 50;
    right["barrier"]["objectOther"] = {"Insteads/H3"};
    json doc = Chunk("X", 60, json::array({left, Barrier("K2", 0, 0, 0, 10, 3), right}));
    // The replacements stand in the same lanes and at the same z as what they replace. They sit in
    // a container of their own, named by a role, and are found by their path from the chunk's
    // root.
    doc["objects"].push_back(
        {{"name", "Insteads"},
         {"children", json::array({Barrier("K1", -1, 0, 0, 10, 3), Barrier("H3", 1, 0, 0, 2)})}});
    doc["roles"]["containInsteads"] = "Insteads";
    TerrainInformation& c = Build(doc);
    std::vector<std::string> stuck;
    for (const ChunkView& v : EveryDraw(c)) {
        ChunkCells cells(v, 35);
        const TrackModel model({&cells});
        bool through = false;
        // A draw counts as open when at least one start lane gets through, a weaker demand than in
        // the other tests, because a blocked middle already makes some starts hard.
        for (int lane = -1; lane <= 1; ++lane)
            through = through || model.Walk(Motion{0.75f, 35}, 0, lane) >= model.cellCount();
        if (!through) stuck.push_back(v.draw);
    }
    // One letter for each chance barrier in order, y when it shows and n when it gives way. The
    // exact list also proves that the other combinations are open.
    EXPECT_EQ(stuck, std::vector<std::string>{"ny"});
    // Both "everything" and "alternatives" leave a way: the two old views miss it.
    for (Showing s : {Showing::everything, Showing::alternatives}) {
        ChunkCells cells(ViewChunk(c, s), 35);
        const TrackModel model({&cells});
        EXPECT_TRUE(model.Walk(Motion{0.75f, 35}, 0, -1) >= model.cellCount() ||
                    model.Walk(Motion{0.75f, 35}, 0, 1) >= model.cellCount())
            << ShowingName(s);
    }
}

TEST_F(ContentChecks, ALaneThatClosesTooSoonAfterTheStartIsCaught) {
    // Blocks in lanes 0 and 1 fifteen units in: a hero arriving in lane 1 at speed cannot get out.
    const json doc =
        Chunk("X", 60, json::array({Barrier("K1", 0, -15, 0, 10, 3), Barrier("K2", 1, -15, 0, 10, 3)}));
    // The chunk starts at -30 and the blocks' front is at -16.5, so there are 13.5 units to react
    // in. At 2.0074 that is 13.5 / 70.3, about 0.19 s; at 0.75 it is 13.5 / 26.25, about 0.51 s.
    // From lane 1 the free lane is two changes away, while a hero already in lane -1 has nothing
    // to do.
    EXPECT_TRUE(Through({doc}, 2.0074f, -1));
    EXPECT_FALSE(Through({doc}, 2.0074f, 1));
    EXPECT_TRUE(Through({doc}, 0.75f, 1));  // slowly there is time to change lanes twice
}

TEST_F(ContentChecks, AGapMustBeJumpableAtTheSlowestSpeed) {
    // A gap of 8 units, far within the reach of a jump at this speed.
    const json narrow = Chunk("G", 120, json::array(), {{-10, -2}});
    // At 1.1 (38.5 u/s) a jump covers about 39 units; 50 is too far.
    const json wide = Chunk("G", 120, json::array(), {{-10, 40}});
    EXPECT_TRUE(ThroughFromEveryLane({narrow}, 1.1f));
    EXPECT_FALSE(ThroughFromEveryLane({wide}, 1.1f));
}

TEST_F(ContentChecks, AJumpMayLandInTheNextChunk) {
    // Hurdles across the end of one chunk: the jump comes down in the next, which is clear.
    const json end = Chunk(
        "E", 60,
        json::array({Barrier("H1", -1, 28, 0, 2), Barrier("H2", 0, 28, 0, 2), Barrier("H3", 1, 28, 0, 2)}));
    const json clear = Chunk("C", 60, json::array());
    // The blocks' front is 3.5 units into the second chunk, so a hero who jumps the last hurdle
    // meets them almost at once. Checking the two chunks one by one would not show this; the list
    // passed to the walk is in running order.
    const json blocked = Chunk("B", 60,
                               json::array({Barrier("K1", -1, -25, 0, 10, 3), Barrier("K2", 0, -25, 0, 10, 3),
                                            Barrier("K3", 1, -25, 0, 10, 3)}));
    EXPECT_TRUE(ThroughFromEveryLane({end, clear}, 2.0074f));
    EXPECT_FALSE(ThroughFromEveryLane({end, blocked}, 2.0074f));
}

// A four-lane chunk whose right lane closes at z 15: the wall section there faces a runner in that
// lane head-on, and only a barrier that fells him in front of it keeps him from running on inside it.
TEST_F(ContentChecks, AWallClosingALaneHeadOnStartsBehindAFellingBarrier) {
    auto wall = [](const std::string& name, float x, float width, float z0, float z1, bool left) {
        json w = Box(name, {x, 8, (z0 + z1) / 2}, {width, 16, z1 - z0});
        w["barrierInfo"] = {
            {"isWallLeft", left}, {"isWallRight", !left}, {"neverDestroy", true}, {"supportSkis", true}};
        return w;
    };
    auto doc = [&](json content) {
        // Four lanes have their centres at -5, 0, 5 and 10, so the ground is 20 wide around 2.5.
        // The right wall stops at z 15, and from there the closing section covers x 7.5 to 13.5,
        // which is the whole of lane 2.
        json objects = json::array({Box("Ground", {2.5f, -0.5f, 0}, {20, 1, 60}, "ZQT-Terrain"),
                                    wall("WallL", -8, 1, -30, 30, true), wall("WallR", 13, 1, -30, 15, false),
                                    wall("Closing", 10.5f, 6, 15, 30, false)});
        objects.push_back({{"name", "Content"}, {"children", content}});
        objects.push_back({{"name", "Coins"}, {"children", json::array()}});
        return json{{"codeTerrain", "X"},
                    {"lengthTerrain", 60},
                    {"laneCount", 4},
                    {"roles", {{"containDisplays", "Content"}, {"coinDisplays", "Coins"}}},
                    {"objects", objects}};
    };
    // Searches for the text, as the bare chunk may give other lines besides this one.
    const auto headOn = [](const std::vector<std::string>& lines) {
        return std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("closes lane 2 head-on") != std::string::npos;
        });
    };
    const std::vector<std::string> bare = Rules(doc(json::array()));
    EXPECT_TRUE(headOn(bare)) << ::testing::PrintToString(bare);
    // One unit deep around 14.5, so its back touches the wall section at 15 and leaves no space
    // between them. It is as tall as the wall, 16, so that it cannot be jumped.
    json face = Barrier("End", 2, 14.5f, 0, 16);
    face["children"][0]["barrierInfo"]["typeBarrier"] = "alwaysFall";
    const std::vector<std::string> faced = Rules(doc(json::array({face})));
    // Demands no line at all, so the added barrier may not break another rule either.
    EXPECT_TRUE(faced.empty()) << ::testing::PrintToString(faced);
    face["children"][0]["barrierInfo"]["typeBarrier"] = "normal";
    EXPECT_TRUE(headOn(Rules(doc(json::array({face})))))
        << "an ordinary barrier leaves a hero on a hoverboard in the lane";
}

struct RuleCase {
    const char* name;
    json content;
    const char* expected;  // part of the line that must come
};

TEST_F(ContentChecks, ABrokenRuleGivesItsLine) {
    // The coin is at x 2, between the lane centres 0 and 5.
    json offLane = json::array({{{"name", "Line1"},
                                 {"children", json::array({{{"name", "Coin1"},
                                                            {"position", {2, 1.2f, 0}},
                                                            {"sphere", {{"radius", 1.0f}, {"trigger", true}}},
                                                            {"item", {{"typeItem", "coin"}}}}})}}});
    // Shortened after the train is built, so the barrier still claims a length of 20 while its car
    // has only 12.
    json thinTrain = Train("T1", 0, 0);
    thinTrain["children"][0]["collider"]["size"] = {4, 7, 12};
    // Each chunk is meant to break the rule whose words are listed, and it may give other lines as
    // well. The two hurdles are 1 deep and 0.5 apart, so they share half a unit. The bars differ
    // in one number at a time: where they start, where their pivot is or where they end.
    const RuleCase cases[] = {
        {"a thin hurdle", json::array({Barrier("H", 0, 0, 0, 2, 0.5f)}), "thinner than the hero"},
        {"a top at a jump's peak", json::array({Barrier("K", 0, 0, 0, 5.5f, 2)}),
         "would catch a jump at its peak"},
        {"a bar the hero neither rolls under nor stands under",
         json::array({Barrier("B", 0, 0, 1.5f, 10, 1, 1.5f)}), "starts 1.5 above"},
        {"a bar with its pivot on the ground", json::array({Barrier("B", 0, 0, 2.4f, 10)}),
         "pivot is at 2.4 or higher"},
        {"a bar neither low nor tall", json::array({Barrier("B", 0, 0, 2.4f, 7, 1, 2.4f)}),
         "a bar's top is 3.4 or 10"},
        {"two hurdles in one place", json::array({Barrier("H1", 0, 0, 0, 2), Barrier("H2", 0, 0.5f, 0, 2)}),
         "overlap"},
        {"a short train car", json::array({thinTrain}), "a train car is 4 wide, 20 long"},
        {"an oncoming train with something in its lane",
         json::array({Train("T", 0, 30, -0.4f), Barrier("H", 0, -10, 0, 2)}), "drives through"},
        {"an oncoming train too fast", json::array({Train("T", 0, 30, -1.0f)}), "run at -0.3 to -0.5"},
    };
    for (const auto& c : cases) {
        const auto lines = Rules(Chunk("X", 120, c.content));
        bool found = false;
        for (const auto& l : lines) found = found || l.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << c.name << ": got" << ::testing::PrintToString(lines);
    }
    const auto coinLines = Rules(Chunk("X", 120, json::array(), {}, offLane));
    // Stops the test here if there is no line, since the next check reads the first one.
    ASSERT_FALSE(coinLines.empty());
    EXPECT_NE(coinLines[0].find("coins sit on lane centres"), std::string::npos);
    // The counterpart to the table: an ordinary hurdle and a standing train in another lane give
    // no line, so the rules do not simply fire on anything.
    EXPECT_TRUE(Rules(Chunk("X", 120, json::array({Barrier("H", 0, 0, 0, 2), Train("T", 1, -20)}))).empty());
}

}  // namespace
}  // namespace zentharo::test
