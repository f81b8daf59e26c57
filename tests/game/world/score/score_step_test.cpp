// The score step that continues the track's frame: the score of a frame, the three speed marks
// (one per frame), the praise texts (one per frame), the distance to the world's best and the
// next opponent to overtake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/lang/AllLanguages.h"
#include "game/services/Service.h"
#include "game/state/Modules.h"
#include "game/world/TerrainController.h"
#include "game/world/WorldServices.h"
#include "game/world/score/TerrainScore.h"
#include "platform/Engine.h"
#include "platform/ui/Ui.h"
#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

using platform::GameObject;

// Puts the track and the score on one camera object, as StepScore reads the track's pointBySpeed.
// The tests call StepScore themselves with a frame's distance, so one call stands for one frame of
// scoring, and they use Tick only where the clock or other components must move on.
class ScoreStep : public EngineTest {
  protected:
    ScoreStep() {
        lang::LoadLanguages(ZENTHARO_CONTENT_DIR);  // the effects' texts
        Modules::ResetToInitialValues();
        Modules::BindEngine(&engine);
        // With "YES" the tutorial would be on, and the tutorial earns no score.
        Modules::gameGuide = "NO";
        GameObject* camera = scene().CreateObject("MainCamera");
        track = camera->AddComponent<TerrainController>();
        score = camera->AddComponent<TerrainScore>();
        Modules::textScorePlay = Label("TextScorePlay");
        GameObject* worldPanel = scene().CreateObject("WorldBest");
        Modules::textWorldScore = Label("TextWorldScore", worldPanel);
        // The children Avatar and TextHighScore are looked up by name with FindPath, so these
        // names must stay as they are. The effect template below uses the same two.
        GameObject* panel = scene().CreateObject("PanelHighScoreNow");
        scene().CreateObject("Avatar", panel)->AddComponent<platform::Picture>();
        Label("TextHighScore", panel);
        Modules::panelHighScoreNow = panel;
        Modules::textHighScore = Label("TextDistance", panel);
        Modules::parentTextEffect = scene().CreateObject("ParentTextEffect");
        Modules::parentShowHide = scene().CreateObject("ParentShowHide");
        GameObject* templates = scene().CreateObject("Templates");
        templates->SetActive(false);
        // One template in each list leaves one possible text per praise, so the tests can compare
        // exact names.
        for (auto [name, list] :
             {std::pair{"Good", &Modules::textGood}, std::pair{"Awesome", &Modules::textAwesome},
              std::pair{"Perfect", &Modules::textPerfect}, std::pair{"Excellent", &Modules::textExcellent}}) {
            GameObject* t = Label(name, templates);
            t->AddComponent<PraiseText>();
            list->emplace_back(t);
        }
        GameObject* effect = scene().CreateObject("EffectAvatar", templates);
        scene().CreateObject("Avatar", effect)->AddComponent<platform::Picture>();
        Label("TextHighScore", effect);
        score->effectAvatar = effect;
        score->containEffectAvatar = scene().CreateObject("ContainEffectAvatar");
        // 0 means that there is no world's best. Tests about opponents set it to 1000000 to keep
        // that mark out of reach.
        Modules::scoreTop = 0;
    }
    ~ScoreStep() override { Modules::BindEngine(nullptr); }

    // A labelled object.
    GameObject* Label(const char* name, GameObject* parent = nullptr) {
        GameObject* o = scene().CreateObject(name, parent);
        o->AddComponent<platform::Label>();
        return o;
    }
    std::string Text(const platform::ObjectRef& ref) { return ref->GetComponent<platform::Label>()->text; }
    std::string PanelName() { return Text(Modules::panelHighScoreNow->FindPath("TextHighScore")); }
    // A copy keeps its template's name, so the names of the children tell which praise is playing.
    std::vector<std::string> Praise() {
        std::vector<std::string> out;
        for (GameObject* c : Modules::parentTextEffect->children()) out.push_back(c->name());
        return out;
    }

    TerrainController* track = nullptr;
    TerrainScore* score = nullptr;
};

