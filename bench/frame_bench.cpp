// Frame and physics benchmarks on a track-like scene: chunks of 250 objects (ground, walls,
// obstacles with parts, trains with cars, coins, scenery without colliders), 2,000 objects in all
// of which 300 carry colliders, one hero body running and jumping, and the track carrying the
// chunks towards it every frame and moving the one behind to the front.
//
//   cmake -S . -B build/phys-rel -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/phys-rel --target zentharo_bench && build/phys-rel/bench/zentharo_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/Physics.h"

namespace {

using namespace zentharo::platform;

constexpr int kChunks = 8;
constexpr float kChunkLength = 60;
constexpr int kObjectsPerChunk = 250;
constexpr int kCollidersPerChunk = 37;  // and a few spare ones in the first chunks

// Carries the chunks towards the hero and moves the one that fell behind to the front.
class Track : public BehaviourT<Track> {
  public:
    std::vector<GameObject*> chunks;
    float speed = 30;
    void Update() override {
        const float d = speed * engine().time().deltaTime();
        if (d == 0) return;
        for (GameObject* c : chunks) {
            c->Translate(Vec3(0, 0, -d));
            if (c->localPosition().z < -kChunkLength * 1.5f) c->Translate(Vec3(0, 0, kChunkLength * kChunks));
        }
    }
};

// Jumps now and then and probes the ground below, like the hero.
class Runner : public BehaviourT<Runner> {
  public:
    RigidBody* body = nullptr;
    int frames = 0;
    int grounded = 0;
    void Update() override {
        body->WakeUp();
        if (++frames % 90 == 0) body->velocity.y = 7;
        const Vec3 probe = gameObject().position() + Vec3(0, 0.5f, 0);
        if (engine().physics().Raycast(probe, Vec3(0, -1, 0), 1.0f)) ++grounded;
    }
};

GameObject* AddBox(Scene& s, GameObject* parent, const char* name, Vec3 local, Vec3 size,
                   bool trigger = false) {
    GameObject* o = s.CreateObject(name, parent);
    o->SetLocalPosition(local);
    o->SetLocalScale(size);
    o->AddComponent<BoxCollider>()->isTrigger = trigger;
    return o;
}

struct TrackScene {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    GameObject* hero = nullptr;
    Track* track = nullptr;
    int colliders = 0;

