/*
 * Puts a track chunk's content back to its built state each time the chunk is laid. GetStart has
 * to run first: it fills two content lists and two parallel position lists, which both restore
 * paths read by the same index. Restart either restores everything in one call or only arms the
 * staged state, after which Update drives ResetStep a few steps per frame. Both paths hide the
 * alternatives before they start any shown content.
 */
#include "game/world/TerrainInformation.h"

#include "game/state/Modules.h"
#include "game/world/BarrierController.h"
#include "game/world/ItemInformation.h"

namespace zentharo {

using platform::GameObject;
using platform::ObjectRef;

namespace {

bool IsContent(const GameObject& o) {
    return o.GetComponent<BarrierController>() != nullptr || o.GetComponent<ItemInformation>() != nullptr;
}

void AppendChildren(GameObject* group, std::vector<ObjectRef>& out) {
    if (!group) return;
    for (GameObject* child : group->children()) out.emplace_back(child);
}

// Coin groups nest one level deeper: group, line, coin. Only the coins are listed, so a restore
// leaves the lines themselves alone.
void AppendGrandchildren(GameObject* group, std::vector<ObjectRef>& out) {
    if (!group) return;
    for (GameObject* line : group->children()) AppendChildren(line, out);
}

}  // namespace

void TerrainInformation::GetStart() {
    listDisplays.clear();
    listInsteads.clear();
    AppendChildren(containDisplays.Get(), listDisplays);
    AppendChildren(containInsteads.Get(), listInsteads);
    AppendGrandchildren(coinDisplays.Get(), listDisplays);
    AppendGrandchildren(coinInsteads.Get(), listInsteads);
    for (const ObjectRef& ref : listObjectChilds) {
        GameObject* o = ref.Get();
        if (!o) continue;
        // An entry that is itself a barrier or an item is listed directly; anything else is taken
        // as a plain group and gives its direct children.
        if (IsContent(*o))
            listDisplays.emplace_back(o);
        else
            AppendChildren(o, listDisplays);
    }
    listOriginPointDisplays.clear();
    listOriginPointInsteads.clear();
    // A null reference still gets a position, so both lists keep the same length and index.
    for (const ObjectRef& ref : listDisplays)
        listOriginPointDisplays.push_back(ref ? ref->localPosition() : platform::Vec3(0, 0, 0));
    for (const ObjectRef& ref : listInsteads)
        listOriginPointInsteads.push_back(ref ? ref->localPosition() : platform::Vec3(0, 0, 0));
}

void TerrainInformation::StartContent(GameObject* object) {
    // The barrier wins when an object has both components; one with neither is just shown.
    if (auto* barrier = object->GetComponent<BarrierController>())
        barrier->CallStart();
    else if (auto* item = object->GetComponent<ItemInformation>())
        item->CallStart();
}

void TerrainInformation::Restart(bool handleSafe) {
    if (GameObject* rotate = objectRotate.Get()) rotate->SetLocalRotation(platform::kIdentityQuat);
    if (GameObject* twoSide = objectTwoSide.Get()) twoSide->SetActive(Modules::reducedEffect != 2);
    if (GameObject* water = objectWater.Get()) water->SetActive(Modules::reducedEffect == 0);
    // Content stays as it is until Update runs. Zeroing both counters also makes a half-done
    // staged restore begin again.
    if (handleSafe) {
        runReset = 0;
        typeReset = 0;
        startReset = true;
        return;
    }
    // An at-once restore supersedes a staged one still running.
    startReset = false;
    // Alternatives are hidden before any content starts: a start may show alternatives.
    for (size_t i = 0; i < listInsteads.size(); ++i) {
        if (GameObject* o = listInsteads[i].Get()) {
            o->SetLocalPosition(listOriginPointInsteads[i]);
            o->SetActive(false);
        }
    }
    for (size_t i = 0; i < listDisplays.size(); ++i) {
        if (GameObject* o = listDisplays[i].Get()) {
            o->SetLocalPosition(listOriginPointDisplays[i]);
            o->SetActive(true);
            StartContent(o);
        }
    }
}

bool TerrainInformation::ResetStep() {
    const int index = runReset;
    if (typeReset == 0) {
        if (index < static_cast<int>(listInsteads.size())) {
            if (GameObject* o = listInsteads[static_cast<size_t>(index)].Get()) {
                o->SetActive(false);
                o->SetLocalPosition(listOriginPointInsteads[static_cast<size_t>(index)]);
            }
            runReset += 1;
        } else {
            // Changing phase uses up a step, as does ending. With 3 alternatives and 2 shown
            // objects that is 3 + 1 + 2 + 1 = 7 steps, or 4 frames at 2 steps each.
            typeReset = 1;
            runReset = 0;
        }
        return true;
    }
    if (index >= static_cast<int>(listDisplays.size())) {
        runReset = 0;
        typeReset = 0;
        startReset = false;
        return false;
    }
    if (GameObject* o = listDisplays[static_cast<size_t>(index)].Get()) {
        o->SetActive(true);
        o->SetLocalPosition(listOriginPointDisplays[static_cast<size_t>(index)]);
        StartContent(o);
    }
    runReset += 1;
    return true;
}

void TerrainInformation::Update() {
    if (!startReset) return;
    for (int step = 0; step < handelPerTime; ++step)
        if (!ResetStep()) break;
}

std::span<const platform::NamedOp> TerrainInformation::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(TerrainInformation, GetStart)};
    return ops;
}

}  // namespace zentharo
