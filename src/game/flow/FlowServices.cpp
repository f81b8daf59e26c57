/*
 * Supplies the default bodies of the flow services, used wherever an implementer does not override
 * a method. Each body only passes its own service and method name to Unbuilt and touches no game
 * state, so a caller gets no result or callback from here. The names are plain strings: renaming a
 * method means changing its text by hand.
 */
#include "game/flow/FlowServices.h"

namespace zentharo {

void BuyButtonService::CreateButtonItemBuys() {
    Unbuilt("BuyButtonService.CreateButtonItemBuys");
}
void BuyButtonService::ReCreateButtonItemBuys() {
    Unbuilt("BuyButtonService.ReCreateButtonItemBuys");
}
void BuyButtonService::OpenBuyHoverboard() {
    Unbuilt("BuyButtonService.OpenBuyHoverboard");
}
void BuyButtonService::OpenBuyScoreBooster() {
    Unbuilt("BuyButtonService.OpenBuyScoreBooster");
}
void BuyButtonService::StepStarterPackOffer() {
    Unbuilt("BuyButtonService.StepStarterPackOffer");
}

void MissionService::ResetMissions() {
    Unbuilt("MissionService.ResetMissions");
}
void MissionService::ResetChallenge() {
    Unbuilt("MissionService.ResetChallenge");
}
void MissionService::PrepareMissionsChallengeMessages() {
    Unbuilt("MissionService.PrepareMissionsChallengeMessages");
}
void MissionService::RefreshMissionsValues() {
    Unbuilt("MissionService.RefreshMissionsValues");
}
void MissionService::RefreshChallengeValues() {
    Unbuilt("MissionService.RefreshChallengeValues");
}

void AdsService::ShowRewardedRevive() {
    Unbuilt("AdsService.ShowRewardedRevive");
}
void AdsService::RequestInterstitial() {
    Unbuilt("AdsService.RequestInterstitial");
}
void AdsService::RequestRewardedKeys() {
    Unbuilt("AdsService.RequestRewardedKeys");
}
// The asker is left unnamed because nothing is sent to it: its "CallReward" never comes from this
// body.
void AdsService::RequestRewardedVideo(platform::GameObject*) {
    Unbuilt("AdsService.RequestRewardedVideo");
}

void SettingsService::PrepareSettings() {
    Unbuilt("SettingsService.PrepareSettings");
}
void SettingsService::ShareText() {
    Unbuilt("SettingsService.ShareText");
}
void SettingsService::InviteFriends() {
    Unbuilt("SettingsService.InviteFriends");
}
// The flag is ignored, so a finished and an unfinished video end the same way here: no reward is
// paid.
void MenuService::RewardKeysSkis(bool) {
    Unbuilt("MenuService.RewardKeysSkis");
}

}  // namespace zentharo
