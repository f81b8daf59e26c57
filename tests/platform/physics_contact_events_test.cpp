// Contact and trigger events: one begin per touch and one end per separation, seams between
// ground boxes, kinematic bodies, colliders that go away while touching, who hears what, and the
// order of a step's callbacks.
#include <gtest/gtest.h>

#include "physics_test_helpers.h"

namespace zentharo::test {
namespace {

using platform::GameObject;
using platform::Vec3;

// Adds nothing to the shared fixture; it gives these tests a suite name and the parameterised
// fixtures below a common base.
class PhysicsContactEventsTest : public PhysicsTest {};

TEST_F(PhysicsContactEventsTest, RestingContactBeginsOnceAndNeverEndsOverManySteps) {
    MakeGround("ground", -30, 30);
    MakeHero(Vec3(0, 0.5f, 0));
    // A step is 0.02 s, so this is ten seconds. Comparing the whole journal rules out repeated
    // begins and stray ends as well as a missing begin.
    Step(500);
    EXPECT_EQ(journal, (std::vector<std::string>{"hero:enter:ground"}));
    EXPECT_NEAR(hero->position().y, 0.0f, 1e-4f) << "the body rests on the top, not in it";
    EXPECT_EQ(body->velocity.y, 0.0f) << "the fall into the ground is removed";
}

TEST_F(PhysicsContactEventsTest, JumpEndsTheContactOnceAndTheLandingBeginsItAgain) {
    MakeGround("ground", -30, 30);
    MakeHero(Vec3(0, 0, 0));
    Step(5);
    body->velocity.y = 7;  // rises 1.2 and falls back in about 0.7 s
    // Two seconds, well over the time of the jump, so the landing is included.
    Step(100);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"hero:enter:ground", "hero:exit:ground", "hero:enter:ground"}));
}

// The track carries both ground boxes towards the hero; the next box must begin before the old
// one ends, and neither may end and begin again while the hero stands on it.
struct SeamCase {
    const char* name;
    float speed;  // units per second
};

void PrintTo(const SeamCase& c, std::ostream* os) {
    *os << c.name;
}

// The parameter comes in through WithParamInterface because the fixture is already a googletest
// Test; TestWithParam would bring in a second Test base.
class PhysicsSeamTest : public PhysicsContactEventsTest, public ::testing::WithParamInterface<SeamCase> {};