    explicit TrackScene(bool moving) {
        Scene& s = engine->scene();
        GameObject* trackObject = s.CreateObject("track");
        track = trackObject->AddComponent<Track>();
        if (!moving) track->speed = 0;
        const int terrain = s.LayerId("ZQT-Terrain"), barrier = s.LayerId("ZQT-Barrier");
        int spare = 300 - 1 - kChunks * kCollidersPerChunk;  // the hero has the 300th
        for (int c = 0; c < kChunks; ++c) {
            GameObject* chunk = s.CreateObject("chunk");
            chunk->SetPosition(Vec3(0, 0, kChunkLength * c - kChunkLength / 2));
            track->chunks.push_back(chunk);
            int made = 1;
            int boxes = 0;
            auto box = [&](GameObject* parent, const char* name, Vec3 local, Vec3 size,
                           bool trigger = false) {
                ++made, ++boxes;
                return AddBox(s, parent, name, local, size, trigger);
            };
            const int want = kCollidersPerChunk + (spare-- > 0 ? 1 : 0);
            box(chunk, "ground", Vec3(0, -0.5f, 0), Vec3(15, 1, kChunkLength))->SetLayer(terrain);
            box(chunk, "wallLeft", Vec3(-8.5f, 8, 0), Vec3(2, 16, kChunkLength))->SetLayer(terrain);
            box(chunk, "wallRight", Vec3(8.5f, 8, 0), Vec3(2, 16, kChunkLength))->SetLayer(terrain);
            // A train of three cars in the side lane.
            GameObject* train = s.CreateObject("train", chunk);
            ++made;
            for (int k = 0; k < 3; ++k) box(train, "car", Vec3(5, 3.5f, -20 + k * 20.5f), Vec3(4, 7, 20));
            // Obstacles: a root with a solid part and a trigger marker.
            for (int k = 0; k < 6; ++k) {
                GameObject* ob = s.CreateObject("barrier", chunk);
                ob->SetLocalPosition(Vec3(-5.0f * (k % 2), 0, -25 + k * 9.0f));
                ob->SetLayer(barrier);
                ++made;
                box(ob, "part", Vec3(0, 1, 0), Vec3(4, 2, 1))->SetLayer(barrier);
                box(ob, "mark", Vec3(0, 4, 0), Vec3(4, 1, 1), true);
            }
            // Coins: sphere triggers, each with a model child.
            while (boxes < want) {
                GameObject* coin = s.CreateObject("coin", chunk);
                coin->SetLocalPosition(Vec3(0, 1.2f, -28 + boxes * 2.0f));
                auto* sc = coin->AddComponent<SphereCollider>(1.0f);
                sc->isTrigger = true;
                s.CreateObject("model", coin);
                made += 2;
                ++boxes;
            }
            colliders += boxes;
            // Scenery without colliders up to the chunk's share of objects.
            GameObject* scenery = s.CreateObject("scenery", chunk);
            ++made;
            GameObject* group = nullptr;
            for (int k = 0; made < kObjectsPerChunk; ++k) {
                if (k % 10 == 0) group = s.CreateObject("group", scenery);
                GameObject* o = s.CreateObject("prop", group);
                o->SetLocalPosition(Vec3(k % 2 ? 12.0f : -12.0f, 0, -30 + k * 0.25f));
                made += k % 10 == 0 ? 2 : 1;
            }
        }
        hero = s.CreateObject("hero");
        auto* body = hero->AddComponent<RigidBody>();
        GameObject* part = AddBox(s, hero, "heroBox", Vec3(0, 1.5f, 0), Vec3(1.6f, 3, 1));
        (void)part;
        ++colliders;
        hero->AddComponent<Runner>()->body = body;
        for (int i = 0; i < 120; ++i) engine->Frame(1.0 / 60);
    }
};

void BM_FrameMovingTrack(benchmark::State& state) {
    TrackScene t(true);
    for (auto _ : state) t.engine->Frame(1.0 / 60);
    state.counters["objects"] = static_cast<double>(t.engine->scene().objectCount());
    state.counters["colliders"] = static_cast<double>(t.engine->physics().liveColliderCount());
}
BENCHMARK(BM_FrameMovingTrack)->Unit(benchmark::kMicrosecond);

void BM_FrameStillTrack(benchmark::State& state) {
    TrackScene t(false);
    for (auto _ : state) t.engine->Frame(1.0 / 60);
}
BENCHMARK(BM_FrameStillTrack)->Unit(benchmark::kMicrosecond);

// The physics step alone: contact detection, push-out and events for the hero against 300
// colliders, the track moved by one step's worth before each.
void BM_PhysicsStepMovingTrack(benchmark::State& state) {
    TrackScene t(true);
    for (auto _ : state) {
        for (GameObject* c : t.track->chunks) c->Translate(Vec3(0, 0, -0.6f));
        t.engine->physics().Step(0.02);
    }
}
BENCHMARK(BM_PhysicsStepMovingTrack)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepStillTrack(benchmark::State& state) {
    TrackScene t(false);
    for (auto _ : state) t.engine->physics().Step(0.02);
}
BENCHMARK(BM_PhysicsStepStillTrack)->Unit(benchmark::kMicrosecond);

// The hero's downward ground probe, and a long ray ahead across the whole track.
void BM_RaycastDown(benchmark::State& state) {
    TrackScene t(false);
    const Vec3 from = t.hero->position() + Vec3(0, 0.5f, 0);
    for (auto _ : state) benchmark::DoNotOptimize(t.engine->physics().Raycast(from, Vec3(0, -1, 0)));
}
BENCHMARK(BM_RaycastDown)->Unit(benchmark::kNanosecond);

void BM_RaycastAhead(benchmark::State& state) {
    TrackScene t(false);
    const Vec3 from = t.hero->position() + Vec3(0, 0.5f, 0);
    for (auto _ : state) benchmark::DoNotOptimize(t.engine->physics().RaycastAll(from, Vec3(0, 0, 1)));
}
BENCHMARK(BM_RaycastAhead)->Unit(benchmark::kNanosecond);

// The magnet's scan: every coin within 15.
void BM_OverlapSphereMagnet(benchmark::State& state) {
    TrackScene t(false);
    const Vec3 centre = t.hero->position();
    for (auto _ : state) benchmark::DoNotOptimize(t.engine->physics().OverlapSphere(centre, 15));
}
BENCHMARK(BM_OverlapSphereMagnet)->Unit(benchmark::kNanosecond);

}  // namespace
