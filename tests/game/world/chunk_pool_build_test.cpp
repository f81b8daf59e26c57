// The chunk pool: one hidden instance of every slot of every scene, built one per fixed step with
// its content listed, the loading progress running to exactly 1, separate copies for a code named
// twice, and an empty slot for a code without a template.
#include <gtest/gtest.h>

#include "game/world/BarrierController.h"
#include "support/TrackFixture.h"

namespace zentharo::test {
namespace {

using platform::GameObject;

// Tests how the pool turns lists of terrain codes into hidden instances, with a fake HTTP layer in
// place of the network. A test first makes templates, then creates a pool from lists of codes,
// calls StartLoading, and lets the build run by single steps, by engine ticks or in one go with
// BuildNow. Templates have to exist before the pool is created, because the pool is given the
// fixture's list at that moment. The results are read back by scene and slot index.
class ChunkPool : public TrackTest {
  protected:
    ChunkPool() {
        auto http = std::make_unique<platform::FakeHttp>();
        // The raw pointer is taken before the move hands ownership to the engine. It stays for
        // reading the sent requests only and must not be used after the engine drops the fake.
        http_ = http.get();
        engine.SetHttp(std::move(http));
    }
    platform::FakeHttp& Http() { return *http_; }
    platform::FakeHttp* http_ = nullptr;

