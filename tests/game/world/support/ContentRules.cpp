/*
 * Checks track chunks against fixed measures and adds one line of text per breach to the caller's
 * list, so that one pass can report many. The chunk rules and the overlap check work on one drawn
 * ChunkView, whose bounds are in the chunk's own space with z from -length / 2 to length / 2.
 * SceneWalk joins the views of neighbouring slots and tries to run through them. The last two
 * checks need no view: they read TrackContent and ask whether scenes can be reached and
 * alternatives chosen.
 */
#include "game/world/support/ContentRules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <fmt/format.h>

#include "game/world/BarrierController.h"
#include "game/world/BarrierInformation.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/Crossroads.h"
#include "game/world/ItemInformation.h"
#include "game/world/TerrainInformation.h"
#include "game/world/TrackContent.h"

namespace zentharo::test::geometry {

using platform::GameObject;

namespace {

// The default of 0.01 absorbs float rounding in summed positions; the limits below widen by the
// same amount.
bool Near(float a, float b, float tolerance = 0.01f) {
    return std::abs(a - b) <= tolerance;
}

// Holds references only, so it must not outlive the chunk, the view or the list. CheckChunkRules
// uses it as a temporary for a single call.
class ChunkRules {
  public:
    ChunkRules(const TerrainInformation& chunk, const ChunkView& view, std::vector<std::string>& out)
        : chunk_(chunk), v_(view), out_(out) {}

    // Sorts each solid into one kind, and the first match wins. The order matters: walls carry
    // neverDestroy too, so they must be handled before the neverDestroy case, whose minimum height
    // of 16 would refuse them. What is left over goes to Part. The rules about the chunk as a
    // whole follow the loop.
    void Check() {
        for (const auto& p : v_.problems) Fail(p);
        const float half = v_.length / 2;
        // The length must be a multiple of 10: 60 passes, while 45 leaves a remainder of 5 and
        // fails.
        if (v_.length < 30 || v_.length > 120 || std::fmod(v_.length, 10.0f) != 0)
            Fail(fmt::format("length {}: 30 to 120 in steps of 10", v_.length));
        // A chunk with an objectRotate is a crossroads. It is excused from the barrier layer, the
        // two side walls and the gap rule, and gets its own rules instead.
        const bool crossroads = static_cast<bool>(chunk_.objectRotate);
        bool left = false, right = false;
        for (const Solid& s : v_.solids) {
            // A chunk 60 long ends at z 30, so its parts may reach up to z 45.
            if (s.bounds.max.z > half + 15 + 0.01f)
                Fail(s.path + ": reaches past 15 units beyond the chunk's end");
            const float g = Support(s.box.centre.x, s.box.centre.z);
            if (s.ground) {
                if (!Near(s.bounds.max.y, 0) || !Near(s.bounds.max.y - s.bounds.min.y, 1))
                    Fail(s.path + ": ground is a box with its top at 0, 1 thick");
                continue;
            }
            if (s.water) {
                if (!Near(s.bounds.max.y, -2.5f) || s.object->layerName() != "ZQT-Terrain")
                    Fail(s.path + ": a water surface is on the track layer with its top at -2.5");
                continue;
            }
            if (s.object->layerName() != "ZQT-Barrier" && !crossroads)
                Fail(s.path + ": solids on the track are on ZQT-Barrier");
            if (!s.hasInfo) Fail(s.path + ": a solid part of the track carries BarrierInformation");
            if (s.wall) {
                auto* info = s.object->GetComponent<BarrierInformation>();
                // Gathered over all walls, since one wall need not be both left and right; the
                // check after the loop wants each side at least once.
                left = left || info->isWallLeft;
                right = right || info->isWallRight;
                if (!Near(s.bounds.max.y - s.bounds.min.y, 16) || !info->neverDestroy || !info->supportSkis)
                    Fail(s.path + ": walls are 16 high, never removed, and ridden along on a board");
                // The face is the side turned to the track: the right side of a left wall, the
                // left side of a right one. Lanes are 5 wide, so three lanes end at 5 + 2.5 = 7.5
                // and five at 10 + 2.5 = 12.5.
                const float face = info->isWallLeft ? s.bounds.max.x : s.bounds.min.x;
                if (!Near(std::abs(face), 7.5f) && !Near(std::abs(face), 12.5f))
                    Fail(fmt::format("{}: a wall face at x {} (7.5 or 12.5 from the middle)", s.path, face));
                continue;
            }
            if (s.ramp) {
                Ramp(s);
                continue;
            }
            if (s.neverDestroy) {
                if (s.bounds.min.y < 16 - 0.01f)
                    Fail(s.path + ": bridges and tunnels start 16 or more above the track");
                continue;
            }
            Part(s, g);
        }
        if (!crossroads && (!left || !right)) Fail("needs a left and a right wall");
        WallEnds(half);
        if (crossroads) Crossroads();
        Barriers();
        Triggers();
        Gaps();
    }

