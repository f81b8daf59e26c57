/*
 * Builds display copies of gear models and keeps them turning, coloured and framed. The builders
 * clear the old copy, let CopyLooks duplicate only transforms and Shapes, then hand the result to
 * the ModelView and aim it through Frame, which relies on LookBounds. From then on the components
 * work alone: GearPreviewTurn moves the copy each frame, and CheckMatUnlock gives back the colours
 * that BuildThumbnail took away. The mesh changers are separate from the builders and follow the
 * codes held in Modules.
 */
#include "game/shop/GearPreview.h"

#include <algorithm>
#include <cmath>

#include "game/run/HeroController.h"
#include "game/run/items/Equipment.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/render/ModelView.h"
#include "platform/render/Shape.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace zentharo {

using platform::GameObject;
using platform::Vec3;
using platform::Vec4;

namespace {

const Vec4 kGrey{0.5f, 0.52f, 0.56f, 1};

// Looks at the object itself first, then down through active children only, so a Shape under an
// inactive child does not count.
bool HasShapeBelow(const GameObject& o) {
    if (o.GetComponent<platform::Shape>()) return true;
    for (const GameObject* child : o.children())
        if (child->activeSelf() && HasShapeBelow(*child)) return true;
    return false;
}

void CopyChildren(platform::Scene& scene, const GameObject& from, GameObject& to) {
    for (const GameObject* child : from.children()) {
        // Branches that draw nothing are dropped whole, while an object without a Shape is kept
        // when one lies below it, since its transform places that Shape.
        if (!child->activeSelf() || !HasShapeBelow(*child)) continue;
        GameObject* copy = scene.CreateObject(child->name(), &to);
        copy->SetLocalPosition(child->localPosition());
        copy->SetLocalRotation(child->localRotation());
        copy->SetLocalScale(child->localScale());
        if (const auto* shape = child->GetComponent<platform::Shape>()) {
            auto* s = copy->AddComponent<platform::Shape>();
            s->look = shape->look;
            s->colour = shape->colour;
            s->params = shape->params;
        }
        CopyChildren(scene, *child, *copy);
    }
}

// Parents come before their children, and inactive objects are included; on a copy made by
// CopyLooks the inactive children were already left out.
void Shapes(GameObject& root, std::vector<GameObject*>& out) {
    if (root.GetComponent<platform::Shape>()) out.push_back(&root);
    for (GameObject* child : root.children()) Shapes(*child, out);
}

// Points the view at the model's parts: their bounds fill about two thirds of the height, seen
// from the front and a little above.
void Frame(platform::ModelView& view, const GameObject& model, float above) {
    Vec3 lo, hi;
    if (!gear::LookBounds(model, lo, hi)) return;
    const platform::Mat4 place = model.localToWorld();
    const platform::Mat4 toView = view.gameObject().worldToLocal() * place;
    const Vec3 centre = Vec3(toView * Vec4((lo + hi) * 0.5f, 1));
    const Vec3 size = hi - lo;
    // Half the largest extent, with width and depth counted at 80 percent; the 0.1 floor keeps the
    // eye off the target when the model is tiny or flat.
    const float radius = 0.5f * std::max({size.y, size.x * 0.8f, size.z * 0.8f, 0.1f});
    // The radius exactly fills half the view's angle at radius / tan(fov / 2), and 1.35 adds the
    // margin. A radius of 1 at 60 degrees gives 1.73, then about 2.34.
    const float distance = radius / std::tan(glm::radians(view.verticalFov) * 0.5f) * 1.35f;
    view.target = centre;
    // The height of the eye is set against a forward part of 1: 0.3 looks down at about 17
    // degrees, 1.2 at about 50.
    const Vec3 dir = glm::normalize(Vec3(0, above, 1));
    view.eye = centre + dir * distance;
}

// The character with this id, else the first one in the list that still exists, so an unknown code
// still gives a figure; null only when none exists.
GameObject* HeroModel(const std::string& id) {
    for (const platform::ObjectRef& ref : Modules::listHeroUse)
        if (const GameObject* o = ref.Get())
            if (const auto* hero = o->GetComponent<HeroController>(); hero && hero->idHero == id)
                return const_cast<GameObject*>(o);
    for (const platform::ObjectRef& ref : Modules::listHeroUse)
        if (GameObject* o = ref.Get()) return o;
    return nullptr;
}

}  // namespace

