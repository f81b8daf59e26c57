// Alternatives: a slot may be replaced by another instance of its scene whose code is one of its
// alternatives, drawn at random or taken from the saved code queue ("A;B;A" pops one code per
// chunk laid); an instance that is on the track, or will come up again while the one laid now is
// still on the track, is never taken; a slot without an instance is skipped.
#include <gtest/gtest.h>

#include "support/TrackFixture.h"

namespace zentharo::test {
namespace {

class TrackAlternatives : public TrackTest {};

TEST_F(TrackAlternatives, TheSavedQueuePopsOneCodePerChunk) {
    // Slots 0..3 may each become A or B; A and B have their own slots far enough ahead.
    MakeTemplates({{"S0", 60, true, {"A", "B"}},
                   {"S1", 60, true, {"A", "B"}},
                   {"S2", 60, true, {"A", "B"}},
                   {"S3", 60, true, {"A", "B"}},
                   {"X"},
                   {"Y"},
                   {"Z"},
                   {"A"},
                   {"B"}});
    // Two instances of A (slots 7 and 9): the queue's second A takes the second one.
    MakePool({{"S0", "S1", "S2", "S3", "X", "Y", "Z", "A", "B", "A"}});
    MakeTrack();
    Modules::listCodeTerrain = "A;B;A";
    track->ResetTerrain();
    EXPECT_EQ(Codes(), (std::vector<std::string>{"A", "B", "A", "S3"}));
    EXPECT_EQ(Slots(), (std::vector<int>{7, 8, 9, 3}));
    EXPECT_EQ(track->listCodeTerrain, "");
    // The slot index advanced by one per chunk, alternatives or not.
    EXPECT_EQ(track->runCodeTerrain, 4);
}

TEST_F(TrackAlternatives, EachLayConsumesTheQueueFront) {
    MakeTemplates(
        {{"S0", 60, true, {"A", "B"}}, {"S1", 60, true, {"A", "B"}}, {"X"}, {"Y"}, {"Z"}, {"A"}, {"B"}});
    MakePool({{"S0", "S1", "X", "Y", "Z", "A", "B"}});
    MakeTrack();
    track->indexScenesNow = 0;
    track->runCodeTerrain = 0;
    track->listCodeTerrain = "A;B;A";
    track->AddNewTerrain(false);
    EXPECT_EQ(track->listCodeTerrain, "B;A");
    track->AddNewTerrain(false);
    EXPECT_EQ(track->listCodeTerrain, "A");
    // A code that is not an alternative of the slot is consumed and the slot keeps its own chunk.
    track->AddNewTerrain(false);
    EXPECT_EQ(track->listCodeTerrain, "");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"A", "B", "X"}));
}

TEST_F(TrackAlternatives, RandomRuleFollowsTheChance) {
    for (int percent : {0, 100}) {
        SCOPED_TRACE(percent);
        TrackTest::TearDown();
        templates.clear();
        holder = CreateTemplateHolder(scene());
        MakeTemplates({{"S0", 60, true, {"A"}, percent}, {"S1"}, {"S2"}, {"S3"}, {"X"}, {"A"}});
        MakePool({{"S0", "S1", "S2", "S3", "X", "A"}});
        MakeTrack();
        track->ResetTerrain();
        EXPECT_EQ(Codes()[0], percent == 100 ? "A" : "S0");
    }
}

