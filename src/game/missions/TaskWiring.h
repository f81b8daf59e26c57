#pragma once
// The composition root's hook for tasks, missions and challenges: resets their statics, loads the
// task catalogue from content, creates the main screen's task banner and answers TaskService and
// MissionService.
#include <string>

namespace zentharo::platform {
class Engine;
}

namespace zentharo {

void WireMissionServices(platform::Engine& engine, const std::string& contentDir);

// The run's counted events, by the catalogue's event names: every open task of the current page
// listening to the event gets the amount (adding tasks) or the level (level and at-most tasks).
void ReportTaskEvent(const char* event, float amount);

}  // namespace zentharo