void GearPreviewTurn::Update() {
    const float dt = engine().time().unscaledDeltaTime();
    yaw = std::fmod(yaw + degreesPerSecond * dt, 360.0f);
    gameObject().SetLocalEulerAngles(Vec3(0, yaw, 0));
    // Without a hop the position is never written, so the object keeps the place it was given.
    if (hopHeight <= 0) return;
    clock_ = std::fmod(clock_ + dt, hopEvery);
    Vec3 p = gameObject().localPosition();
    const float t = clock_ / hopSeconds;
    // 4t(1 - t) is 0 at both ends and 1 in the middle. With the defaults the object is in the air
    // for 0.6 s, highest at 0.3 s, then rests at baseY for the other 1.9 s of each 2.5 s round.
    // Both hopEvery and hopSeconds are divisors and must be above zero.
    p.y = baseY + (t < 1 ? hopHeight * 4 * t * (1 - t) : 0);
    gameObject().SetLocalPosition(p);
}

// Nothing calls this every frame: after Start, a thumbnail that is on show learns of a purchase
// only when Check is called again or the thumbnail is rebuilt.
void CheckMatUnlock::Check() {
    const gear::Kind kind = typeShop == TypeShop::skis ? gear::Kind::skis : gear::Kind::hero;
    if (!gear::Owned(kind, codeValue) || listMatGay.empty() || listMatColor.empty()) return;
    auto colourOf = [](const platform::ObjectRef& ref) -> platform::Shape* {
        GameObject* o = ref.Get();
        return o ? o->GetComponent<platform::Shape>() : nullptr;
    };
    if (platform::Shape* first = colourOf(listMatGay.front()); first && first->colour == listMatColor.front())
        return;
    // The lists pair up by index, so an object that is gone is skipped without shifting the
    // colours of the others.
    for (size_t i = 0; i < listMatGay.size() && i < listMatColor.size(); ++i)
        if (platform::Shape* shape = colourOf(listMatGay[i])) shape->colour = listMatColor[i];
}

void CheckMatUnlock::RemapRefs(const platform::RemapTable& remap) {
    for (platform::ObjectRef& ref : listMatGay) ref = remap.Remap(ref);
}

namespace {

// Runs every frame, so an unchanged code returns at once. A code without a record leaves
// codeApplied as it was, and the search repeats until a record or another code turns up.
template <class Change>
void ApplyMesh(Change& change, const std::string& code) {
    if (code == change.codeApplied) return;
    for (const SetupMeshHoverboard& record : change.listMesh) {
        if (record.id != code) continue;
        GameObject* o = change.target.Get() ? change.target.Get() : &change.gameObject();
        if (auto* shape = o->template GetComponentInChildren<platform::Shape>(true)) {
            shape->look = record.mesh;
            shape->colour = record.material;
        }
        // Set even when no Shape was found, so the same code is not tried again.
        change.codeApplied = code;
        return;
    }
}

}  // namespace

void ChangeMeshHoverboard::Apply() {
    ApplyMesh(*this, Modules::codeSkisTrying.empty() ? Modules::codeSkisUse : Modules::codeSkisTrying);
}

void ChangeMeshHoverboard::RemapRefs(const platform::RemapTable& remap) {
    target = remap.Remap(target);
}

void ChangeMeshJetpack::Apply() {
    ApplyMesh(*this,
              Modules::codeJetpackTrying.empty() ? Modules::codeJetpackUse : Modules::codeJetpackTrying);
}

void ChangeMeshJetpack::RemapRefs(const platform::RemapTable& remap) {
    target = remap.Remap(target);
}

