// A chunk lists its content once (shown content and hidden alternatives, with their positions as
// built) and restores it each time it is laid: at once, or spread over the following frames with
// alternatives always hidden before any content starts.
#include <gtest/gtest.h>

#include "game/world/BarrierController.h"
#include "game/world/ItemInformation.h"
#include "support/TrackFixture.h"

namespace zentharo::test {
namespace {

using platform::GameObject;
using platform::Vec3;

class ChunkRestore : public TrackTest {
  protected:
    // Modules holds global state that outlives a test, so the status is set anew for each one
    // instead of being taken from whichever test ran before.
    ChunkRestore() { Modules::statusGame = StatusGame::play; }

    // The height of 1.5 makes an item's built position differ from the origin, which lets the
    // listing test tell a recorded position from a default one.
    GameObject* Item(GameObject* parent, const std::string& name, TypeItems kind = TypeItems::key,
                     float z = 0) {
        GameObject* o = scene().CreateObject(name, parent);
        o->AddComponent<ItemInformation>()->typeItem = kind;
        o->SetLocalPosition(Vec3(0, 1.5f, z));
        return o;
    }
    GameObject* Barrier(GameObject* parent, const std::string& name, float z = 0) {
        GameObject* o = scene().CreateObject(name, parent);
        o->AddComponent<BarrierController>()->lengthBarrier = 1;
        o->SetLocalPosition(Vec3(0, 0, z));
        return o;
    }
    // An empty reference becomes "-", so a lost object shows up as a difference in the compared
    // lists instead of being dereferenced.
    static std::vector<std::string> Names(const std::vector<platform::ObjectRef>& list) {
        std::vector<std::string> out;
        for (const auto& r : list) out.push_back(r ? r->name() : "-");
        return out;
    }