  private:
    void Fail(const std::string& line) { out_.push_back(v_.Name() + ": " + line); }

    // The top of the ground or water under a point (0 where there is none).
    float Support(float x, float z) const {
        // Starts far below everything, because water lies at -2.5 and a start at 0 would hide it.
        // Where ground and water overlap, the higher top counts.
        float best = -1e9f;
        for (const Solid& s : v_.solids)
            if ((s.ground || s.water) && x >= s.bounds.min.x && x <= s.bounds.max.x && z >= s.bounds.min.z &&
                z <= s.bounds.max.z)
                best = std::max(best, s.bounds.max.y);
        return best > -1e8f ? best : 0;
    }

    // Takes the parts that no other kind claimed. Heights are measured from the support under the
    // part's centre, so a part standing in water at -2.5 has its bottom at 0 here.
    void Part(const Solid& s, float g) {
        const float bottom = s.bounds.min.y - g, top = s.bounds.max.y - g;
        const float depth = s.bounds.max.z - s.bounds.min.z;
        if ((top > 5 && top <= 6.2f) || (top > 8 && top <= 9.2f))
            Fail(fmt::format("{}: a top at {} would catch a jump at its peak (5 to 6.2, 8 to 9.2)", s.path,
                             top));
        const GameObject* root = s.barrier;
        // A part need not belong to a barrier, so root may be null. Such a part can't be a train,
        // and it fails below if it is a bar, for want of a pivot.
        const bool train = root && (root->CompareTag("GroundTrain") || root->CompareTag("MonoTrain"));
        if (train) {
            if (!Near(s.bounds.max.x - s.bounds.min.x, 4) || !Near(top, 7) || !Near(depth, 20) ||
                !Near(bottom, 0))
                Fail(s.path + ": a train car is 4 wide, 20 long, with its roof at 7");
            if (!Near(root->localPosition().y, g)) Fail(s.path + ": a train's root stands on the track");
            return;
        }
        if (Near(bottom, 0)) {
            if (depth < 1 - 0.01f) Fail(s.path + ": nothing standing in a lane is thinner than the hero (1)");
            // A part up to 2 high is a hurdle and must be 4 wide, in a lane of 5; a higher
            // standing part may have another width.
            if (top <= 2.01f && !Near(s.bounds.max.x - s.bounds.min.x, 4))
                Fail(s.path + ": a hurdle is 4 wide");
            return;
        }
        // A bar hangs over the lane. A bottom between the track and 2.4, say at 1, fits neither
        // kind and ends in the last Fail, as does one below the track.
        if (bottom >= 2.4f - 0.01f) {
            if (depth < 1 - 0.01f) Fail(s.path + ": a bar is at least 1 deep");
            // A bar from 2.4 to 3.4 passes, and so does one that reaches 10 or more; a top at 7 is
            // refused.
            if (!Near(top, 3.4f) && top < 10 - 0.01f)
                Fail(fmt::format("{}: a bar's top is 3.4 or 10 and more, not {}", s.path, top));
            if (!root || root->localPosition().y - g < 2.4f - 0.01f)
                Fail(s.path + ": a bar's pivot is at 2.4 or higher");
            return;
        }
        Fail(fmt::format("{}: starts {} above the track: standing parts start on it, bars at 2.4 or higher",
                         s.path, bottom));
    }

