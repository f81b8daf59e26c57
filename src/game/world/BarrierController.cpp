/*
 * Decides, each time a chunk is laid, whether a barrier or its alternatives stand on it, then
 * drives the shown barrier frame by frame until it is passed. CallStart either hides the object
 * and returns early or rolls against percentShow, and a winning roll sets startNow, which
 * RunBarrier needs before it moves, sounds or retires the barrier during play. CallStart and
 * CallStartObject call each other, so a barrier named in another barrier's list goes through the
 * same checks. The game-wide state and ranges are read from Modules at the moment of each call.
 */
#include "game/world/BarrierController.h"

#include <cmath>
#include <cstdlib>

#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/world/ItemInformation.h"
#include "game/world/WorldServices.h"
#include "platform/Engine.h"
#include "platform/render/Shape.h"

namespace zentharo {

using platform::GameObject;

namespace {

bool Flying() {
    return Modules::useRocket || Modules::useCable || Modules::useJetBall;
}

// Gives -1 for a character that is no hex digit, which ApplyLivery uses to reject the whole text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void BarrierController::CallStart() {
    platform::GameObject& self = gameObject();
    // These early exits hide the barrier without starting objectOther, so its place stays empty;
    // the alternatives appear only after a lost roll.
    if (Modules::useTakeBag || Modules::gameGuide == "YES") {
        self.SetActive(false);
        return;
    }
    bool safeZone = false;
    switch (Modules::statusGame) {
        case StatusGame::play:
            break;
        case StatusGame::flyScene:
        case StatusGame::menu:
        case StatusGame::start:
            safeZone = true;
            break;
        // The bonus effect counts as a safe-zone state only while useBonus is off; with it on, the
        // barrier is treated as in play.
        case StatusGame::bonusEffect:
            safeZone = !Modules::useBonus;
            break;
        default:
            self.SetActive(false);
            return;
    }
    if (safeZone) {
        // A chunk laid outside play keeps the take-off stretch clear; a moving train needs more.
        const float nearEnd = self.position().z - lengthBarrier / 2;
        // speedMove is negative for oncoming trains, hence the absolute value. A barrier 10 long
        // centred at z 100 has its near end at 95; with speedMove -0.5 it needs that end beyond
        // rangeTakeOff + 50.
        if (nearEnd <= Modules::rangeTakeOff + std::abs(speedMove) * 100) {
            self.SetActive(false);
            return;
        }
    }
    // In flight, barriers up to 3 long are dropped, while longer ones still go on to the roll.
    if (Flying() && lengthBarrier <= 3) {
        self.SetActive(false);
        return;
    }
    const int r = engine().random().Range(0, 100);
    if (r < percentShow) {
        CallStartObject(objectMore);
        // Done after the extras are started, so lights that are also listed in objectMore still
        // end up off until the horn sounds.
        if (GameObject* lights = listLights.Get()) lights->SetActive(false);
        statusPlay = false;
        hornPlayed = false;
        startNow = true;
        // One draw serves every listed part, so all carriages of a train get the same colour.
        if (!listMaterials.empty() && !Modules::listMaterTrain.empty()) {
            const int n = static_cast<int>(Modules::listMaterTrain.size());
            liveryNow = Modules::listMaterTrain[static_cast<size_t>(engine().random().Range(0, n))];
            for (const auto& part : listMaterials) ApplyLivery(part.Get(), liveryNow);
        }
    } else {
        CallStartObject(objectOther);
        self.SetActive(false);
    }
}

void BarrierController::RunBarrier(float frameTime) {
    GameObject& self = gameObject();
    if (startNow && Modules::statusGame == StatusGame::play) {
        const float front = self.position().z - lengthBarrier / 2;
        // At game speed 1, speedMove is the distance covered in a fiftieth of a second: -1 over a
        // 0.02 s frame gives -1 * 50 * 0.02 = -1.
        if (front <= Modules::rangeRunObj && speedMove != 0)
            self.Translate(platform::Vec3(0, 0, speedMove * Modules::speedGameNow * 50 * frameTime));
        // front is the near end, so the barrier is retired once its far end lies rangeHireBack +
        // farMoreHide behind z 0. With length 20 and margins of 10 and 5, that is at front -35,
        // far end -15.
        if (front > -lengthBarrier - Modules::rangeHireBack - farMoreHide) {
            if (statusPlay || front > distancePlay) return;
            // Set before the lane and chance checks, so a barrier that fails either one gets no
            // second try on this pass.
            statusPlay = true;
            GameObject* hero = Modules::mainCharacter.Get();
            if (!hero) return;
            const platform::Vec3 h = hero->position(), b = self.position();
            if (std::abs(h.y - b.y) < 7 && std::abs(h.x - b.x) < 5 &&
                engine().random().Range(0, 100) < percentPlay) {
                if (!audioHorn.empty()) ModulesSound::PlayAudioClipFree(audioHorn, false);
                if (GameObject* lights = listLights.Get()) lights->SetActive(true);
                hornPlayed = true;
            }
            return;
        }
        // Progress is reported by tag; a barrier with none of these tags is hidden without a
        // report.
        if (self.CompareTag("Barrier")) {
            Service<TaskService>().HandleTask(14, 1, 20);
            Service<TaskService>().HandleTask(63, 1, 80);
            Service<TaskService>().HandleTask(133, 1, 80);
            Service<TaskService>().HandleTask(149, 1, 100);
        } else if (self.CompareTag("MonoTrain") || self.CompareTag("GroundTrain")) {
            Service<TaskService>().HandleTask(115, 1, 4000);
        }
        self.SetActive(false);
        return;
    }
    if (Modules::statusGame == StatusGame::over) {
        GameObject* hero = Modules::mainCharacter.Get();
        if (!hero) return;
        // Nothing behind the crashed hero stands between him and the chaser and camera.
        const platform::Vec3 b = self.position();
        // Length 10 centred at z -8 with farMoreHide 2 gives -8 + 5 + 2 = -1, so it hides; centred
        // at -6 the sum is 1 and it stays.
        if (b.z + lengthBarrier / 2 + farMoreHide < 0 && std::abs(b.x - hero->position().x) < 1)
            self.SetActive(false);
    }
}

// Each object is shown before its start runs, because a barrier's CallStart may hide it again.
// That call starts the barrier's own lists in turn, so lists must not lead back to the same
// barrier.
void BarrierController::CallStartObject(const std::vector<platform::ObjectRef>& list) {
    for (const auto& ref : list) {
        platform::GameObject* o = ref.Get();
        if (!o) continue;
        o->SetActive(true);
        if (auto* barrier = o->GetComponent<BarrierController>()) {
            barrier->CallStart();
        } else if (auto* item = o->GetComponent<ItemInformation>()) {
            item->CallStart();
        } else {
            // A start may add or remove children (a token's model): walk a copy.
            const std::vector<platform::GameObject*> children = o->children();
            for (platform::GameObject* child : children) {
                child->SetActive(true);
                if (auto* childItem = child->GetComponent<ItemInformation>()) childItem->CallStart();
            }
        }
    }
}

std::span<const platform::NamedOp> BarrierController::NamedOps() const {
    // The returned span points into this table, so it has to be static to outlive the call.
    static const platform::NamedOp ops[] = {ZT_OP(BarrierController, CallStart),
                                            ZT_OP(BarrierController, ResetBarrier)};
    return ops;
}

// All three pairs are parsed before the shape is touched, so a bad last digit cannot leave a
// half-changed colour. "#ff8000" becomes 1, 128 / 255 (about 0.5) and 0, and the shape's own alpha
// is kept.
bool ApplyLivery(platform::GameObject* part, const std::string& livery) {
    if (!part || livery.size() != 7 || livery[0] != '#') return false;
    auto* shape = part->GetComponent<platform::Shape>();
    if (!shape) return false;
    float rgb[3];
    for (int i = 0; i < 3; ++i) {
        const int hi = HexDigit(livery[static_cast<size_t>(1 + 2 * i)]);
        const int lo = HexDigit(livery[static_cast<size_t>(2 + 2 * i)]);
        if (hi < 0 || lo < 0) return false;
        rgb[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    shape->colour = platform::Vec4(rgb[0], rgb[1], rgb[2], shape->colour.w);
    return true;
}

}  // namespace zentharo
