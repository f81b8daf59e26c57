#pragma once
// TrackView: what the autopilot sees of the track ahead, as a player sees the screen. Each frame
// it lists the solid things of the laid chunks near and ahead of the hero (ground, water, walls,
// barriers, train cars, ramps, temple gaps, crossroads volumes) with their world boxes, what kind
// of thing each is and how fast it is closing in. It reads positions, shapes, tags and the
// obstacles' own settings; it never writes to the scene and never draws a random number.
//
// The chunks are pooled and laid again and again, so the interesting parts of each chunk root are
// listed once when the chunk comes into view and only their poses are read each frame.
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/ObjectRef.h"

namespace zentharo::platform {
class Collider;
class Engine;
class GameObject;
}  // namespace zentharo::platform

namespace zentharo {

class BarrierInformation;
class BarrierController;
class TerrainController;

// What a seen thing is, by the role it plays for a runner.
enum class SeenKind {
    ground,      // the track's floor (road, gravel, stone, bonus tiles)
    water,       // a water surface the hero can ride on (a boat) or sink into
    gap,         // temple water: a hole in the road, jumped over
    wall,        // a side wall or a wall section closing a lane
    barrier,     // a barrier part or a train car: jumped, rolled under or avoided by its shape
    ramp,        // a tilted slope leading onto a train roof: runs like ground along its lane
    crossroads,  // a side volume of a crossroads chunk: a side swipe there turns the world
};

struct SeenThing {
    SeenKind kind = SeenKind::barrier;
    platform::Vec3 min{0, 0, 0}, max{0, 0, 0};  // world bounds
    float ownSpeed = 0;                         // its own speed towards the hero (an oncoming train), u/s
    bool train = false;                         // a car of a train (its root is tagged as one)
    bool neverFall = false;
};

class TrackView {
  public:
    // Things whose far end is behind this z, or whose near end is beyond the horizon, are left out.
    float behind = -4;
    float horizon = 170;

    // Reads the scene: the chunks the track shows now (without a track: the chunks at the scene's
    // root, as a small test scene has them).
    const std::vector<SeenThing>& Look(platform::Engine& engine);
    const std::vector<SeenThing>& things() const { return things_; }
    // The pick-ups worth steering for, seen by the last Look: the balloon and the bonus-road sign
    // (they lead to other scenes) and the flights (jetpack, trampoline); their world centres.
    const std::vector<platform::Vec3>& pickups() const { return pickups_; }

    // Forgets the chunk lists (a relaunch builds new chunks).
    void Clear();

    // The live track of the scene, found once and kept (a search of the whole scene is costly).
    TerrainController* Track(platform::Engine& engine);

  private:
    struct Part {
        platform::ObjectRef object;
        platform::Collider* collider = nullptr;
        SeenKind kind = SeenKind::barrier;
        const BarrierController* controller = nullptr;  // the barrier's own mover, if any
        bool train = false, neverFall = false;
        bool pickup = false;  // a pick-up worth steering for, not a solid
    };
    struct ChunkParts {
        uint64_t seenFrame = 0;
        std::vector<Part> parts;
    };
    // The chunk's parts into its list (replaced; the list keeps its storage when a chunk is laid again).
    void List(platform::GameObject& chunk, std::vector<Part>& parts);
    void Add(const Part& part, float gameSpeed);

    std::unordered_map<platform::ObjectId, ChunkParts> chunks_;
    platform::ObjectRef trackObject_;
    std::vector<SeenThing> things_;
    std::vector<platform::Vec3> pickups_;
    std::vector<platform::GameObject*> shown_;    // Look's working list
    std::vector<platform::Collider*> colliders_;  // List's working list
    uint64_t frame_ = 0;
};

}  // namespace zentharo
