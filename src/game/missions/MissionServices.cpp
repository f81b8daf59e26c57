/*
 * Provides the default answers: the handler, if one is given, is called with no record before the
 * request returns.
 */
#include "game/missions/MissionServices.h"

namespace zentharo {

void DailyRecordService::GetValueMissions(RecordHandler done) {
    Unbuilt("DailyRecordService.GetValueMissions");
    if (done) done(std::nullopt);
}

void DailyRecordService::GetValueChallenge(RecordHandler done) {
    Unbuilt("DailyRecordService.GetValueChallenge");
    if (done) done(std::nullopt);
}

}  // namespace zentharo