TEST_P(PhysicsSeamTest, NextGroundBeginsBeforeTheOldOneEnds) {
    GameObject* a = MakeGround("groundA", -30, 2);
    GameObject* b = MakeGround("groundB", 2, 62);
    MakeHero(Vec3(0, 0, 0));
    Step(3);
    const float perStep = GetParam().speed * 0.02f;
    // At the slowest speed 40 steps carry the seam 4 units, from 2 to -2, past the whole hero. At
    // the fastest they carry it 56, and groundB, which reached to 62, still ends at 6, in front of
    // the hero. Other speeds or step counts must keep both true.
    for (int i = 0; i < 40; ++i) {
        a->Translate(Vec3(0, 0, -perStep));
        b->Translate(Vec3(0, 0, -perStep));
        Step();
    }
    EXPECT_EQ(journal,
              (std::vector<std::string>{"hero:enter:groundA", "hero:enter:groundB", "hero:exit:groundA"}));
    EXPECT_NEAR(hero->position().y, 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, PhysicsSeamTest,
                         ::testing::Values(SeamCase{"start", 26}, SeamCase{"cap", 55},
                                           SeamCase{"fastest", 70}, SeamCase{"slow", 5}),
                         [](const auto& p) { return std::string(p.param.name); });

// A long run: five 60-long chunks carried at the hero, the one that falls behind moved to the
// front, with or without jumps that land anywhere, seams included.
struct RunCase {
    const char* name;
    float speed;    // units per second
    int jumpEvery;  // steps between jumps, 0 for none
};

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs the same track with and without jumps; the stricter checks apply only to the runs without,
// where the hero should touch ground at every step.
class PhysicsLongRunTest : public PhysicsContactEventsTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(PhysicsLongRunTest, TheGroundIsNeverLostNorSunkInto) {
    const RunCase& c = GetParam();
    std::vector<GameObject*> chunks;
    for (int i = 0; i < 5; ++i) {
        GameObject* chunk = scene().CreateObject("chunk" + std::to_string(i));
        chunk->SetPosition(Vec3(0, 0, 60.0f * i));
        // Each ground is 60 long and centred 30 ahead of its chunk's origin, so ground i covers
        // 60i to 60i + 60 and the five meet end to end. A height of 1 centred at -0.5 puts the top
        // at 0.
        MakeBox("ground" + std::to_string(i), Vec3(0, -0.5f, 60.0f * i + 30), Vec3(15, 1, 60), false, chunk);
        chunks.push_back(chunk);
    }
    MakeHero(Vec3(0, 0, 10));
    Step(3);
    const float perStep = c.speed * 0.02f;
    int jumps = 0;
    for (int i = 0; i < 1000; ++i) {
        for (GameObject* chunk : chunks) {
            chunk->Translate(Vec3(0, 0, -perStep));
            // 300 is the length of all five chunks, so the moved one joins the far end of the
            // track without a gap. At -90 its ground reaches only to -30, far behind the hero at
            // 10.
            if (chunk->position().z < -90) chunk->Translate(Vec3(0, 0, 300));
        }
        // A jump starts only from a contact, so none is counted while the hero is still in the air
        // from the last one.
        if (c.jumpEvery && i % c.jumpEvery == 0 && physics().touchingPairCount() > 0) {
            body->velocity.y = 7;
            ++jumps;
        }
        Step();
        ASSERT_GT(hero->position().y, -1e-4f) << "sank into the ground at step " << i;
        // A jumping hero is often off the ground, so contact and exact height can be asked for
        // only without jumps.
        if (!c.jumpEvery) {
            ASSERT_GE(physics().touchingPairCount(), 1u) << "no ground at step " << i;
            ASSERT_NEAR(hero->position().y, 0.0f, 1e-4f) << "step " << i;
        }
    }
    int enters = 0, exits = 0;
    for (size_t i = 0; i < journal.size(); ++i) {
        const bool exit = journal[i].rfind("hero:exit:", 0) == 0;
        (exit ? exits : enters)++;
        // Without jumps, the only ends are the grounds left behind, each after the next begin.
        if (exit && !c.jumpEvery) {
            EXPECT_EQ(journal[i - 1].rfind("hero:enter:", 0), 0u)
                << "an end before the next begin: " << journal[i];
        }
    }
    // Each begin is matched by one end or by a pair that still touches; a lost or doubled event
    // would upset the balance.
    EXPECT_EQ(enters - exits, static_cast<int>(physics().touchingPairCount()));
    if (c.jumpEvery) {
        // The first contact is a begin too, so with n jumps there are at least n begins even if
        // the run stops during the last flight.
        EXPECT_GE(enters, jumps) << "every jump lands";
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, PhysicsLongRunTest,
                         ::testing::Values(RunCase{"start_speed", 26, 0}, RunCase{"cap", 55, 0},
                                           RunCase{"fastest", 70, 0},
                                           RunCase{"faster_than_the_hero_is_deep", 90, 0},
                                           RunCase{"jumping_at_start_speed", 26, 47},
                                           RunCase{"jumping_fastest", 70, 53}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PhysicsContactEventsTest, RollingAndStandingUpKeepTheGroundContact) {
    MakeGround("ground", -30, 30);
    MakeHero(Vec3(0, 0, 0));
    Step(3);
    // Scale and centre change together with no step between them, which keeps the bottom at 0: 1.5
    // - 3 / 2 before, 0.75 - 1.5 / 2 after. A step after the scale alone would find the bottom at
    // 0.75, off the ground.
    heroBox->SetLocalScale(Vec3(1.6f, 1.5f, 1));  // the roll halves the box and its centre
    heroBox->SetLocalPosition(Vec3(0, 0.75f, 0));
    Step(20);
    heroBox->SetLocalScale(Vec3(1.6f, 3, 1));
    heroBox->SetLocalPosition(Vec3(0, 1.5f, 0));
    Step(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"hero:enter:ground"}));
    EXPECT_NEAR(hero->position().y, 0.0f, 1e-4f);
}

TEST_F(PhysicsContactEventsTest, SeamCrossedInOneStepReportsTheBeginFirst) {
    // The seam sits just beyond the hero's front face; one step of 1.3 takes the hero's whole
    // depth across it, so the new box begins and the old one ends in the same step.
    GameObject* a = MakeGround("groundA", -30, 0.6f);
    // The hero reaches from -0.5 to 0.5 along z. The seam goes from 0.6, just ahead of it, to
    // -0.7, just behind it.
    GameObject* b = MakeGround("groundB", 0.6f, 60);
    MakeHero(Vec3(0, 0, 0));
    Step(3);
    ASSERT_EQ(journal, (std::vector<std::string>{"hero:enter:groundA"}));
    a->Translate(Vec3(0, 0, -1.3f));
    b->Translate(Vec3(0, 0, -1.3f));
    Step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"hero:enter:groundA", "hero:enter:groundB", "hero:exit:groundA"}));
}

