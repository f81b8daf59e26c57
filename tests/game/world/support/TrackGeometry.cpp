/*
 * Turns a chunk template into solids, triggers and oncoming trains for one way of showing it, then
 * searches the laid-out track for a way to its end. The views come first, in the chunk's own
 * space, with one view per showing or per draw of the barriers' chances. ChunkCells cuts such a
 * view into cells one unit long, and TrackModel lays the cells of several chunks end to end. Walk
 * then moves a hero over them, taking the arcs and lengths of its moves from Motion. Each stage
 * points into the one before, so views must outlive their cells and cells must outlive the model.
 */
#include "game/world/support/TrackGeometry.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <unordered_set>

#include "game/world/BarrierController.h"
#include "game/world/BarrierInformation.h"
#include "game/world/ItemInformation.h"
#include "game/world/TerrainInformation.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"

namespace zentharo::test::geometry {

using platform::GameObject;
using platform::Vec3;

namespace {

// Tolerance for faces that only touch. With feet at 0 and a height of 3, a beam whose underside is
// at 3 is no hit, because 3 is not below 2.99.
constexpr float kEps = 0.01f;
constexpr float kStep = 1.2f;  // the physics lifts a body onto a top this far above its feet
constexpr float kHeroHeight = 3.0f;
constexpr float kRollHeight = 1.5f;
constexpr float kHeroHalfWidth = 0.8f;
constexpr float kFallLimit = -5.0f;  // below this the run is over
// The hero's moves as the configured values make them (design.md, Configured values).
constexpr float kLaneChangeSeconds = 0.2f;
constexpr float kRollSeconds = 0.7f;
constexpr float kRiseSeconds = 0.42f;
constexpr float kHangSeconds = 0.25f;
constexpr float kJumpHeight = 5.0f;
constexpr float kGravity = 20.0f;
// AddForceHero(5): 5 x speedGame x numSpeedAct (2) downwards at the top of a jump or off an edge.
constexpr float kPushDown = 10.0f;

// Joins the names from just below the root down to the object, so the root's own name is left out
// and the root itself gives an empty path.
std::string PathFrom(const GameObject& root, const GameObject& o) {
    std::string path;
    for (const GameObject* p = &o; p && p != &root; p = p->parent())
        path = p->name() + (path.empty() ? "" : "/" + path);
    return path;
}

// Reads the flags of the object and its parents below the root. The root's own flag is not asked,
// so an inactive template can still be viewed.
bool ActiveUpTo(const GameObject& root, const GameObject& o) {
    for (const GameObject* p = &o; p && p != &root; p = p->parent())
        if (!p->activeSelf()) return false;
    return true;
}

// Which content objects show, following the start protocols without the rolls.
class Shown {
  public:
    // With a `fallen` set, that set alone decides which objects lose their chance; without one,
    // the showing decides for all of them together. The set is kept by pointer and must outlive
    // this object.
    explicit Shown(Showing showing, const std::set<const GameObject*>* fallen = nullptr)
        : showing_(showing), fallen_(fallen) {}
    // Marks the object as shown, then follows its barrier or item lists. An object with neither
    // component is simply shown.
    void Start(const GameObject* o) {
        if (!o) return;
        shown_.insert(o);
        std::vector<platform::ObjectRef> more, other;
        int percent = 100;
        if (auto* b = o->GetComponent<BarrierController>()) {
            more = b->objectMore, other = b->objectOther, percent = b->percentShow;
        } else if (auto* i = o->GetComponent<ItemInformation>()) {
            more = i->objectMore, other = i->objectOther, percent = i->percentShow;
        } else {
            return;
        }
        // A percentShow of 100 cannot fall, even when the object is in the set or alternatives are
        // asked for. At 60, a fall takes the object out again and starts its objectOther list
        // instead, and its objectMore list is not started.
        const bool falls = fallen_ ? fallen_->count(o) != 0 : showing_ == Showing::alternatives;
        if (falls && percent < 100) {
            shown_.erase(o);
            for (const auto& r : other) StartList(r.Get());
        } else if (showing_ != Showing::withoutExtras) {
            for (const auto& r : more) StartList(r.Get());
        }
    }
    // An entry with its own barrier or item component goes back through Start, so its own chance
    // and extras count. Any other entry is a plain group: it and its direct children are shown,
    // and item children are started in turn, which may take them out again.
    void StartList(const GameObject* o) {
        if (!o) return;
        if (o->GetComponent<BarrierController>() || o->GetComponent<ItemInformation>()) return Start(o);
        shown_.insert(o);
        for (const GameObject* c : o->children()) {
            shown_.insert(c);
            if (c->GetComponent<ItemInformation>()) Start(c);
        }
    }
    bool Has(const GameObject* o) const { return shown_.count(o) != 0; }

