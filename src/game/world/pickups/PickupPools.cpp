/*
 * Builds the shared pool object in code: hidden pick-ups for the air and four sets of ready-made
 * effects. BuildPickupPools creates the holder with its HighItemsController, fills that
 * controller's lists through MakePickup and MakeEffects, and then stores the holder in
 * Modules::poolOthers, where HighItemsController::Instance looks for it. The controller's coin and
 * power-up laying reuses what these lists hold and creates nothing, so the sizes given here limit
 * how many can show together.
 */
#include "game/world/pickups/PickupPools.h"

#include <string>

#include "game/state/Modules.h"
#include "game/world/Effects.h"
#include "game/world/ItemInformation.h"
#include "game/world/Looks.h"
#include "game/world/pickups/HighItemsController.h"
#include "game/world/pickups/ParticlePlayer.h"
#include "game/world/pickups/PlayParticle.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/JsonValue.h"
#include "platform/render/Shape.h"

namespace zentharo {

using platform::GameObject;
using platform::Vec3;
using platform::Vec4;

namespace {

// Each kind listed here gets airItemsEach objects in listItems, so 2 apiece makes 14; a kind left
// out is not pooled for flights.
constexpr TypeItems kAirKinds[] = {TypeItems::sneaker,   TypeItems::magnet,  TypeItems::jetpack,
                                   TypeItems::hoverbike, TypeItems::jetball, TypeItems::xpoint,
                                   TypeItems::doubleCoin};

Vec4 ColourOf(TypeItems kind) {
    switch (kind) {
        case TypeItems::coin:
            return {1, 0.84f, 0.18f, 1};
        case TypeItems::magnet:
            return {0.9f, 0.1f, 0.1f, 1};
        case TypeItems::sneaker:
            return {0.2f, 0.8f, 0.3f, 1};
        case TypeItems::jetpack:
            return {0.3f, 0.4f, 0.9f, 1};
        case TypeItems::hoverbike:
            return {0.6f, 0.3f, 0.9f, 1};
        case TypeItems::jetball:
            return {0.1f, 0.8f, 0.9f, 1};
        case TypeItems::xpoint:
            return {1, 0.5f, 0.1f, 1};
        case TypeItems::doubleCoin:
            return {1, 0.3f, 0.85f, 1};
        default:
            return {0.9f, 0.9f, 0.9f, 1};
    }
}

// Names are numbered from 0, as in ParCoin0. The emitter sits on the same object as the
// ParticlePlayer because ParticlePlayer::Play looks for it there. A count of 0 adds nothing.
void MakeEffects(platform::Scene& scene, GameObject* holder, const char* name, const char* sound,
                 float seconds, EffectKind look, int count, std::vector<platform::ObjectRef>& pool) {
    for (int i = 0; i < count; ++i) {
        GameObject* o = scene.CreateObject(std::string(name) + std::to_string(i), holder);
        o->AddComponent<ParticlePlayer>(seconds);
        o->AddComponent<platform::ParticleEmitter>()->style = EffectStyle(look);
        o->AddComponent<PlayParticle>()->audioPlay = sound;
        pool.emplace_back(o);
    }
}

}  // namespace

GameObject* MakePickup(platform::Scene& scene, GameObject* parent, TypeItems kind, bool heightItem,
                       const std::string& name) {
    GameObject* o = scene.CreateObject(name, parent);
    // Hidden from the start: the air controller treats an inactive object as free, and its Place
    // shows the object when its turn comes.
    o->SetActive(false);
    GameObject* model = scene.CreateObject("Model", o);
    auto* shape = model->AddComponent<platform::Shape>();
    shape->colour = ColourOf(kind);
    if (kind == TypeItems::coin) {
        o->AddComponent<platform::SphereCollider>(1.0f)->isTrigger = true;
        model->SetLocalScale(Vec3(0.9f, 0.9f, 0.15f));
    } else {
        // The root's scale also applies to the child model, so 1.6 times 0.6 draws it at 0.96,
        // while the trigger box on the root keeps the full factor of 1.6.
        o->SetLocalScale(Vec3(1.6f));
        o->AddComponent<platform::BoxCollider>()->isTrigger = true;
        model->SetLocalScale(Vec3(0.6f));
    }
    auto* item = o->AddComponent<ItemInformation>();
    item->typeItem = kind;
    item->heightItem = heightItem;
    // Runs last, once the model child and the item's kind are in place.
    ApplyPickupLook(*o);
    return o;
}

GameObject* BuildPickupPools(platform::Scene& scene, const PickupPoolSizes& sizes) {
    GameObject* holder = scene.CreateObject("PoolOthers");
    auto* high = holder->AddComponent<HighItemsController>();
    high->heighItems = kAirItemHeight;
    for (int i = 0; i < sizes.airCoins; ++i)
        high->listCoins.emplace_back(
            MakePickup(scene, holder, TypeItems::coin, true, "AirCoin" + std::to_string(i)));
    for (TypeItems kind : kAirKinds)
        for (int i = 0; i < sizes.airItemsEach; ++i)
            high->listItems.emplace_back(
                MakePickup(scene, holder, kind, true,
                           "Air_" + std::string(platform::reflect::EnumToName(kind)) + std::to_string(i)));
    MakeEffects(scene, holder, "ParCoin", "", 0.4f, EffectKind::coinSparkle, sizes.effectsEach,
                high->listParCoins);
    MakeEffects(scene, holder, "ParEatCoin", "EatCoin", 0.5f, EffectKind::coinBurst, sizes.effectsEach,
                high->listParEatCoins);
    MakeEffects(scene, holder, "ParEatItem", "EatItem", 0.6f, EffectKind::itemBurst, sizes.effectsEach,
                high->listParEatItems);
    MakeEffects(scene, holder, "ParBoom", "Boom", 1.0f, EffectKind::boom, sizes.effectsEach,
                high->listParBoom);
    // Set after the lists are filled, so that a lookup through Modules::poolOthers finds complete
    // pools.
    Modules::poolOthers = holder;
    // Coins turn pink while the double-coin power-up is on.
    Modules::matCoinNormal = "#ffd62e";
    Modules::matCoinDouble = "#ff4fd8";
    return holder;
}

}  // namespace zentharo