TEST_F(PhysicsContactEventsTest, KinematicBodyHearsTriggersButNoSolidContacts) {
    MakeGround("ground", -30, 30);
    // The coin spans 0.7 to 1.7 in height, inside the hero's box, so it overlaps from the first
    // step.
    MakeBox("coin", Vec3(0, 1.2f, 0), Vec3(1), true);
    MakeHero(Vec3(0, 0, 0), true);
    Step(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"hero:trigger-enter:coin"}));
    EXPECT_EQ(hero->position(), Vec3(0, 0, 0)) << "kinematic bodies are moved by code only";
}

TEST_F(PhysicsContactEventsTest, TurningKinematicEndsTheSolidContactsAtTheNextStep) {
    MakeGround("ground", -30, 30);
    MakeHero(Vec3(0, 0, 0));
    Step(3);
    body->isKinematic = true;  // a flight starts
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"hero:enter:ground", "hero:exit:ground"}));
    body->isKinematic = false;
    Step();
    // The hero never left the ground in between. Becoming dynamic again is enough to start a new
    // contact.
    EXPECT_EQ(Count("hero:enter:ground"), 2);
}

// A collider that goes away while the hero stands on it ends the contact at the next step, with
// the collider null once it is freed and the object's id kept.
struct GoneCase {
    const char* name;
    // A plain function pointer suffices because the lambdas in the table capture nothing.
    void (*makeGone)(platform::Scene&, GameObject* ground);
    // True where the collider itself is destroyed. A disabled or deactivated one still exists, so
    // the end event must go on pointing at it.
    bool freed;
};

