/*
 * Turns the colliders of the laid chunks into two flat lists, solid things and pick-up centres,
 * which each Look empties and fills again. Sorting a chunk's colliders into kinds is the costly
 * half, so List does it when a chunk comes into view and Add only reads the current state and
 * bounds of the listed parts. The frame counter ties the two together: the frame a chunk was last
 * seen in decides whether its list is still good, must be made again or can be dropped. The list
 * Look returns is the member itself, so its content lasts only until the next Look or Clear.
 */
#include "game/autopilot/TrackView.h"

#include <cmath>

#include "game/state/Modules.h"
#include "game/world/BarrierController.h"
#include "game/world/BarrierInformation.h"
#include "game/world/Crossroads.h"
#include "game/world/ItemInformation.h"
#include "game/world/TerrainController.h"
#include "game/world/TerrainInformation.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"

namespace zentharo {

namespace {

// An oncoming barrier moves by its own setting on top of the track (speedMove x game speed x 50).
constexpr float kOwnSpeedScale = 50;
// How long a chunk that left the view keeps its list (it is usually laid again soon).
constexpr uint64_t kForgetAfterFrames = 3600;

bool IsTrainTag(const platform::GameObject& o) {
    return o.CompareTag("GroundTrain") || o.CompareTag("MonoTrain");
}

bool IsWanted(const ItemInformation* item) {
    if (!item) return false;
    const TypeItems k = item->typeItem;
    return k == TypeItems::balloon || k == TypeItems::roadBonus || k == TypeItems::jetpack ||
           k == TypeItems::trampoline;
}

bool IsTilted(const platform::GameObject& o) {
    const platform::Quat q = o.rotation();
    return std::abs(q.w) < 0.9999f;
}

}  // namespace

// The frame counter runs on; with no entries left, every chunk counts as fresh at the next Look.
void TrackView::Clear() {
    chunks_.clear();
    things_.clear();
    pickups_.clear();
    trackObject_ = {};
}

// The kept object is used while it is active and its controller live. Otherwise the scene is
// searched and the result kept, even an empty one, so without a track the search is repeated on
// every call.
TerrainController* TrackView::Track(platform::Engine& engine) {
    if (platform::GameObject* o = trackObject_.Get(); o && o->activeInHierarchy())
        if (auto* t = o->GetComponent<TerrainController>(); t && t->IsLive()) return t;
    TerrainController* found = TerrainController::Find(engine.scene());
    trackObject_ = found ? platform::ObjectRef(&found->gameObject()) : platform::ObjectRef();
    return found;
}

// Sorts by the first test that fits, so the order of the tests matters. Whether a part is active
// or enabled is left to Add, since that can change while the list is in use.
void TrackView::List(platform::GameObject& chunk, std::vector<Part>& parts) {
    parts.clear();
    std::vector<platform::Collider*>& colliders = colliders_;
    colliders.clear();
    chunk.GetComponentsInChildren<platform::Collider>(colliders, true);
    for (platform::Collider* c : colliders) {
        platform::GameObject& o = c->gameObject();
        Part part;
        part.object = &o;
        part.collider = c;
        if (c->isTrigger) {
            if (o.CompareTag("WaterTemple"))
                part.kind = SeenKind::gap;
            else if (o.GetComponent<Crossroads>())
                part.kind = SeenKind::crossroads;
            else if (IsWanted(o.GetComponent<ItemInformation>()))
                part.pickup = true;
            else
                continue;  // other pick-ups and track markers are walked through
            parts.push_back(part);
            continue;
        }
        const BarrierInformation* info = o.GetComponent<BarrierInformation>();
        // A piece on the terrain layer that carries barrier information is no floor; it goes on to
        // the wall, ramp and barrier tests.
        if (o.layerName() == "ZQT-Terrain" && !info) {
            part.kind = o.CompareTag("WaterSurface") ? SeenKind::water : SeenKind::ground;
        } else if (info && (info->isWallLeft || info->isWallRight)) {
            part.kind = SeenKind::wall;
        } else if (info && info->typeBarrier == TypeBarrier::neverFall && IsTilted(o)) {
            part.kind = SeenKind::ramp;
            part.neverFall = true;
        } else {
            // What no earlier test claimed lands here, including solids without barrier
            // information and neverFall pieces that are not tilted.
            part.kind = SeenKind::barrier;
            part.neverFall = info && info->typeBarrier == TypeBarrier::neverFall;
            part.controller = o.GetComponentInParent<BarrierController>();
            // The tag may sit on the collider's own object or on any parent up to the root.
            for (const platform::GameObject* up = &o; up; up = up->parent())
                if (IsTrainTag(*up)) part.train = true;
        }
        parts.push_back(part);
    }
}

void TrackView::Add(const Part& part, float gameSpeed) {
    platform::GameObject* o = part.object.Get();
    // The object reference is resolved before the collider is touched: the collider is a raw
    // pointer and cannot tell that its object is gone.
    if (!o || !o->activeInHierarchy() || !part.collider->enabled()) return;
    const platform::Aabb box = part.collider->Bounds();
    // With the default limits a box from z -10 to -5 is dropped, while one from -10 to 160 stays
    // because part of it is still in range.
    if (box.max.z < behind || box.min.z > horizon) return;
    if (part.pickup) {
        pickups_.push_back((box.min + box.max) * 0.5f);
        return;
    }
    SeenThing t;
    t.kind = part.kind;
    t.min = box.min;
    t.max = box.max;
    t.train = part.train;
    t.neverFall = part.neverFall;
    // Only a negative speedMove closes in on the hero, and its sign is turned: -0.2 at game speed
    // 1 gives 10 u/s. Zero or positive leaves ownSpeed at 0.
    if (part.controller && part.controller->speedMove < 0)
        t.ownSpeed = -part.controller->speedMove * gameSpeed * kOwnSpeedScale;
    things_.push_back(t);
}

const std::vector<SeenThing>& TrackView::Look(platform::Engine& engine) {
    // Room for a crowded stretch from the first look on, so the lists do not grow mid-run.
    constexpr size_t kRoom = 256;
    if (things_.capacity() < kRoom) things_.reserve(kRoom);
    if (pickups_.capacity() < kRoom) pickups_.reserve(kRoom);
    things_.clear();
    pickups_.clear();
    ++frame_;
    // The chunks the track shows; without a track (a small scene), every chunk at the scene's root.
    std::vector<platform::GameObject*>& shown = shown_;
    shown.clear();
    if (TerrainController* track = Track(engine)) {
        for (const platform::ObjectRef& ref : track->listShowTerrain)
            if (platform::GameObject* chunk = ref.Get()) shown.push_back(chunk);
    } else {
        for (platform::GameObject* root : engine.scene().roots())
            if (root->GetComponent<TerrainInformation>()) shown.push_back(root);
    }
    const float gameSpeed = Modules::speedGameNow;
    for (platform::GameObject* chunk : shown) {
        if (!chunk || !chunk->activeInHierarchy()) continue;
        auto it = chunks_.find(chunk->id());
        // A chunk laid again after it left the view is listed again: its content may differ.
        const bool fresh = it == chunks_.end();
        if (fresh) it = chunks_.try_emplace(chunk->id()).first;
        // A chunk last seen in frame 9 keeps its list in frame 10 (9 + 1 is not below 10) but is
        // listed anew in frame 11. An inactive chunk is skipped before its frame is noted, so it
        // too is listed again on its return.
        if (fresh || it->second.seenFrame + 1 < frame_) List(*chunk, it->second.parts);
        it->second.seenFrame = frame_;
        for (const Part& part : it->second.parts) Add(part, gameSpeed);
    }
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        // An entry last seen in frame 100 goes in frame 3701. The loop steps on with erase's
        // return value, as the erased iterator is no longer valid.
        if (it->second.seenFrame + kForgetAfterFrames < frame_)
            it = chunks_.erase(it);
        else
            ++it;
    }
    return things_;
}

}  // namespace zentharo
