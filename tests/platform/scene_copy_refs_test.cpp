// A copied tree's handles lead into the copy wherever the clones keep them (fields, containers,
// nested values), with no code in the component; handles to anything else stay. Cached component
// handles come out empty in a copy and find the copy's own component.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/CachedComponent.h"
#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

using platform::GameObject;
using platform::ObjectRef;

struct Lane {
    ObjectRef marker;
    std::vector<Lane> branches;
};

// Holds handles every way a game component does.
class Board : public platform::BehaviourT<Board> {
  public:
    ObjectRef single;
    std::vector<ObjectRef> list;
    Lane lane;
    std::map<std::string, ObjectRef> byName;
    std::unordered_map<int, std::vector<ObjectRef>> byLane;
    std::optional<ObjectRef> maybe;
    GameObject* seenInAwake = nullptr;

    void Awake() override { seenInAwake = single.Get(); }
};

// A clone that makes and drops handles of its own while it is copied: temporaries, a vector that
// grows (its elements move and the old ones die) and a scratch list that is cleared.
class Shuffler : public platform::ComponentT<Shuffler> {
  public:
    Shuffler() = default;
    Shuffler(const Shuffler& other) : ComponentT(other) {
        std::vector<ObjectRef> scratch(other.kept.begin(), other.kept.end());
        for (int round = 0; round < 20; ++round)
            for (const ObjectRef& r : other.kept) grown.push_back(ObjectRef(r));
        scratch.clear();
        kept = other.kept;
        ObjectRef temporary = other.kept.empty() ? ObjectRef() : other.kept.front();
        first = std::move(temporary);
    }
    std::vector<ObjectRef> kept;
    std::vector<ObjectRef> grown;
    ObjectRef first;
};

class Body : public platform::ComponentT<Body> {};

class Rider : public platform::ComponentT<Rider> {
  public:
    platform::CachedComponent<Body> body;
};

class SceneCopyRefsTest : public EngineTest {
  protected:
    // chunk (inactive template) with children "a" and "b" (b holds "c"), and a root "sky" outside.
    void SetUp() override {
        chunk = scene().CreateObject("chunk");
        chunk->SetActive(false);
        a = scene().CreateObject("a", chunk);
        b = scene().CreateObject("b", chunk);
        c = scene().CreateObject("c", b);
        sky = scene().CreateObject("sky");
    }
    // The copy of a template object, found by its path under the copy's root.
    GameObject* Twin(GameObject* copyRoot, const GameObject* original) const {
        if (original == chunk) return copyRoot;
        return copyRoot->FindPath(original->Path().substr(chunk->name().size() + 1));
    }
    GameObject* chunk = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    GameObject* c = nullptr;
    GameObject* sky = nullptr;
};

TEST_F(SceneCopyRefsTest, HandlesIntoTheTreeLeadIntoTheCopyAndOthersStay) {
    GameObject* gone = scene().CreateObject("gone");
    auto* board = c->AddComponent<Board>();
    board->single = a;
    board->list = {chunk, sky, c, ObjectRef(), gone};
    board->lane = {b, {{c, {}}, {sky, {{a, {}}}}}};
    board->byName = {{"in", b}, {"out", sky}};
    board->byLane[1] = {a, sky};
    board->maybe = chunk;
    scene().Destroy(gone);

    GameObject* copy = scene().Instantiate(*chunk);
    copy->SetActive(true);
    GameObject* ca = Twin(copy, a);
    GameObject* cb = Twin(copy, b);
    GameObject* cc = Twin(copy, c);
    ASSERT_TRUE(ca && cb && cc);
    auto* twin = cc->GetComponent<Board>();
    ASSERT_NE(twin, nullptr);

    EXPECT_EQ(twin->single.Get(), ca);
    EXPECT_EQ(twin->seenInAwake, ca) << "handles are turned before the copy wakes";
    ASSERT_EQ(twin->list.size(), 5u);
    EXPECT_EQ(twin->list[0].Get(), copy);
    EXPECT_EQ(twin->list[1].Get(), sky);
    EXPECT_EQ(twin->list[2].Get(), cc);
    EXPECT_FALSE(twin->list[3]);
    EXPECT_FALSE(twin->list[4]) << "a handle to a destroyed object stays empty";
    EXPECT_EQ(twin->lane.marker.Get(), cb);
    ASSERT_EQ(twin->lane.branches.size(), 2u);
    EXPECT_EQ(twin->lane.branches[0].marker.Get(), cc);
    EXPECT_EQ(twin->lane.branches[1].marker.Get(), sky);
    ASSERT_EQ(twin->lane.branches[1].branches.size(), 1u);
    EXPECT_EQ(twin->lane.branches[1].branches[0].marker.Get(), ca);
    EXPECT_EQ(twin->byName["in"].Get(), cb);
    EXPECT_EQ(twin->byName["out"].Get(), sky);
    ASSERT_EQ(twin->byLane[1].size(), 2u);
    EXPECT_EQ(twin->byLane[1][0].Get(), ca);
    EXPECT_EQ(twin->byLane[1][1].Get(), sky);
    ASSERT_TRUE(twin->maybe.has_value());
    EXPECT_EQ(twin->maybe->Get(), copy);

    // The template keeps its own handles.
    EXPECT_EQ(board->single.Get(), a);
    EXPECT_EQ(board->lane.branches[0].marker.Get(), c);
    EXPECT_EQ(board->byName["in"].Get(), b);
}

