// Frame and physics benchmarks on a track-like scene: chunks of 250 objects (ground, walls,
// obstacles with parts, trains with cars, coins, scenery without colliders), 2,000 objects in all
// of which 300 carry colliders, one hero body running and jumping, and the track carrying the
// chunks towards it every frame and moving the one behind to the front.
//
// Goals (release, one core): the moving frame of 2,003 objects under 10 us; a still one a few us;
// no allocation in a frame where no contact begins or ends. The scaling benchmarks lay 500, 2,000
// and 8,000 objects (moving and still) and 4, 8 and 16 chunks ahead: a frame must cost no more
// than in proportion to the objects that move.
//
//   cmake --preset release && cmake --build --preset release --target zentharo_bench
//   taskset -c 2 build/release/bench/zentharo_bench --benchmark_filter=Frame
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/Physics.h"

namespace {

using namespace zentharo::platform;

constexpr int kChunks = 8;
constexpr float kChunkLength = 60;
constexpr int kObjectsPerChunk = 250;

// Carries the chunks towards the hero and moves the one that fell behind to the front.
class Track : public BehaviourT<Track> {
  public:
    std::vector<GameObject*> chunks;
    float speed = 30;
    void Update() override {
        const float d = speed * engine().time().deltaTime();
        if (d == 0) return;
        const float wrap = kChunkLength * static_cast<float>(chunks.size());
        for (GameObject* c : chunks) {
            c->Translate(Vec3(0, 0, -d));
            if (c->localPosition().z < -kChunkLength * 1.5f) c->Translate(Vec3(0, 0, wrap));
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

    // 15% of the objects carry colliders (37 of a chunk's 250, a few spare in the first chunks).
    explicit TrackScene(bool moving, int chunks = kChunks, int objectsPerChunk = kObjectsPerChunk) {
        Scene& s = engine->scene();
        GameObject* trackObject = s.CreateObject("track");
        track = trackObject->AddComponent<Track>();
        if (!moving) track->speed = 0;
        const int terrain = s.LayerId("ZQT-Terrain"), barrier = s.LayerId("ZQT-Barrier");
        const int collidersPerChunk = objectsPerChunk * 37 / 250;
        const int obstacles = std::max(1, objectsPerChunk / 42);
        int spare = chunks * objectsPerChunk * 3 / 20 - 1 - chunks * collidersPerChunk;  // the hero has one
        for (int c = 0; c < chunks; ++c) {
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
            const int want = collidersPerChunk + (spare-- > 0 ? 1 : 0);
            box(chunk, "ground", Vec3(0, -0.5f, 0), Vec3(15, 1, kChunkLength))->SetLayer(terrain);
            box(chunk, "wallLeft", Vec3(-8.5f, 8, 0), Vec3(2, 16, kChunkLength))->SetLayer(terrain);
            box(chunk, "wallRight", Vec3(8.5f, 8, 0), Vec3(2, 16, kChunkLength))->SetLayer(terrain);
            // A train of three cars in the side lane.
            GameObject* train = s.CreateObject("train", chunk);
            ++made;
            for (int k = 0; k < 3; ++k) box(train, "car", Vec3(5, 3.5f, -20 + k * 20.5f), Vec3(4, 7, 20));
            // Obstacles: a root with a solid part and a trigger marker.
            for (int k = 0; k < obstacles; ++k) {
                GameObject* ob = s.CreateObject("barrier", chunk);
                ob->SetLocalPosition(
                    Vec3(-5.0f * (k % 2), 0, -25 + static_cast<float>(k) * 54.0f / obstacles));
                ob->SetLayer(barrier);
                ++made;
                box(ob, "part", Vec3(0, 1, 0), Vec3(4, 2, 1))->SetLayer(barrier);
                box(ob, "mark", Vec3(0, 4, 0), Vec3(4, 1, 1), true);
            }
            // Coins: sphere triggers, each with a model child.
            while (boxes < want) {
                GameObject* coin = s.CreateObject("coin", chunk);
                coin->SetLocalPosition(Vec3(0, 1.2f, -28 + static_cast<float>(boxes) * 2.0f));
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
            for (int k = 0; made < objectsPerChunk; ++k) {
                if (k % 10 == 0) group = s.CreateObject("group", scenery);
                GameObject* o = s.CreateObject("prop", group);
                o->SetLocalPosition(Vec3(k % 2 ? 12.0f : -12.0f, 0, -30 + static_cast<float>(k) * 0.25f));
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

// The same scene with 500, 2,000 and 8,000 objects in 8 chunks, moving (1) and still (0).
void BM_FrameScaling(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    TrackScene t(state.range(1) != 0, kChunks, objects / kChunks);
    for (auto _ : state) t.engine->Frame(1.0 / 60);
    state.counters["objects"] = static_cast<double>(t.engine->scene().objectCount());
    state.counters["colliders"] = static_cast<double>(t.engine->physics().liveColliderCount());
}
BENCHMARK(BM_FrameScaling)
    ->ArgNames({"objects", "moving"})
    ->ArgsProduct({{500, 2000, 8000}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

// 4, 8 and 16 chunks of 250 objects laid ahead, moving.
void BM_FrameChunksAhead(benchmark::State& state) {
    TrackScene t(true, static_cast<int>(state.range(0)));
    for (auto _ : state) t.engine->Frame(1.0 / 60);
    state.counters["objects"] = static_cast<double>(t.engine->scene().objectCount());
    state.counters["colliders"] = static_cast<double>(t.engine->physics().liveColliderCount());
}
BENCHMARK(BM_FrameChunksAhead)->ArgName("chunks")->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);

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
