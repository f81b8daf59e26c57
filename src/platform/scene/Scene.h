#pragma once
// The scene owns every object. Objects are created, copied from templates (deep copy with
// components and children, inner references remapped) and destroyed here. Destroy detaches at
// once and frees at the end of the frame; timed destroys wait in game time.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/GameObject.h"

namespace zentharo::platform {

class Engine;

class Scene {
  public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return *engine_; }

    // A new active object (a root when parent is null).
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Deep copy of a template: its components (Clone), its children, its active flags. Every
    // ObjectRef the clones hold that points into the copied tree points at the copy (refs to other
    // objects stay); cached component handles come out empty and find the copy's own. Creation and activation
    // steps of the copy run before this returns; first start waits for the next fixed step or frame.
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr,
                            bool worldPositionStays = false);
    GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                            GameObject* parent = nullptr);
    // Detach now, free at the end of the frame. A delay waits in game time (frozen at time scale 0).
    void Destroy(GameObject* object, float delaySeconds = 0);
    void DestroyChildren(GameObject* object);

    GameObject* Lookup(ObjectId id) const;
    const std::vector<GameObject*>& roots() const { return roots_; }
    // First active object with this name anywhere in the scene.
    GameObject* FindActive(std::string_view name) const;
    // First object with this name anywhere, active or not.
    GameObject* FindAny(std::string_view name) const;
    // An object by path from a root: "Canvas/PageMain/ButtonPlay".
    GameObject* FindPath(std::string_view path) const;
    size_t objectCount() const { return objects_.size(); }

    // Layers by name: "Default" is 0; new names get the next index (up to 31).
    int LayerId(std::string_view name);
    const std::string& LayerName(int id) const;
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    uint32_t LayerMask(std::initializer_list<std::string_view> names);

    // Engine: runs timed destroys that are due, then frees what was destroyed this frame.
    void EndOfFrame(double gameTime);
    // Frees every object at once (the engine's shutdown and relaunch).
    void Clear();

    uint64_t NextPoseVersion() { return ++poseCounter_; }

    // Working lists of objects that keep their storage from one use to the next.
    std::vector<GameObject*> TakeList();
    void GiveBackList(std::vector<GameObject*> list);

  private:
    friend class GameObject;
    GameObject* NewObject(std::string name);
    GameObject* CopyTree(const GameObject& original, RemapTable& remap, RefCopySession& refs);
    GameObject* CopyAndRemap(const GameObject& original);
    void Activate(GameObject* root);
    void MarkDestroyed(GameObject* object);
    void Unlink(GameObject* object);

    Engine* engine_;
    std::unordered_map<ObjectId, std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<GameObject*> doomed_;
    struct Timed {
        ObjectRef object;
        double due;
    };
    std::vector<Timed> timed_;
    std::vector<std::unique_ptr<Component>> doomedComponents_;
    std::vector<std::string> layers_;
    std::vector<std::vector<GameObject*>> spareLists_;
    ObjectId nextId_ = 1;
    uint64_t poseCounter_ = 0;
};

}  // namespace zentharo::platform
