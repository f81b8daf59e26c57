/*
 * Lays the coins and power-ups a flying hero meets, reusing pooled objects instead of creating new
 * ones. FixedUpdate drives it: it watches the last coin laid, and once that has drifted back far
 * enough it hands a hidden coin to Place. oldIndexCoins, indexLane and runCoinLane carry the line
 * from one step to the next, while BeginLine and NextLine set its length and lane. An object
 * counts as free when it is inactive in the hierarchy, so collected coins and those on hidden
 * chunks become usable again by themselves.
 */
#include "game/world/pickups/HighItemsController.h"

#include <algorithm>

#include "game/state/Modules.h"
#include "game/world/ItemInformation.h"
#include "game/world/TerrainController.h"
#include "platform/Engine.h"
#include "platform/random/Random.h"

namespace zentharo {

using platform::GameObject;
using platform::Vec3;

namespace {

bool InTheAir() {
    return Modules::useJumper || Modules::useRocket || Modules::useCable || Modules::useJetBall;
}

bool FlightKind(TypeItems kind) {
    return kind == TypeItems::jetpack || kind == TypeItems::hoverbike || kind == TypeItems::jetball;
}

}  // namespace

bool AirObjectLive(const GameObject* object) {
    return object && object->activeInHierarchy();
}

HighItemsController* HighItemsController::Instance() {
    GameObject* holder = Modules::poolOthers.Get();
    return holder ? holder->GetComponent<HighItemsController>() : nullptr;
}

void HighItemsController::ResetAllItems() {
    for (auto* list : {&listCoins, &listItems})
        for (const platform::ObjectRef& ref : *list) {
            GameObject* o = ref.Get();
            if (!o) continue;
            if (auto* item = o->GetComponent<ItemInformation>()) item->ResetItem();
            o->SetActive(false);
            if (o->parent() != &gameObject()) o->SetParent(&gameObject(), true);
        }
}

void HighItemsController::FixedUpdate() {
    if (Modules::statusGame != StatusGame::play) return;
    if (!InTheAir()) {
        // Clears the pools once per landing; lockAllItem then spares later steps the walk over
        // both lists until a flight unlocks it.
        if (!lockAllItem) {
            ResetAllItems();
            lockAllItem = true;
        }
        return;
    }
    lockAllItem = false;
    if (listCoins.empty()) return;
    if (oldIndexCoins < 0 || static_cast<size_t>(oldIndexCoins) >= listCoins.size()) oldIndexCoins = 0;

    GameObject* last = listCoins[static_cast<size_t>(oldIndexCoins)].Get();
    if (!last) return;
    if (!AirObjectLive(last)) {
        // The first coin of a flight, or the line was collected or left behind.
        Place(*last, static_cast<float>(indexLane) * 5);
        BeginLine();
        return;
    }
    // Spacing comes from the last coin's drift: with farMaxItems 50 and distance 5, the next coin
    // is due once the last has come back to z 45 or less.
    if (last->position().z > farMaxItems - distance) return;

    GameObject* coin = nullptr;
    size_t index = 0;
    for (; index < listCoins.size(); ++index) {
        GameObject* o = listCoins[index].Get();
        if (o && !AirObjectLive(o)) {
            coin = o;
            break;
        }
    }
    if (!coin) return;
    float x = static_cast<float>(indexLane) * 5;
    // Going from lane 0 to 1 gives x 2.5, and from -1 back to 0 gives -2.5. Updating oldLane then
    // puts the following coins on the full lane.
    if (oldLane != indexLane) {
        // The first coin after a lane change sits half-way between the lanes.
        x = 2.5f * static_cast<float>(indexLane != 0 ? indexLane : oldLane);
        oldLane = indexLane;
    }
    Place(*coin, x);
    oldIndexCoins = static_cast<int>(index);
    runCoinLane += 1;

    // Half of 15 is 7.5, which rounds to the even 8, so power-ups come when the count reaches 8.
    // This must run before NextLine, which changes the indexLane their lanes are chosen from.
    if (runCoinLane == platform::RoundHalfEven(static_cast<double>(rangeChange.x) * 0.5)) LayMidLineItems();
    if (runCoinLane >= totalCoinLane) NextLine();
}

void HighItemsController::Place(GameObject& object, float x) {
    object.SetActive(true);
    object.SetPosition(Vec3(x, heighItems, farMaxItems));
    if (auto* item = object.GetComponent<ItemInformation>()) item->CallStart();
    TerrainController* track = TerrainController::Find(engine().scene());
    GameObject* chunk =
        track && !track->listShowTerrain.empty() ? track->listShowTerrain.back().Get() : nullptr;
    if (chunk) object.SetParent(chunk, true);
}

void HighItemsController::BeginLine() {
    runCoinLane = 1;
    const int from = platform::RoundHalfEven(rangeChange.x);
    const int to = platform::RoundHalfEven(rangeChange.y);
    // The upper bound is exclusive, so 15 and 30 give 15 to 29 coins; an empty or reversed range
    // falls back to the lower bound.
    totalCoinLane = to > from ? engine().random().Range(from, to) : from;
}

void HighItemsController::NextLine() {
    oldLane = indexLane;
    if (indexLane == 0)
        indexLane = engine().random().Range(0, 2) == 0 ? -1 : 1;
    else
        indexLane = 0;
    BeginLine();
}

void HighItemsController::LayMidLineItems() {
    platform::Random& random = engine().random();
    const bool jumper = Modules::useJumper;
    // A trampoline jump skips this roll; otherwise a percentItems of 5 lets through rolls 0 to 4
    // out of 0 to 99.
    if (!jumper && random.Range(0, 100) >= percentItems) return;

    std::vector<GameObject*> candidates;
    for (const platform::ObjectRef& ref : listItems) {
        GameObject* o = ref.Get();
        auto* item = o ? o->GetComponent<ItemInformation>() : nullptr;
        if (!item || AirObjectLive(o)) continue;
        if (item->typeItem == TypeItems::hoverbike && !Modules::allowHoverbike) continue;
        // Flight power-ups are offered only during a trampoline jump, and each then stays in on a
        // roll of 0 to 49, half the time.
        if (FlightKind(item->typeItem) && (!jumper || random.Range(0, 100) > 49)) continue;
        candidates.push_back(o);
    }
    const int count = jumper ? 2 : (random.Range(0, 2) == 0 ? 1 : 2);
    if (candidates.size() < static_cast<size_t>(count)) return;

    std::vector<int> lanes;
    if (count == 1) {
        lanes.push_back(indexLane == 0 ? (random.Range(0, 2) == 0 ? 1 : -1) : 0);
    } else if (indexLane == -1) {
        lanes = {0, 1};
    } else if (indexLane == 1) {
        lanes = {0, -1};
    } else {
        lanes = {-1, 1};
    }
    for (int lane : lanes) {
        const size_t pick = static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())));
        GameObject* item = candidates[pick];
        // Removing the pick keeps one object from being placed in two lanes.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        Place(*item, static_cast<float>(lane) * 5);
    }
}

}  // namespace zentharo
