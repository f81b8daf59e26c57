/*
 * Puts models on the hero and supplies simple shapes for the power-up models that have not been
 * set. BuildWornModelTemplates fills the empty model fields in Modules with coloured boxes and a
 * sphere under an inactive holder. WearModel later hangs a named copy of a model on the hero, or
 * leaves the placing to ModulesModels when the model carries its own placements.
 */
#include "game/run/items/WornModels.h"

#include "game/run/HeroController.h"
#include "game/state/Modules.h"
#include "game/world/pickups/ItemAddHero.h"
#include "game/world/pickups/MagnetController.h"
#include "game/world/pickups/ModulesModels.h"
#include "platform/render/Shape.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace zentharo::items {

using platform::GameObject;
using platform::Vec3;
using platform::Vec4;

GameObject* WearModel(GameObject& hero, GameObject* model, const std::string& name) {
    if (!model) return nullptr;
    // A model with per-body placements is attached where the character's body puts it.
    if (model->GetComponent<ItemAddHero>()) {
        // The body code selects the placement; a hero object without a HeroController passes an
        // empty code.
        const auto* heroController = hero.GetComponent<HeroController>();
        return ModulesModels::SetModelUseItem(
            &hero, heroController ? heroController->codeBody : std::string(), model, name);
    }
    platform::Scene& scene = hero.scene();
    GameObject* copy = scene.Instantiate(*model, &hero, false);
    if (!copy) return nullptr;
    // The name is what later finds or removes the model, so it must match the one used there, such
    // as "ShoeLeft" in RemovePowerItem.
    copy->SetName(name);
    copy->SetLocalPosition(Vec3(0, 0, 0));
    copy->SetActive(true);
    return copy;
}

namespace {

void Part(platform::Scene& scene, GameObject* root, Vec3 at, Vec3 size, Vec4 colour,
          const char* look = "box") {
    GameObject* part = scene.CreateObject("Model", root);
    part->SetLocalPosition(at);
    part->SetLocalScale(size);
    auto* shape = part->AddComponent<platform::Shape>();
    shape->look = look;
    shape->colour = colour;
}

void Template(platform::Scene& scene, GameObject* holder, platform::ObjectRef& field, const char* name,
              Vec3 at, Vec3 size, Vec4 colour, const char* look = "box") {
    // A field already set keeps its model, so these shapes only fill the gaps.
    if (field) return;
    GameObject* root = scene.CreateObject(name, holder);
    // The offset sits on the part and not on the root, because WearModel sets the root of its copy
    // to zero; an offset on the root would be lost.
    Part(scene, root, at, size, colour, look);
    field = root;
}

}  // namespace

void BuildWornModelTemplates(platform::Scene& scene) {
    GameObject* holder = scene.CreateObject("WornModelTemplates");
    // The inactive holder keeps the templates themselves from appearing in the scene; WearModel
    // switches on each copy it makes.
    holder->SetActive(false);
    const Vec4 sneaker{0.95f, 0.35f, 0.1f, 1}, magnet{0.9f, 0.1f, 0.15f, 1}, metal{0.7f, 0.7f, 0.75f, 1};
    Template(scene, holder, Modules::itemShoeLeft, "ShoeLeft", Vec3(-0.35f, 0.15f, 0.1f),
             Vec3(0.4f, 0.3f, 0.7f), sneaker);
    Template(scene, holder, Modules::itemShoeRight, "ShoeRight", Vec3(0.35f, 0.15f, 0.1f),
             Vec3(0.4f, 0.3f, 0.7f), sneaker);
    // The magnet and the right shoe must be in place before the loop below, which gives each a
    // coin source unless it already has one, even on an inactive child. One shoe is enough for the
    // pair.
    Template(scene, holder, Modules::itemMagnet, "Magnet", Vec3(0.9f, 1.6f, 0.4f), Vec3(0.5f, 0.6f, 0.3f),
             magnet);
    // The magnet pulls every coin around; the sneakers take the coins run over in the lane.
    for (auto [model, kind] : {std::pair{&Modules::itemMagnet, TypeMagnet::magnet},
                               std::pair{&Modules::itemShoeRight, TypeMagnet::sneaker}})
        if (GameObject* m = model->Get(); m && !m->GetComponentInChildren<MagnetController>(true))
            AddMagnetSource(*m, kind);
    Template(scene, holder, Modules::itemRocket, "Rocket", Vec3(0, 1.8f, -0.6f), Vec3(1.0f, 1.4f, 0.5f),
             metal);
    Template(scene, holder, Modules::itemCable, "Cable", Vec3(0, 3.4f, 0), Vec3(2.0f, 0.15f, 0.15f), metal);
    // An alpha of 0.35 keeps the hero visible inside the ball.
    Template(scene, holder, Modules::itemJetBall, "JetBall", Vec3(0, 1.5f, 0), Vec3(3.2f, 3.2f, 3.2f),
             Vec4(0.3f, 0.8f, 1, 0.35f), "sphere");
}

}  // namespace zentharo::items