TEST_F(ScoreStep, AFrameScoresItsDistanceTimesPointsTimesMultiplier) {
    struct Case {
        float d, pointBySpeed;
        int multiplier;
        float gained;
    };
    // The values are exact in binary, for example 2.5 x 2 x 3 = 15 and 0.4375 x 8 = 3.5, and a
    // distance of 0 adds nothing whatever the multiplier.
    const Case cases[] = {{2.5f, 1, 1, 2.5f}, {2.5f, 2, 3, 15}, {0.4375f, 1, 8, 3.5f}, {0, 1, 5, 0}};
    for (const Case& c : cases) {
        // Every row starts again from 100, so a gain doesn't carry into the next row.
        Modules::scorePlayer = 100;
        track->pointBySpeed = c.pointBySpeed;
        Modules::xPointPlayer = c.multiplier;
        score->StepScore(c.d);
        EXPECT_FLOAT_EQ(Modules::scorePlayer, 100 + c.gained)
            << c.d << " x " << c.pointBySpeed << " x " << c.multiplier;
        EXPECT_EQ(Text(Modules::textScorePlay), FormatScoreLabel(100 + c.gained));
    }
}

TEST_F(ScoreStep, SpeedMarksPassOnePerFrameEvenWhenTheScoreJumpsPastTwo) {
    const float cap = Modules::maxSpeedGame;
    Modules::scorePlayer = 260000;  // past 100000 and 250000 at once
    // A distance of 0 leaves the score alone, so each call shows only what the marks do with the
    // score set above.
    score->StepScore(0);
    EXPECT_EQ(score->indexMarkPoint, 1);
    EXPECT_FLOAT_EQ(Modules::maxSpeedGame, cap * 1.1f);
    score->StepScore(0);
    EXPECT_EQ(score->indexMarkPoint, 2);
    EXPECT_FLOAT_EQ(Modules::maxSpeedGame, cap * 1.1f * 1.1f);
    score->StepScore(0);
    EXPECT_EQ(score->indexMarkPoint, 2) << "500000 is not reached";
    Modules::scorePlayer = 500000;
    score->StepScore(0);
    // The second call at the same score finds no mark left. The cap stays at 1.1 x 1.1 x 1.05 =
    // 1.2705 times its first value.
    score->StepScore(0);
    EXPECT_EQ(score->indexMarkPoint, 3);
    EXPECT_NEAR(Modules::maxSpeedGame, cap * 1.2705f, 1e-5f) << "each mark counts once";

    // The reset takes the count back to 0, so the marks can be passed again in the next run.
    score->ResetScoreRun();
    EXPECT_EQ(score->indexMarkPoint, 0);
}

TEST_F(ScoreStep, PraiseTextsComeOncePerThresholdAndOnePerFrame) {
    // 299 is still below the first threshold. The next call brings the score to 800, which is past
    // two thresholds but not the one for Perfect.
    score->StepScore(299);
    EXPECT_TRUE(Praise().empty());
    score->StepScore(501);  // 800: past Good and Awesome in one frame
    EXPECT_EQ(Praise(), std::vector<std::string>{"Good"});
    // The hiding is checked after a Tick, because StepScore by itself doesn't move the engine's
    // frame on.
    Tick(1);
    EXPECT_FALSE(Modules::parentShowHide->activeSelf()) << "the score group hides while a praise plays";
    score->StepScore(0);
    EXPECT_EQ(Praise(), std::vector<std::string>{"Awesome"}) << "the next frame, the next text replaces it";
    score->StepScore(0);
    EXPECT_EQ(Praise(), std::vector<std::string>{"Awesome"}) << "each text once";
    EXPECT_TRUE(Modules::mesNormalTextGood && Modules::mesNormalTextAwesome);
    EXPECT_FALSE(Modules::mesNormalTextPerfect);
    // 120 frames are 2 s, long enough for the praise to end and for the score group to come back.
    Tick(120);
    EXPECT_TRUE(Praise().empty());
    EXPECT_TRUE(Modules::parentShowHide->activeSelf()) << "and shows again when it is over";
}

TEST_F(ScoreStep, OnTheBonusRoadItsOwnScoreDrivesItsTwoTexts) {
    Modules::useBonus = true;
    Modules::scorePlayer = 100000;  // far past every normal threshold
    // The bonus road adds up its own score here: 150 gives no text, 200 gives Awesome and 600
    // gives Perfect. The normal score of 100000 must not set the normal flags meanwhile.
    score->StepScore(150);
    EXPECT_TRUE(Praise().empty());
    EXPECT_FALSE(Modules::mesNormalTextGood);
    score->StepScore(50);
    EXPECT_EQ(Praise(), std::vector<std::string>{"Awesome"});
    score->StepScore(400);
    EXPECT_EQ(Praise(), std::vector<std::string>{"Perfect"});
    EXPECT_FLOAT_EQ(Modules::scoreBonusRoadRun, 600);
}

