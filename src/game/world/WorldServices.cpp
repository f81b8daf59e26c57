/*
 * Supplies the fallback bodies of the three service interfaces, used where no owner overrides a
 * method. Each one ignores its arguments and passes its own name to Unbuilt; the two that return a
 * value then give the "nothing waiting" answer.
 */
#include "game/world/WorldServices.h"

namespace zentharo {

// Coin pick-ups and trap penalties report here once per task in their tables, so one coin can
// cause a dozen calls or more.
void TaskService::HandleTask(int, float, float) {
    Unbuilt("TaskService.HandleTask");
}
void TaskService::HandleTaskStay(int, float, float) {
    Unbuilt("TaskService.HandleTaskStay");
}
void TaskService::HandleTaskLess(int, float, float) {
    Unbuilt("TaskService.HandleTaskLess");
}
void TaskService::HandleTaskSave(int, float, float) {
    Unbuilt("TaskService.HandleTaskSave");
}
void TaskService::CountCaught() {
    Unbuilt("TaskService.CountCaught");
}
void TaskService::ResetScoreNoItem() {
    Unbuilt("TaskService.ResetScoreNoItem");
}
void TaskService::CountJump() {
    Unbuilt("TaskService.CountJump");
}
void TaskService::CountRoll(int, bool) {
    Unbuilt("TaskService.CountRoll");
}
void TaskService::CountBackHero() {
    Unbuilt("TaskService.CountBackHero");
}
void TaskService::CountBackDone() {
    Unbuilt("TaskService.CountBackDone");
}
void TaskService::ResetTimeStay() {
    Unbuilt("TaskService.ResetTimeStay");
}
void TaskService::AddRunTime(float) {
    Unbuilt("TaskService.AddRunTime");
}
void TaskService::ResetTaskOneRun() {
    Unbuilt("TaskService.ResetTaskOneRun");
}
// The result is -1 because 0 is a real task index and would name a finished task.
int TaskService::TakeNewTaskDone() {
    Unbuilt("TaskService.TakeNewTaskDone");
    return -1;
}
// False means no page bonus is due, so a caller has nothing to grant.
bool TaskService::TakeNewTaskPage() {
    Unbuilt("TaskService.TakeNewTaskPage");
    return false;
}
void TaskService::ShowTaskDone(int) {
    Unbuilt("TaskService.ShowTaskDone");
}
void TaskService::ShowTaskReminder() {
    Unbuilt("TaskService.ShowTaskReminder");
}

// The name is a plain string, so renaming a method means changing its text by hand.
void LeaderboardService::LoadImageTop(const std::string&) {
    Unbuilt("LeaderboardService.LoadImageTop");
}
void LeaderboardService::LoadImageEnemy(const std::string&) {
    Unbuilt("LeaderboardService.LoadImageEnemy");
}
void LeaderboardService::LoadListEnemy() {
    Unbuilt("LeaderboardService.LoadListEnemy");
}
void LeaderboardService::PostScore() {
    Unbuilt("LeaderboardService.PostScore");
}
void LeaderboardService::PostScoreDC() {
    Unbuilt("LeaderboardService.PostScoreDC");
}

void RewardService::BonusMissionsChallenge(int, const std::string&, int) {
    Unbuilt("RewardService.BonusMissionsChallenge");
}

}  // namespace zentharo