    // A wall that closes a lane after the chunk's start faces a runner in that lane head-on. A wall
    // only turns the hero aside, back to the lane he came from, so there it would let him run on
    // inside it and fall off its end: such a wall starts behind an alwaysFall barrier across the
    // lane (it fells a runner, and sends one on a hoverboard to the middle lane).
    void WallEnds(float half) {
        const int lanes = chunk_.laneCount;
        // Lane numbers by count: three lanes are -1 to 1, four are -1 to 2 and five are -2 to 2.
        const int lo = lanes >= 5 ? -2 : -1, hi = lanes >= 4 ? 2 : 1;
        for (const Solid& w : v_.solids) {
            // A wall that starts at the chunk's near end or before it is not met head-on inside
            // this chunk.
            if (!w.wall || w.bounds.min.z <= -half + 0.01f) continue;
            for (int lane = lo; lane <= hi; ++lane) {
                const float x = 5.0f * static_cast<float>(lane);
                if (x <= w.bounds.min.x || x >= w.bounds.max.x) continue;
                // The barrier must cover the lane's centre, start before the wall, reach up to it
                // and be at least 3 high. For a wall that starts at z -5, a barrier from -6 to -5
                // will do, but one from -8 to -6 leaves a gap and won't.
                const bool faced = std::any_of(v_.solids.begin(), v_.solids.end(), [&](const Solid& b) {
                    const auto* info = b.object->GetComponent<BarrierInformation>();
                    return !b.wall && info && info->typeBarrier == TypeBarrier::alwaysFall &&
                           b.bounds.min.x < x && b.bounds.max.x > x && b.bounds.min.z < w.bounds.min.z &&
                           b.bounds.max.z >= w.bounds.min.z - 0.01f && b.bounds.max.y >= 3;
                });
                if (!faced)
                    Fail(fmt::format(
                        "{}: closes lane {} head-on at z {} without an alwaysFall barrier in front", w.path,
                        lane, w.bounds.min.z));
            }
        }
    }

    // A ramp is tilted, so its bounds tell nothing about the slope; the edges are worked out from
    // the box's own axes.
    void Ramp(const Solid& s) {
        // The top face: its low and high edges.
        const platform::Obb& b = s.box;
        // An axis may point either way after a turn of the object. Both are flipped to point up
        // and forward, so that low is the edge the runner meets first; a ramp that falls away from
        // him then fails the height test.
        const platform::Vec3 up = b.axis[1].y > 0 ? b.axis[1] : -b.axis[1];
        const platform::Vec3 along = b.axis[2].z > 0 ? b.axis[2] : -b.axis[2];
        const platform::Vec3 low = b.centre + up * b.half.y - along * b.half.z;
        const platform::Vec3 high = b.centre + up * b.half.y + along * b.half.z;
        // The support is read half a unit past the low edge, so that it is taken under the ramp
        // and not right at the border of the ground.
        const float g = Support(low.x, low.z + 0.5f);
        // The height of 7 is that of a train's roof, so a ramp can lead onto one.
        if (!Near(low.y, g, 0.02f) || !Near(high.y - g, 7, 0.02f) || !Near(high.z - low.z, 21, 0.02f))
            Fail(fmt::format("{}: a ramp rises 0 to 7 over 21 (here {} to {} over {})", s.path, low.y - g,
                             high.y - g, high.z - low.z));
        if (!Near(b.half.x * 2, 4)) Fail(s.path + ": a ramp is 4 wide");
        // The tag is looked for on the ramp and on all its parents, so a ramp inside a group
        // tagged Barrier fails as well.
        for (const GameObject* p = s.object; p; p = p->parent())
            if (p->CompareTag("Barrier")) Fail(s.path + ": a ramp is not tagged Barrier");
    }

