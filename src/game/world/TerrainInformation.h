#pragma once
// TerrainInformation: the description of one chunk instance. Its header (code, length, lane count,
// alternatives and their chance, menu and water flags) is read by the track; its role references
// name the chunk's content groups. When the pool builds the instance, GetStart lists the content
// once (shown content and hidden alternatives, with their local positions as built); every time
// the track lays the chunk, Restart puts everything back and runs each content object's start
// protocol, at once or spread over the following frames (handelPerTime objects per frame).
#include <span>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class TerrainInformation : public platform::BehaviourT<TerrainInformation> {
  public:
    // Header, configured per chunk template.
    std::string codeTerrain = "A00";
    float lengthTerrain = 5;
    // Lanes of the chunk: 3 (-1..1), 4 (-1..2) or 5 (-2..2); the hero's lane guard reads it.
    int laneCount = 3;
    std::vector<std::string> listTerrainRan;
    int percentRan = 0;
    bool supportMenu = true;
    bool isWaterTerrain = false;
    bool fakeFogWater = false;
    float highFogWater = -2.5f;

    // Role references, configured per chunk template.
    platform::ObjectRef objectRotate;
    platform::ObjectRef objectTwoSide;
    platform::ObjectRef objectWater;
    platform::ObjectRef containDisplays;
    platform::ObjectRef containInsteads;
    platform::ObjectRef coinDisplays;
    platform::ObjectRef coinInsteads;
    std::vector<platform::ObjectRef> listObjectChilds;

    // Built by GetStart.
    std::vector<platform::ObjectRef> listDisplays;
    std::vector<platform::ObjectRef> listInsteads;
    std::vector<platform::Vec3> listOriginPointDisplays;
    std::vector<platform::Vec3> listOriginPointInsteads;

    // A staged restore in progress.
    int runReset = 0;
    int typeReset = 0;
    bool startReset = false;
    int handelPerTime = 2;

    // Lists the content of a newly built instance (the pool calls it once).
    void GetStart();
    // Restores the content when the chunk is laid: handleSafe spreads it over the next frames.
    void Restart(bool handleSafe);

    void Update() override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    // One step of a staged restore; false when the restore ended in this step.
    bool ResetStep();
    static void StartContent(platform::GameObject* object);
};

}  // namespace zentharo
