#pragma once
// PanelShowUseItem: the on-screen timer of one running timed power-up (sneakers, magnet, jetpack,
// score multiplier, cable ride, jet ball, double coins, hoverboard). Modules.SetPanelShowItem
// makes it from the left or right panel template under Modules.containMesItems and draws its
// duration at once; every fixed step it counts one step, shows the time left on its "RunTime" bar
// and, when the time is up, ends its power-up (flights end at the top of their jump instead),
// closes and is destroyed 0.3 s later, letting the panels above it in its column slide down.
//
// The time of sneakers, magnet, multiplier, double coins and hoverboard stands still outside play
// and during a flight; a flight's own time always runs. At the end of a run (statusGame over)
// every panel is destroyed without ending its power-up.
#include <span>

#include "game/state/Enums.h"
#include "platform/Math.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class PanelShowUseItem : public platform::BehaviourT<PanelShowUseItem> {
  public:
    ZT_REFLECT(PanelShowUseItem, ZT_FIELD(numberSlot), ZT_FIELD(codeItemNow), ZT_FIELD(timeUseItem),
               ZT_FIELD(totalTime), ZT_FIELD(runTimeCool), ZT_FIELD(handleContent), ZT_FIELD(finishNormal),
               ZT_FIELD(removingPanel), ZT_CALL(LastTime), ZT_CALL(RemovePanel))

    // Where the columns stand in the holder and how far apart the rows are.
    static constexpr float kLeftX = -490, kRightX = 250, kRowHeight = 60;

    int numberSlot = 0;  // even: left column, odd: right; row = numberSlot / 2
    TypeItems codeItemNow = TypeItems::sneaker;
    platform::Vec2 timeUseItem{0, 0};  // duration range in seconds
    int totalTime = 0;                 // duration in fixed steps
    int runTimeCool = 0;               // steps counted so far
    platform::ObjectRef imgProgressBar;
    bool handleContent = true;  // the end of the timer ends the power-up too
    bool finishNormal = true;   // false after an early removal
    bool removingPanel = false;

    // A new duration drawn from range (whole seconds), the count from 0, a pending close cancelled.
    void ResetTime(platform::Vec2 range);
    // The same power-up taken again: the panel opens again with a fresh duration.
    void Restart();
    // Ends the panel at its next step; handleContent says whether its power-up ends with it.
    void RemovePanel(bool handleContent);
    // The time is up and the panel is not closing yet.
    bool LastTime() const { return runTimeCool >= totalTime && !removingPanel; }
    // The share of the time left, 0..1.
    float TimeLeft() const;
    // Moves the panel to a slot: its column and row.
    void PlaceAtSlot(int slot);

    // Scheduled by name 0.3 s after the close.
    void DestroyPanel();

    void Start() override;
    void FixedUpdate() override;
    std::span<const platform::NamedOp> NamedOps() const override;

    // Flights count their time always; the others only in play without a flight.
    static bool IsFlight(TypeItems kind) {
        return kind == TypeItems::jetpack || kind == TypeItems::hoverbike || kind == TypeItems::jetball;
    }

  private:
    void EndContent();
    void ShowBar();
    bool timeDrawn_ = false;
};

}  // namespace zentharo
