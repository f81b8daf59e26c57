// The content checks over every file in content/: the files load; the scenes and the track's
// values follow the rules; every chunk's geometry keeps to the numbers the hero's moves are made
// for; no two solids overlap; and at the fastest and the slowest speed of each scene, a hero
// starting in any lane finds a way through every order of chunks the track can lay, by running,
// changing lanes, jumping and rolling (see docs/content.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include <fmt/format.h>

#include "game/world/BarrierController.h"
#include "game/world/BarrierInformation.h"
#include "game/world/Crossroads.h"
#include "game/world/ItemInformation.h"
#include "support/ContentRules.h"
#include "support/TrackFixture.h"
#include "support/TrackGeometry.h"

namespace zentharo::test {
namespace {

using namespace geometry;
using platform::GameObject;

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

class ContentValidator : public TrackTest {
  protected:
    void SetUp() override {
        content = LoadTrackContent(scene(), ZENTHARO_CONTENT_DIR, holder);
        templates = content.templates;
        std::vector<std::vector<std::string>> scenes;
        for (const auto& s : content.scenes) scenes.push_back(s.chunks);
        MakePool(scenes);
        for (const auto& t : content.templates) {
            const std::string code = t->GetComponent<TerrainInformation>()->codeTerrain;
            // One listed instance per code, for the chunk checks.
            for (int s = 0; s < pool->SceneCount() && !chunks.count(code); ++s)
                for (int j = 0; j < pool->SlotCount(s); ++j)
                    if (TerrainInformation* c = pool->GetTerrain(s, j); c && c->codeTerrain == code) {
                        chunks[code] = c;
                        break;
                    }
        }
    }

    std::vector<ChunkView> Views(const TerrainInformation& c) {
        std::vector<ChunkView> out;
        for (ChunkView& v : EveryDraw(c)) out.push_back(std::move(v));
        return out;
    }
    const TerrainInformation* Template(const std::string& code) const {
        for (const auto& t : content.templates)
            if (auto* info = t->GetComponent<TerrainInformation>(); info->codeTerrain == code) return info;
        return nullptr;
    }
    bool IsNormal(int scene) const {
        const auto& n = content.listIndexScenesNormal;
        return std::find(n.begin(), n.end(), scene) != n.end();
    }
    bool IsBonus(int scene) const {
        const auto& b = content.listIndexScenesBonus;
        return std::find(b.begin(), b.end(), scene) != b.end();
    }

