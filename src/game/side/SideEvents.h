#pragma once
// The side events of a run in the main scene: the drones with their spawner and trap pools, the
// planes, the bag delivery with its runners and drop-off point, from content/world/side_events.json,
// and the parts of the characters they use (the drone's hold, the two bag models). WireSideServices
// makes them answer the run's calls (FlyCamService, game/run/RunServices.h).
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace zentharo::platform {
class Engine;
class GameObject;
class UiBinder;
}  // namespace zentharo::platform

namespace zentharo {

struct PlanePath {
    platform::Vec3 pointStart{0, 0, 0}, pointEnd{0, 0, 0};
    bool speedFollow = false;
};
struct PlaneSettings {
    float speedStandar = 20;
    float rangeAudioComming = 10;
    std::string audioComming;
    std::vector<PlanePath> paths;
};
struct RunnerSettings {
    std::string idHero = "001";
    platform::Vec4 colour{1, 1, 1, 1};
};

struct SideEventSettings {
    int percentCall = 10, minTrap = 3, maxTrap = 5, minSlow = 3, maxSlow = 5;
    float timeCall = 10;
    std::vector<bool> droneCatchPlayer;  // one drone per entry
    std::string audioComeIn, audioGoOut, audioDropTrap;
    int groundTraps = 4, waterTraps = 3;
    float trapSpeedDrop = 5, trapSpeedGrow = 1;
    float timeCheck = 10;
    int percentShow = 100;
    std::vector<PlaneSettings> planes;
    float timeCool = 60, timeTake = 15, timeEnd = 10;
    platform::Vec2 timePlay{100, 200};
    std::vector<platform::Vec4> materials;
    std::vector<RunnerSettings> runners;
};

struct SideEventsLoad {
    std::optional<SideEventSettings> value;
    std::string error;  // one line naming the file and the field
};
SideEventsLoad LoadSideEvents(const std::string& path);

// Builds the side events under the main world (mainGame) and the run screen's delivery panel
// (Play/ParentShowHide/PanelBag of the main page, when it has one). A bad content file is refused
// (no side events are built); a page without the panel is reported and the delivery runs unseen.
struct SideEventsBuild {
    std::vector<std::string> refused, reported;
};
SideEventsBuild BuildSideEvents(platform::Engine& engine, const std::string& contentDir,
                                platform::GameObject& mainGame, platform::UiBinder& mainUi);

void WireSideServices();
// The single-instance pointers of the side events back to none (the game calls it at launch).
void ResetSideStatics();

}  // namespace zentharo