TEST_F(TrackAlternatives, NeverTakesAnInstanceOnTheTrackOrDueWhileItWouldStillBeThere) {
    // N = 8, four chunks on the track. Slot 6 (S6) lists A as its alternative.
    //  - A in slot 1: laid now at slot 6, it would come up again 8 - 6 + 1 = 3 chunks later, while
    //    the one laid now is still on the track: refused;
    //  - A in slot 7: next to slot 6, within the next four slots: refused;
    // so slot 6 keeps its own chunk.
    MakeTemplates({{"S0"}, {"A"}, {"S2"}, {"S3"}, {"S4"}, {"S5"}, {"S6", 60, true, {"A"}, 100}});
    MakePool({{"S0", "A", "S2", "S3", "S4", "S5", "S6", "A"}});
    MakeTrack();
    Modules::indexRunTerrain = 2;
    track->ResetTerrain();  // slots 2..5
    Modules::statusGame = StatusGame::play;
    track->listShowTerrain.front()->SetLocalPosition(platform::Vec3(0, 0, -200));
    Tick(1);
    EXPECT_EQ(Slots(), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(Codes().back(), "S6");
}

TEST_F(TrackAlternatives, TakesAnInstanceThatComesUpOnlyAfterTheLaidOneIsGone) {
    // The same scene, longer: A in slot 1 comes up 12 - 6 + 1 = 7 chunks after slot 6.
    MakeTemplates({{"S0"}, {"A"}, {"S2"}, {"S3"}, {"S4"}, {"S5"}, {"S6", 60, true, {"A"}, 100}, {"S7"}});
    MakePool({{"S0", "A", "S2", "S3", "S4", "S5", "S6", "S7", "S7", "S7", "S7", "S7"}});
    MakeTrack();
    Modules::indexRunTerrain = 2;
    track->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    track->listShowTerrain.front()->SetLocalPosition(platform::Vec3(0, 0, -200));
    Tick(1);
    EXPECT_EQ(Slots(), (std::vector<int>{3, 4, 5, 1}));
    EXPECT_EQ(track->runCodeTerrain, 7);
}

TEST_F(TrackAlternatives, DuringTheTutorialTheLoopOfFourDecidesWhatComesBack) {
    // In the tutorial only slots 0..3 come up. Laying slot 3, an A in slot 1 would come up two
    // chunks later and is refused; an A in slot 7 (outside the loop) is never laid again: taken.
    for (bool outside : {false, true}) {
        SCOPED_TRACE(outside);
        TrackTest::TearDown();
        templates.clear();
        holder = CreateTemplateHolder(scene());
        MakeTemplates({{"S0"}, {"S1"}, {"S2"}, {"S3", 60, true, {"A"}, 100}, {"S4"}, {"S5"}, {"S6"}, {"A"}});
        if (outside)
            MakePool({{"S0", "S1", "S2", "S3", "S4", "S5", "S6", "A"}});
        else
            MakePool({{"S0", "A", "S2", "S3", "S4", "S5"}});
        MakeTrack();
        Modules::gameGuide = "YES";
        Modules::indexRunTerrain = 2;
        track->ResetTerrain();  // slots 2, 3, then the loop goes back to 0 and 1
        ASSERT_EQ(Codes().size(), 4u);
        EXPECT_EQ(Codes()[1], outside ? "A" : "S3");
        EXPECT_EQ(track->runCodeTerrain, 2);
    }
}

TEST_F(TrackAlternatives, NoAlternativesWhileRewinding) {
    MakeTemplates({{"B0"}, {"B1"}, {"B2"}, {"B3"}, {"B4"}, {"B5", 60, true, {"B0"}, 100}, {"B6"}});
    MakePool({{"B0"}, {"B0", "B1", "B2", "B3", "B4", "B5", "B6"}});
    MakeTrack({0}, {1});
    track->SetBonusScene();
    EXPECT_EQ(Codes(), (std::vector<std::string>{"B6", "B5", "B4", "B3", "B2"}));
}

TEST_F(TrackAlternatives, ASlotWithoutATemplateIsSkipped) {
    MakeTemplates({{"S0"}, {"S1"}, {"S3"}, {"S4"}, {"S5"}});
    MakePool({{"S0", "S1", "MISSING", "S3", "S4", "S5"}});
    MakeTrack();
    track->ResetTerrain();
    EXPECT_EQ(Codes(), (std::vector<std::string>{"S0", "S1", "S3", "S4"}));
    EXPECT_EQ(track->runCodeTerrain, 5);
}

TEST_F(TrackAlternatives, AResetEndsWhenTooFewSlotsHaveAChunk) {
    MakeTemplates({{"S0"}});
    MakePool({{"S0", "NONE", "NONE", "NONE", "NONE", "NONE"}});
    MakeTrack();
    track->ResetTerrain();
    // One chunk: its own instance is on the track, so every later lay finds nothing.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"S0"}));
}

}  // namespace
}  // namespace zentharo::test