  private:
    Showing showing_;
    const std::set<const GameObject*>* fallen_;
    std::set<const GameObject*> shown_;
};

// The y range of an oriented box within the slab zMin..zMax, for boxes turned about x only
// (their cross-section is the same at every x): the box's (y, z) rectangle clipped to the slab.
std::optional<Span> SlabSpan(const platform::Obb& b, float zMin, float zMax) {
    // In these points x holds the chunk's y and y holds its z, so the clip compares a.y with a z
    // limit and the span is read from p.x. The corners stay in order around the rectangle, which
    // the edge-by-edge clip relies on.
    const platform::Vec2 c(b.centre.y, b.centre.z);
    const platform::Vec2 u(b.axis[1].y * b.half.y, b.axis[1].z * b.half.y);
    const platform::Vec2 f(b.axis[2].y * b.half.z, b.axis[2].z * b.half.z);
    std::vector<platform::Vec2> poly = {c - u - f, c + u - f, c + u + f, c - u + f};
    auto clip = [](const std::vector<platform::Vec2>& in, float z, bool keepAbove) {
        std::vector<platform::Vec2> out;
        for (size_t i = 0; i < in.size(); ++i) {
            const platform::Vec2 a = in[i], bb = in[(i + 1) % in.size()];
            const bool ia = keepAbove ? a.y >= z : a.y <= z;
            const bool ib = keepAbove ? bb.y >= z : bb.y <= z;
            if (ia) out.push_back(a);
            if (ia != ib) {
                // The two ends lie on different sides of the limit, so the divisor is not zero.
                // For an edge from y 0 at z 0 to y 2 at z 4, clipped at z 1, t is 0.25 and the new
                // point has y 0.5.
                const float t = (z - a.y) / (bb.y - a.y);
                out.push_back(a + (bb - a) * t);
            }
        }
        return out;
    };
    poly = clip(poly, zMin, true);
    poly = clip(poly, zMax, false);
    // Nothing is left when the box lies wholly outside the slab, and the caller then adds no span
    // to that cell.
    if (poly.empty()) return std::nullopt;
    Span s{1e9f, -1e9f};
    for (const auto& p : poly) {
        s.bottom = std::min(s.bottom, p.x);
        s.top = std::max(s.top, p.x);
    }
    return s;
}

// Gives -1e9 when no top lies in the range, which callers detect by comparing with -1e8. Both ends
// are widened by kEps, so a top exactly at a limit counts.
float HighestTopIn(const std::vector<Span>& spans, float lo, float hi) {
    float best = -1e9f;
    for (const Span& s : spans)
        if (s.top >= lo - kEps && s.top <= hi + kEps) best = std::max(best, s.top);
    return best;
}

// Something meets the box from feet to feet + height above the step band.
bool Hits(const std::vector<Span>& spans, float feet, float height, float band) {
    // With feet at 0, height 3 and band 1.2, a box from 0 to 1 is let through because the hero
    // steps onto it, while one from 0 to 2 is a hit. With band 0 the floor underfoot still does
    // not count, as its top is not above the feet.
    for (const Span& s : spans)
        if (s.bottom < feet + height - kEps && s.top > feet + band + kEps) return true;
    return false;
}

}  // namespace

const char* ShowingName(Showing s) {
    switch (s) {
        case Showing::everything:
            return "everything";
        case Showing::alternatives:
            return "alternatives";
        case Showing::withoutExtras:
            return "without extras";
    }
    return "?";
}

// Lists the showings worth checking, with everything first. A barrier with a chance is enough for
// alternatives, since it disappears when it falls, whereas an item also needs something listed to
// show instead.
std::vector<Showing> DistinctShowings(const TerrainInformation& chunk) {
    bool gives = false, extras = false;
    std::vector<BarrierController*> barriers;
    chunk.gameObject().GetComponentsInChildren(barriers, true);
    for (auto* b : barriers) {
        gives = gives || b->percentShow < 100;
        extras = extras || !b->objectMore.empty();
    }
    std::vector<ItemInformation*> items;
    chunk.gameObject().GetComponentsInChildren(items, true);
    for (auto* i : items) gives = gives || (i->percentShow < 100 && !i->objectOther.empty());
    std::vector<Showing> out{Showing::everything};
    if (gives) out.push_back(Showing::alternatives);
    if (extras) out.push_back(Showing::withoutExtras);
    return out;
}

namespace {
ChunkView ViewChunkDrawn(const TerrainInformation& chunk, Showing showing,
                         const std::set<const GameObject*>* fallen);
}

ChunkView ViewChunk(const TerrainInformation& chunk, Showing showing) {
    return ViewChunkDrawn(chunk, showing, nullptr);
}

// Counts through a bit mask with one bit per barrier that has a chance; a set bit means that
// barrier falls. Items with a chance are not drawn here and stay as shown. A chunk without chances
// gives one view with an empty draw, plus the one without extras if a barrier has any.
std::vector<ChunkView> EveryDraw(const TerrainInformation& chunk) {
    std::vector<BarrierController*> barriers;
    chunk.gameObject().GetComponentsInChildren(barriers, true);
    std::vector<const GameObject*> chances;
    bool extras = false;
    for (auto* b : barriers) {
        if (b->percentShow < 100) chances.push_back(&b->gameObject());
        extras = extras || !b->objectMore.empty();
    }
    std::vector<ChunkView> out;
    // Ten chances already make 1024 views. Barriers after the tenth are not put in the set, so
    // they stay shown in each view.
    const size_t n = std::min<size_t>(chances.size(), 10);
    for (uint32_t mask = 0; mask < (1u << n); ++mask) {
        std::set<const GameObject*> fallen;
        std::string draw;
        for (size_t k = 0; k < n; ++k) {
            const bool falls = (mask >> k) & 1u;
            if (falls) fallen.insert(chances[k]);
            // The character at position k belongs to chances[k]. With three chances, mask 2 gives
            // "yny": only the second barrier falls.
            draw += falls ? 'n' : 'y';
        }
        out.push_back(ViewChunkDrawn(chunk, Showing::everything, &fallen));
        out.back().draw = draw;
    }
    if (extras) out.push_back(ViewChunk(chunk, Showing::withoutExtras));
    return out;
}

namespace {
ChunkView ViewChunkDrawn(const TerrainInformation& chunk, Showing showing,
                         const std::set<const GameObject*>* fallen) {
    ChunkView view;
    const GameObject& root = chunk.gameObject();
    view.code = chunk.codeTerrain;
    view.length = chunk.lengthTerrain;
    view.laneCount = chunk.laneCount;
    view.showing = showing;
    // The roots that the start switches on or off. Those in listInsteads are not started here, so
    // they show only if a started object's lists lead to them.
    std::set<const GameObject*> listed;
    for (const auto& r : chunk.listDisplays) listed.insert(r.Get());
    for (const auto& r : chunk.listInsteads) listed.insert(r.Get());
    Shown shown(showing, fallen);
    for (const auto& r : chunk.listDisplays) shown.Start(r.Get());
    // Boxes are measured relative to the root, so where the template stands in the scene makes no
    // difference.
    const platform::Mat4 toChunk = root.worldToLocal();
    const int terrain = root.scene().LayerId("ZQT-Terrain");

    // Walks depth first. Children are pushed in reverse so that they come off the stack in their
    // own order, which keeps the order of solids and triggers steady.
    std::vector<const GameObject*> stack(root.children().rbegin(), root.children().rend());
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(*it);
        // The nearest listed object at or above this one decides whether it shows. Without such an
        // owner, the active flags up to the root decide.
        const GameObject* owner = nullptr;
        for (const GameObject* p = o; p && p != &root; p = p->parent())
            if (listed.count(p)) {
                owner = p;
                break;
            }
        if (!ActiveUpTo(root, *o) && !owner) continue;
        if (owner && !shown.Has(owner)) continue;
        // Below a listed owner the template's own active flags do not count: the start shows it.
        if (owner) {
            bool hidden = false;
            // The owner's own flag is left out of this test. An inactive object below it still
            // hides solids and plain triggers, but an object with ItemInformation is kept.
            for (const GameObject* p = o; p != owner; p = p->parent()) hidden = hidden || !p->activeSelf();
            if (hidden && !o->GetComponent<ItemInformation>()) continue;
        }
        const platform::Mat4 m = toChunk * o->localToWorld();
        const std::string path = PathFrom(root, *o);
        if (auto* box = o->GetComponent<platform::BoxCollider>(); box && box->enabled()) {
            const platform::Obb obb = platform::Obb::FromMatrix(m);
            auto* item = o->GetComponent<ItemInformation>();
            if (box->isTrigger) {
                // An ordinary trigger also gets the kind coin, so the item flag has to be read
                // before the kind.
                Trigger t{path,
                          o,
                          obb.Bounds(),
                          false,
                          0,
                          item != nullptr,
                          item ? item->typeItem : TypeItems::coin,
                          o->tag()};
                view.triggers.push_back(t);
            } else {
                Solid s;
                s.path = path;
                s.object = o;
                s.box = obb;
                s.bounds = obb.Bounds();
                auto* info = o->GetComponent<BarrierInformation>();
                s.hasInfo = info != nullptr;
                s.water = o->CompareTag("WaterSurface");
                // Water on the terrain layer is not ground, and neither is a solid with
                // BarrierInformation.
                s.ground = o->layer() == terrain && !info && !s.water;
                s.wall = info && (info->isWallLeft || info->isWallRight);
                s.ramp = info && info->typeBarrier == TypeBarrier::neverFall;
                s.neverDestroy = info && info->neverDestroy;
                // Takes the nearest BarrierController, the object itself included. The pass over
                // moving barriers uses this to find each train's parts.
                for (const GameObject* p = o; p && p != &root; p = p->parent())
                    if (p->GetComponent<BarrierController>()) {
                        s.barrier = p;
                        break;
                    }
                // SlabSpan relies on the cross-section being the same at every x. A box turned
                // otherwise is reported as a problem but still added to the solids.
                if (std::abs(obb.axis[0].x) < 0.999f)
                    view.problems.push_back(path + ": only boxes turned about x are checked");
                view.solids.push_back(s);
            }
        }
        if (auto* sphere = o->GetComponent<platform::SphereCollider>(); sphere && sphere->enabled()) {
            const Vec3 c(m[3]);
            // The largest of the three axis scales is used, so an unevenly scaled sphere keeps its
            // greatest radius.
            const float r = sphere->radius() * std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])),
                                                         glm::length(Vec3(m[2]))});
            auto* item = o->GetComponent<ItemInformation>();
            view.triggers.push_back({path, o, platform::Aabb{c - Vec3(r), c + Vec3(r)}, true, r,
                                     item != nullptr, item ? item->typeItem : TypeItems::coin, o->tag()});
        }
    }
    // Oncoming trains: the parts of each moving barrier.
    std::vector<BarrierController*> barriers;
    root.GetComponentsInChildren(barriers, true);
    // This has to follow the walk above, because it gathers the solids already found. Marking them
    // as moving makes ChunkCells leave them out as standing boxes and use the mover instead. A
    // barrier with no shown solids gives no mover.
    for (auto* b : barriers) {
        if (b->speedMove == 0) continue;
        Mover mv;
        mv.path = PathFrom(root, b->gameObject());
        mv.object = &b->gameObject();
        mv.speed = b->speedMove;
        bool any = false;
        for (Solid& s : view.solids) {
            if (s.barrier != &b->gameObject()) continue;
            s.moving = true;
            mv.nearEnd = any ? std::min(mv.nearEnd, s.bounds.min.z) : s.bounds.min.z;
            mv.farEnd = any ? std::max(mv.farEnd, s.bounds.max.z) : s.bounds.max.z;
            mv.top = any ? std::max(mv.top, s.bounds.max.y) : s.bounds.max.y;
            mv.xMin = any ? std::min(mv.xMin, s.bounds.min.x) : s.bounds.min.x;
            mv.xMax = any ? std::max(mv.xMax, s.bounds.max.x) : s.bounds.max.x;
            any = true;
        }
        if (any) view.movers.push_back(mv);
    }
    return view;
}
}  // namespace

