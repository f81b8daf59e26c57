#pragma once
// What the main screen and the end of a run ask of the parts of the game around them: the in-run
// item buttons and their purchase dialogs, missions and challenges, rewarded videos and
// interstitials, settings and sharing, and the free rewards. Owners implement these and the
// composition root wires them (game/services/Service.h); these bodies are the "nobody answers"
// case. Tasks, the leaderboard and the reward panel go through game/world/WorldServices.h.
#include "game/services/Service.h"

namespace zentharo::platform {
class GameObject;
}

namespace zentharo {

// The in-run item buttons (head start, score booster) and the buy dialogs.
class BuyButtonService {
  public:
    virtual ~BuyButtonService() = default;
    virtual void CreateButtonItemBuys();
    virtual void ReCreateButtonItemBuys();
    virtual void OpenBuyHoverboard();
    virtual void OpenBuyScoreBooster();
    // The leaderboard page's start: counts it towards the starter pack's offer (every fifth).
    virtual void StepStarterPackOffer();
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

// Videos and interstitials. A rewarded revive answers through MessageSaveMe::VideoStarted and
// VideoFinished; with nobody to show it, the save-me wait runs out.
class AdsService {
  public:
    virtual ~AdsService() = default;
    virtual void ShowRewardedRevive();
    virtual void RequestInterstitial();
    // The menu's video for free keys (Modules.itemBonusViewAds is set to "Key" first).
    virtual void RequestRewardedKeys();
    // A screen's video for a reward (Modules.itemBonusViewAds names it: "Key", "Skis" or
    // "DoubleCoins"): a finished video sends the asking object's "CallReward" with 1; a skipped
    // or failed one sends nothing. With nobody to show it, the press pays nothing.
    virtual void RequestRewardedVideo(platform::GameObject* asker);
};

// The settings dialog, the share sheet and the invite box of the menu.
class SettingsService {
  public:
    virtual ~SettingsService() = default;
    virtual void PrepareSettings();
    virtual void ShareText();
    virtual void InviteFriends();
};

// The timed free rewards of the menu.
class MenuService {
  public:
    virtual ~MenuService() = default;
    // A rewarded video's end: when it finished (true), the reward Modules.itemBonusViewAds names.
    virtual void RewardKeysSkis(bool finished);
};

}  // namespace zentharo