TEST_F(SceneCopyRefsTest, HandlesTheCloneMadeAndDroppedWhileCopyingAreSafe) {
    auto* shuffler = b->AddComponent<Shuffler>();
    shuffler->kept = {c, sky, chunk};

    GameObject* copy = scene().Instantiate(*chunk);
    GameObject* cb = Twin(copy, b);
    GameObject* cc = Twin(copy, c);
    auto* twin = cb->GetComponent<Shuffler>();
    ASSERT_NE(twin, nullptr);
    ASSERT_EQ(twin->kept.size(), 3u);
    EXPECT_EQ(twin->kept[0].Get(), cc);
    EXPECT_EQ(twin->kept[1].Get(), sky);
    EXPECT_EQ(twin->kept[2].Get(), copy);
    ASSERT_EQ(twin->grown.size(), 60u);
    for (size_t i = 0; i < twin->grown.size(); i += 3) {
        EXPECT_EQ(twin->grown[i].Get(), cc);
        EXPECT_EQ(twin->grown[i + 1].Get(), sky);
        EXPECT_EQ(twin->grown[i + 2].Get(), copy);
    }
    EXPECT_EQ(twin->first.Get(), cc);

    // Handles made after the copy are left alone by later copies.
    ObjectRef kept = c;
    scene().Instantiate(*chunk);
    EXPECT_EQ(kept.Get(), c);
}

TEST_F(SceneCopyRefsTest, ACopyOfACopyLeadsIntoTheNewestCopy) {
    auto* board = c->AddComponent<Board>();
    board->single = a;
    board->list = {sky, b};
    GameObject* first = scene().Instantiate(*chunk);
    GameObject* second = scene().Instantiate(*first);
    auto* twin = Twin(second, c)->GetComponent<Board>();
    EXPECT_EQ(twin->single.Get(), Twin(second, a));
    EXPECT_EQ(twin->list[0].Get(), sky);
    EXPECT_EQ(twin->list[1].Get(), Twin(second, b));
}

TEST_F(SceneCopyRefsTest, ACachedComponentIsEmptyInACopyAndFindsTheCopysOwn) {
    Body* body = a->AddComponent<Body>();
    auto* rider = a->AddComponent<Rider>();
    ASSERT_EQ(rider->body.Get(*a), body);
    EXPECT_FALSE(rider->body.empty());

    GameObject* copy = scene().Instantiate(*chunk);
    GameObject* ca = Twin(copy, a);
    auto* twin = ca->GetComponent<Rider>();
    ASSERT_NE(twin, nullptr);
    EXPECT_TRUE(twin->body.empty()) << "a copy does not keep the template's component";
    EXPECT_EQ(twin->body.Get(*ca), ca->GetComponent<Body>());
    EXPECT_NE(twin->body.Get(*ca), body);
    EXPECT_EQ(rider->body.Get(*a), body) << "the template keeps its own";

    // A missing component is looked for again, so one added later is found.
    auto* lone = sky->AddComponent<Rider>();
    EXPECT_EQ(lone->body.Get(*sky), nullptr);
    Body* late = sky->AddComponent<Body>();
    EXPECT_EQ(lone->body.Get(*sky), late);
}

}  // namespace
}  // namespace zentharo::test