    // A chunk root with `alternatives` hidden items and `content` shown ones.
    TerrainInformation& Chunk(int alternatives, int content) {
        GameObject* root = scene().CreateObject("Chunk");
        root->SetLocalPosition(Vec3(0, 0, 500));
        auto* info = root->AddComponent<TerrainInformation>();
        GameObject* shown = scene().CreateObject("Content", root);
        GameObject* hidden = scene().CreateObject("Insteads", root);
        // Each shown item gets its own z, C0 at 0, C1 at 1 and so on, so a restore that mixes up
        // the indexes puts an object in a visibly wrong place.
        for (int i = 0; i < content; ++i)
            Item(shown, "C" + std::to_string(i), TypeItems::key, static_cast<float>(i));
        for (int i = 0; i < alternatives; ++i) Item(hidden, "I" + std::to_string(i));
        info->containDisplays = shown;
        info->containInsteads = hidden;
        // Listing comes last: it records the objects and their positions as they are now, so the
        // groups must be filled and assigned before it.
        info->GetStart();
        return *info;
    }
};

TEST_F(ChunkRestore, ListingTakesGroupsCoinLinesAndFurtherContentInOrder) {
    GameObject* root = scene().CreateObject("Chunk");
    auto* info = root->AddComponent<TerrainInformation>();
    GameObject* shown = scene().CreateObject("Content", root);
    Barrier(shown, "Hurdle");
    Item(shown, "Box");
    GameObject* alts = scene().CreateObject("Insteads", root);
    Item(alts, "Spare");
    // Coins are nested one level deeper than other content: the group holds lines and the lines
    // hold the coins. The listing flattens them line by line, giving a, b, c.
    GameObject* coins = scene().CreateObject("Coins", root);
    GameObject* line1 = scene().CreateObject("Line1", coins);
    Item(line1, "a", TypeItems::coin);
    Item(line1, "b", TypeItems::coin);
    GameObject* line2 = scene().CreateObject("Line2", coins);
    Item(line2, "c", TypeItems::coin);
    GameObject* coinAlts = scene().CreateObject("CoinsAlt", root);
    GameObject* altLine = scene().CreateObject("Line1", coinAlts);
    Item(altLine, "d", TypeItems::coin);
    GameObject* extra = Barrier(root, "Train");
    GameObject* group = scene().CreateObject("Group", root);  // a plain group: its three coins
    for (const char* n : {"e", "f", "g"}) Item(group, n, TypeItems::coin);
    info->containDisplays = shown;
    info->containInsteads = alts;
    info->coinDisplays = coins;
    info->coinInsteads = coinAlts;
    // The two entries are treated differently. Train carries a barrier component and is listed as
    // itself, while Group has no such component and is replaced by its children.
    info->listObjectChilds = {extra, group};
    info->GetStart();
    // The order is the content group, then the coin lines, then the further objects. The names of
    // the groups and lines themselves must not appear.
    EXPECT_EQ(Names(info->listDisplays),
              (std::vector<std::string>{"Hurdle", "Box", "a", "b", "c", "Train", "e", "f", "g"}));
    EXPECT_EQ(Names(info->listInsteads), (std::vector<std::string>{"Spare", "d"}));
    // Objects and positions are parallel lists matched by index, so a missing entry in either
    // would send every later object to its neighbour's place.
    ASSERT_EQ(info->listOriginPointDisplays.size(), info->listDisplays.size());
    ASSERT_EQ(info->listOriginPointInsteads.size(), info->listInsteads.size());
    // Index 1 is Box, the item raised to 1.5. Hurdle at index 0 stands at the origin and would
    // prove nothing.
    EXPECT_EQ(info->listOriginPointDisplays[1], Vec3(0, 1.5f, 0));
}

TEST_F(ChunkRestore, AtOnceEverythingGoesBackAndStarts) {
    TerrainInformation& info = Chunk(2, 3);
    // Disturbs all three things a restore has to put back: the position, the active state and the
    // started flag.
    for (const auto& r : info.listDisplays) {
        r->SetLocalPosition(Vec3(9, 9, 9));
        r->SetActive(false);
        r->GetComponent<ItemInformation>()->startNow = false;
    }
    for (const auto& r : info.listInsteads) r->SetActive(true);
    // With false the whole restore is done when the call returns. No frame is run before the
    // checks below.
    info.Restart(false);
    for (size_t i = 0; i < info.listDisplays.size(); ++i) {
        EXPECT_TRUE(info.listDisplays[i]->activeSelf());
        EXPECT_EQ(info.listDisplays[i]->localPosition(), info.listOriginPointDisplays[i]);
        EXPECT_TRUE(info.listDisplays[i]->GetComponent<ItemInformation>()->startNow);
    }
    for (const auto& r : info.listInsteads) EXPECT_FALSE(r->activeSelf());
}

TEST_F(ChunkRestore, StagedRestoreFollowsTheFramesOfItsSteps) {
    // Five alternatives and ten content objects at two steps a frame: alternatives in frames 1-3
    // (the second step of frame 3 switches to the content), content in frames 4-8, and the first
    // step of frame 9 ends the restore.
    TerrainInformation& info = Chunk(5, 10);
    info.handelPerTime = 2;
    // Both groups begin in the opposite of their restored state, so each count below starts at 0
    // and grows only through the restore's own steps.
    for (const auto& r : info.listInsteads) r->SetActive(true);
    for (const auto& r : info.listDisplays) r->SetActive(false);
    info.Restart(true);
    auto hiddenAlternatives = [&] {
        int n = 0;
        for (const auto& r : info.listInsteads) n += r->activeSelf() ? 0 : 1;
        return n;
    };
    auto shownContent = [&] {
        int n = 0;
        for (const auto& r : info.listDisplays) n += r->activeSelf() ? 1 : 0;
        return n;
    };
    // Each pair is the number of hidden alternatives and of shown content after that frame. Frame
    // 3 hides only one alternative because its second step is spent on the switch, which is why
    // the content count is still 0 there.
    const std::vector<std::pair<int, int>> expected = {{2, 0}, {4, 0}, {5, 0},  {5, 2}, {5, 4},
                                                       {5, 6}, {5, 8}, {5, 10}, {5, 10}};
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        Tick(1);
        EXPECT_EQ(hiddenAlternatives(), expected[frame].first) << "frame " << frame + 1;
        EXPECT_EQ(shownContent(), expected[frame].second) << "frame " << frame + 1;
        // Frames 8 and 9 have the same counts, and only this flag separates them: it is still set
        // after frame 8, when the last object is out, and cleared after frame 9.
        EXPECT_EQ(info.startReset, frame + 1 < 9) << "frame " << frame + 1;
    }
    // The step count and the phase go back to 0 together with the flag, so nothing of this restore
    // carries over into the next.
    EXPECT_EQ(info.runReset, 0);
    EXPECT_EQ(info.typeReset, 0);
}

TEST_F(ChunkRestore, AStagedRestoreWaitsWhileTheChunkIsHidden) {
    TerrainInformation& info = Chunk(0, 6);
    info.handelPerTime = 2;
    for (const auto& r : info.listDisplays) r->SetActive(false);
    info.Restart(true);
    // Two frames are four steps, too few for six objects, so the chunk is hidden in the middle of
    // its restore.
    Tick(2);  // the switch step and two objects
    info.gameObject().SetActive(false);
    // Five frames would be enough to finish if a hidden chunk went on stepping, since a switch,
    // six objects and the closing step make eight steps, or four frames.
    Tick(5);
    EXPECT_TRUE(info.startReset);
    info.gameObject().SetActive(true);
    // Showing the chunk is enough to go on, without another Restart. These three frames give six
    // steps, which together with the four taken before cover the whole restore.
    Tick(3);
    EXPECT_FALSE(info.startReset);
    for (const auto& r : info.listDisplays) EXPECT_TRUE(r->activeSelf());
}

TEST_F(ChunkRestore, RestartResetsTheTurnedPartAndTheEffectLevelParts) {
    TerrainInformation& info = Chunk(0, 0);
    GameObject* pivot = scene().CreateObject("Pivot", &info.gameObject());
    GameObject* sides = scene().CreateObject("Sides", &info.gameObject());
    GameObject* water = scene().CreateObject("Water", &info.gameObject());
    // These references are assigned after GetStart has already run, so the test relies on Restart
    // reading them at the time of each call.
    info.objectRotate = pivot;
    info.objectTwoSide = sides;
    info.objectWater = water;
    pivot->SetLocalEulerAngles(Vec3(0, 270, 0));
    struct Case {
        int reducedEffect;
        bool sidesShown, waterShown;
    };
    // Level 0 keeps both parts, level 1 drops the water and level 2 drops the sides as well. A new
    // level is applied by the next Restart, so each case sets it first.
    for (const Case& c : {Case{0, true, true}, Case{1, true, false}, Case{2, false, false}}) {
        Modules::reducedEffect = c.reducedEffect;
        info.Restart(false);
        EXPECT_EQ(sides->activeSelf(), c.sidesShown) << c.reducedEffect;
        EXPECT_EQ(water->activeSelf(), c.waterShown) << c.reducedEffect;
    }
    // The pivot was turned by 270 degrees before the loop and is not touched by the test again, so
    // the straight rotation can only come from Restart.
    EXPECT_EQ(pivot->localRotation(), platform::kIdentityQuat);
}

}  // namespace
}  // namespace zentharo::test
