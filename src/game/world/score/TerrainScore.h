#pragma once
// TerrainScore: the score of a run and what hangs on it. It continues the track's frame step with
// the distance the track moved: score = distance x pointBySpeed x multiplier; three score marks
// raise the speed cap (at most one per frame); task progress; the praise texts at their
// thresholds; the eight-digit score counter; the distance to the world's best score; and the next
// opponent to overtake, with a short effect for each one passed. Nothing of it runs during the
// tutorial or while the bonus road rewinds.
//
// It sits beside the TerrainController on the main camera and runs right after it (the track is
// last of the behaviours; this is the rest of its step). The track reset starts it again through
// ResetScoreRun.
#include <span>
#include <string>

#include "game/state/Modules.h"
#include "game/world/TerrainController.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

// The score counter's text: the score rounded to a whole number (halves to even) and padded on
// the left with "0" to eight digits; longer numbers in full. 1234.6 gives "00001235", 2.5 gives
// "00000002".
std::string FormatScoreLabel(float score);

class TerrainScore : public platform::BehaviourT<TerrainScore> {
  public:
    static constexpr int kExecutionOrder = TerrainController::kExecutionOrder + 1;

    ZT_REFLECT(TerrainScore, ZT_FIELD(indexMarkPoint), ZT_FIELD(changeScoreTop), ZT_READ(oldTimeEffect),
               ZT_READ(oldTimeLoad), ZT_READ(countScoreNoDiamond), ZT_READ(countScoreNoJump),
               ZT_READ(countScoreNoItem), ZT_READ(lastIncrease), ZT_CALL(StepScore), ZT_CALL(ResetScoreRun),
               ZT_CALL(CheckSpeedMarks))

    // Score marks passed in this run (0..3) and whether the world's best was passed.
    int indexMarkPoint = 0;
    bool changeScoreTop = false;
    // The overtaking effect (children "Avatar" and "TextHighScore") and where it is shown.
    platform::ObjectRef effectAvatar;
    platform::ObjectRef containEffectAvatar;
    float oldTimeEffect = 0;
    float oldTimeLoad = -0.2f;
    // The score counters the tasks read; the task system clears them when their event happens.
    float countScoreNoDiamond = 0, countScoreNoJump = 0, countScoreNoItem = 0;
    // The score the last step added (for the driver and tests).
    float lastIncrease = 0;

    // The track's reset: marks and the world-best flag start again, the world-best panel shows.
    void ResetScoreRun();
    // The rest of the track's frame step, given d, the distance the track moved this frame.
    void StepScore(float d);
    // Passes at most one score mark; true when one was passed.
    bool CheckSpeedMarks();
    void CreateEffectAvatar(const std::string& picture, const std::string& name);
    // Downloads an opponent's picture into the "Avatar" child of the opponent panel.
    void LoadImage(const std::string& url);

    void Update() override;

  private:
    TerrainController* Track() const;
    void StepPraise(float inc);
    void StepWorldBest();
    void StepOpponent();
    void ShowPraise(const Modules::RefList& templates, bool& flag);
};

// A praise text or road-bonus text while it plays: it hides the HUD group parentShowHide and
// removes itself after its time, which shows the group again.
class PraiseText : public platform::BehaviourT<PraiseText> {
  public:
    float lifeTime = 1.5f;
    void Start() override;
    void OnDisable() override;
};

}  // namespace zentharo