void PrintTo(const GoneCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsGoneColliderTest : public PhysicsContactEventsTest,
                                public ::testing::WithParamInterface<GoneCase> {};

TEST_P(PhysicsGoneColliderTest, EndsAtTheNextStepAndTheBodyFalls) {
    GameObject* ground = MakeGround("train", -30, 30);
    // Copied now because the ground may be gone by the time the end event is checked.
    const platform::ObjectId groundId = ground->id();
    MakeHero(Vec3(0, 0, 0));
    Step(3);
    ASSERT_EQ(journal, (std::vector<std::string>{"hero:enter:train"}));
    // The change is made in the frame's update, which comes after its fixed step. The next Step
    // therefore reports nothing yet, and the one after it brings the end.
    DuringUpdate([&] { GetParam().makeGone(scene(), ground); });
    Step();
    EXPECT_TRUE(heroLog->exits.empty()) << "that frame's step ran before the change";
    Step();
    ASSERT_EQ(heroLog->exits.size(), 1u);
    const platform::Collision& end = heroLog->exits[0];
    EXPECT_EQ(end.otherId, groundId);
    // Compares two truth values, so it fails both for a pointer kept to a freed collider and for
    // one dropped while the collider still exists.
    EXPECT_EQ(end.collider == nullptr, GetParam().freed);
    // The ground was never given a tag, and the event still carries the default one after the
    // object has been destroyed.
    EXPECT_EQ(end.tag, "Untagged");
    Step(20);
    EXPECT_LT(hero->position().y, -0.5f) << "with nothing under it the body falls";
    // The contact is not ended a second time while the body falls.
    EXPECT_EQ(heroLog->exits.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PhysicsGoneColliderTest,
    ::testing::Values(GoneCase{"disabled",
                               [](platform::Scene&, GameObject* g) {
                                   g->GetComponent<platform::BoxCollider>()->SetEnabled(false);
                               },
                               false},
                      GoneCase{"deactivated", [](platform::Scene&, GameObject* g) { g->SetActive(false); },
                               false},
                      GoneCase{"destroyed", [](platform::Scene& s, GameObject* g) { s.Destroy(g); }, true},
                      GoneCase{"removed",
                               [](platform::Scene&, GameObject* g) {
                                   g->RemoveComponent(g->GetComponent<platform::BoxCollider>());
                               },
                               true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PhysicsContactEventsTest, ColliderHiddenAndShownBeforeTheNextStepKeepsItsContact) {
    GameObject* ground = MakeGround("ground", -30, 30);
    MakeHero(Vec3(0, 0, 0));
    Step(3);
    // No step runs between the two calls, so the step that follows finds the pair touching as
    // before and has nothing to report.
    ground->SetActive(false);
    ground->SetActive(true);
    Step(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"hero:enter:ground"}));
}

TEST_F(PhysicsContactEventsTest, TheOtherObjectHearsTheHeroToo) {
    GameObject* tile = MakeGround("tile", -30, 30);
    tile->SetTag("Tile");
    ContactLog* tileLog = Listen(tile, "tile");
    MakeHero(Vec3(0, 0.2f, 0));
    hero->SetLayer("ZQT-Hero", true);
    Step(20);
    // The tile hears the name of the object holding the collider, heroBox, while the hero that
    // carries the body is reported as the root below.
    EXPECT_EQ(journal, (std::vector<std::string>{"hero:enter:tile", "tile:enter:heroBox"}));
    ASSERT_EQ(tileLog->enters.size(), 1u);
    const platform::Collision& c = tileLog->enters[0];
    EXPECT_EQ(c.collider, heroBox->GetComponent<platform::BoxCollider>());
    EXPECT_EQ(c.thisCollider, tile->GetComponent<platform::BoxCollider>());
    EXPECT_EQ(c.root.Get(), hero);
    EXPECT_EQ(c.layer, scene().LayerId("ZQT-Hero"));
    // The flat base of the box on a flat top gives four contact points.
    EXPECT_EQ(c.contacts.size(), 4u);
    // The same touch from the hero's side: collider and thisCollider change places, and the tag,
    // id and root are now the tile's.
    const platform::Collision& h = heroLog->enters[0];
    EXPECT_EQ(h.collider, tile->GetComponent<platform::BoxCollider>());
    EXPECT_EQ(h.thisCollider, heroBox->GetComponent<platform::BoxCollider>());
    EXPECT_EQ(h.tag, "Tile");
    EXPECT_EQ(h.otherId, tile->id());
    EXPECT_EQ(h.root.Get(), tile);
}

TEST_F(PhysicsContactEventsTest, ChildColliderEventsGoToTheBodysRootWithTheRootReported) {
    GameObject* train = scene().CreateObject("train");
    train->SetTag("GroundTrain");
    // The car is 7 high and centred at 3.5, so its top is at 7 and the hero starts half a unit
    // above it.
    GameObject* car = MakeBox("car", Vec3(0, 3.5f, 10), Vec3(4, 7, 20), false, train);
    MakeHero(Vec3(0, 7.5f, 10));
    // This listener would write lines starting with "box:", so the journal having none shows that
    // the child with the collider is passed over in favour of the object with the body.
    Listen(heroBox, "box");
    Step(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"hero:enter:car"})) << "the box part itself hears nothing";
    ASSERT_EQ(heroLog->enters.size(), 1u);
    EXPECT_EQ(heroLog->enters[0].gameObject.Get(), car);
    // The root is the top of the other object's hierarchy, even though the train has no collider
    // of its own.
    EXPECT_EQ(heroLog->enters[0].root.Get(), train);
    EXPECT_EQ(heroLog->enters[0].root->tag(), "GroundTrain");
}

