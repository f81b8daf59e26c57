#pragma once
// ItemInformation: one pick-up or track trigger on a chunk (coins, keys, power-up boxes, mission
// and challenge tokens, trampolines, bonus-road entries, gates, markers, traps, the temple chest).
// When its chunk is laid, its start protocol (CallStart) decides whether it shows on this pass:
// the bag delivery, the tutorial, the game state and the safe zone of a new run, flights, the
// mission and challenge in use, and a percentage roll. Coins and air items start with their model
// hidden, for the reveal.
//
// Every frame a live item spins its model, and during play moves by its own speed once near,
// plays its sound once when it comes within reach, and is retired once it is rangeHireBack behind
// the hero. Coins and air items are revealed about rangeShowCoin ahead of the hero, never behind
// it, and air items only while the hero is in the air. The hero's trigger (HeroPickups.cpp)
// collects it.
#include <span>
#include <string>
#include <vector>

#include "game/state/Enums.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class ItemInformation : public platform::BehaviourT<ItemInformation> {
  public:
    // Configured per item.
    TypeItems typeItem = TypeItems::coin;
    int percentShow = 100;
    float speedMove = 0;
    std::vector<platform::ObjectRef> objectOther;
    std::vector<platform::ObjectRef> objectMore;
    platform::ObjectRef pointFllow;  // camera anchor of a gate
    platform::ObjectRef meshShow;    // the spinning model; replaced for mission and challenge tokens
    float speedRotate = 50;
    bool heightItem = false;
    std::string audioPlay;

    // State of this pass.
    bool playedAudio = false;
    std::string valueText;
    int indexText = -1;
    bool checkShowItems = false;
    bool startNow = false;

    // The start protocol, run each time the item is placed.
    void CallStart();
    // Starts every object of a list, as BarrierController::CallStartObject does.
    static void CallStartObject(const std::vector<platform::ObjectRef>& list);
    // Not live any more: flags cleared, the item and its model turned back to no rotation.
    void ResetItem();
    // The reveal: shows the model once the hero comes near enough (coins and air items).
    void UpdateShowItems();
    // The visible model: meshShow when set, else the first child.
    platform::GameObject* Model() const;
    // The model is shown (a coin still waiting for its reveal is not).
    bool ModelShown() const;

    void Awake() override;
    void Update() override;

    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    // Hides the item (its object goes inactive).
    void Hide();
    // Replaces meshShow with a copy of the model under the item; false when there is no model.
    bool ShowModel(platform::GameObject* model);
};

}  // namespace zentharo
