/*
 * Folds the play's state into one 64-bit number by chaining FNV-1a over fixed parts in a fixed
 * order: time and random state, the run fields, the hero, the track, the chaser. Hasher carries
 * the running value from part to part, so adding, dropping or reordering a part gives other hashes
 * than those already stored in replays.
 */
#include "game/replay/StateHash.h"

#include <cstring>
#include <string_view>

#include "game/replay/ReplayFile.h"
#include "game/run/HeroController.h"
#include "game/state/Modules.h"
#include "game/world/EnemyController.h"
#include "game/world/TerrainController.h"
#include "game/world/TerrainInformation.h"
#include "platform/Engine.h"
#include "platform/anim/Animation.h"
#include "platform/reflect/JsonValue.h"

namespace zentharo {

namespace {

// The run values of the shared record: those the run reset gives again.
#define ZT_HASH_SKIP(...)
// Takes the names from the shared field list itself, so a run field added there is hashed without
// a change here.
#define ZT_HASH_RUN(T, name, ...) std::string_view(#name),
constexpr std::string_view kRunValues[] = {ZT_MODULES_FIELDS(ZT_HASH_SKIP, ZT_HASH_RUN)};
#undef ZT_HASH_RUN
#undef ZT_HASH_SKIP

class Hasher {
  public:
    // Hashes the raw bytes, so floats must match bit for bit: 0.0f and -0.0f differ.
    template <class T>
    void Bits(const T& value) {
        char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        h_ = Fnv1a(std::string_view(bytes, sizeof(T)), h_);
    }
    // The length goes first so neighbouring texts can't run together: "ab" then "c" differs from
    // "a" then "bc".
    void Text(std::string_view s) {
        Bits(s.size());
        h_ = Fnv1a(s, h_);
    }
    void Pose(const platform::GameObject& o) {
        const platform::Vec3 p = o.position();
        const platform::Quat q = o.rotation();
        const platform::Vec3& s = o.localScale();
        for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z}) Bits(v);
    }
    uint64_t value() const { return h_; }

  private:
    uint64_t h_ = Fnv1a("");
};

// Children are pushed in reverse so the first is popped first. An inactive object hides its whole
// subtree, while a hero passed over for onlyShowMenu still has its children searched.
HeroController* FindHero(platform::Scene& scene) {
    std::vector<platform::GameObject*> stack(scene.roots().rbegin(), scene.roots().rend());
    while (!stack.empty()) {
        platform::GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy()) continue;
        if (auto* h = o->GetComponent<HeroController>(); h && h->onlyShowMenu == 0 && h->IsLive()) return h;
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
}

}  // namespace

uint64_t StateHash(platform::Engine& engine) {
    Hasher h;
    const platform::Time& t = engine.time();
    h.Bits(t.frameCount());
    h.Bits(t.time());
    h.Bits(t.timeScale());
    for (int i = 0; i < 4; ++i) h.Bits(engine.random().state()[i]);
    for (std::string_view name : kRunValues)
        if (auto value = Modules::GetField(name)) h.Text(platform::reflect::DumpJson(*value));
    h.Text(std::to_string(static_cast<int>(Modules::statusGame)));
    if (HeroController* hero = FindHero(engine.scene())) {
        h.Pose(hero->gameObject());
        h.Bits(static_cast<int>(hero->statusHero));
        h.Bits(hero->numberLaneNew);
        if (auto* clip = hero->gameObject().GetComponent<platform::Animation>()) {
            h.Text(clip->CurrentClip());
            h.Bits(clip->NormalizedTime());
        }
    } else {
        // A missing part still adds a marker, so a hero gone counts as a difference too.
        h.Text("no hero");
    }
    if (TerrainController* track = TerrainController::Find(engine.scene())) {
        const std::vector<std::string> codes = track->VisibleCodes();
        // Codes and chunks share the index; of a chunk's position only z counts.
        for (size_t i = 0; i < codes.size(); ++i) {
            h.Text(codes[i]);
            if (TerrainInformation* chunk = track->Chunk(i)) h.Bits(chunk->gameObject().position().z);
        }
    } else {
        h.Text("no track");
    }
    if (EnemyController* chaser = EnemyController::Instance()) {
        h.Pose(chaser->gameObject());
        h.Bits(static_cast<int>(chaser->mesRunAniNow));
    } else {
        h.Text("no chaser");
    }
    return h.value();
}

}  // namespace zentharo
