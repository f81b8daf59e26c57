/*
 * Default bodies of the run-flow and flying-camera services, used where no override replaces them.
 * Each one hands its own name to Unbuilt and has no other effect; the two that return a value give
 * a neutral answer.
 */
#include "game/run/RunServices.h"

namespace zentharo {

void RunFlowService::HandleGameOver() {
    Unbuilt("RunFlowService.HandleGameOver");
}
void RunFlowService::UpdateScoreNow() {
    Unbuilt("RunFlowService.UpdateScoreNow");
}
void RunFlowService::ShowStartPraise(float) {
    Unbuilt("RunFlowService.ShowStartPraise");
}
void RunFlowService::ShowHeadStartIcon() {
    Unbuilt("RunFlowService.ShowHeadStartIcon");
}

FlyCamCatch FlyCamService::CatchFlyCamTest(HeroController&) {
    Unbuilt("FlyCamService.CatchFlyCamTest");
    // No catch and no miss, so the caller sees a jump in which the flying camera played no part.
    return FlyCamCatch::none;
}
bool FlyCamService::CallFlyCamNow() {
    Unbuilt("FlyCamService.CallFlyCamNow");
    // False tells the lesson that no drone is coming.
    return false;
}
void FlyCamService::HideFlyCam() {
    Unbuilt("FlyCamService.HideFlyCam");
}
void FlyCamService::SetBagCooldown(float) {
    Unbuilt("FlyCamService.SetBagCooldown");
}
void FlyCamService::ResetFlyCam() {
    Unbuilt("FlyCamService.ResetFlyCam");
}
void FlyCamService::StartFlyCam() {
    Unbuilt("FlyCamService.StartFlyCam");
}
void FlyCamService::CallPlaneStart() {
    Unbuilt("FlyCamService.CallPlaneStart");
}
void FlyCamService::RemoveAllPlane() {
    Unbuilt("FlyCamService.RemoveAllPlane");
}
void FlyCamService::ResetBag() {
    Unbuilt("FlyCamService.ResetBag");
}

}  // namespace zentharo
