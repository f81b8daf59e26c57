// The camera's follow: the blend a frame covers (clamped, and safe for a lag of 0 or less and a
// frozen frame), the hand-over from the intro to the hero, the vertical damping near the ground,
// and the run view read from content.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "game/state/Modules.h"
#include "game/world/CameraController.h"
#include "platform/Engine.h"
#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

using platform::Vec3;

// Checks the camera in three ways: the FollowBlend arithmetic from a table of frame times and
// lags, a live CameraController ticked inside an engine, and the settings reader given bad files.
// The live tests build their camera from world/camera.json, so the positions and angles they
// expect change with that file. The controller takes the object to follow from
// Modules::mainCharacter when its start check fires, so a test must set the hero there before
// ticking that far.
struct BlendCase {
    const char* name;
    float frameTime, lag, blend;
};

void PrintTo(const BlendCase& c, std::ostream* os) {
    *os << c.name;
}

class FollowBlend : public ::testing::TestWithParam<BlendCase> {};

TEST_P(FollowBlend, ShareOfTheRemainingWay) {
    // The blend is frame time over lag, held to at most 1: 1/60 over 0.25 is 0.0667, while 0.1
    // over 0.05 would be 2 and gives 1.
    EXPECT_NEAR(CameraController::FollowBlend(GetParam().frameTime, GetParam().lag), GetParam().blend, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Camera, FollowBlend,
    ::testing::Values(BlendCase{"SixtyHertz", 1.0f / 60, 0.25f, 0.0667f},
                      BlendCase{"SlowFrameDoesNotOvershoot", 0.1f, 0.05f, 1},
                      BlendCase{"ZeroLagFollowsAtOnce", 1.0f / 60, 0, 1},
                      BlendCase{"NegativeLagFollowsAtOnce", 1.0f / 60, -2.5f, 1},
                      BlendCase{"NaNLagFollowsAtOnce", 1.0f / 60, std::numeric_limits<float>::quiet_NaN(), 1},
                      BlendCase{"FrozenFrameStays", 0, 0, 0}),
    [](const ::testing::TestParamInfo<BlendCase>& p) { return std::string(p.param.name); });

class CameraFollow : public EngineTest {
  public:
    CameraFollow() {
        Modules::ResetToInitialValues();
        Modules::BindEngine(&engine);
        hero = scene().CreateObject("Hero");
        Modules::mainCharacter = hero;
        CameraSettingsLoad load =
            LoadCameraSettings(std::string(ZENTHARO_CONTENT_DIR) + "/world/camera.json");
        // A bad content file is reported here, and the default settings below still give each test
        // a camera to work with.
        EXPECT_TRUE(load.value) << load.error;
        camera =
            &AddCameraController(*scene().CreateObject("MainCamera"), load.value.value_or(CameraSettings{}));
    }
    // The engine comes from the base class and is destroyed after this body, so Modules must let
    // go of it here.
    ~CameraFollow() override { Modules::BindEngine(nullptr); }
    platform::GameObject* hero = nullptr;
    CameraController* camera = nullptr;
};

TEST_F(CameraFollow, WithoutAnIntroTheFollowStartsAtTheFirstCheck) {
    EXPECT_FLOAT_EQ(camera->fieldOfView, 65);
    // Three frames are 0.05 s, before the check; seven are about 0.117 s, past it.
    Tick(3);
    EXPECT_FALSE(camera->mesStartFollow);
    Tick(4);  // the check 0.1 s after the camera came alive
    EXPECT_TRUE(camera->mesStartFollow);
    EXPECT_EQ(camera->objectFollow.Get(), hero);
    EXPECT_EQ(camera->deltaPoint, Vec3(0, 8, -10));
}

TEST_F(CameraFollow, SettlesBehindAndAboveTheHeroPitchedDown) {
    Tick(10);
    hero->SetPosition(Vec3(5, 0, 0));
    // Each frame leaves 14/15 of the sideways gap, so after 240 frames the 5 units have shrunk far
    // below the tolerance.
    Tick(240);
    const Vec3 p = camera->gameObject().position();
    // On the ground the vertical damping lifts the view by (0 - -1) / 3.5.
    EXPECT_NEAR(p.x, 5, 1e-3f);
    EXPECT_NEAR(p.y, 8 - 1 / 3.5f, 1e-3f);
    EXPECT_NEAR(p.z, -10, 1e-3f);
    EXPECT_NEAR(camera->gameObject().eulerAngles().x, 18, 0.01f);
}

TEST_F(CameraFollow, OneFrameCoversTheBlendOfTheRemainingWay) {
    Tick(10);
    const Vec3 before = camera->gameObject().position();
    hero->SetPosition(Vec3(10, 0, 0));
    Tick(1);
    const float covered = (camera->gameObject().position().x - before.x) / (10 - before.x);
    EXPECT_NEAR(covered, (1.0f / 60) / 0.25f, 1e-3f);
}

TEST_F(CameraFollow, CallStartHandsOverToTheNewHeroAgain) {
    Tick(10);
    ASSERT_TRUE(camera->mesStartFollow);
    platform::GameObject* next = scene().CreateObject("NextHero");
    Modules::mainCharacter = next;
    camera->CallStart();
    EXPECT_FALSE(camera->mesStartFollow);
    EXPECT_EQ(camera->gameObject().position(), Vec3(0, 8, -10));
    // CallStart cleared the follow, so the 0.1 s wait begins anew and seven frames get past it.
    Tick(7);
    EXPECT_EQ(camera->objectFollow.Get(), next);
}

TEST(CameraSettingsFile, BadValuesAreRefusedInOneLine) {
    struct Row {
        const char* text;
        const char* expect;
    };
    const Row rows[] = {
        {R"({"originPoint": [0, 8]})", "/originPoint: expected 3 numbers"},
        {R"({"fieldOfView": 0})", "/fieldOfView: expected a number from 1"},
        {R"({"nearClip": 5, "farClip": 2})", "/farClip: expected more than nearClip"},
        {R"({"fov": 65})", "/fov: unknown field"},
    };
    const std::string path = ::testing::TempDir() + "/camera_bad.json";
    for (const Row& r : rows) {
        {
            // The block closes the stream, so the text is written out before the load opens the
            // file.
            std::ofstream out(path);
            out << r.text;
        }
        CameraSettingsLoad load = LoadCameraSettings(path);
        EXPECT_FALSE(load.value) << r.text;
        EXPECT_NE(load.error.find(r.expect), std::string::npos) << r.text << " -> " << load.error;
    }
    EXPECT_FALSE(LoadCameraSettings(path + ".missing").value);
}

}  // namespace
}  // namespace zentharo::test