// ---- motion ----------------------------------------------------------------------------------

int Motion::laneChangeCells() const {
    // Rounded up so that the checked stretch covers the whole move: at 36 units a second a change
    // takes 7.2 units, so 8 cells.
    return static_cast<int>(std::ceil(unitsPerSecond() * kLaneChangeSeconds));
}
int Motion::rollCells() const {
    return static_cast<int>(std::ceil(unitsPerSecond() * kRollSeconds));
}

bool Motion::Descending(int cells) const {
    // The rise and the hang last 0.67 seconds together. At 36 units a second, cell 24 (0.667 s) is
    // still hanging and cell 25 (0.694 s) is on the way down.
    return static_cast<float>(cells) / unitsPerSecond() > kRiseSeconds + kHangSeconds;
}

// Height relative to the take-off point in three phases: an eased rise, a hang at 5, then a pushed
// fall. Halfway through the rise u is 0.5 and the height 3.75. Half a second into the fall at
// speedGame 1 it is 5 - 5 - 2.5 = -2.5, so the arc goes on below the take-off height.
float Motion::JumpHeight(int cells) const {
    const float t = static_cast<float>(cells) / unitsPerSecond();
    if (t < kRiseSeconds) {
        const float u = 1 - t / kRiseSeconds;
        return kJumpHeight * (1 - u * u);
    }
    if (t < kRiseSeconds + kHangSeconds) return kJumpHeight;
    const float tau = t - kRiseSeconds - kHangSeconds;
    return kJumpHeight - kPushDown * speedGame * tau - kGravity / 2 * tau * tau;
}

