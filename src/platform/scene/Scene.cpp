/*
 * Owns objects in a map keyed by id, while roots_ and each object's child list hold plain pointers
 * that give the tree its shape. Copying runs in stages: clone the tree, turn handles to the
 * clones, run the RemapRefs hooks, link the copy under its parent, then activate it. Destroy
 * marks, deactivates and unlinks a tree and queues its top object; EndOfFrame then calls OnFree
 * and erases the tree from the map. Lookup hides marked objects, so handles read empty between
 * those two steps.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/Engine.h"

namespace zentharo::platform {

Scene::Scene(Engine& engine) : engine_(&engine) {
    layers_.push_back("Default");
}

Scene::~Scene() {
    Clear();
}

// Ids count up and are not reused, so a handle to a freed object cannot resolve to a later one.
// The count starts at 1, so the id 0 of an empty handle matches nothing.
GameObject* Scene::NewObject(std::string name) {
    const ObjectId id = nextId_++;
    auto obj = std::unique_ptr<GameObject>(new GameObject(*this, id, std::move(name)));
    GameObject* raw = obj.get();
    objects_.emplace(id, std::move(obj));
    return raw;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    GameObject* o = NewObject(std::move(name));
    o->live_ = true;
    o->parent_ = parent;
    if (parent) {
        parent->children_.push_back(o);
        parent->TouchStructure();
    } else {
        roots_.push_back(o);
    }
    o->RefreshActive(parent ? parent->activeInHierarchy_ : true);
    return o;
}

GameObject* Scene::CopyTree(const GameObject& original, RemapTable& remap, RefCopySession& refs) {
    GameObject* copy = NewObject(original.name_);
    remap.AddObject(&original, copy);
    refs.AddObject(original.id_, copy->id_);
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    copy->localPosition_ = original.localPosition_;
    copy->localRotation_ = original.localRotation_;
    copy->localScale_ = original.localScale_;
    for (const auto& c : original.components_) {
        std::unique_ptr<Component> clone = c->Clone();
        clone->owner_ = copy;
        const Component& from = *c;
        const Component& to = *clone;
        // A Clone inherited from a base class could return another dynamic type, and the cached
        // index holds only for exactly the same type.
        if (from.typeIndex_ != Component::kNoTypeIndex && typeid(to) == typeid(from))
            clone->typeIndex_ = from.typeIndex_;
        remap.AddComponent(c.get(), clone.get());
        copy->components_.push_back(std::move(clone));
    }
    // Room for one child more than the original has: a pooled effect parked on a copy (a coin's
    // sparkle) then moves in without an allocation.
    if (!original.children_.empty()) copy->children_.reserve(original.children_.size() + 1);
    for (const GameObject* child : original.children_) {
        GameObject* cc = CopyTree(*child, remap, refs);
        cc->parent_ = copy;
        copy->children_.push_back(cc);
    }
    return copy;
}

void Scene::Activate(GameObject* root) {
    // Mark the copied tree as part of the scene, then run creation and activation steps.
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->live_ = true;
        // Local poses of copies are written straight into the fields, past the setters, so any
        // world matrix cached before now has to be discarded here.
        o->worldDirty_ = true;
        o->linearDirty_ = true;
        for (auto* c : o->children_) stack.push_back(c);
    }
    root->RefreshActive(root->parent_ ? root->parent_->activeInHierarchy_ : true);
}

GameObject* Scene::CopyAndRemap(const GameObject& original) {
    RemapTable remap;
    // Handles the clones made (in fields, containers, nested values) turn to the copy here, once
    // the whole tree exists; the hooks handle anything else.
    RefCopySession refs(*this);
    GameObject* copy = CopyTree(original, remap, refs);
    // Recording stops before the hooks run, so this session does not touch handles the hooks make
    // themselves.
    refs.Finish();
    std::vector<GameObject*> stack{copy};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components_) c->RemapRefs(remap);
        for (auto* ch : o->children_) stack.push_back(ch);
    }
    return copy;
}

GameObject* Scene::Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
    GameObject* copy = CopyAndRemap(original);
    if (worldPositionStays) {
        // Keep the original's world pose under the new parent.
        const Vec3 p = original.position();
        const Quat q = original.rotation();
        copy->parent_ = parent;
        if (parent) {
            // Solves for the local pose that gives the wanted world pose: with an unrotated,
            // unscaled parent at (10, 0, 0) and the original at (12, 0, 0), the copy gets (2, 0,
            // 0). Scale is not converted; the copy keeps the original's local scale.
            copy->localPosition_ = parent->InverseTransformPoint(p);
            copy->localRotation_ = glm::normalize(glm::inverse(parent->rotation()) * q);
        } else {
            copy->localPosition_ = p;
            copy->localRotation_ = q;
        }
    }
    copy->parent_ = parent;
    if (parent) {
        parent->children_.push_back(copy);
        parent->TouchStructure();
    } else {
        roots_.push_back(copy);
    }
    Activate(copy);
    return copy;
}

GameObject* Scene::Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                               GameObject* parent) {
    GameObject* copy = CopyAndRemap(original);
    copy->parent_ = parent;
    if (parent) {
        parent->children_.push_back(copy);
        parent->TouchStructure();
        copy->localPosition_ = parent->InverseTransformPoint(position);
        copy->localRotation_ = glm::normalize(glm::inverse(parent->rotation()) * rotation);
    } else {
        roots_.push_back(copy);
        copy->localPosition_ = position;
        copy->localRotation_ = rotation;
    }
    Activate(copy);
    return copy;
}

void Scene::Unlink(GameObject* object) {
    auto& list = object->parent_ ? object->parent_->children_ : roots_;
    auto it = std::find(list.begin(), list.end(), object);
    if (it != list.end()) list.erase(it);
    if (object->parent_) object->parent_->TouchStructure();
}

// Marks the whole subtree, so a later Destroy on a descendant returns early and the descendant is
// freed once, together with the top object.
void Scene::MarkDestroyed(GameObject* object) {
    object->destroyed_ = true;
    for (auto* c : object->children_) MarkDestroyed(c);
}

void Scene::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->destroyed_ || &object->scene() != this) return;
    if (delaySeconds > 0) {
        // Holds a handle, not a pointer, because the object may be freed before its turn. At time
        // 10 a delay of 2 gives a due time of 12, and the first EndOfFrame at 12 or later destroys
        // it.
        timed_.push_back({object->ref(), engine_->time().time() + delaySeconds});
        return;
    }
    // Deactivation callbacks run first, while the object is still whole.
    MarkDestroyed(object);
    object->RefreshActive(false);
    if (object->live_) Unlink(object);
    object->parent_ = nullptr;
    doomed_.push_back(object);
}

void Scene::DestroyChildren(GameObject* object) {
    if (!object) return;
    // Works on a copy of the list, since Destroy erases each child from the original one.
    const std::vector<GameObject*> kids = object->children_;
    for (auto* c : kids) Destroy(c);
}

std::vector<GameObject*> Scene::TakeList() {
    if (spareLists_.empty()) return {};
    std::vector<GameObject*> list = std::move(spareLists_.back());
    spareLists_.pop_back();
    return list;
}

void Scene::GiveBackList(std::vector<GameObject*> list) {
    list.clear();
    spareLists_.push_back(std::move(list));
}

GameObject* Scene::Lookup(ObjectId id) const {
    auto it = objects_.find(id);
    if (it == objects_.end() || it->second->destroyed_) return nullptr;
    return it->second.get();
}

namespace {
template <class Pred>
GameObject* FindIn(const std::vector<GameObject*>& list, Pred&& pred, bool activeOnly) {
    for (auto* o : list) {
        // Skips the whole subtree: nothing below an inactive object can be active in the
        // hierarchy.
        if (activeOnly && !o->activeInHierarchy()) continue;
        if (pred(o)) return o;
        if (auto* f = FindIn(o->children(), pred, activeOnly)) return f;
    }
    return nullptr;
}
}  // namespace

GameObject* Scene::FindActive(std::string_view name) const {
    return FindIn(
        roots_, [&](GameObject* o) { return o->name() == name; }, true);
}

GameObject* Scene::FindAny(std::string_view name) const {
    return FindIn(
        roots_, [&](GameObject* o) { return o->name() == name; }, false);
}

// For "Canvas/PageMain/ButtonPlay" the first part is "Canvas" and that root's own FindPath gets
// "PageMain/ButtonPlay". Roots may share a name, so a miss under one goes on to the next.
GameObject* Scene::FindPath(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (auto* r : roots_) {
        if (r->name() != first) continue;
        if (slash == std::string_view::npos) return r;
        if (auto* f = r->FindPath(path.substr(slash + 1))) return f;
    }
    return nullptr;
}

int Scene::LayerId(std::string_view name) {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i] == name) return static_cast<int>(i);
    // A mask has 32 bits, one per layer index, so the table stops at 32 names. After that an
    // unknown name is not stored and gets 0, the index of "Default".
    if (layers_.size() >= 32) return 0;
    layers_.emplace_back(name);
    return static_cast<int>(layers_.size() - 1);
}

const std::string& Scene::LayerName(int id) const {
    // An id out of range reads as "Default", which the constructor puts in the table so that index
    // 0 exists.
    return id >= 0 && static_cast<size_t>(id) < layers_.size() ? layers_[id] : layers_[0];
}

uint32_t Scene::LayerMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // Index 0 gives bit value 1 and index 1 gives 2, so those two names together make 3. Unknown
    // names are registered on the way.
    for (auto n : names) mask |= 1u << LayerId(n);
    return mask;
}

void Scene::EndOfFrame(double gameTime) {
    // The working lists are the scene's reused ones: a frame that frees something allocates
    // nothing for the walk.
    if (!timed_.empty()) {
        std::vector<GameObject*> due = TakeList();
        // Due objects are only collected here and destroyed afterwards, because a deactivation
        // callback may schedule another timed destroy and so change timed_ during the erase. A due
        // time equal to gameTime counts as due.
        std::erase_if(timed_, [&](const Timed& t) {
            if (!t.object) return true;
            if (t.due > gameTime) return false;
            due.push_back(t.object.Get());
            return true;
        });
        // One destroyed before its turn (a child of an earlier one) is passed over by Destroy.
        for (GameObject* o : due) Destroy(o);
        GiveBackList(std::move(due));
    }
    // Destroy callbacks may destroy more; free until nothing is left.
    std::vector<GameObject*> batch = TakeList(), order = TakeList(), stack = TakeList();
    while (!doomed_.empty() || !doomedComponents_.empty()) {
        batch.clear();
        // Swapping leaves doomed_ empty for whatever the OnFree calls below destroy; the outer
        // loop then picks that up in another round.
        batch.swap(doomed_);
        doomedComponents_.clear();
        for (GameObject* root : batch) {
            order.clear();
            stack.assign(1, root);
            while (!stack.empty()) {
                GameObject* o = stack.back();
                stack.pop_back();
                order.push_back(o);
                for (auto* c : o->children_) stack.push_back(c);
            }
            // OnFree runs for the whole tree before any of its objects is erased, so a callback
            // can still reach its parent or children in that tree.
            for (GameObject* o : order)
                for (auto& c : o->components_) c->OnFree();
            for (GameObject* o : order) objects_.erase(o->id());
        }
    }
    GiveBackList(std::move(batch));
    GiveBackList(std::move(order));
    GiveBackList(std::move(stack));
}

// Roots are queued without RefreshActive, so this path itself runs no deactivation step, only
// OnFree. Timed entries are dropped first, which leaves EndOfFrame just the queued trees to free,
// including those destroyed earlier in the frame.
void Scene::Clear() {
    const std::vector<GameObject*> roots = roots_;
    for (auto* r : roots) {
        MarkDestroyed(r);
        r->parent_ = nullptr;
        doomed_.push_back(r);
    }
    roots_.clear();
    timed_.clear();
    // Objects that were never attached (templates being built) are freed with the map.
    EndOfFrame(0);
    for (auto& [id, o] : objects_)
        for (auto& c : o->components_) c->OnFree();
    objects_.clear();
}

}  // namespace zentharo::platform