TEST_F(PhysicsContactEventsTest, OneEnterPerBodyAndTriggerWhateverTheBodysCollidersThatTouchIt) {
    MakeHero(Vec3(0, 0, 0), true);
    // The head spans 2.9 to 3.5 in height and the hero's box ends at 3, so both reach into the
    // coin, which spans 2.5 to 3.5. Two of the body's colliders touching one trigger must still
    // count as one entry.
    GameObject* head = MakeBox("head", Vec3(0, 3.2f, 0), Vec3(0.6f), false, hero);
    (void)head;
    GameObject* coin = MakeBox("coin", Vec3(0, 3, 0), Vec3(1), true);
    Step(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"hero:trigger-enter:coin"}));
    // Takes the coin away from both colliders at once; the single exit again stands for the whole
    // body.
    coin->Translate(Vec3(0, 0, -10));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"hero:trigger-enter:coin", "hero:trigger-exit:coin"}));
}

// Takes a pick-up the way the rules do: hides it from inside the trigger callback.
class Collector : public platform::BehaviourT<Collector> {
  public:
    // Deactivates the trigger while the step is still sending its callbacks, so the sender has to
    // cope with colliders that change under it.
    void OnTriggerEnter(platform::Collider& c) override { c.gameObject().SetActive(false); }
};

TEST_F(PhysicsContactEventsTest, PickupHiddenByItsEnterSendsItsExitAtTheNextStep) {
    GameObject* coin = MakeBox("coin", Vec3(0, 1.2f, 0), Vec3(1), true);
    MakeHero(Vec3(0, 0, 0), true);
    hero->AddComponent<Collector>();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"hero:trigger-enter:coin"}));
    EXPECT_FALSE(coin->activeSelf());
    // The hidden coin no longer overlaps in this step, which is what ends the entry. It is hidden
    // and not destroyed, so the exit still carries its collider.
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"hero:trigger-enter:coin", "hero:trigger-exit:coin"}));
    ASSERT_EQ(heroLog->triggerExits.size(), 1u);
    EXPECT_EQ(heroLog->triggerExits[0], coin->GetComponent<platform::BoxCollider>());
    // Later steps must not repeat the exit for a trigger that stays hidden.
    Step(5);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(PhysicsContactEventsTest, TriggerIsEnteredByBothSidesAndNotAgainWhileOverlapping) {
    GameObject* coin = MakeBox("coin", Vec3(0, 1.2f, 3), Vec3(1), true);
    Listen(coin, "coin");
    MakeHero(Vec3(0, 0, 0), true);
    for (int i = 0; i < 10; ++i) {
        // The coin goes from z 3 to -2 in ten moves. It is inside the hero at 0.5, 0 and -0.5,
        // several steps in a row, and yet each side hears a single enter and a single exit.
        coin->Translate(Vec3(0, 0, -0.5f));
        Step();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"hero:trigger-enter:coin", "coin:trigger-enter:heroBox",
                                                 "hero:trigger-exit:coin", "coin:trigger-exit:heroBox"}));
}