TEST_F(ScoreStep, TheWorldsBestCountsDownThenIsPassedOnce) {
    Modules::scoreTop = 1000;
    // 1000 - 400.4 = 599.6, shown as the whole number 600.
    score->StepScore(400.4f);
    EXPECT_EQ(Text(Modules::textWorldScore), "600");
    score->StepScore(599.6f);
    EXPECT_EQ(Text(Modules::textWorldScore), "0") << "equal is not passed";
    EXPECT_FALSE(score->changeScoreTop);
    // At 1001 the best is passed. Passing needs a score above the best here, while an opponent is
    // overtaken at an equal score.
    score->StepScore(1);
    EXPECT_TRUE(score->changeScoreTop);
    // winRunning tells which mark was passed: 4 for the world's best, 3 after the last opponent of
    // the list and 1 for the player's own best, as the tests below show.
    EXPECT_EQ(Modules::winRunning, 4);
    EXPECT_FALSE(Modules::textWorldScore->parent()->activeSelf());
    // The pass has hidden the panel, so the reset must show it again for the next run.
    score->ResetScoreRun();
    EXPECT_TRUE(Modules::textWorldScore->parent()->activeSelf());
}

TEST_F(ScoreStep, WithNoWorldsBestThePanelGoesAtOnceWithoutAWin) {
    Modules::scoreTop = 0;
    Modules::panelHighScoreNow->SetActive(false);  // no opponent panel in this run
    score->StepScore(1);
    EXPECT_FALSE(Modules::textWorldScore->parent()->activeSelf());
    // A score of 1 is above 0, but a best of 0 counts as none and so earns no win.
    EXPECT_EQ(Modules::winRunning, 0);
}

TEST_F(ScoreStep, TwoOpponentsOfEqualScoreArePassedInTwoFramesWithOneEffect) {
    Modules::scoreTop = 1000000;
    // The three lists run in parallel with the highest rank first. The next opponent to pass is
    // the last entry, here amy, and totalScoreNow holds that opponent's score.
    Modules::fbHighScore = {300, 300};
    Modules::fbNameEnemy = {"bob", "amy"};
    Modules::fbAvatarEnemy = {"Null", "Null"};
    Modules::totalScoreNow = 300;
    Modules::panelHighScoreNow->FindPath("TextHighScore")->GetComponent<platform::Label>()->text = "AMY";
    Tick(30);  // the overtaking effect's throttle starts from a clock past 0.2 s

    score->StepScore(100);
    EXPECT_EQ(Text(Modules::textHighScore), "200");
    score->StepScore(200);  // exactly 300: equal counts as overtaking
    // Names are shown in capitals: "bob" in the list becomes "BOB" on the panel.
    EXPECT_EQ(PanelName(), "BOB");
    EXPECT_EQ(Modules::fbHighScore.size(), 1u);
    EXPECT_EQ(score->containEffectAvatar->childCount(), 1u);
    EXPECT_EQ(Text(score->containEffectAvatar->child(0)->FindPath("TextHighScore")), "AMY");
    // There is no Tick between the two steps, so the clock has not moved and the second effect
    // falls inside the 0.2 s.
    score->StepScore(0);  // the second, in the next frame
    EXPECT_TRUE(Modules::fbHighScore.empty());
    EXPECT_FALSE(Modules::panelHighScoreNow->activeSelf());
    EXPECT_EQ(Modules::winRunning, 3) << "the country list";
    EXPECT_EQ(score->containEffectAvatar->childCount(), 1u)
        << "an effect within 0.2 s of the last is dropped";
}

