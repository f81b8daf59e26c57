/*
 * Keeps a row of chunks lying end to end and moves them along z past the hero. Update moves the
 * row, hides the chunk left behind and calls AddNewTerrain, which picks an instance with
 * ChooseChunk and places it with Lay. The row, listShowTerrain, is kept in order of travel, so its
 * front is the chunk left behind and its back the newest. runFront is the direction, 1 forwards
 * and -1 while rewinding, and runCodeTerrain is the next slot to lay. Crossroads take over the
 * movement while they run, and the last part works out the position to save.
 */
#include "game/world/TerrainController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/state/Modules.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/SpeedModel.h"
#include "game/world/TerrainInformation.h"
#include "platform/Engine.h"
#include "platform/random/Random.h"

namespace zentharo {

using platform::GameObject;
using platform::ObjectRef;
using platform::Vec3;

namespace {

TerrainInformation* InfoOf(const ObjectRef& ref) {
    GameObject* o = ref.Get();
    return o ? o->GetComponent<TerrainInformation>() : nullptr;
}

void MoveZ(GameObject& o, float dz) {
    Vec3 p = o.localPosition();
    p.z += dz;
    o.SetLocalPosition(p);
}

// Empty parts are kept and the result has at least one entry, so an empty text gives one empty
// string and front() can be used on it.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}

// Starting at or past the end gives an empty text: Join(queue, 1, ';') on a queue of one code
// empties the queue.
std::string Join(const std::vector<std::string>& parts, size_t from, char sep) {
    std::string out;
    for (size_t i = from; i < parts.size(); ++i) {
        if (i > from) out += sep;
        out += parts[i];
    }
    return out;
}

}  // namespace

// ---- life ----------------------------------------------------------------------------------

void TerrainController::Start() {
    originMaxShowFront = maxShowTerrainFront;
    originMaxShowBack = maxShowTerrainBack;
    if (Modules::poolTerrains) poolTerrains = Modules::poolTerrains;
}

// Falls back to the shared pool when the track's own reference is empty, so lookups don't depend
// on Start having run.
CreatePoolTerrains* TerrainController::Pool() const {
    GameObject* o = poolTerrains.Get();
    if (!o) o = Modules::poolTerrains.Get();
    return o ? o->GetComponent<CreatePoolTerrains>() : nullptr;
}

int TerrainController::SlotCount(int scene) const {
    const CreatePoolTerrains* pool = Pool();
    return pool ? pool->SlotCount(scene) : 0;
}

// An index out of range gives null. That also covers size() - 1 on an empty row, which wraps to a
// huge value.
TerrainInformation* TerrainController::Chunk(size_t visibleIndex) const {
    return visibleIndex < listShowTerrain.size() ? InfoOf(listShowTerrain[visibleIndex]) : nullptr;
}

bool TerrainController::IsVisible(const TerrainInformation* chunk) const {
    if (!chunk) return false;
    const platform::ObjectId id = chunk->gameObject().id();
    for (const ObjectRef& ref : listShowTerrain)
        if (ref.Id() == id) return true;
    return false;
}

// ---- laying ----------------------------------------------------------------------------------

bool TerrainController::CanStandIn(int slot, int laying, int slotCount) const {
    // Decides whether the instance of another slot may be laid now, by counting the lays until
    // that slot's own turn.
    const CreatePoolTerrains* pool = Pool();
    TerrainInformation* candidate = pool ? pool->GetTerrain(indexScenesNow, slot) : nullptr;
    if (!candidate || IsVisible(candidate)) return false;
    // The chunk laid now stays visible while the next maxShowTerrainFront - 1 chunks are laid. An
    // instance whose own slot comes up within them would be taken while still on the track (and
    // teleported to the far end): slots behind the one being laid come back when the scene loops,
    // over its first maxShowTerrainFront slots during the tutorial.
    int lays = slot - laying;
    // With 20 slots, 5 chunks shown and slot 18 being laid, slot 2 comes up after 20 - 18 + 2 = 4
    // lays and is refused; slot 3 comes after 5 and may stand in.
    if (lays <= 0) {
        const int loop = Modules::gameGuide == "YES" ? std::min(maxShowTerrainFront, slotCount) : slotCount;
        lays = (slot < loop) ? loop - laying + slot : slotCount;  // outside the loop: never laid again
    }
    return lays >= maxShowTerrainFront;
}

TerrainInformation* TerrainController::ChooseChunk(int slot) {
    CreatePoolTerrains* pool = Pool();
    TerrainInformation* own = pool ? pool->GetTerrain(indexScenesNow, slot) : nullptr;
    if (!own) return nullptr;
    // Alternatives are used only when running forwards; a rewind lays each slot's own instance.
    if (runFront >= 1) {
        const std::vector<std::string>& alternatives = own->listTerrainRan;
        int choice = -1;
        // Queued codes come before the random draw. One is used up per call even if it is no
        // alternative of this slot, so the queue stays in step with the slots; the slot's own
        // instance is then laid.
        if (!listCodeTerrain.empty()) {
            std::vector<std::string> queue = Split(listCodeTerrain, ';');
            const std::string code = queue.front();
            listCodeTerrain = Join(queue, 1, ';');
            const auto it = std::find(alternatives.begin(), alternatives.end(), code);
            if (it != alternatives.end()) choice = static_cast<int>(it - alternatives.begin());
        } else {
            // The draw is 0 to 99, so a percentRan of 30 passes for 30 of the 100 values, 0 never
            // passes and 100 always does.
            const int r = engine().random().Range(0, 100);
            if (!alternatives.empty() && r < own->percentRan)
                choice = engine().random().Range(0, static_cast<int>(alternatives.size()));
        }
        if (choice >= 0) {
            const std::string& wanted = alternatives[static_cast<size_t>(choice)];
            const int n = pool->SlotCount(indexScenesNow);
            auto standIn = [&](int j) -> TerrainInformation* {
                TerrainInformation* c = pool->GetTerrain(indexScenesNow, j);
                return (c && c->codeTerrain == wanted && CanStandIn(j, slot, n)) ? c : nullptr;
            };
            for (int j = 0; j < slot; ++j)
                if (TerrainInformation* c = standIn(j)) return c;
            // Slots nearer ahead would be refused by CanStandIn, so the search starts beyond them.
            // The saturating sum keeps a huge maxShowTerrainFront from wrapping to a negative
            // slot.
            for (int j = platform::SaturatingAdd32(slot, maxShowTerrainFront); j < n; ++j)
                if (TerrainInformation* c = standIn(j)) return c;
        }
    }
    // The slot's own instance; should it still be on the track (a scene shorter than the rules
    // ask for), the slot is skipped rather than moved under the hero's feet.
    return IsVisible(own) ? nullptr : own;
}

void TerrainController::AddNewTerrain(bool handleSafe) {
    const int n = SlotCount(indexScenesNow);
    if (n <= 0) return;
    // Slots without a usable instance are skipped; one pass over the scene at most.
    for (int attempt = 0; attempt < n; ++attempt) {
        // A rewind has gone past slot 0, so the run turns forwards again.
        if (runCodeTerrain < n && runCodeTerrain < 0) {
            TurnAround(handleSafe);
            return;
        }
        if (runCodeTerrain >= n) {
            // Bonus and temple scenes don't loop: past their last slot nothing more is laid. Other
            // scenes start again at slot 0.
            if (Modules::useBonus || Modules::useTemple) return;
            runCodeTerrain = 0;
        }
        // The tutorial repeats the first maxShowTerrainFront slots.
        if (Modules::gameGuide == "YES" && runCodeTerrain >= maxShowTerrainFront) runCodeTerrain = 0;
        const int slot = runCodeTerrain;
        TerrainInformation* chunk = ChooseChunk(slot);
        // Advanced before the chunk is tested, so that an unusable slot is passed over and the
        // next attempt tries another one.
        runCodeTerrain += runFront >= 1 ? 1 : -1;
        if (chunk) {
            Lay(*chunk, handleSafe);
            return;
        }
        engine().log().Warning(
            fmt::format("Track: scene {} slot {} has no chunk to lay; skipped", indexScenesNow, slot));
    }
}

void TerrainController::Lay(TerrainInformation& chunk, bool handleSafe) {
    GameObject& o = chunk.gameObject();
    float z = pointCodeTerrain;
    // Positions are chunk centres, so neighbours are half of each length apart. After a chunk of
    // length 20 at z 40, one of length 30 goes to 40 + 10 + 15 = 65, or to 15 while rewinding.
    // With no chunk to join on to, pointCodeTerrain gives the place.
    if (const TerrainInformation* last = listShowTerrain.empty() ? nullptr : InfoOf(listShowTerrain.back())) {
        const float front = static_cast<float>(runFront);
        z = last->gameObject().localPosition().z + front * last->lengthTerrain / 2 +
            front * chunk.lengthTerrain / 2;
    }
    o.SetLocalPosition(Vec3(0, 0, z));
    o.SetActive(true);
    UpdateWaterFog(chunk);
    chunk.Restart(handleSafe);
    listShowTerrain.emplace_back(&o);
    // Describes the newest chunk laid, which is at the far end of the row and not under the hero.
    Modules::waterTerrain = chunk.isWaterTerrain;
}

// Runs once per chunk laid and remembers in checkFakeWaterBefore whether the fog plane was just
// needed. A chunk with fog followed by two without shows the plane, keeps it, then hides it. A
// reducedEffect of 1 or more keeps it hidden.
void TerrainController::UpdateWaterFog(const TerrainInformation& chunk) {
    GameObject* fog = fakeFogWater.Get();
    if (!fog) return;
    if (Modules::reducedEffect < 1) {
        if (chunk.fakeFogWater) {
            Vec3 p = fog->position();
            p.y = chunk.highFogWater;
            fog->SetPosition(p);
            fog->SetActive(true);
            checkFakeWaterBefore = true;
        } else if (checkFakeWaterBefore) {
            // The plane stays over one more chunk, so the water's far edge stays covered.
            checkFakeWaterBefore = false;
        } else {
            fog->SetActive(false);
        }
    } else if (fog->activeSelf()) {
        fog->SetActive(false);
    }
}

void TerrainController::TurnAround(bool handleSafe) {
    // A rewind ends with the row holding, say, slots 4, 3, 2, 1, 0. Reversed, it reads 0 to 4 in
    // the new direction of travel, so the next slot is the row's size, 5. The reversal has to come
    // before AddNewTerrain, since Lay joins the new chunk to the back of the row.
    runCodeTerrain = static_cast<int>(listShowTerrain.size());
    std::reverse(listShowTerrain.begin(), listShowTerrain.end());
    // A pending step would go on raising the speed restored on the next line.
    CancelInvoke("UpdateSpeedBack");
    Modules::speedGame = oldSpeedGame;
    Modules::startBonusRoad = true;
    // Set before AddNewTerrain, which takes its direction from it. The slot is no longer negative,
    // so that call can't turn around again.
    runFront = 1;
    AddNewTerrain(handleSafe);
    if (GameObject* parent = Modules::parentTextEffect.Get()) {
        engine().scene().DestroyChildren(parent);
        const int language = Modules::indexLanguage;
        if (language >= 0 && static_cast<size_t>(language) < Modules::textRoadBonus.size()) {
            if (GameObject* text = Modules::textRoadBonus[static_cast<size_t>(language)].Get()) {
                GameObject* shown = engine().scene().Instantiate(*text, parent, false);
                shown->SetActive(true);
            }
        }
    }
}

// ---- the frame -------------------------------------------------------------------------------

void TerrainController::MoveTrack(float dz) {
    // The first chunk moves and every other one is placed from the one before it, so the chunks
    // keep touching: moving each by itself would round differently at different distances and
    // open hairline seams over a long run.
    const TerrainInformation* previous = nullptr;
    for (const ObjectRef& ref : listShowTerrain) {
        TerrainInformation* chunk = InfoOf(ref);
        // An entry without a live chunk is passed over, and the next chunk closes up to the last
        // good one.
        if (!chunk) continue;
        GameObject& o = chunk->gameObject();
        if (!previous) {
            MoveZ(o, dz);
        } else {
            Vec3 p = o.localPosition();
            // The sign follows the order of the row: later chunks lie towards +z when running
            // forwards and towards -z when rewinding.
            p.z = previous->gameObject().localPosition().z +
                  static_cast<float>(runFront) * (previous->lengthTerrain / 2 + chunk->lengthTerrain / 2);
            o.SetLocalPosition(p);
        }
        previous = chunk;
    }
}

void TerrainController::StepGameOverSlide() {
    TerrainInformation* first = Chunk(0);
    if (!first) return;
    // The starting z is taken once per slide; getPointFirst has to be cleared before another slide
    // can measure from its own start.
    if (!Modules::getPointFirst) {
        Modules::getPointFirst = true;
        pointFirst = first->gameObject().localPosition().z;
    }
    // A fixed step per frame: the slide is a short settle, not a motion in game time.
    MoveTrack(speedEffect);
    // Once the row has moved more than distanEffect, the flag stops Update from calling this
    // again.
    if (first->gameObject().localPosition().z > pointFirst + distanEffect) Modules::runGameOverEffect = true;
}

void TerrainController::Update() {
    // Cleared first, so each early return below, crossroads included, reports a frame without
    // forward travel.
    distanceFrame = 0;
    const StatusGame status = Modules::statusGame;
    if (status == StatusGame::over && !Modules::runGameOverEffect) StepGameOverSlide();
    if (status != StatusGame::play && status != StatusGame::bonusEffect) return;
    // The bonus overlay holds the track still while it is showing, unless runAffterDownBonus lets
    // it move.
    if (GameObject* overlay = Modules::panelBGEffectBonus.Get();
        overlay && overlay->activeInHierarchy() && !Modules::runAffterDownBonus)
        return;
    if (listShowTerrain.empty()) return;
    const float dt = engine().time().deltaTime();
    if (Modules::runCrossroads) {
        StepCrossroads(dt);
        return;
    }
    SpeedModel::UpdateSpeedGameNow(runFront > 0);
    const float d = SpeedModel::FrameDistance(numEditSpeed, dt);
    MoveTrack(-static_cast<float>(runFront) * d);
    // At most one chunk is recycled per frame.
    if (runFront >= 1) {
        const TerrainInformation* first = Chunk(0);
        // The chunk goes when its far edge is destanShowMore behind z 0: with length 20 and a
        // margin of 5, when its centre reaches -15.
        if (first && first->gameObject().localPosition().z <= -(first->lengthTerrain / 2) - destanShowMore) {
            first->gameObject().SetActive(false);
            // Erased before the new chunk is chosen, because IsVisible would otherwise still count
            // this instance as on the track and refuse to lay it again.
            listShowTerrain.erase(listShowTerrain.begin());
            AddNewTerrain(true);
        }
    } else {
        // Rewinding: the newest chunk (last) reaching the hero brings the next one; the chunk
        // hidden is the one furthest behind in the direction of travel (first).
        const TerrainInformation* last = Chunk(listShowTerrain.size() - 1);
        if (last && last->gameObject().localPosition().z >= -destanShowMore) {
            if (GameObject* first = listShowTerrain.front().Get()) first->SetActive(false);
            listShowTerrain.erase(listShowTerrain.begin());
            AddNewTerrain(true);
        }
    }
    distanceFrame = d;
}

// Works in two stages over several frames: the crossroads chunk slides to the origin, then the
// pivot turns by 90 degrees. Clearing runCrossroads hands the movement back to Update.
void TerrainController::StepCrossroads(float dt) {
    GameObject* chunk = Modules::terrainCrossroads.Get();
    if (Modules::moveCrossroads) {
        if (!chunk) {
            // Without a chunk there is nothing to slide, so the turn starts in this same frame.
            Modules::moveCrossroads = false;
        } else {
            const Vec3 at = platform::MoveTowards(chunk->localPosition(), Vec3(0, 0, 0),
                                                  Modules::speedCrossroads / 5 * dt);
            chunk->SetLocalPosition(at);
            // Close enough counts as arrived; the chunk is then put exactly on the origin so that
            // no offset is left.
            if (glm::length(at) <= 0.15f) {
                chunk->SetLocalPosition(Vec3(0, 0, 0));
                // The rest of the track keeps its shape around the chunk now at the hero.
                for (const ObjectRef& ref : listShowTerrain)
                    if (GameObject* o = ref.Get(); o && o != chunk) MoveZ(*o, -Modules::detalTerrain);
                Modules::moveCrossroads = false;
            }
        }
        if (Modules::moveCrossroads) return;
    }
    GameObject* pivot = Modules::rotateCrossroads.Get();
    if (!pivot) {
        // Without this the flag would stay set and Update would send every playing frame here,
        // leaving the track standing.
        Modules::runCrossroads = false;
        return;
    }
    const float step = Modules::speedCrossroads * dt;
    Vec3 euler = pivot->localEulerAngles();
    if (Modules::leftCrossroads) {
        // A left turn counts down from 360 to 270. Starting from 0, a step of 3 would give -3,
        // which is already below 270 and would end the turn at once; from 360 it gives 357.
        float yaw = euler.y == 0 ? 360.0f : euler.y;
        yaw -= step;
        if (yaw <= 270) {
            yaw = 270;
            Modules::runCrossroads = false;
        }
        euler.y = yaw;
    } else {
        float yaw = euler.y + step;
        if (yaw >= 90) {
            // The last step usually overshoots, so the angle is set to exactly 90.
            yaw = 90;
            Modules::runCrossroads = false;
        }
        euler.y = yaw;
    }
    pivot->SetLocalEulerAngles(euler);
}

// ---- speed steps -----------------------------------------------------------------------------

void TerrainController::UpdateSpeedMap() {
    // Each step schedules the next one, so a false result, given once the speed was clamped, ends
    // the growth.
    if (SpeedModel::UpdateSpeedMap(stepSpeedMove)) Invoke("UpdateSpeedMap", timeChangeSpeed);
}

// Brings the speed up to at least 10 by 0.75 every quarter of a second: from 4 it takes 8 steps.
void TerrainController::UpdateSpeedBack() {
    Modules::speedGame += 0.75f;
    if (Modules::speedGame < 10) Invoke("UpdateSpeedBack", 0.25f);
}

// ---- saved position --------------------------------------------------------------------------

void TerrainController::GetListCodeTerrainNow() {
    // Appends to listCodeTerrain, so a caller that wants only the visible codes has to clear it
    // first.
    for (const ObjectRef& ref : listShowTerrain) {
        const TerrainInformation* info = InfoOf(ref);
        if (!info) continue;
        if (!listCodeTerrain.empty()) listCodeTerrain += ';';
        listCodeTerrain += info->codeTerrain;
    }
}

// Packs the place to resume from: x the scene, y the slot of the first visible chunk, z that
// chunk's position, w the hero's ground height. It also rebuilds listCodeTerrain, the queue that
// ChooseChunk uses up. Scenes that are not normal ones give all zeros and leave the queue alone.
platform::Vec4 TerrainController::GetPointRunTerrain() {
    if (!IsNormalScene(indexScenesNow)) return {0, 0, 0, 0};
    const float x = static_cast<float>(indexScenesNow);
    // The next slot less the chunks shown gives the first visible slot, and a negative result
    // wraps round the loop: next slot 2 with 5 shown and 20 slots gives -3, then 17.
    float y = static_cast<float>(platform::SaturatingSub32(runCodeTerrain, maxShowTerrainFront));
    float w = HeroGroundHeight();
    listCodeTerrain.clear();
    if (y < 0) {
        const int loop = Modules::gameGuide == "YES" ? maxShowTerrainFront : SlotCount(indexScenesNow);
        y += static_cast<float>(loop);
    }
    float z = 0;
    if (listShowTerrain.size() == 1) {
        if (const TerrainInformation* only = Chunk(0)) {
            z = only->gameObject().localPosition().z;
            listCodeTerrain = only->codeTerrain;
        }
    } else if (listShowTerrain.size() >= 2) {
        const TerrainInformation* first = Chunk(0);
        const TerrainInformation* second = Chunk(1);
        const int i = platform::RoundHalfEven(y);
        const bool firstOk = first && first->supportMenu;
        // The second chunk is no obstacle if it supports the menu itself or its near edge is still
        // at least destanShowMore ahead of z 0.
        const bool secondOk =
            second && (second->supportMenu ||
                       second->gameObject().localPosition().z >= second->lengthTerrain / 2 + destanShowMore);
        if (firstOk && secondOk) {
            z = first->gameObject().localPosition().z;
            GetListCodeTerrainNow();
        } else {
            // The exact place can't be kept, so the offset and the height go back to zero and only
            // a slot is chosen.
            z = 0;
            w = 0;
            if (firstOk) {
                y = static_cast<float>(i);
                GetListCodeTerrainNow();
            } else {
                // The first chunk doesn't qualify, so the nearest earlier slot whose chunk
                // supports the menu is taken, and -1 stays if there is none. The list of codes
                // remains empty here.
                y = -1;
                const CreatePoolTerrains* pool = Pool();
                for (int j = i - 1; j >= 0; --j) {
                    const TerrainInformation* c = pool ? pool->GetTerrain(indexScenesNow, j) : nullptr;
                    if (c && c->supportMenu) {
                        y = static_cast<float>(j);
                        break;
                    }
                }
            }
        }
    }
    return {x, y, z, w};
}

// Searches depth first for the first live controller. Roots and children are pushed in reverse, so
// they are popped in scene order, and an inactive object hides its whole subtree.
TerrainController* TerrainController::Find(platform::Scene& scene) {
    // In one of the scene's reused lists: asked several times a frame, it allocates nothing.
    std::vector<GameObject*> stack = scene.TakeList();
    stack.assign(scene.roots().rbegin(), scene.roots().rend());
    TerrainController* found = nullptr;
    while (!stack.empty() && !found) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy()) continue;
        if (auto* t = o->GetComponent<TerrainController>(); t && t->IsLive()) found = t;
        for (auto it = o->children().rbegin(); it != o->children().rend() && !found; ++it)
            stack.push_back(*it);
    }
    // The borrowed list has to be returned, which is why the loop ends through found and not with
    // a return.
    scene.GiveBackList(std::move(stack));
    return found;
}

