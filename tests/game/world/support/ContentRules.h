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
}

namespace zentharo::test::geometry {

// Appends to `out` one line per rule the view breaks.
void CheckChunkRules(const TerrainInformation& chunk, const ChunkView& view, std::vector<std::string>& out);
// Solids that overlap, and oncoming trains that would drive through something or off the chunk.
void CheckOverlaps(const ChunkView& view, float numEditSpeed, std::vector<std::string>& out);

// A scene's slots, each with its variants: its own chunk and its alternatives (the scene's own
// instances), each in every way its content can show.
class SceneWalk {
  public:
    SceneWalk(const CreatePoolTerrains& pool, int scene, float numEditSpeed, platform::Vec2 speedRange);
    // Every order of the variants of the slots from `first` for `count` slots (wrapping when the
    // scene loops), at both speeds: a line for the first one without a way through.
    void Check(int first, int count, bool wraps, std::vector<std::string>& out) const;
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
