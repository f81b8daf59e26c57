// The hero's contact classification: what one contact begin costs the run, for the contacts a
// run meets all the time and that leave it going (the ground at a chunk seam, the top of a hurdle
// landed on). The hero is the first
// character's, built as the game builds it, on a ground box, in a run. Goal (release, one core):
// each under 0.2 us, a small share of a run frame at 1500x real time (11 us).
//
//   build/release/bench/zentharo_bench --benchmark_filter=Contact
#include <benchmark/benchmark.h>

#include <memory>

#include "game/run/CharacterTemplate.h"
#include "game/run/HeroController.h"
#include "game/state/Modules.h"
#include "game/world/BarrierController.h"
#include "game/world/BarrierInformation.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"

namespace {

using namespace zentharo;
using platform::Vec3;

struct ContactScene {
    ContactScene() {
        Modules::ResetToInitialValues();
        Modules::BindEngine(&engine);
        Modules::gameGuide = "NO";
        Modules::distanEnemy = 2;
        engine.physics().SetGravity(Vec3(0, -20, 0));
        platform::Scene& s = engine.scene();
        ground = Box("Ground", nullptr, Vec3(0, -0.5f, 0), Vec3(15, 1, 400));
        ground->SetLayer("ZQT-Terrain", false);
        const CharacterLoad load =
            LoadCharacterTemplate(std::string(ZENTHARO_CONTENT_DIR) + "/characters/hero_001.json");
        platform::GameObject* root = BuildCharacter(s, load.value ? *load.value : CharacterTemplate{});
        hero = root->GetComponent<HeroController>();
        Modules::mainCharacter = root;
        engine.Frame(1.0 / 60);
        Modules::statusGame = StatusGame::play;
        hero->ReStart(0);
        engine.Frame(1.0 / 60);
        platform::GameObject* barrier = s.CreateObject("Hurdle");
        barrier->SetTag("Barrier");
        barrier->SetLayer("ZQT-Barrier", false);
        barrier->AddComponent<BarrierController>()->lengthBarrier = 1;
        hurdle = Box("Box", barrier, Vec3(0, 1, 0.5f), Vec3(4, 2, 1));
        hurdle->SetLayer("ZQT-Barrier", false);
        hurdle->AddComponent<BarrierInformation>()->parentBarrier = barrier;
    }
    ~ContactScene() {
        engine.ResetWorld();
        Modules::BindEngine(nullptr);
    }
    platform::GameObject* Box(const char* name, platform::GameObject* parent, Vec3 centre, Vec3 size) {
        platform::GameObject* o = engine.scene().CreateObject(name, parent);
        o->SetPosition(centre);
        o->SetLocalScale(size);
        o->AddComponent<platform::BoxCollider>();
        return o;
    }
    // A contact with `other` whose touching face has these corners.
    platform::Collision Contact(platform::GameObject* other, std::initializer_list<Vec3> corners) const {
        platform::Collision c;
        c.collider = other->GetComponent<platform::BoxCollider>();
        c.thisCollider = hero->myCollider.Get()->GetComponent<platform::BoxCollider>();
        c.gameObject = other;
        c.otherId = other->id();
        c.root = other->root();
        c.tag = other->tag();
        c.layer = other->layer();
        c.contacts = corners;
        return c;
    }

    platform::Engine engine;
    HeroController* hero = nullptr;
    platform::GameObject* ground = nullptr;
    platform::GameObject* hurdle = nullptr;
};

void BM_ContactGroundSeam(benchmark::State& state) {
    ContactScene s;
    const platform::Collision c =
        s.Contact(s.ground, {{-0.8f, 0, -0.5f}, {0.8f, 0, -0.5f}, {0.8f, 0, 0.5f}, {-0.8f, 0, 0.5f}});
    for (auto _ : state) {
        s.hero->OnCollisionEnter(c);
        benchmark::DoNotOptimize(s.hero->typeCollider);
    }
    if (Modules::statusGame != StatusGame::play) state.SkipWithError("the ground contact ended the run");
}
BENCHMARK(BM_ContactGroundSeam)->Unit(benchmark::kNanosecond);

void BM_ContactHurdleTop(benchmark::State& state) {
    ContactScene s;
    s.hero->gameObject().SetPosition(Vec3(0, 2, 0));
    const platform::Collision c =
        s.Contact(s.hurdle, {{-0.8f, 2, 0}, {0.8f, 2, 0}, {0.8f, 2, 0.5f}, {-0.8f, 2, 0.5f}});
    for (auto _ : state) {
        s.hero->OnCollisionEnter(c);
        benchmark::DoNotOptimize(s.hero->typeCollider);
    }
    if (Modules::statusGame != StatusGame::play) state.SkipWithError("landing on the hurdle ended the run");
}
BENCHMARK(BM_ContactHurdleTop)->Unit(benchmark::kNanosecond);

}  // namespace
