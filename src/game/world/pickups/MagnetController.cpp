/*
 * Finds coins near a worn model and sends them flying. FixedUpdate limits its own rate, asks
 * Working whether another power-up takes precedence, scans a sphere and filters the hits.
 * SetupCoins then gives each chosen coin a MoveToMagnet, which does the moving and collecting from
 * there on.
 */
#include "game/world/pickups/MagnetController.h"

#include <cmath>

#include "game/state/Modules.h"
#include "game/world/ItemInformation.h"
#include "game/world/pickups/MoveToMagnet.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"

namespace zentharo {

using platform::GameObject;

namespace {

// The time is kept in a float: a scan exactly 0.1 s after the last must still run.
constexpr double kTimeTolerance = 1e-4;

}  // namespace

MagnetSourceValues DefaultSourceValues(TypeMagnet kind) {
    // With radius 15, a lane 5 units to the side is reached about 14.1 ahead, the square root of
    // 225 minus 25.
    if (kind == TypeMagnet::magnet) return {15, 50, 2};
    return {8, 50, 2};
}

MagnetController& AddMagnetSource(GameObject& model, TypeMagnet kind) {
    auto* source = model.AddComponent<MagnetController>();
    const MagnetSourceValues v = DefaultSourceValues(kind);
    source->typeMagnet = kind;
    source->radiusMagnet = v.radiusMagnet;
    source->speedMove = v.speedMove;
    source->radiusEnd = v.radiusEnd;
    return *source;
}

bool MagnetController::Working() const {
    switch (typeMagnet) {
        case TypeMagnet::hoverboard:
            return !Modules::useMagnet && !Modules::usePower;
        case TypeMagnet::sneaker:
            return !Modules::useMagnet;
        case TypeMagnet::magnet:
            return true;
    }
    return true;
}

void MagnetController::SetupCoins(GameObject& coin, GameObject& target) {
    auto* flight = coin.AddComponent<MoveToMagnet>();
    flight->speedMove = speedMove;
    flight->radiusEnd = radiusEnd;
    flight->Attach(target);
}

void MagnetController::FixedUpdate() {
    const double now = engine().time().time();
    // An oldTime of 0.1 is stored as roughly 0.1000000015, so at 0.2 the difference falls just
    // short of 0.1; against 0.0999 the scan still runs.
    if (now - static_cast<double>(oldTime) < 0.1 - kTimeTolerance) return;
    oldTime = static_cast<float>(now);
    if (!Working()) return;

    GameObject& self = gameObject();
    GameObject* hero = Modules::mainCharacter.Get();
    const bool pullToSelf = typeMagnet == TypeMagnet::magnet;
    if (!pullToSelf && !hero) return;
    GameObject& target = pullToSelf ? self : *hero;

    std::vector<platform::ObjectRef>& taken = taken_;
    taken.clear();
    engine().physics().OverlapSphere(self.position(), radiusMagnet, near_);
    for (platform::Collider* collider : near_) {
        GameObject& o = collider->gameObject();
        auto* item = o.GetComponent<ItemInformation>();
        // A coin that already carries a MoveToMagnet is in flight, perhaps to another source, and
        // must not get a second one.
        if (!item || item->typeItem != TypeItems::coin || o.GetComponent<MoveToMagnet>()) continue;
        if (!item->ModelShown()) continue;
        if (!pullToSelf) {
            // Coins the hero has just passed over in its own lane.
            const platform::Vec3 h = hero->position(), c = o.position();
            // For a hero at (0, 3, 10), a coin at (0.2, 1, 9) qualifies; one in the next lane,
            // level with the hero or still ahead does not.
            if (std::abs(h.x - c.x) > 0.5f || !(c.y < h.y) || !(c.z < h.z)) continue;
        }
        taken.emplace_back(&o);
    }
    // Coins are attached only after the hits have been judged, because Attach reparents them and
    // disables their colliders.
    for (const platform::ObjectRef& ref : taken)
        if (GameObject* coin = ref.Get()) SetupCoins(*coin, target);
}

}  // namespace zentharo