namespace gear {

std::vector<SetupMeshHoverboard> MeshRecords(Kind kind) {
    std::vector<SetupMeshHoverboard> out;
    for (const Entry& entry : Catalogue(kind)) {
        const auto* shape =
            entry.model ? entry.model->GetComponentInChildren<platform::Shape>(true) : nullptr;
        // One Shape stands for the whole model; a model without one gets no record, and ApplyMesh
        // then keeps the look it had.
        if (shape) out.push_back({entry.id, shape->look, shape->colour});
    }
    return out;
}

// The root's own position, rotation and scale are not copied, and its active flag is not looked
// at, so an inactive model can still be copied.
GameObject* CopyLooks(platform::Scene& scene, const GameObject& model, GameObject* parent,
                      const std::string& name) {
    GameObject* root = scene.CreateObject(name, parent);
    if (const auto* shape = model.GetComponent<platform::Shape>()) {
        auto* s = root->AddComponent<platform::Shape>();
        s->look = shape->look;
        s->colour = shape->colour;
        s->params = shape->params;
    }
    CopyChildren(scene, model, *root);
    return root;
}

bool LookBounds(const GameObject& root, Vec3& lo, Vec3& hi) {
    std::vector<GameObject*> shapes;
    Shapes(const_cast<GameObject&>(root), shapes);
    if (shapes.empty()) return false;
    // Going through the root's inverse takes its own placement out, so turning or moving the root
    // does not change the bounds.
    const platform::Mat4 toRoot = root.worldToLocal();
    lo = Vec3(1e9f);
    hi = Vec3(-1e9f);
    for (GameObject* o : shapes) {
        const platform::Mat4 m = toRoot * o->localToWorld();
        for (int i = 0; i < 8; ++i) {
            // The three low bits of i pick the signs of x, y and z: i = 5 gives (0.5, -0.5, 0.5).
            // All eight corners are needed because a rotated box can reach its extremes at any of
            // them.
            const Vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
            const Vec3 p = Vec3(m * Vec4(corner, 1));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    return true;
}

GameObject* BuildPreviewStage(GameObject& view, Kind kind, const Entry* entry) {
    platform::Scene& scene = view.scene();
    auto* modelView = view.GetComponent<platform::ModelView>();
    if (!modelView) modelView = view.AddComponent<platform::ModelView>();
    if (GameObject* old = view.FindPath("Stage")) scene.Destroy(old);
    // Cleared before the early return, so a null entry leaves the view empty rather than pointing
    // at the old stage.
    modelView->model = platform::ObjectRef();
    if (!entry || !entry->model) return nullptr;

    GameObject* stage = scene.CreateObject("Stage", &view);
    // Character and gear both hang under this object, so they turn and hop as one.
    GameObject* spin = scene.CreateObject("Turn", stage);
    auto* turn = spin->AddComponent<GearPreviewTurn>();
    const GameObject* heroModel = kind == Kind::hero ? entry->model : HeroModel(Modules::codeHeroUse);
    GameObject* hero = heroModel ? CopyLooks(scene, *heroModel, spin, "Hero") : nullptr;
    std::string clip = "Idle";
    if (kind != Kind::hero) {
        GameObject* gearCopy = CopyLooks(scene, *entry->model, spin, "Gear");
        Vec3 lo, hi;
        const bool under = kind == Kind::skis || kind == Kind::boat;
        // The gear copy stands at the shared origin, so the top of its bounds is the height at
        // which the character's origin must stand. Without a character the gear is shown alone.
        if (hero && under && LookBounds(*gearCopy, lo, hi)) hero->SetLocalPosition(Vec3(0, hi.y, 0));
        // Read from the catalogue model, because the copy carries Shapes and none of the
        // controllers.
        const auto* skis = equipment::SkisOf(entry->model);
        const auto* jetpack = equipment::JetpackOf(entry->model);
        switch (kind) {
            case Kind::skis:
                clip = skis && skis->isHoverbike ? "Stand" : "RunSkis";
                if (!(skis && skis->isHoverbike)) turn->hopHeight = 0.6f;
                break;
            case Kind::jetpack:
                clip = jetpack && jetpack->isBroom ? "FlyBroom" : "Fly";
                turn->yaw = 80;  // from the side first: the pack on the flyer's back
                break;
            case Kind::boat:
                clip = "Boat";
                turn->hopHeight = 0.4f;
                break;
            case Kind::hero:
                break;
        }
    }
    modelView->model = stage;
    modelView->clip = clip;
    // A flyer lies along its flight: seen from above, its back and the pack on it show.
    Frame(*modelView, *spin, kind == Kind::jetpack ? 1.2f : 0.3f);
    return stage;
}

GameObject* BuildThumbnail(GameObject& thumb, Kind kind, const Entry& entry) {
    platform::Scene& scene = thumb.scene();
    auto* modelView = thumb.GetComponent<platform::ModelView>();
    if (!modelView) modelView = thumb.AddComponent<platform::ModelView>();
    if (GameObject* old = thumb.FindPath("Model")) scene.Destroy(old);
    if (!entry.model) return nullptr;
    GameObject* model = CopyLooks(scene, *entry.model, &thumb, "Model");
    model->AddComponent<GearPreviewTurn>()->degreesPerSecond = 45;
    modelView->model = model;
    modelView->clip = "Idle";
    Frame(*modelView, *model, kind == Kind::hero ? 0.2f : 0.7f);
    if (kind == Kind::hero || kind == Kind::skis) {
        auto* check = model->AddComponent<CheckMatUnlock>();
        check->codeValue = entry.id;
        check->typeShop = kind == Kind::skis ? TypeShop::skis : TypeShop::hero;
        std::vector<GameObject*> shapes;
        Shapes(*model, shapes);
        for (GameObject* o : shapes) {
            auto* shape = o->GetComponent<platform::Shape>();
            check->listMatGay.emplace_back(o);
            // The real colour is stored before the grey goes on; Check has no other source to
            // restore it from.
            check->listMatColor.push_back(shape->colour);
            shape->colour = kGrey;
        }
    }
    return model;
}

}  // namespace gear
}  // namespace zentharo
