#pragma once
// The content checks' rules: what one way of showing a chunk must keep to (its geometry, its
// parts' numbers, no overlapping solids), and a scene's slots walked through in every order of
// their variants at the scene's slowest and fastest speed (docs/content.md).
#include <memory>
#include <string>
#include <vector>

#include "game/world/support/TrackGeometry.h"
#include "platform/Math.h"

namespace zentharo {
class CreatePoolTerrains;
struct TrackContent;
}  // namespace zentharo

namespace zentharo::test::geometry {

// Appends to `out` one line per rule the view breaks.
void CheckChunkRules(const TerrainInformation& chunk, const ChunkView& view, std::vector<std::string>& out);
// Solids that overlap, and oncoming trains that would drive through something or off the chunk.
void CheckOverlaps(const ChunkView& view, float numEditSpeed, std::vector<std::string>& out);

// Scenes the run cannot get to from scene 0 by the content's own pick-ups: a balloon in a normal
// scene leads to every other normal scene, a bonus-road sign to the bonus scenes (which lead back
// to the scene left). The temple is entered by the flying camera, not by a pick-up.
void CheckScenesReachable(const TrackContent& content, std::vector<std::string>& out);
// Listed alternatives that the track's search can never choose: every instance of the code is
// visible when the slot is laid (the three slots before it) or among the next `front` slots.
void CheckAlternativesChoosable(const TrackContent& content, std::vector<std::string>& out);

// A scene's slots, each with its variants: its own chunk and its alternatives (the scene's own
// instances), each in every combination of its draws (EveryDraw).
class SceneWalk {
  public:
    SceneWalk(const CreatePoolTerrains& pool, int scene, float numEditSpeed, platform::Vec2 speedRange);
    // Every order of the variants of the slots from `first` for `count` slots (wrapping when the
    // scene loops), at both speeds: a line for the first one without a way through. Without
    // everyVariant only the slots' own chunks with everything shown are walked.
    void Check(int first, int count, bool wraps, std::vector<std::string>& out,
               bool everyVariant = true) const;
    int slotCount() const { return static_cast<int>(slots_.size()); }

  private:
    int scene_;
    float numEditSpeed_;
    platform::Vec2 speedRange_;
    std::vector<std::unique_ptr<ChunkView>> views_;
    std::vector<std::unique_ptr<ChunkCells>> cells_;
    std::vector<std::vector<const ChunkCells*>> slots_;
};

}  // namespace zentharo::test::geometry
