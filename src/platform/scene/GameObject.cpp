/*
 * Implements a scene object's place in the tree, its activity, its components and its cached world
 * matrix. SetActive and SetParent call RefreshActive, which updates the object's components and
 * then visits its children. Pose setters store a local value and mark the subtree dirty;
 * RecomputeWorld later works the matrix out from the parent's. Callbacks run in the middle of the
 * activity walk and may change the tree, so state is written before them and checked again after.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"

namespace zentharo::platform {

GameObject::GameObject(Scene& scene, ObjectId id, std::string name)
    : scene_(&scene), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(std::string_view layerName, bool includeChildren) {
    layer_ = scene_->LayerId(layerName);
    if (includeChildren)
        for (auto* c : children_) c->SetLayer(layerName, true);
}

const std::string& GameObject::layerName() const {
    return scene_->LayerName(layer_);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    // A root has no parent to hold it back, so it counts as standing under an active one.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_ && live_ && !destroyed_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        TouchStructure();
        if (parent_) parent_->TouchStructure();
        // Components may be added by the callbacks: walk by index.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (now && !c->firstActiveDone_) {
                c->firstActiveDone_ = true;
                c->OnFirstActive();
                if (!activeInHierarchy_) return;  // Awake deactivated its own object
            }
            c->UpdateLive();
        }
    }
    // A callback switched the object back, and that nested call has already walked the children;
    // going on would repeat its work.
    if (now != activeInHierarchy_) return;
    // The callbacks may change the children: walk a copy (in a reused list).
    std::vector<GameObject*> kids = scene_->TakeList();
    kids.assign(children_.begin(), children_.end());
    // A callback of an earlier child may have moved this one to another parent, whose activity
    // then decides.
    for (auto* c : kids)
        if (c->parent_ == this) c->RefreshActive(activeInHierarchy_);
    scene_->GiveBackList(std::move(kids));
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    // -1 when the object is in neither its parent's list nor the roots.
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the removal, so the index counts the other siblings: of four, three remain,
    // and index 10 becomes 3, the last place.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    if (parent_) parent_->TouchStructure();
    TouchStructure();
}

// An object counts as a child of itself, which SetParent relies on to refuse making an object its
// own parent.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || destroyed_) return;
    if (parent && (parent->IsChildOf(this) || &parent->scene() != scene_)) return;  // no cycles
    Vec3 worldPos;
    Quat worldRot;
    Vec3 worldScale;
    // Read before the link changes, because all three are worked out through the current parent.
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    if (live_) scene_->Unlink(this);
    parent_ = parent;
    TouchStructure();
    if (parent) parent->TouchStructure();
    if (live_) {
        if (parent)
            parent->children_.push_back(this);
        else
            scene_->roots_.push_back(this);
    } else if (parent) {
        parent->children_.push_back(this);
    }
    if (worldPositionStays) {
        if (parent) {
            localPosition_ = parent->InverseTransformPoint(worldPos);
            localRotation_ = glm::normalize(glm::inverse(parent->rotation()) * worldRot);
            const Vec3 ps = parent->lossyScale();
            // A world scale of 6 under a parent scale of 2 gives a local 3. An axis the parent
            // scales to 0 gets 0 instead of a division by zero.
            localScale_ = Vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                               ps.z != 0 ? worldScale.z / ps.z : 0);
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    // MarkDirty returns at once on a fully dirty object; with both flags cleared it takes new pose
    // versions and visits the children.
    worldDirty_ = linearDirty_ = false;  // force the subtree walk
    MarkDirty(true);
    // Comes last, so callbacks set off by the new parent's activity already see the final pose.
    if (live_) RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

// Depth first: a match deep under the first child wins over a second child of that name.
GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (auto* c : children_) {
        if (c->name_ == name) return c;
        if (auto* f = c->FindDescendant(name)) return f;
    }
    return nullptr;
}

// Takes one name per level: "Arm/Hand" finds the child Arm, then Hand in it. Only the first child
// of a name is followed, so a Hand under a second Arm is missed. An empty path gives the object
// itself.
GameObject* GameObject::FindPath(std::string_view path) const {
    const GameObject* o = this;
    while (!path.empty() && o) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto* c : o->children_)
            if (c->name_ == part) {
                next = c;
                break;
            }
        o = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(o);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// Two flags are kept, so that a mere move leaves the turned and scaled axes valid. If an object is
// moved and then turned before a recompute, the second call passes the check below, raises only
// the linear version and goes down to the children again.
void GameObject::MarkDirty(bool turnedOrScaled) {
    // A dirty object's subtree is already dirty, and as dirty.
    if (worldDirty_ && (linearDirty_ || !turnedOrScaled)) return;
    if (!worldDirty_) {
        worldDirty_ = true;
        poseVersion_ = scene_->NextPoseVersion();
    }
    if (turnedOrScaled && !linearDirty_) {
        linearDirty_ = true;
        linearVersion_ = scene_->NextPoseVersion();
    }
    for (auto* c : children_)
        if (!c->worldDirty_ || (turnedOrScaled && !c->linearDirty_)) c->MarkDirty(turnedOrScaled);
}

void GameObject::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkDirty(false);
}
void GameObject::SetLocalRotation(const Quat& q) {
    // Kept at unit length, which the conversion to a matrix in RecomputeWorld needs.
    localRotation_ = glm::normalize(q);
    MarkDirty(true);
}
void GameObject::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkDirty(true);
}

void GameObject::RecomputeWorld() const {
    if (!linearDirty_) {
        // Only a translation changed (its own or an ancestor's): the turned and scaled axes stay,
        // and the last column is worked out as the full product would work it out.
        const Vec4 p(localPosition_, 1.0f);
        if (parent_) {
            const Mat4& m = parent_->localToWorld();
            world_[3] = m[0] * p[0] + m[1] * p[1] + m[2] * p[2] + m[3] * p[3];
        } else {
            world_[3] = p;
        }
        worldDirty_ = false;
        return;
    }
    // T * R * S built directly: rotation columns scaled, translation in the last column.
    const glm::mat3 r = glm::mat3_cast(localRotation_);
    Mat4 local(Vec4(r[0] * localScale_.x, 0), Vec4(r[1] * localScale_.y, 0), Vec4(r[2] * localScale_.z, 0),
               Vec4(localPosition_, 1));
    // The local matrix takes a point to the parent's space, and the parent's takes it on to the
    // world; the order cannot be swapped.
    world_ = parent_ ? parent_->localToWorld() * local : local;
    worldDirty_ = false;
    linearDirty_ = false;
}

Mat4 GameObject::worldToLocal() const {
    // Inverted anew at each call, so InverseTransformPoint pays for a full inverse per point.
    return glm::inverse(localToWorld());
}

Vec3 GameObject::position() const {
    return Vec3(localToWorld()[3]);
}

void GameObject::SetPosition(const Vec3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quat GameObject::rotation() const {
    // Built from the local rotations up the tree, since the axes of the world matrix carry scale
    // as well.
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void GameObject::SetRotation(const Quat& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vec3 GameObject::lossyScale() const {
    // Multiplied per axis without regard to rotation, so it is not exact when a turned child
    // stands under an unevenly scaled parent.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vec3 GameObject::TransformPoint(const Vec3& p) const {
    return Vec3(localToWorld() * Vec4(p, 1.0f));
}

Vec3 GameObject::InverseTransformPoint(const Vec3& p) const {
    return Vec3(worldToLocal() * Vec4(p, 1.0f));
}

Vec3 GameObject::TransformDirection(const Vec3& d) const {
    // Uses the rotation alone: position and scale have no effect, and the length of d is kept.
    return rotation() * d;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    components_.push_back(std::move(component));
    TouchStructure();
    // A plain pointer is taken because the hooks may add components and move the list's storage.
    // On an inactive object no hook runs here; RefreshActive runs them at the first activation.
    Component* c = components_.back().get();
    if (activeInHierarchy_) {
        c->firstActiveDone_ = true;
        c->OnFirstActive();
        c->UpdateLive();
    }
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
    // Taken out of the list before the hooks run, so they no longer find it on the object.
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    TouchStructure();
    if (owned->live_) {
        // Cleared by hand: UpdateLive would still find it enabled on an active object and leave it
        // live.
        owned->live_ = false;
        owned->OnNotLive();
    }
    owned->OnFree();
    // Handed to the scene instead of freed here, so a component can remove itself from within its
    // own code.
    scene_->doomedComponents_.push_back(std::move(owned));
}

bool GameObject::SendMessage(std::string_view operation, int argument) {
    bool any = false;
    // Walked by index, since an operation may add components. Each behaviour that lists the
    // operation gets it, even a disabled one.
    for (size_t i = 0; i < components_.size(); ++i) {
        auto* b = ComponentCast<Behaviour>(components_[i].get());
        if (!b) continue;
        if (const NamedOp* op = b->FindOp(operation)) {
            op->call(*b, argument);
            any = true;
        }
    }
    return any;
}

}  // namespace zentharo::platform
