#pragma once
// The contact rules' fixture: the hero's run fixture plus one obstacle at a time, moved into the
// hero the way the track moves it (by writing its transform each frame), a save-me dialog to
// open, and the chaser two steps back so a single stumble does not end the run.
#include <string>

#include "HeroFixture.h"
#include "game/world/BarrierController.h"
#include "game/world/BarrierInformation.h"

namespace zentharo::test {

struct ObstacleSetup {
    platform::Vec3 centre{0, 1, 6};
    platform::Vec3 size{4, 2, 1};
    TypeBarrier typeBarrier = TypeBarrier::normal;
    TypeFalling typeFalling = TypeFalling::back;
    bool wallLeft = false, wallRight = false, supportSkis = false, neverDestroy = false;
    std::string tag = "Barrier";
};

class ContactTest : public HeroTest {
  public:
    ContactTest() {
        dialog = scene().CreateObject("MesSaveMe");
        dialog->SetActive(false);
        Modules::mesSaveMeBox = dialog;
    }

    void SetUp() override {
        StartRun();
        Modules::distanEnemy = 2;
    }

    // A barrier: its root tagged as given, its collider part carrying BarrierInformation.
    platform::GameObject* MakeObstacle(const ObstacleSetup& s) {
        platform::GameObject* root = scene().CreateObject("Obstacle");
        root->SetTag(s.tag);
        root->SetLayer("ZQT-Barrier", false);
        root->SetPosition(platform::Vec3(s.centre.x, 0, s.centre.z));
        root->AddComponent<BarrierController>()->lengthBarrier = s.size.z;
        platform::GameObject* part = scene().CreateObject("Part", root);
        part->SetLayer("ZQT-Barrier", false);
        part->SetPosition(s.centre);
        part->SetLocalScale(s.size);
        part->AddComponent<platform::BoxCollider>();
        auto* info = part->AddComponent<BarrierInformation>();
        info->typeBarrier = s.typeBarrier;
        info->typeFalling = s.typeFalling;
        info->isWallLeft = s.wallLeft;
        info->isWallRight = s.wallRight;
        info->supportSkis = s.supportSkis;
        info->neverDestroy = s.neverDestroy;
        info->parentBarrier = root;
        return root;
    }

    // Moves the obstacle towards the hero by `step` each frame until the hero's contact class
    // changes or the frames run out.
    void RunInto(platform::GameObject* obstacle, float step = 0.5f, int frames = 40) {
        for (int i = 0; i < frames && Modules::statusGame == StatusGame::play; ++i) {
            obstacle->Translate(platform::Vec3(0, 0, -step));
            Tick(1);
            if (obstacle->position().z < -3) break;
        }
    }

    platform::GameObject* dialog = nullptr;
};

}  // namespace zentharo::test