    // Compares what each barrier states about itself with the parts that belong to it in this
    // view, then checks the spacing of train cars.
    void Barriers() {
        std::vector<BarrierController*> barriers;
        chunk_.gameObject().GetComponentsInChildren(barriers, true);
        for (auto* b : barriers) {
            const GameObject& o = b->gameObject();
            bool any = false;
            float z0 = 0, z1 = 0;
            // z0 and z1 become the near and far end over all the barrier's solids; the first one
            // sets both, so 0 is not taken for an end.
            for (const Solid& s : v_.solids)
                if (s.barrier == &o) {
                    z0 = any ? std::min(z0, s.bounds.min.z) : s.bounds.min.z;
                    z1 = any ? std::max(z1, s.bounds.max.z) : s.bounds.max.z;
                    any = true;
                }
            // A barrier with no solid in this view has no span to compare with.
            if (!any) continue;
            const std::string path = o.Path();
            if (o.CompareTag("Barrier") && o.layerName() != "ZQT-Barrier")
                Fail(path + ": a barrier's root is on ZQT-Barrier");
            // Two cars of 20 with a gap of 1 span 41, so lengthBarrier must say 41.
            if (!Near(b->lengthBarrier, z1 - z0))
                Fail(fmt::format("{}: lengthBarrier {} but its parts span {}", path, b->lengthBarrier,
                                 z1 - z0));
            // The pivot is brought into the chunk's space first, because the bounds it is compared
            // with are given there.
            const platform::Vec3 at = chunk_.gameObject().InverseTransformPoint(o.position());
            if (!Near(at.z, (z0 + z1) / 2)) Fail(path + ": a barrier's pivot is at the middle of its length");
            if (b->speedMove > 0) Fail(path + ": trains come towards the hero (negative speedMove) or stand");
            if (b->speedMove < 0) {
                if (b->speedMove < -0.5f - 1e-4f || b->speedMove > -0.3f + 1e-4f)
                    Fail(path + ": oncoming trains run at -0.3 to -0.5");
                if (b->distancePlay < 120) Fail(path + ": an oncoming train sounds its horn 120 ahead");
            }
        }
        // Trains: cars in a row with gaps of at most 1.
        std::map<const GameObject*, std::vector<const Solid*>> cars;
        for (const Solid& s : v_.solids)
            if (s.barrier && (s.barrier->CompareTag("GroundTrain") || s.barrier->CompareTag("MonoTrain")))
                cars[s.barrier].push_back(&s);
        for (auto& [train, parts] : cars) {
            // The solids come in no promised order, so the cars are sorted from near to far before
            // neighbours are compared.
            std::sort(parts.begin(), parts.end(),
                      [](auto* a, auto* b) { return a->bounds.min.z < b->bounds.min.z; });
            for (size_t i = 1; i < parts.size(); ++i)
                if (parts[i]->bounds.min.z - parts[i - 1]->bounds.max.z > 1.01f)
                    Fail(train->Path() + ": cars more than 1 apart");
        }
    }