// Saves the current resume point into Modules; without a live track the saved one is left as it
// was.
void TerrainController::UpdateIndexRunTerrain(platform::Engine& engine) {
    TerrainController* track = Find(engine.scene());
    if (!track) return;
    const platform::Vec4 p = track->GetPointRunTerrain();
    TerrainResumePoint point;
    point.indexType = platform::RoundHalfEven(p.x);
    point.indexRun = p.y;
    point.pointRun = p.z;
    point.pointHero = p.w;
    // Read after GetPointRunTerrain, which has just rebuilt this list to match the point.
    point.codes = track->listCodeTerrain;
    Modules::UpdateIndexRunTerrain(point);
}

// ---- read-outs -------------------------------------------------------------------------------

std::vector<std::string> TerrainController::VisibleCodes() const {
    std::vector<std::string> out;
    for (const ObjectRef& ref : listShowTerrain)
        if (const TerrainInformation* info = InfoOf(ref)) out.push_back(info->codeTerrain);
    return out;
}

// Gives one entry per visible reference, in row order, with -1 where the chunk isn't found in the
// current scene. The result therefore lines up with listShowTerrain, while VisibleCodes leaves out
// entries without a chunk.
std::vector<int> TerrainController::VisibleSlots() const {
    std::vector<int> out;
    const CreatePoolTerrains* pool = Pool();
    const int n = SlotCount(indexScenesNow);
    for (const ObjectRef& ref : listShowTerrain) {
        int found = -1;
        for (int j = 0; pool && j < n; ++j) {
            const TerrainInformation* c = pool->GetTerrain(indexScenesNow, j);
            if (c && c->gameObject().id() == ref.Id()) {
                found = j;
                break;
            }
        }
        out.push_back(found);
    }
    return out;
}

// The two speed steps are the names passed to Invoke and CancelInvoke above, so a rename has to be
// made in both places.
std::span<const platform::NamedOp> TerrainController::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(TerrainController, UpdateSpeedMap),
                                            ZT_OP(TerrainController, UpdateSpeedBack),
                                            ZT_OP(TerrainController, ResetTerrain)};
    return ops;
}

}  // namespace zentharo