    CreatePoolTerrains& Unbuilt(const std::vector<std::vector<std::string>>& scenes) {
        GameObject* o = scene().CreateObject("PoolTerrains");
        pool = o->AddComponent<CreatePoolTerrains>();
        pool->listTypeTerrain = templates;
        for (const auto& codes : scenes) pool->listSceneTerrain.push_back({codes});
        return *pool;
    }
};

TEST_F(ChunkPool, BuildsOneInstancePerFixedStepAndReportsProgress) {
    MakeTemplates({{"A"}, {"B"}, {"C"}});
    CreatePoolTerrains& p = Unbuilt({{"A", "B", "A"}, {"C", "B"}});
    // A tick before StartLoading shows that the pool does not begin to load on its own.
    Tick(1);
    EXPECT_EQ(p.GetIndexLoad(), 0);
    p.StartLoading();  // the built-in templates: straight to the build phase, no download
    EXPECT_EQ(p.GetIndexLoad(), 1);
    // Slots are counted, not different codes: three in the first scene and two in the second. Each
    // step therefore adds 1 / 5 = 0.2.
    EXPECT_EQ(p.totalObject, 5);
    EXPECT_EQ(p.GetPercent(), 0);
    std::vector<float> progress;
    // Two steps more than there are slots, to show that progress stays at 1 and does not run past
    // it. BuildStep is called directly, so no engine tick can add a step of its own.
    for (int step = 0; step < 7; ++step) {
        p.BuildStep();
        progress.push_back(p.GetPercent());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(p.IsBuilt());
    EXPECT_TRUE(Http().Sent().empty());
    ASSERT_EQ(p.listUseTerrain.size(), 2u);
    ASSERT_EQ(p.listUseTerrain[0].listTerrain.size(), 3u);
    ASSERT_EQ(p.listUseTerrain[1].listTerrain.size(), 2u);
    // The same template named twice gives two separate copies.
    GameObject* first = p.listUseTerrain[0].listTerrain[0].Get();
    GameObject* third = p.listUseTerrain[0].listTerrain[2].Get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_NE(first, third);
    EXPECT_EQ(first->GetComponent<TerrainInformation>()->codeTerrain, "A");
    EXPECT_EQ(third->GetComponent<TerrainInformation>()->codeTerrain, "A");
    for (const auto& s : p.listUseTerrain)
        for (const auto& r : s.listTerrain) {
            EXPECT_FALSE(r->activeSelf());
            EXPECT_EQ(r->parent(), &p.gameObject());
        }
}

TEST_F(ChunkPool, EachFixedStepBuildsExactlyOneInstance) {
    MakeTemplates({{"A"}});
    CreatePoolTerrains& p = Unbuilt({{"A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A"}});
    p.StartLoading();
    const uint64_t steps0 = engine.time().fixedStepCount();
    // A frame of 0.1 s may hold several fixed steps, so the steps are counted from the engine's
    // clock and compared with the instances built, and no number per frame is assumed.
    Tick(1, 0.1);
    const uint64_t steps = engine.time().fixedStepCount() - steps0;
    ASSERT_GT(steps, 0u);
    EXPECT_EQ(p.runTime, static_cast<int>(steps));
    Tick(5, 0.1);
    EXPECT_TRUE(p.IsBuilt());
    // Fixed steps that come after the last slot must not raise the count above 12.
    EXPECT_EQ(p.runTime, 12);
}

TEST_F(ChunkPool, ACodeWithoutATemplateLeavesItsSlotEmpty) {
    MakeTemplates({{"A"}});
    CreatePoolTerrains& p = Unbuilt({{"A", "GONE", "A"}});
    p.StartLoading();
    p.BuildNow();
    // The empty slot still counts, so the second A keeps index 2. Indexes outside the scene or the
    // list of scenes give null as well, so a null result does not tell a hole from a bad index.
    ASSERT_EQ(p.SlotCount(0), 3);
    EXPECT_NE(p.GetTerrain(0, 0), nullptr);
    EXPECT_EQ(p.GetTerrain(0, 1), nullptr);
    EXPECT_NE(p.GetTerrain(0, 2), nullptr);
    EXPECT_EQ(p.GetTerrain(0, 3), nullptr);
    EXPECT_EQ(p.GetTerrain(7, 0), nullptr);
    EXPECT_EQ(p.GetPercent(), 1);
}

TEST_F(ChunkPool, AnInstanceHasItsContentListedAndItsOwnParts) {
    GameObject* t = MakeTemplate({"A"});
    GameObject* content = scene().CreateObject("Content", t);
    GameObject* barrier = scene().CreateObject("Hurdle", content);
    barrier->AddComponent<BarrierController>();
    // Set on the template before the pool builds, so the instance gets the reference as part of
    // the copy and lists from its own content object.
    t->GetComponent<TerrainInformation>()->containDisplays = content;
    CreatePoolTerrains& p = Unbuilt({{"A"}});
    p.StartLoading();
    p.BuildNow();
    TerrainInformation* info = p.GetTerrain(0, 0);
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->listDisplays.size(), 1u);
    EXPECT_TRUE(info->listDisplays[0]->IsChildOf(&info->gameObject()));
    EXPECT_EQ(t->GetComponent<TerrainInformation>()->listDisplays.size(), 0u);  // the template is untouched
}

TEST_F(ChunkPool, AFailedDownloadLeavesTheDownloadPhaseWithTheBuiltInChunks) {
    MakeTemplates({{"A"}});
    CreatePoolTerrains& p = Unbuilt({{"A"}});
    p.useLocalAsset = false;
    p.StartLoading();  // no server answers: the version is unknown and the download fails
    // Bounded at 120 ticks so that a download that never ends fails the checks below and does not
    // hang the test.
    for (int i = 0; i < 120 && p.GetPercent() < 1; ++i) Tick(1);
    // Progress is 1 but the phase is still 0: the download phase is over, and building begins only
    // with CallStart.
    EXPECT_EQ(p.GetIndexLoad(), 0);
    EXPECT_EQ(p.GetPercent(), 1);
    p.CallStart();
    p.BuildNow();
    EXPECT_NE(p.GetTerrain(0, 0), nullptr);
    EXPECT_EQ(Http().Sent().size(), 2u);  // the version, then the bundle
}

TEST_F(ChunkPool, GetPercentIsOneAtOnceWithNothingToBuild) {
    CreatePoolTerrains& empty = Unbuilt({{"A", "B"}});
    empty.StartLoading();
    EXPECT_EQ(empty.GetPercent(), 1) << "no templates";
    MakeTemplates({{"A"}});
    CreatePoolTerrains& none = Unbuilt({{}, {}});
    // Templates exist this time but the scenes have no slots. Progress must be 1 although the
    // total is 0, where dividing built by total would not give a usable number.
    none.StartLoading();
    EXPECT_EQ(none.totalObject, 0);
    EXPECT_EQ(none.GetPercent(), 1);
    Tick(2);
    EXPECT_EQ(none.listUseTerrain.size(), 2u);
}

}  // namespace
}  // namespace zentharo::test