TEST_F(ScoreStep, WithoutOpponentsTheOwnBestIsTheMark) {
    Modules::scoreTop = 1000000;
    Modules::fbHighScore.clear();
    // With an empty list totalScoreNow holds the player's own best: 499 leaves the panel up, and
    // 501 passes it.
    Modules::totalScoreNow = 500;
    Tick(30);
    score->StepScore(499);
    EXPECT_TRUE(Modules::panelHighScoreNow->activeSelf());
    score->StepScore(2);
    EXPECT_FALSE(Modules::panelHighScoreNow->activeSelf());
    EXPECT_EQ(Modules::winRunning, 1);
    ASSERT_EQ(score->containEffectAvatar->childCount(), 1u);
    EXPECT_EQ(Text(score->containEffectAvatar->child(0)->FindPath("TextHighScore")), "HIGH SCORE");
}

TEST_F(ScoreStep, NoHighScoreChipBeforeABestIsBeaten) {
    struct Case {
        const char* name;
        float ownBest;
        float scored;
        size_t chips;
        bool panelShown;
    };
    // A score of 0 against a best of 0 must not count as a pass, although the two are equal. A
    // score of 5 against 0 takes the panel away but shows no chip, as there was no best to beat.
    const Case cases[] = {
        {"score 0 against a best of 0", 0, 0, 0, true},
        {"a first run passing a best of 0", 0, 5, 0, false},
        {"score 0 against a best", 500, 0, 0, true},
        {"a best beaten", 500, 501, 1, false},
    };
    for (const Case& c : cases) {
        // Each row puts back what the row before may have changed: the panel, the lists, the score
        // and the chips.
        Modules::scoreTop = 1000000;
        Modules::fbHighScore.clear();
        Modules::panelHighScoreNow->SetActive(true);
        Modules::totalScoreNow = c.ownBest;
        Modules::scorePlayer = 0;
        Modules::iconAvatarNull = "AvatarNull";
        engine.scene().DestroyChildren(score->containEffectAvatar.Get());
        // Half a second takes the clock past the 0.2 s throttle, which could otherwise drop this
        // row's chip because of the last one.
        Tick(30);
        score->StepScore(c.scored);
        Tick(1);
        EXPECT_EQ(score->containEffectAvatar->childCount(), c.chips) << c.name;
        EXPECT_EQ(Modules::panelHighScoreNow->activeSelf(), c.panelShown) << c.name;
        if (c.chips > 0) {
            auto* avatar =
                score->containEffectAvatar->child(0)->FindPath("Avatar")->GetComponent<platform::Picture>();
            EXPECT_EQ(avatar->sprite, "AvatarNull") << c.name << ": a placeholder, not a blank picture";
        }
    }
}

// The picture itself is the leaderboard's to fetch: the panel shows the placeholder and the
// service is asked for the next opponent's address (at most once in 0.2 s).
TEST_F(ScoreStep, TheNextOpponentsPictureIsAskedOfTheLeaderboard) {
    // Stands in for the leaderboard and only records the addresses, in the order they are asked
    // for.
    struct Pictures final : LeaderboardService {
        std::vector<std::string> asked;
        void LoadImageEnemy(const std::string& url) override { asked.push_back(url); }
    } pictures;
    WireService<LeaderboardService>(&pictures);
    Modules::scoreTop = 1000000;
    Modules::fbHighScore = {900, 600, 300};
    Modules::fbNameEnemy = {"cat", "bob", "amy"};
    Modules::fbAvatarEnemy = {"http://pics/cat.png", "http://pics/bob.png", "http://pics/amy.png"};
    Modules::iconAvatarNull = "avatar-null";
    Modules::totalScoreNow = 300;
    Tick(30);
    platform::Picture* avatar =
        Modules::panelHighScoreNow->FindPath("Avatar")->GetComponent<platform::Picture>();
    score->StepScore(300);
    EXPECT_EQ(avatar->sprite, "avatar-null") << "the placeholder until the picture arrives";
    EXPECT_EQ(PanelName(), "BOB");
    EXPECT_FLOAT_EQ(Modules::totalScoreNow, 600);
    // The wait of 0.5 s is longer than the 0.2 s limit, so the second request isn't held back.
    Tick(30);
    score->StepScore(300);  // bob passed
    EXPECT_EQ(PanelName(), "CAT");
    // Amy's picture is not asked for: she was the first mark and is passed in the first step, so
    // the next opponents are bob and then cat.
    EXPECT_EQ(pictures.asked, (std::vector<std::string>{"http://pics/bob.png", "http://pics/cat.png"}));
    // The service points to a local object, so it must be unwired before that object goes out of
    // scope.
    ResetServices();
}

}  // namespace
}  // namespace zentharo::test
