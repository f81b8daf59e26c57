#pragma once
// What the track, its obstacles, pick-ups and score ask of the parts of the game above them: task
// progress, the leaderboard, and the reward panel. The hero and the main screen use the same
// interfaces. Each owner implements its interface and the composition root wires it
// (game/services/Service.h); these bodies are the "nobody answers" case.
#include <string>

#include "game/services/Service.h"

namespace zentharo {

// The task list: progress reports from the run, and its side of the main screen.
class TaskService {
  public:
    virtual ~TaskService() = default;
    // Progress by amount towards the task's target (task index, the task's goal).
    virtual void HandleTask(int task, float amount, float maxValue);
    // A running value reported (the task counts it when it reaches the goal).
    virtual void HandleTaskStay(int task, float value, float maxValue);
    // A value reported that completes the task when at or below the goal.
    virtual void HandleTaskLess(int task, float value, float minValue);
    // Progress by amount, kept in the profile (the daily-challenge counts).
    virtual void HandleTaskSave(int task, float amount, float maxValue);
    // The run's own counters.
    virtual void ResetScoreNoItem();
    virtual void CountJump();
    virtual void CountRoll(int lane, bool onTrainRoof);
    virtual void CountBackHero();
    virtual void CountBackDone();
    // The chaser caught the hero (the early-capture tasks read the run's time).
    virtual void CountCaught();
    virtual void ResetTimeStay();
    virtual void AddRunTime(float seconds);
    // Around a run: the per-run counters, the finished-task banner, the reminder at a run start.
    virtual void ResetTaskOneRun();
    virtual int TakeNewTaskDone();   // -1: none waiting
    virtual bool TakeNewTaskPage();  // the task page bonus is due
    virtual void ShowTaskDone(int task);
    virtual void ShowTaskReminder();
};

// The leaderboard: pictures, opponent lists and score posts.
class LeaderboardService {
  public:
    virtual ~LeaderboardService() = default;
    // Downloads a player's picture into the world-best panel.
    virtual void LoadImageTop(const std::string& url);
    // Downloads the next opponent's picture into the next-opponent panel's "Avatar".
    virtual void LoadImageEnemy(const std::string& url);
    virtual void LoadListEnemy();
    virtual void PostScore();
    virtual void PostScoreDC();
};

// The reward panel: grants valueBonus of the kind indexBonus and shows it with its title.
class RewardService {
  public:
    virtual ~RewardService() = default;
    virtual void BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus);
};

}  // namespace zentharo