    void Triggers() {
        // The kinds that share the cube rule. A kind that is neither here nor a coin, such as
        // balloon or roadBonus, is held only to the reach rule.
        static const std::set<TypeItems> boxes = {
            TypeItems::key,        TypeItems::sneaker,    TypeItems::magnet,       TypeItems::jetpack,
            TypeItems::xpoint,     TypeItems::hoverboard, TypeItems::scoreBooster, TypeItems::headStart,
            TypeItems::mysteryBox, TypeItems::hoverbike,  TypeItems::jetball,      TypeItems::doubleCoin,
            TypeItems::secretBox,  TypeItems::spinWheel,  TypeItems::blueArrow};
        for (const Trigger& t : v_.triggers) {
            // Holds for every trigger; the rules after it are for items alone.
            if (t.bounds.max.z > v_.length / 2 + 15 + 0.01f)
                Fail(t.path + ": reaches past 15 units beyond the chunk's end");
            if (!t.item) continue;
            const platform::Vec3 c = t.bounds.Centre();
            const float g = Support(c.x, c.z);
            if (t.kind == TypeItems::coin) {
                const float lane = c.x / 5;
                if (!t.sphere || !Near(t.radius, 1.0f))
                    Fail(t.path + ": a coin is a sphere trigger of radius 1");
                // Measured in lanes, so 0.002 of a lane is 0.01 units, the same tolerance as
                // elsewhere.
                if (!Near(lane, std::round(lane), 0.002f)) Fail(t.path + ": coins sit on lane centres");
                const float y = c.y - g;
                // 8.2 is the usual 1.2 above a train's roof at 7; heights between 5.5 and 8.2 are
                // refused.
                if (!(y >= 1.2f - 0.01f && y <= 5.5f + 0.01f) && !Near(y, 8.2f))
                    Fail(fmt::format("{}: a coin at {} (1.2 on the ground, arcs up to 5.5, 8.2 on roofs)",
                                     t.path, y));
            } else if (boxes.count(t.kind)) {
                const platform::Vec3 size = t.bounds.Size();
                if (t.sphere || !Near(size.x, 1.6f) || !Near(size.y, 1.6f) || !Near(size.z, 1.6f) ||
                    !Near(c.y - g, 1.5f))
                    Fail(t.path + ": an item box is a 1.6 trigger cube centred 1.5 above the track");
            }
        }
        // Coin lines: five apart along the line.
        std::map<const GameObject*, std::vector<float>> lines;
        // Coins under the same parent make a line; a coin without a parent belongs to none and is
        // left out.
        for (const Trigger& t : v_.triggers)
            if (t.item && t.kind == TypeItems::coin && t.object->parent())
                lines[t.object->parent()].push_back(t.bounds.Centre().z);
        for (auto& [line, zs] : lines) {
            std::sort(zs.begin(), zs.end());
            // The distance must be 5 between all neighbours, so two coins side by side under one
            // parent fail too, with a distance of 0.
            for (size_t i = 1; i < zs.size(); ++i)
                if (!Near(zs[i] - zs[i - 1], 5)) Fail(line->Path() + ": coins in a line are 5 apart");
        }
    }

    void Crossroads() {
        if (!Near(v_.length, 30)) Fail("a crossroads chunk is 30 long");
        if (chunk_.objectRotate->localPosition() != platform::Vec3(0, 0, 0))
            Fail("the crossroads pivot is at the chunk's centre");
        bool found = false;
        // The class name is qualified because the method of the same name hides it here.
        for (const Trigger& t : v_.triggers)
            if (t.object->GetComponent<zentharo::Crossroads>()) {
                found = true;
                // Absolute values let one rule serve both sides: -20 to -7.5 and 7.5 to 20 both
                // give 7.5 inside and 20 outside.
                const float inner = std::min(std::abs(t.bounds.min.x), std::abs(t.bounds.max.x));
                const float outer = std::max(std::abs(t.bounds.min.x), std::abs(t.bounds.max.x));
                if (!Near(inner, 7.5f) || outer < 20 - 0.01f)
                    Fail(t.path + ": a crossroads side spans 7.5 to 20 across");
            }
        if (!found) Fail("a crossroads chunk has its Crossroads sides");
    }

    // Temple gaps: no ground under a lane, water below at about -2.8, nothing to stand on above -5.
    void Gaps() {
        const int n = static_cast<int>(std::lround(v_.length));
        for (int lane = -1; lane <= 1; ++lane) {
            const float x = 5.0f * static_cast<float>(lane);
            // Samples the middle of each unit of length: a chunk 60 long is tested at z -29.5,
            // -28.5 and so on up to 29.5, in the lanes -1 to 1.
            for (int c = 0; c < n; ++c) {
                const float z = -v_.length / 2 + static_cast<float>(c) + 0.5f;
                bool ground = false, water = false;
                // A water surface that is a solid counts as ground here; only places without
                // either need a WaterTemple trigger.
                for (const Solid& s : v_.solids)
                    if ((s.ground || s.water) && x >= s.bounds.min.x && x <= s.bounds.max.x &&
                        z >= s.bounds.min.z && z <= s.bounds.max.z)
                        ground = true;
                if (ground || chunk_.objectRotate) continue;
                for (const Trigger& t : v_.triggers)
                    if (t.tag == "WaterTemple" && z >= t.bounds.min.z && z <= t.bounds.max.z &&
                        t.bounds.Centre().y <= -2.4f && t.bounds.Centre().y >= -3.2f)
                        water = true;
                if (!water) {
                    Fail(fmt::format("lane {} at z {}: a gap without temple water at about -2.8", lane, z));
                    // Stops at the first gap found, since one hole would otherwise add a line for
                    // each unit of its length.
                    return;
                }
            }
        }
    }

