#pragma once
// The gear a hero rides and flies with: one record per board, jetpack or boat model, and the
// catalogue that content/equipment/ describes. Each record sits on a template object (the model
// the hero wears); the catalogue builds those templates hidden under one holder and fills
// Modules.listSkisUse, listJetpackUse and listBoatUse in file order. The run reads a record's speed
// bonus and kind flags off the model it attached (HeroController.skisNow, boatNow) or off the
// effective gear (the trial code when set, else the selected one).
//
//   content/equipment/boards.json   { "items": [ { "idSkis": "003", "speedPercent": 0.05,
//                                                   "isHoverbike": false, "colour": [..] }, ... ] }
//   content/equipment/jetpacks.json { "items": [ { "idJetpack": "001", "isWing": false, ... } ] }
//   content/equipment/boats.json    { "items": [ { "idBoat": "001", "speedPercent": 0.1 } ] }
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace zentharo::platform {
class GameObject;
class Scene;
}  // namespace zentharo::platform

namespace zentharo {

// A board (hoverboard). A hoverbike-type board rides like the cable (its own clips, faster lane
// changes) and gets no spare board on the hero's back.
class SkisController final : public platform::ComponentT<SkisController> {
  public:
    std::string idSkis = "001";
    float costSkis = 10000;
    int noteSkis = 0;
    float speedPercent = 0;  // fraction of the track speed added while riding (0.05 = +5 %)
    bool isHoverbike = false;
    // Boards with their own swipe sounds play them instead of the common ones.
    bool haveSwipe = false;
    std::string audioSwipeLeft, audioSwipeRight, audioSwipeJump, audioSwipeDown;
};

// A jetpack. Wings and brooms use their own start sound; a broom its own clips.
class JetpackController final : public platform::ComponentT<JetpackController> {
  public:
    std::string idJetpack = "001";
    float costJetpack = 10000;
    int noteJetpack = 0;
    float speedPercent = 0;
    bool isWing = false;
    bool isBroom = false;
};

class BoatController final : public platform::ComponentT<BoatController> {
  public:
    std::string idBoat = "001";
    float costBoat = 10000;
    int noteBoat = 0;
    float speedPercent = 0;
};

struct EquipmentLoad {
    int boards = 0, jetpacks = 0, boats = 0;
    std::vector<std::string> errors;  // one line each: file, JSON path, field
};

// Reads content/equipment/{boards,jetpacks,boats}.json into hidden templates under a new holder
// and fills the three catalogue lists and the board pictures (Modules.listIcon). A bad entry is
// reported and skipped; the rest still load.
EquipmentLoad LoadEquipment(platform::Scene& scene, const std::string& contentDir);

namespace equipment {

// The template of that id in a catalogue list; null when none.
platform::GameObject* FindSkis(const std::string& id);
platform::GameObject* FindJetpack(const std::string& id);
platform::GameObject* FindBoat(const std::string& id);

// Effective gear: the trial code when it is not empty, else the selected one; the first template
// of the catalogue when no template has that id (null for an empty catalogue).
platform::GameObject* EffectiveSkis();
platform::GameObject* EffectiveJetpack();
// The boat is always the first of the catalogue.
platform::GameObject* EffectiveBoat();

// The record on a worn or template model (itself or a descendant); null when it has none.
const SkisController* SkisOf(const platform::GameObject* model);
const JetpackController* JetpackOf(const platform::GameObject* model);
const BoatController* BoatOf(const platform::GameObject* model);

}  // namespace equipment
}  // namespace zentharo
