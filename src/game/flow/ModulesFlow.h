#pragma once
// The shared record's operations of the run's flow: the run reset in its fixed order, revivals,
// settling a run once however it ends, the end-of-run pages and the reward panel. The main screen
// (PageMainGame) and the end-of-run dialogs drive them.
#include <cstdint>
#include <string>
#include "game/state/Modules.h"

#include "platform/Math.h"

namespace zentharo::platform {
class GameObject;
}

namespace zentharo::platform::reflect {
class ClassInfo;
}

namespace zentharo {

struct ModulesFlow : Modules {
    // The operations the driver may call, as "Modules.<op>" (the app merges them into the record).
    static const platform::reflect::ClassInfo& Reflection();

    // ---- the run (ModulesRun.cpp) --------------------------------------------------------
    // Every per-run value back to its run value, in the fixed order of the run reset (the
    // main screen calls it when it goes back to the menu).
    static void ResetGame();
    // The run state for a restart in place after a crash: play again, boosts and power-ups off,
    // the chaser two steps back, one more revival counted. Score, coins and speed stay.
    static void RebornGame();
    // Revives the hero of the run that crashed: clears the track around it, takes off what it
    // wore, restarts the run in place and starts the crash grace. Refused (false) unless the run
    // is over.
    static bool RebornNow();
    // The same for a revival earned by a run that may have ended since (a rewarded video that
    // finishes late): refused unless runId is the run in progress and it is over.
    static bool RebornNowForRun(int32_t runId);
    // The run in progress (counted from 1 each time control is given); 0 outside a run.
    static int32_t RunIdNow();
    // Keys for the next revival: 2 to the power of the revivals so far, at most INT32_MAX.
    static int32_t RebornKeyPrice();
    // Pays the keys and revives; false (and nothing changes) without enough keys or outside an
    // ended run.
    static bool HandleReborn();

    // ---- the end of a run (GameOver.cpp, RewardPanel.cpp, RewardPageChain.cpp) ------------
    // Settles the run in progress once, however it ends: its trials are used up, the track's
    // resume point, the best score, the run's coins and the week's best are saved. False (and
    // nothing changes) outside a run or when the run was settled already.
    static bool SettleRun();
    // The end of a run through the result pages: the run settled, then the new-best page or the
    // first reward page. Does nothing for a run already settled.
    static void HandleGameOver();
    // The end of a run without the result pages (save-me timeout, home from the pause dialog):
    // the clock back, the run settled, the dialog hidden, then the menu.
    static void ReturnToMenuAfterRun(platform::GameObject* dialog);
    // Hides objectHide and opens the first reward page waiting (scratch card, wheel, mystery box,
    // else the leaderboard), setting the next-page text of the page opened.
    static void CheckNextPageGameOver(platform::GameObject* objectHide);
    // The first-play bonus: 5000 coins and the reward board, once per profile.
    static void ShowBonusFirst();
    static void ShowMessageWinRunning();
    static void ShowMessageWinLose(int32_t typeMessage, const std::string& textTitle, int32_t valueBonus,
                                   const std::string& textSpecial);
    // The reward panel: grants valueBonus of the kind indexBonus (0 coins, 1 keys, 2 hoverboards,
    // 3 head starts, 4 score boosters, 5 wheel spins, 6 scratch cards) and shows it.
    static void BonusMissionsChallenge(int32_t indexBonus, const std::string& title, int32_t valueBonus,
                                       platform::Vec3 pointShow, bool bonusCard);
    // The coins a coin reward grants: at least 100, rounded to a multiple of 100 (halves to even).
    static int32_t RoundCoinReward(int32_t valueBonus);
};

}  // namespace zentharo