    const TerrainInformation& chunk_;
    const ChunkView& v_;
    std::vector<std::string>& out_;
};

}  // namespace

void CheckChunkRules(const TerrainInformation& chunk, const ChunkView& view, std::vector<std::string>& out) {
    ChunkRules(chunk, view, out).Check();
}

// Compares each pair of solids once, then sweeps the path of each oncoming train. numEditSpeed is
// the track's speed in units per second, used to work out how far a train gets.
void CheckOverlaps(const ChunkView& view, float numEditSpeed, std::vector<std::string>& problems) {
    const auto& solids = view.solids;
    for (size_t i = 0; i < solids.size(); ++i)
        for (size_t j = i + 1; j < solids.size(); ++j) {
            const Solid& a = solids[i];
            const Solid& b = solids[j];
            // A quick test on bounds made smaller by 0.02, so that parts which merely touch are
            // not taken further.
            if (!a.bounds.Expanded(-0.02f).Intersects(b.bounds.Expanded(-0.02f))) continue;
            // A ramp meets the ground it starts from and the train it leads onto.
            const auto train = [](const Solid& s) {
                return s.barrier &&
                       (s.barrier->CompareTag("GroundTrain") || s.barrier->CompareTag("MonoTrain"));
            };
            if ((a.ramp && (b.ground || train(b))) || (b.ramp && (a.ground || train(a)))) continue;
            // The exact test on the turned boxes, needed because a tilted box has bounds larger
            // than itself. A negative result is the depth of the overlap.
            const float gap =
                platform::Separation(platform::WorldShape::Box(a.box), platform::WorldShape::Box(b.box));
            if (gap < -0.02f)
                problems.push_back(
                    fmt::format("{}: {} and {} overlap by {}", view.Name(), a.path, b.path, -gap));
        }
    // An oncoming train drives along its lane: nothing else may stand there.
    for (const Mover& mv : view.movers) {
        // The train and the track close in on each other, and the train covers its share of that
        // distance. With numEditSpeed 35, a speed of -0.4 and a train 20 long, w is 20 and the
        // travel is 20 / 55 x 180, about 65.5.
        const float w = 50 * std::abs(mv.speed);
        const float travel = w / (numEditSpeed + w) * (150 + (mv.farEnd - mv.nearEnd) + 10);
        // Beyond the start the train would run into the chunk before, whose parts this check can't
        // see.
        if (mv.nearEnd - travel < -view.length / 2)
            problems.push_back(
                fmt::format("{}: {} drives {} back, past the chunk's start", view.Name(), mv.path, travel));
        for (const Solid& s : view.solids) {
            if (s.moving || s.ground || s.water || s.wall || s.neverDestroy) continue;
            if (s.bounds.max.x <= mv.xMin || s.bounds.min.x >= mv.xMax) continue;
            // The swept space runs from the train's farthest advance to its far end, below its
            // top; what hangs at the top or higher is left alone.
            if (s.bounds.max.z > mv.nearEnd - travel && s.bounds.min.z < mv.farEnd && s.bounds.min.y < mv.top)
                problems.push_back(fmt::format("{}: {} drives through {}", view.Name(), mv.path, s.path));
        }
    }
}

// Prepares the variants of each slot: the slot's own chunk and its alternatives, each in every
// draw. The views and cells are held by unique_ptr, so the plain pointers in slots_ stay good
// while the vectors grow.
SceneWalk::SceneWalk(const CreatePoolTerrains& pool, int scene, float numEditSpeed, platform::Vec2 speedRange)
    : scene_(scene), numEditSpeed_(numEditSpeed), speedRange_(speedRange) {
    for (int i = 0; i < pool.SlotCount(scene); ++i) {
        const TerrainInformation* own = pool.GetTerrain(scene, i);
        // An empty slot adds no entry, so slot numbers in the reports count only the filled ones.
        if (!own) continue;
        std::vector<const TerrainInformation*> chunks{own};
        // Alternatives come from the scene's own instances.
        for (const auto& alt : own->listTerrainRan)
            for (int j = 0; j < pool.SlotCount(scene); ++j)
                if (auto* c = pool.GetTerrain(scene, j); c && c->codeTerrain == alt) {
                    chunks.push_back(c);
                    // One instance per code is enough, so the search ends at the first match.
                    break;
                }
        std::vector<const ChunkCells*> slot;
        for (const auto* c : chunks)
            for (ChunkView& v : EveryDraw(*c)) {
                views_.push_back(std::make_unique<ChunkView>(std::move(v)));
                cells_.push_back(std::make_unique<ChunkCells>(*views_.back(), numEditSpeed));
                slot.push_back(cells_.back().get());
            }
        slots_.push_back(slot);
    }
}

// Lays count slots in a row from first and walks them at both ends of the speed range from each of
// the three lanes. With everyVariant it tries all combinations of variants, otherwise only the
// first variant of each slot.
void SceneWalk::Check(int first, int count, bool wraps, std::vector<std::string>& out,
                      bool everyVariant) const {
    const int n = static_cast<int>(slots_.size());
    std::vector<int> slotsOf;
    for (int k = 0; k < count; ++k) {
        const int s = first + k;
        // Without wraps the row is cut off at the scene's end. With it, ten slots from 8 on give
        // 8, 9, 0, 1.
        if (!wraps && s >= n) break;
        slotsOf.push_back(s % n);
    }
    std::vector<size_t> pick(slotsOf.size(), 0);
    const platform::Vec2 speeds = speedRange_;
    while (true) {
        std::vector<const ChunkCells*> order;
        for (size_t k = 0; k < slotsOf.size(); ++k)
            order.push_back(slots_[static_cast<size_t>(slotsOf[k])][pick[k]]);
        const TrackModel model(order);
        for (float speed : {speeds.x, speeds.y}) {
            const Motion motion{speed, numEditSpeed_};
            for (int from = -1; from <= 1; ++from) {
                int lane = from;
                // The walk returns the cell it reached, and a value of cellCount or more means it
                // got through. lane comes back as the lane where it stopped, for the report.
                const int reached = model.Walk(motion, 0, from, &lane);
                if (reached >= model.cellCount()) continue;
                const int chunk = model.ChunkOf(reached);
                std::string names;
                for (const auto* v : order) names += (names.empty() ? "" : " ") + v->view->Name();
                out.push_back(fmt::format(
                    "scene {} at speed {} ({} u/s), from lane {}: stuck in slot {} ({}) {} units in, lane "
                    "{}; order: {}",
                    scene_, speed, motion.unitsPerSecond(), from, slotsOf[static_cast<size_t>(chunk)],
                    order[static_cast<size_t>(chunk)]->view->Name(), reached - model.FirstCell(chunk), lane,
                    names));
                // The first blocked walk ends the whole check, so a single bad place does not fill
                // the list with every combination that holds it.
                return;
            }
        }
        // Counts pick up like an odometer with the first slot fastest: for sizes 2 and 3 it goes
        // (0,0), (1,0), (0,1), (1,1) and on. When every place has rolled over, k equals the size
        // and the search is done.
        size_t k = 0;
        if (!everyVariant) break;
        while (k < pick.size() && ++pick[k] == slots_[static_cast<size_t>(slotsOf[k])].size()) pick[k++] = 0;
        if (k == pick.size()) break;
    }
}

namespace {

// Gives the first template with that code, or null if there is none; both kinds of caller skip a
// null.
const TerrainInformation* TemplateOf(const TrackContent& content, const std::string& code) {
    for (const auto& t : content.templates)
        if (const GameObject* o = t.Get())
            if (auto* info = o->GetComponent<TerrainInformation>(); info && info->codeTerrain == code)
                return info;
    return nullptr;
}

// An item with a percentShow of 0 can't appear, so it doesn't count as a way out of the scene.
bool Holds(const TrackContent& content, int scene, TypeItems kind) {
    for (const std::string& code : content.scenes[static_cast<size_t>(scene)].chunks) {
        const TerrainInformation* chunk = TemplateOf(content, code);
        if (!chunk) continue;
        std::vector<ItemInformation*> items;
        chunk->gameObject().GetComponentsInChildren<ItemInformation>(items, true);
        for (const ItemInformation* item : items)
            if (item->typeItem == kind && item->percentShow > 0) return true;
    }
    return false;
}

bool Listed(const std::vector<int>& list, int scene) {
    return std::find(list.begin(), list.end(), scene) != list.end();
}

}  // namespace

// Spreads out from scene 0 along the pick-ups and reports the scenes left over. Content without
// scenes yields no report.
void CheckScenesReachable(const TrackContent& content, std::vector<std::string>& out) {
    const int count = static_cast<int>(content.scenes.size());
    std::vector<bool> reached(static_cast<size_t>(count), false);
    std::vector<int> open;
    if (count > 0) {
        reached[0] = true;
        open.push_back(0);
    }
    auto reach = [&](int scene) {
        // Numbers out of range are ignored, and a scene enters the open list once at most, so the
        // loop ends even when scenes lead back to each other.
        if (scene < 0 || scene >= count || reached[static_cast<size_t>(scene)]) return;
        reached[static_cast<size_t>(scene)] = true;
        open.push_back(scene);
    };
    while (!open.empty()) {
        const int scene = open.back();
        open.pop_back();
        // Only normal scenes lead on: a bonus scene can be reached, but its own items open
        // nothing.
        if (!Listed(content.listIndexScenesNormal, scene)) continue;
        if (Holds(content, scene, TypeItems::balloon))
            for (int next : content.listIndexScenesNormal) reach(next);
        if (Holds(content, scene, TypeItems::roadBonus))
            for (int next : content.listIndexScenesBonus) reach(next);
    }
    for (int s = 0; s < count; ++s) {
        // Temple scenes are excused, as this search follows only balloons and bonus roads.
        if (reached[static_cast<size_t>(s)] || Listed(content.listIndexScenesTemple, s)) continue;
        out.push_back(fmt::format("scene {} ({}): no pick-up of the content leads there from scene 0", s,
                                  content.scenes[static_cast<size_t>(s)].name));
    }
}

// Looks for alternatives that are listed in vain: for each listed code, at least one slot of the
// scene must hold it at a place where the search may take it.
void CheckAlternativesChoosable(const TrackContent& content, std::vector<std::string>& out) {
    const int front = content.track.maxShowTerrainFront;
    for (size_t s = 0; s < content.scenes.size(); ++s) {
        const std::vector<std::string>& codes = content.scenes[s].chunks;
        const int n = static_cast<int>(codes.size());
        for (int slot = 0; slot < n; ++slot) {
            const TerrainInformation* chunk = TemplateOf(content, codes[static_cast<size_t>(slot)]);
            // A chunk with a percentRan of 0 or less is not checked, whatever it lists.
            if (!chunk || chunk->percentRan <= 0) continue;
            for (const std::string& alt : chunk->listTerrainRan) {
                bool choosable = false;
                for (int j = 0; j < n && !choosable; ++j) {
                    if (codes[static_cast<size_t>(j)] != alt) continue;
                    // The three chunks laid before this slot are still visible (around the loop too).
                    const int behind = (slot - j + n) % n;
                    // With front 4 and ten slots, slot 1 still sees slot 9, as (1 - 9 + 10) % 10 =
                    // 2 lies within 1 to 3.
                    const bool visible = behind >= 1 && behind <= front - 1;
                    // With front 4 and twelve slots, slot 5 can take slots 0 and 1 or 9 and later:
                    // 2 to 4 are still visible, and 5 to 8 are the slot itself and those too close
                    // ahead.
                    choosable = !visible && (j < slot || j >= slot + front);
                }
                if (!choosable)
                    out.push_back(
                        fmt::format("scene {} ({}): slot {} ({}) lists {}, which the search never chooses", s,
                                    content.scenes[s].name, slot, codes[static_cast<size_t>(slot)], alt));
            }
        }
    }
}

}  // namespace zentharo::test::geometry