// Uses the same push and gravity as the last phase of a jump, but returns the drop as a positive
// number: 1.1 after a tenth of a second at speedGame 1.
float Motion::FallDrop(int cells) const {
    const float tau = static_cast<float>(cells) / unitsPerSecond();
    return kPushDown * speedGame * tau + kGravity / 2 * tau * tau;
}

// ---- the track -------------------------------------------------------------------------------

ChunkCells::ChunkCells(const ChunkView& v, float numEditSpeed, float rangeTakeOff, float rangeRunObj)
    : view(&v) {
    // The chunk is centred on z 0, so a length of 60 gives 60 cells, and cell 0 covers z -30 to
    // -29.
    const int n = static_cast<int>(std::lround(v.length));
    const float zStart = -v.length / 2;
    cells.resize(static_cast<size_t>(n));
    for (int lane = kFirstLane; lane <= kLastLane; ++lane) {
        // Lane centres are 5 units apart and only the hero's width around them counts, so lane 1
        // covers x 4.2 to 5.8. A solid that merely touches this strip is left out.
        const float x0 = 5.0f * static_cast<float>(lane) - kHeroHalfWidth;
        const float x1 = 5.0f * static_cast<float>(lane) + kHeroHalfWidth;
        const size_t li = static_cast<size_t>(lane - kFirstLane);
        for (const Solid& s : v.solids) {
            if (s.moving || s.bounds.max.x <= x0 || s.bounds.min.x >= x1) continue;
            // A level box has the same height in each cell, so its bounds will do. A tilted one is
            // cut cell by cell, which turns a ramp into a row of small steps.
            const bool level = std::abs(s.box.axis[1].y) > 0.9999f;
            const int c0 = std::max(0, static_cast<int>(std::floor(s.bounds.min.z - zStart)));
            // In a 60-unit chunk, a box from z -30 to -28.5 fills cells 0 and 1: the end is
            // ceil(1.5) - 1 = 1. The clamps drop whatever reaches beyond the chunk.
            const int c1 = std::min(n - 1, static_cast<int>(std::ceil(s.bounds.max.z - zStart)) - 1);
            for (int c = c0; c <= c1; ++c) {
                const float z0 = zStart + static_cast<float>(c), z1 = z0 + 1;
                if (s.bounds.max.z <= z0 || s.bounds.min.z >= z1) continue;
                if (level)
                    cells[static_cast<size_t>(c)].spans[li].push_back({s.bounds.min.y, s.bounds.max.y});
                else if (auto span = SlabSpan(s.box, z0, z1))
                    cells[static_cast<size_t>(c)].spans[li].push_back(*span);
            }
        }
        for (const Mover& mv : v.movers) {
            if (mv.xMax <= x0 || mv.xMin >= x1) continue;
            // The hero and train close in at speed + w. With speed 30, w 10, a range of 40, the
            // front at z 20 and a length of 16, they meet at 20 - 40 * 10 / 40 = 10, and the tail
            // passes at 20 - 40 + 30 * 56 / 40 = 22.
            const float w = 50 * std::abs(mv.speed), speed = numEditSpeed;
            const float len = mv.farEnd - mv.nearEnd;
            // Where the hero meets its front, and where its tail passes the hero, started at the
            // usual distance or at the edge of the take-off stretch.
            const float meet = mv.nearEnd - rangeRunObj * w / (speed + w);
            auto passed = [&](float d) { return mv.nearEnd - d + speed * (len + d) / (speed + w); };
            // The later of the two passing points is kept, so the blocked stretch covers both
            // starting distances.
            const float gone = std::max(passed(rangeRunObj), passed(rangeTakeOff + 100 * std::abs(mv.speed)));
            for (int c = 0; c < n; ++c) {
                const float z0 = zStart + static_cast<float>(c), z1 = z0 + 1;
                // The train becomes a standing block from y 0 to its top over the whole stretch
                // where it and the hero can meet, so the search needs no notion of time.
                if (gone > z0 && meet < z1) cells[static_cast<size_t>(c)].spans[li].push_back({0, mv.top});
            }
        }
        for (const Trigger& t : v.triggers) {
            if (!t.item || t.kind != TypeItems::waterRamp) continue;
            if (t.bounds.max.x <= x0 || t.bounds.min.x >= x1) continue;
            for (int c = 0; c < n; ++c) {
                const float z0 = zStart + static_cast<float>(c), z1 = z0 + 1;
                if (t.bounds.max.z > z0 && t.bounds.min.z < z1)
                    cells[static_cast<size_t>(c)].forceJump[li] = true;
            }
        }
    }
}

