#pragma once
// What the main screen and the end of a run ask of the parts of the game around them: the in-run
// item buttons and their purchase dialogs, missions and challenges, rewarded videos and
// interstitials, settings and sharing, and the free rewards. Owners implement these and the
// composition root wires them (game/services/Service.h); these bodies are the "nobody answers"
// case. Tasks, the leaderboard and the reward panel go through game/world/WorldServices.h.
#include "game/services/Service.h"

namespace zentharo {

// The in-run item buttons (head start, score booster) and the buy dialogs.
class BuyButtonService {
  public:
    virtual ~BuyButtonService() = default;
    virtual void CreateButtonItemBuys();
    virtual void ReCreateButtonItemBuys();
    virtual void OpenBuyHoverboard();
    virtual void OpenBuyScoreBooster();
};

// Missions and challenges: the run's reset, the menu messages, the run's panels.
class MissionService {
  public:
    virtual ~MissionService() = default;
    virtual void ResetMissions();
    virtual void ResetChallenge();
    virtual void PrepareMissionsChallengeMessages();
    virtual void RefreshMissionsValues();
    virtual void RefreshChallengeValues();
};

// Videos and interstitials. A rewarded video answers through MessageSaveMe::VideoStarted and
// VideoFinished; with nobody to show it, the save-me wait runs out.
class AdsService {
  public:
    virtual ~AdsService() = default;
    virtual void ShowRewardedRevive();
    virtual void RequestInterstitial();
    // The menu's video for free keys (Modules.itemBonusViewAds is set to "Key" first).
    virtual void RequestRewardedKeys();
    // The free-reward dialogs' video (Modules.itemBonusViewAds names the reward: "Key", "Skis" or
    // "DoubleCoins"); a finished video answers MenuService::RewardKeysSkis(true). With nobody to
    // show it, the press has started the next cooldown and pays nothing.
    virtual void RequestRewardedVideo();
};

// Settings, sharing and the timed free rewards of the menu.
class MenuService {
  public:
    virtual ~MenuService() = default;
    virtual void PrepareSettings();
    virtual void ShareText();
    virtual void InviteFriends();
    // A rewarded video's end: when it finished (true), the reward Modules.itemBonusViewAds names.
    virtual void RewardKeysSkis(bool finished);
};

}  // namespace zentharo
