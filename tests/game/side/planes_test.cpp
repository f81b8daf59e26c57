// The planes: every path flown to its end at 36 u/s in 0.1 s frames leaves the plane idle for the
// next call, and a speedFollow path speeds up with the run outside the menu.
#include "game/side/SideFixture.h"

namespace zentharo::test {
namespace {

TEST_F(SideTest, EveryPlaneEndsItsFlightAndIsSentAgain) {
    StartSideRun();
    PlaneController& planes = *PlaneController::Instance();
    ASSERT_FALSE(planes.listPlane.empty());
    // In the menu the run's speed is left out, so the planes keep the plain 36 units a second, 3.6
    // a frame.
    Modules::statusGame = StatusGame::menu;
    for (const platform::ObjectRef& ref : planes.listPlane) {
        auto* fly = ref->GetComponent<PlaneFly>();
        fly->speedStandar = 36;
        for (int run = 0; run < 6; ++run) {
            ref->SetActive(true);
            fly->CallStart();
            // The limit of 10000 frames turns a flight that never ends into a failed check instead
            // of a hanging test.
            int frames = 0;
            while (fly->startFly && frames < 10000) fly->Fly(0.1f), ++frames;
            EXPECT_FALSE(fly->startFly);
            EXPECT_FALSE(ref->activeSelf());
            // Read after the flight through indexPath, so the end compared is that of the path
            // this flight used.
            const PointStartEnd& path = fly->listPath[static_cast<size_t>(fly->indexPath)];
            // One unit is less than the 3.6 of a single step, so a plane carried a whole step too
            // far fails.
            EXPECT_LE(glm::length(ref->position() - path.pointEnd), 1.0f) << "never carried past its end";
        }
    }
    // Every plane is idle by now, so exactly one active plane means that the call sent one and no
    // more.
    planes.CallPlane();
    int active = 0;
    for (const platform::ObjectRef& ref : planes.listPlane) active += ref->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1) << "an idle plane is sent";
}

TEST_F(SideTest, ASpeedFollowPathGoesFasterWithTheRun) {
    StartSideRun();
    PlaneController& planes = *PlaneController::Instance();
    platform::GameObject* plane = planes.listPlane.front().Get();
    auto* fly = plane->GetComponent<PlaneFly>();
    // The list is replaced by one path 300 units long, so the choice of path is fixed and one
    // frame cannot reach its end.
    fly->listPath = {PointStartEnd{platform::Vec3(0, 50, -40), platform::Vec3(0, 50, 260), true}};
    Modules::speedGameNow = 1.5f;
    for (const auto& [state, expected] :
         {std::pair{StatusGame::play, 3.5f}, std::pair{StatusGame::menu, 2.0f}}) {
        Modules::statusGame = state;
        plane->SetActive(true);
        // Starting again sets flown back to zero; otherwise the menu pass would add its 2.0 to the
        // 3.5 of the play pass.
        fly->CallStart();
        fly->Fly(0.1f);
        EXPECT_NEAR(fly->flown, expected, 1e-4f);
    }
}

}  // namespace
}  // namespace zentharo::test