// Only pointers to the cells are kept, so the same chunk may appear several times in a row, but
// its cells vector must not be resized while the model is in use.
TrackModel::TrackModel(std::vector<const ChunkCells*> chunks) {
    for (const ChunkCells* chunk : chunks) {
        starts_.push_back(static_cast<int>(index_.size()));
        for (const auto& cell : chunk->cells) index_.push_back(&cell);
    }
}

// Finds the first chunk that starts after the cell and steps back one. With starts 0, 60 and 120,
// cell 59 is in chunk 0 and cell 60 in chunk 1.
int TrackModel::ChunkOf(int cell) const {
    const auto it = std::upper_bound(starts_.begin(), starts_.end(), cell);
    return static_cast<int>(it - starts_.begin()) - 1;
}

// Returns cellCount() when there is a way through, otherwise the furthest cell reached, with its
// lane in bestLane. After a success bestLane is just the lane of the furthest state stored before
// the search stopped, not the lane at the end.
int TrackModel::Walk(const Motion& motion, int startCell, int startLane, int* bestLane) const {
    struct State {
        int cell, lane;
        float feet;
    };
    const int end = cellCount();
    // Furthest first: on a track with a way through the search dives to its end at once.
    auto further = [](const State& a, const State& b) { return a.cell < b.cell; };
    std::priority_queue<State, std::vector<State>, decltype(further)> queue(further);
    std::unordered_set<uint64_t> seen;
    int best = startCell;
    int bestL = startLane;
    auto key = [](const State& s) {
        // Feet are stored in hundredths and shifted by 100 so that heights just below zero stay
        // positive: -0.5 becomes 9950. States whose heights round to the same hundredth count as
        // one, which keeps the search from repeating itself.
        const auto f = static_cast<uint64_t>(std::lround((s.feet + 100) * 100));
        return (static_cast<uint64_t>(s.cell) << 32) | (static_cast<uint64_t>(s.lane + 8) << 24) | f;
    };
    bool through = false;
    auto reach = [&](State s) {
        if (s.cell >= end - 1) {
            through = true;
            return;
        }
        if (s.cell > best) best = s.cell, bestL = s.lane;
        if (seen.insert(key(s)).second) queue.push(s);
    };
    auto supportAt = [&](int cell, int lane, float feet) {
        // There is no lower limit, so the top found may lie far below the feet; callers compare it
        // with the feet before treating it as ground.
        return HighestTopIn(At(cell, lane), -1e9f, feet + kStep);
    };

    // A flight from (cell, lane) with the feet at `feet`: a jump (rising) or a fall.
    auto fly = [&](int cell, int lane, float feet, bool jump) {
        float prev = feet;
        for (int k = 1; k < 2000; ++k) {
            const int c = cell + k;
            if (c >= end) {
                through = true;
                return;
            }
            // The arc is added to the take-off height. On flat ground at 36 units a second the
            // first cell is already about 0.64 up, so the floor just left does not end the jump at
            // once.
            const float now = jump ? feet + motion.JumpHeight(k) : feet - motion.FallDrop(k);
            const bool down = !jump || motion.Descending(k);
            const auto& spans = At(c, lane);
            // A flight that runs into something ends without a new state. Tops within the step
            // band are not hits here, which leaves them for the lift below.
            if (Hits(spans, now, kHeroHeight, kStep)) return;
            // A top just above the feet lifts the body onto it: any contact ends the flight.
            const float lifted = HighestTopIn(spans, now + kEps, now + kStep);
            if (lifted > -1e8f) return reach({c, lane, lifted});
            if (down) {
                const float crossed = HighestTopIn(spans, now, prev);
                if (crossed > -1e8f) return reach({c, lane, crossed});
            }
            if (now < kFallLimit) return;
            prev = now;
        }
    };

    // The hero starts with feet at 0, so the start lane needs a top no higher than 1.2. Without
    // one the queue stays empty and startCell is returned.
    if (const float s = supportAt(startCell, startLane, 0); s > -1e8f) reach({startCell, startLane, s});
    const int change = motion.laneChangeCells();
    const int roll = motion.rollCells();
    while (!queue.empty() && !through) {
        const State s = queue.top();
        queue.pop();
        // Run on.
        if (s.cell + 1 >= end) {
            through = true;
            break;
        }
        const auto& next = At(s.cell + 1, s.lane);
        if (!Hits(next, s.feet, kHeroHeight, kStep)) {
            const float support = supportAt(s.cell + 1, s.lane, s.feet);
            // From feet at 0, a next top of 1 is stepped onto and one of -0.5 starts a fall. The
            // 0.05 lets small dips, such as those on a gentle slope, count as running.
            if (support >= s.feet - 0.05f) {
                // A marked cell leaves no choice: the hero takes off from it. Rolls and lane
                // changes refuse such cells, so they cannot slip past the forced jump.
                if (ForcesJump(s.cell + 1, s.lane))
                    fly(s.cell + 1, s.lane, support, true);
                else
                    reach({s.cell + 1, s.lane, support});
            } else {
                fly(s.cell, s.lane, s.feet, false);
            }
        }
        // Jump.
        fly(s.cell, s.lane, s.feet, true);
        // Roll: the low box over flat ground for the length of the roll.
        bool rollOk = true;
        for (int k = 1; k <= roll && rollOk; ++k) {
            const int c = s.cell + k;
            if (c >= end) break;
            const auto& spans = At(c, s.lane);
            // A bar with its underside at 1.6 stops a runner but clears the 1.5 roll. The band is
            // 0 because a rolling hero is not lifted onto anything in this model.
            rollOk = !Hits(spans, s.feet, kRollHeight, 0) &&
                     std::abs(supportAt(c, s.lane, s.feet) - s.feet) < 0.05f && !ForcesJump(c, s.lane);
        }
        // A roll that runs past the end is cut to the last cell, which reach counts as through.
        if (rollOk) reach({std::min(s.cell + roll, end - 1), s.lane, s.feet});
        // Change lanes: both lanes clear and level for the length of the change.
        for (int to : {s.lane - 1, s.lane + 1}) {
            if (to < kFirstLane || to > kLastLane) continue;
            bool ok = true;
            for (int k = 1; k <= change && ok; ++k) {
                const int c = s.cell + k;
                if (c >= end) break;
                // The hero may be in either lane at any moment of the change, so both are tested
                // in each cell, again without a step band.
                for (int l : {s.lane, to}) {
                    const auto& spans = At(c, l);
                    ok = ok && !Hits(spans, s.feet, kHeroHeight, 0) &&
                         std::abs(supportAt(c, l, s.feet) - s.feet) < 0.05f && !ForcesJump(c, l);
                }
            }
            if (ok) reach({std::min(s.cell + change, end - 1), to, s.feet});
        }
    }
    if (bestLane) *bestLane = bestL;
    return through ? end : best;
}

}  // namespace zentharo::test::geometry
