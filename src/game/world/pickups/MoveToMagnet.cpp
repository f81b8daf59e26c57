/*
 * Flies one coin to a target and then retires it. Attach detaches the coin, Update moves it each
 * frame, and each ending, collected or not, goes through DestroyMe, which undoes Attach. Only the
 * arrival path adds the coin's value, so an interrupted flight pays nothing.
 */
#include "game/world/pickups/MoveToMagnet.h"

#include <cmath>

#include "game/state/Modules.h"
#include "game/world/ItemInformation.h"
#include "game/world/pickups/CoinValue.h"
#include "game/world/pickups/HighItemsController.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"

namespace zentharo {

using platform::GameObject;
using platform::Vec3;

void MoveToMagnet::Attach(GameObject& target) {
    GameObject& coin = gameObject();
    myMagnet = &target;
    // Must be read before SetParent clears it; DestroyMe hands the coin back to this parent.
    oldParent = coin.parent();
    coin.SetParent(nullptr, true);
    for (platform::Collider* collider : coin.GetComponents<platform::Collider>()) collider->SetEnabled(false);
}

void MoveToMagnet::Update() {
    GameObject* target = myMagnet.Get();
    if (!target || target->destroyed() || Modules::statusGame == StatusGame::over) return DestroyMe();
    GameObject& coin = gameObject();
    const Vec3 to = target->position() - coin.position();
    const float gap = glm::length(to);
    const float step = speedMove * engine().time().deltaTime();
    // A step that would carry the coin past the target collects it too: with a short end radius
    // and a fast pull the coin would otherwise jump over the target frame after frame.
    if (gap >= radiusEnd && step < gap) {
        // The gap is larger than the step here, so with a step of 0 or more the division is never
        // by zero. At speed 50 and a 0.02 s frame the coin advances 1 unit.
        const Vec3 dir = to / gap;
        coin.SetRotation(platform::LookRotation(dir));
        coin.SetPosition(coin.position() + dir * step);
        return;
    }
    if (HighItemsController* pools = HighItemsController::Instance())
        pools->PlayEffectEatCoins(coin.position());
    AddCoinToRun(CoinTaken::pulled);
    DestroyMe();
}

void MoveToMagnet::DestroyMe() {
    GameObject& coin = gameObject();
    GameObject* chunk = oldParent.Get();
    coin.SetParent(chunk && !chunk->destroyed() ? chunk : nullptr, true);
    for (platform::Collider* collider : coin.GetComponents<platform::Collider>()) collider->SetEnabled(true);
    if (auto* item = coin.GetComponent<ItemInformation>()) item->ResetItem();
    coin.SetActive(false);
    // Comes last, because this behaviour may be gone afterwards. Without the component, a magnet
    // can take the reused coin again.
    coin.RemoveComponent(this);
}

}  // namespace zentharo
