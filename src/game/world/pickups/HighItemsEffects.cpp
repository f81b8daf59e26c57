// HighItemsController: the four effect pools.
#include "game/world/pickups/HighItemsController.h"
#include "game/world/pickups/PlayParticle.h"

namespace zentharo {

using platform::GameObject;

// A free entry is one whose PlayParticle reports that it is not playing, so nothing has to be
// handed back after a burst. An entry under a hidden parent counts as free too, since a particle
// player on an inactive object does not report playing. Dead references and objects without a
// PlayParticle are skipped.
GameObject* HighItemsController::FreeEffect(const std::vector<platform::ObjectRef>& pool) {
    for (const platform::ObjectRef& ref : pool) {
        GameObject* o = ref.Get();
        auto* effect = o ? o->GetComponent<PlayParticle>() : nullptr;
        if (effect && !effect->IsPlaying()) return o;
    }
    return nullptr;
}

void HighItemsController::PlayEffectCoin(GameObject& item) {
    GameObject* o = FreeEffect(listParCoins);
    if (!o) return;
    // An earlier play may have left the sparkle under another item, so it is moved to this one
    // before being centred.
    o->SetParent(&item, false);
    o->SetLocalPosition(platform::Vec3(0, 0, 0));
    o->GetComponent<PlayParticle>()->Play(false, false);
}

void HighItemsController::PlayEffectEatCoins(const platform::Vec3& point) {
    if (GameObject* o = FreeEffect(listParEatCoins)) {
        o->SetPosition(point);
        o->GetComponent<PlayParticle>()->Play(true, true);
    }
}

void HighItemsController::PlayEffectEatItems(const platform::Vec3& point, bool playSound) {
    if (GameObject* o = FreeEffect(listParEatItems)) {
        o->SetPosition(point);
        o->GetComponent<PlayParticle>()->Play(playSound, false);
    }
}

void HighItemsController::PlayEffectBoom(const platform::Vec3& point) {
    if (GameObject* o = FreeEffect(listParBoom)) {
        o->SetPosition(point);
        o->GetComponent<PlayParticle>()->Play(true, false);
    }
}

}  // namespace zentharo