TEST_F(PhysicsContactEventsTest, CallbacksOfAStepComeAfterFixedUpdateBeginsFirstInObjectIdOrder) {
    // Created in this order, so their ids rise: two boxes the hero lands on together, a coin it
    // touches at the same time, and the ground it leaves in that step.
    GameObject* left = MakeBox("left", Vec3(-1, -0.5f, 5), Vec3(2, 1, 1));
    GameObject* coin = MakeBox("coin", Vec3(0, 1.5f, 5), Vec3(0.5f), true);
    GameObject* right = MakeBox("right", Vec3(1, -0.5f, 5), Vec3(2, 1, 1));
    GameObject* old = MakeGround("old", -30, 4.4f, 0, 4);
    (void)left, (void)coin, (void)right;
    // The hero spans 3.4 to 4.4 along z, on the old ground that ends at 4.4 and short of the new
    // boxes that begin at 4.5. It is 1.6 wide, so after the move it rests on both the left and the
    // right box.
    MakeHero(Vec3(0, 0, 3.9f));
    // The recorder and the contact log write to the same journal, which is what lets their calls
    // be compared in order.
    hero->AddComponent<Recorder>(&journal, "hero");
    Step(2);
    journal.clear();
    // The hero moves onto the new boxes and off the old ground in one step.
    hero->SetPosition(Vec3(0, 0, 5));
    Step();
    // Solid and trigger begins are not grouped by kind: the coin comes between the two boxes
    // because it was created between them. The end comes last although the old ground's id is
    // lower than the hero's, and everything is sent before Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"hero:FixedUpdate", "hero:enter:left",
                                                 "hero:trigger-enter:coin", "hero:enter:right",
                                                 "hero:exit:old", "hero:Update", "hero:LateUpdate"}));
    (void)old;
}

TEST_F(PhysicsContactEventsTest, CopiesOfATemplateTakePartOnTheirOwn) {
    GameObject* ground = MakeGround("ground", -30, 30);
    GameObject* coin = MakeBox("coin", Vec3(0, 1.2f, 20), Vec3(1), true);
    MakeHero(Vec3(0, 0.5f, 0));
    Step(30);
    // The copy is made while the original rests on the ground, yet it must begin its own contact
    // and not inherit the one already running.
    GameObject* copy = scene().Instantiate(*hero);
    copy->SetPosition(Vec3(0, 0.5f, 20));  // drops onto the same ground, into the coin
    Step(30);
    auto* copyLog = copy->GetComponent<ContactLog>();
    ASSERT_NE(copyLog, nullptr);
    // The label is copied too, so both bodies write "hero:" lines and the counts below add the two
    // together.
    EXPECT_EQ(copyLog->label, "hero");
    EXPECT_EQ(Count("hero:enter:ground"), 2) << "one for each body";
    EXPECT_EQ(Count("hero:trigger-enter:coin"), 1) << "only the copy stands in the coin";
    EXPECT_NEAR(copy->position().y, 0.0f, 1e-4f);
    // The copy has a body of its own and not a pointer to the template's.
    EXPECT_NE(copy->GetComponent<platform::RigidBody>(), body);
    (void)ground, (void)coin;
}

TEST_F(PhysicsContactEventsTest, SleepingBodyKeepsItsPlaceButHearsAColliderThatMovesIntoIt) {
    MakeHero(Vec3(0, 2, 0));
    body->Sleep();
    GameObject* barrier = MakeBox("barrier", Vec3(0, 3, 3), Vec3(4, 2, 1));
    Step(5);
    EXPECT_EQ(hero->position(), Vec3(0, 2, 0)) << "asleep: no gravity";
    EXPECT_TRUE(journal.empty());
    // Takes the barrier from 2.5 to 0.1 at its near face, which is 0.4 inside the hero's front at
    // 0.5. The overlap comes from the barrier's movement alone, as the body is asleep.
    barrier->Translate(Vec3(0, 0, -2.4f));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"hero:enter:barrier"}));
    EXPECT_EQ(hero->position(), Vec3(0, 2, 0)) << "asleep: not pushed either";
    // One step after waking is enough to show that the body moves again.
    body->WakeUp();
    Step();
    EXPECT_LT(hero->position().y, 2.0f);
}

}  // namespace
}  // namespace zentharo::test