    TrackContent content;
    std::map<std::string, TerrainInformation*> chunks;
};

TEST_F(ContentValidator, EveryFileLoadsAndEverySlotHasAChunk) {
    EXPECT_TRUE(content.ok()) << Lines(content.errors);
    EXPECT_GE(content.templates.size(), 25u);
    std::vector<std::string> problems;
    for (size_t s = 0; s < content.scenes.size(); ++s)
        for (const auto& code : content.scenes[s].chunks)
            if (!Template(code)) problems.push_back(fmt::format("scene {}: no chunk \"{}\"", s, code));
    EXPECT_TRUE(problems.empty()) << Lines(problems);
    // Every chunk is used somewhere.
    for (const auto& t : content.templates) {
        const std::string code = t->GetComponent<TerrainInformation>()->codeTerrain;
        EXPECT_TRUE(chunks.count(code)) << code << " is in no scene";
    }
}

TEST_F(ContentValidator, TheTrackPlaysWithTheConfiguredValues) {
    const TrackSettings& t = content.track;
    EXPECT_EQ(t.numEditSpeed, 35);
    EXPECT_FLOAT_EQ(t.stepSpeedMove, 0.004f);
    EXPECT_EQ(t.timeChangeSpeed, 3);
    EXPECT_EQ(t.destanShowMore, 15);
    EXPECT_EQ(t.maxShowTerrainFront, 4);
    EXPECT_EQ(t.maxShowTerrainBack, 4);
    for (const auto& [code, c] : chunks) EXPECT_EQ(c->handelPerTime, 4) << code;
}

TEST_F(ContentValidator, ScenesFollowTheRules) {
    std::vector<std::string> problems;
    auto fail = [&](std::string line) { problems.push_back(std::move(line)); };
    const int front = content.track.maxShowTerrainFront;
    if (content.listIndexScenesNormal.size() < 2) fail("fewer than two normal scenes");
    if (!IsNormal(0)) fail("scene 0 is not a normal scene");
    for (size_t s = 0; s < content.scenes.size(); ++s) {
        const int si = static_cast<int>(s);
        const auto& codes = content.scenes[s].chunks;
        const std::string name = fmt::format("scene {} ({})", s, content.scenes[s].name);
        int lists = 0;
        for (const auto* l :
             {&content.listIndexScenesNormal, &content.listIndexScenesBonus, &content.listIndexScenesTemple})
            lists += static_cast<int>(std::count(l->begin(), l->end(), si));
        if (lists != 1) fail(name + ": must be in exactly one of the normal, bonus and temple lists");
        const size_t least = static_cast<size_t>(front + (IsBonus(si) ? 2 : 1));
        if (codes.size() < least)
            fail(fmt::format("{}: {} slots, at least {} needed", name, codes.size(), least));
        // Any three chunks in a row reach 180 units, so at least 165 are laid ahead.
        const size_t n = codes.size();
        const bool loops = IsNormal(si);
        for (size_t i = 0; i + (loops ? 0 : 2) < n; ++i) {
            float sum = 0;
            for (size_t k = 0; k < 3; ++k)
                if (auto* c = Template(codes[(i + k) % n])) sum += c->lengthTerrain;
            if (sum < 180)
                fail(fmt::format("{}: slots {}..{} total {} units, under 180", name, i, (i + 2) % n, sum));
        }
        for (size_t i = 0; i < n; ++i) {
            const TerrainInformation* c = Template(codes[i]);
            if (!c) continue;
            for (const auto& alt : c->listTerrainRan) {
                const TerrainInformation* a = Template(alt);
                if (std::find(codes.begin(), codes.end(), alt) == codes.end())
                    fail(fmt::format("{}: slot {} ({}) has the alternative {} that the scene does not hold",
                                     name, i, codes[i], alt));
                else if (a && a->lengthTerrain != c->lengthTerrain)
                    fail(fmt::format("{}: slot {} ({}) and its alternative {} differ in length", name, i,
                                     codes[i], alt));
            }
        }
    }
    // The tutorial loops over scene 0's first four slots; its first chunk may stand behind the menu.
    const auto& first = content.scenes.at(0).chunks;
    for (size_t i = 0; i < 4 && i < first.size(); ++i) {
        const TerrainInformation* c = Template(first[i]);
        if (!c) continue;
        if (c->laneCount != 3 || c->isWaterTerrain || c->objectRotate)
            fail(
                fmt::format("scene 0 slot {} ({}): the tutorial needs plain three-lane ground", i, first[i]));
        if (!c->supportMenu)
            fail(fmt::format("scene 0 slot {} ({}): must stand behind the menu", i, first[i]));
    }
    float loop = 0;
    for (size_t i = 0; i < 4; ++i) loop += Template(first[i]) ? Template(first[i])->lengthTerrain : 0;
    if (loop < 180 + 60) fail("the tutorial's four slots are too short");
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

TEST_F(ContentValidator, EveryChunkKeepsToTheGeometryRules) {
    std::vector<std::string> problems;
    for (const auto& [code, c] : chunks) {
        for (const auto& r : c->listDisplays)
            if (r && !r->GetComponent<BarrierController>() && !r->GetComponent<ItemInformation>())
                problems.push_back(code + ": " + r->Path() + " is content without a barrier or item");
        for (const ChunkView& view : Views(*c)) CheckChunkRules(*c, view, problems);
    }
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

TEST_F(ContentValidator, NoTwoSolidsOverlap) {
    std::vector<std::string> problems;
    for (const auto& [code, c] : chunks)
        for (const ChunkView& view : Views(*c)) CheckOverlaps(view, content.track.numEditSpeed, problems);
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

TEST_F(ContentValidator, EveryLaneCombinationHasAWayThroughAtTheScenesSpeeds) {
    std::vector<std::string> problems;
    for (size_t s = 0; s < content.scenes.size(); ++s) {
        const int scene = static_cast<int>(s);
        SceneWalk walk(*pool, scene, content.track.numEditSpeed, content.scenes[s].speedRange);
        const bool loops = IsNormal(scene);
        // Once round the scene and on into its start again (from slot 0 in any lane) as laid with
        // everything shown, and from every slot three slots on in every combination of the slots'
        // alternatives and draws (a jump never reaches past the next chunk; a start at any slot is
        // a reset to a saved slot or a new scene going on from the slot index).
        walk.Check(0, walk.slotCount() + (loops ? 3 : 0), loops, problems, false);
        for (int first = 0; first < walk.slotCount(); ++first) walk.Check(first, 3, loops, problems);
    }
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

TEST_F(ContentValidator, EverySceneIsReachedByTheContentsOwnPickUps) {
    std::vector<std::string> problems;
    CheckScenesReachable(content, problems);
    EXPECT_TRUE(problems.empty()) << Lines(problems);

    // A copy without the chunks that hold a balloon: only scene 0 and the bonus road are reached.
    TrackContent broken = content;
    for (auto& scene : broken.scenes) {
        std::vector<std::string> kept;
        for (const auto& code : scene.chunks) {
            std::vector<ItemInformation*> items;
            Template(code)->gameObject().GetComponentsInChildren<ItemInformation>(items, true);
            if (std::none_of(items.begin(), items.end(),
                             [](auto* i) { return i->typeItem == TypeItems::balloon; }))
                kept.push_back(code);
        }
        scene.chunks = kept;
    }
    problems.clear();
    CheckScenesReachable(broken, problems);
    EXPECT_NE(Lines(problems).find("scene 1 (railyard): no pick-up of the content leads there"),
              std::string::npos)
        << Lines(problems);
}

TEST_F(ContentValidator, EveryListedAlternativeCanBeChosen) {
    std::vector<std::string> problems;
    CheckAlternativesChoosable(content, problems);
    EXPECT_TRUE(problems.empty()) << Lines(problems);

    // A copy whose city lays C04 three slots after C01, which lists it: C04 is then always among
    // the next slots when C01's slot is laid, and its only instance.
    TrackContent broken = content;
    auto& city = broken.scenes.at(0).chunks;
    city.erase(std::find(city.begin(), city.end(), "C04"));
    const auto at = std::find(city.begin(), city.end(), "C01");
    ASSERT_NE(at, city.end());
    city.insert(at + 3, "C04");
    problems.clear();
    CheckAlternativesChoosable(broken, problems);
    EXPECT_NE(Lines(problems).find("(C01) lists C04, which the search never chooses"), std::string::npos)
        << Lines(problems);
}

}  // namespace
}  // namespace zentharo::test
