#pragma once
// The content checks' model of the track: each chunk's solids and triggers in chunk coordinates
// for one way its content can come up (everything shown; what gives way shown instead; a train
// without its extras, as when the take-off stretch hid its ramp), the lanes as columns of 1-unit
// cells holding the solid spans the hero's box meets there, and a walk through a scene's chunks
// in slot order by a hero who runs, changes lanes, jumps and rolls as the game's configured
// values make them at a given speed (docs/content.md, "What the content checks").
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/state/Enums.h"
#include "platform/physics/Geometry.h"
#include "platform/scene/GameObject.h"

namespace zentharo {
class TerrainInformation;
}

namespace zentharo::test::geometry {

enum class Showing { everything, alternatives, withoutExtras };
const char* ShowingName(Showing s);

struct Solid {
    std::string path;  // from the chunk root
    const platform::GameObject* object = nullptr;
    platform::Obb box;  // chunk coordinates
    platform::Aabb bounds;
    bool ground = false;  // track ground (or a bonus-road tile)
    bool water = false;   // a water surface
    bool wall = false;
    bool ramp = false;
    bool neverDestroy = false;
    bool hasInfo = false;  // carries BarrierInformation
    bool moving = false;   // part of an oncoming train (the model sweeps its stretch instead)
    const platform::GameObject* barrier = nullptr;  // the BarrierController object it belongs to
};

struct Trigger {
    std::string path;
    const platform::GameObject* object = nullptr;
    platform::Aabb bounds;
    bool sphere = false;
    float radius = 0;
    bool item = false;
    TypeItems kind = TypeItems::coin;
    std::string tag;
};

// An oncoming train: its lanes and the stretch of its lanes it sweeps, in chunk coordinates.
struct Mover {
    std::string path;
    const platform::GameObject* object = nullptr;
    float nearEnd = 0, farEnd = 0, speed = 0, top = 7, xMin = 0, xMax = 0;
};

struct ChunkView {
    std::string code;
    float length = 0;
    int laneCount = 3;
    Showing showing = Showing::everything;
    std::vector<Solid> solids;
    std::vector<Trigger> triggers;
    std::vector<Mover> movers;
    std::vector<std::string> problems;  // anything the model could not read
    std::string draw;  // which barriers on a chance gave way ("" none; "yny": the second did)
    std::string Name() const { return code + "/" + ShowingName(showing) + (draw.empty() ? "" : " " + draw); }
};

// The view of a chunk instance (its content listed) for one way of showing.
ChunkView ViewChunk(const TerrainInformation& chunk, Showing showing);
// Ways of showing that differ for this chunk (everything first).
std::vector<Showing> DistinctShowings(const TerrainInformation& chunk);
// Every way the chunk's draws can come up: each barrier on a chance (percentShow below 100) shown
// or given way to its alternative, in every combination (at most 2^10), and the train extras hid.
std::vector<ChunkView> EveryDraw(const TerrainInformation& chunk);

// Which way a lane's ground can be walked: the hero's motion at one speed.
struct Motion {
    float speedGame = 0.75f;
    float numEditSpeed = 35;
    float unitsPerSecond() const { return numEditSpeed * speedGame; }
    int laneChangeCells() const;
    int rollCells() const;
    // Feet above the take-off height, `cells` after taking off.
    float JumpHeight(int cells) const;
    // Fall since leaving a surface, `cells` after (walking off an edge pushes down at once).
    float FallDrop(int cells) const;
    bool Descending(int cells) const;
};

// Solid spans met by the hero's box in one cell of one lane.
struct Span {
    float bottom, top;
};

// A chunk view as columns of cells: what the hero's box meets in each 1-unit cell of each lane.
struct ChunkCells {
    static constexpr int kFirstLane = -2, kLastLane = 2, kLanes = 5;
    struct Cell {
        std::vector<Span> spans[kLanes];
        bool forceJump[kLanes] = {};
    };
    ChunkCells(const ChunkView& view, float numEditSpeed, float rangeTakeOff = 70, float rangeRunObj = 150);
    const ChunkView* view = nullptr;
    std::vector<Cell> cells;
};

class TrackModel {
  public:
    static constexpr int kFirstLane = ChunkCells::kFirstLane, kLastLane = ChunkCells::kLastLane;
    // The chunks in slot order.
    explicit TrackModel(std::vector<const ChunkCells*> chunks);
    int cellCount() const { return static_cast<int>(index_.size()); }
    // Which chunk a cell is in, and its first cell.
    int ChunkOf(int cell) const;
    int FirstCell(int chunk) const { return starts_[static_cast<size_t>(chunk)]; }
    const std::vector<Span>& At(int cell, int lane) const {
        return index_[static_cast<size_t>(cell)]->spans[lane - kFirstLane];
    }
    bool ForcesJump(int cell, int lane) const {
        return index_[static_cast<size_t>(cell)]->forceJump[lane - kFirstLane];
    }

    // The furthest cell a hero reaches, starting on the ground of `startLane` at `startCell`;
    // reaching cellCount() means it got through.
    int Walk(const Motion& motion, int startCell, int startLane, int* bestLane = nullptr) const;

  private:
    std::vector<const ChunkCells::Cell*> index_;
    std::vector<int> starts_;
};

}  // namespace zentharo::test::geometry
