#pragma once
// The gear shop's 3D pictures: the preview of the chosen entry (the character alone, or the
// current character on the chosen board, with the chosen jetpack or in the chosen boat) and one
// small turning model per list entry. Each is a copy of the catalogue model's drawn parts (its
// Shape components, nothing of its rules) under an interface object that carries a ModelView, so
// the desktop draws it in that object's rectangle and tests read it as objects.
//
// CheckMatUnlock keeps a decoration grey until its code is owned; ChangeMeshHoverboard and
// ChangeMeshJetpack give a model that shows a board or a jetpack the look of the effective one
// (the trial in use, else the selected code) whenever that changes.
#include <string>
#include <vector>

#include "game/shop/GearShop.h"
#include "platform/Math.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo::platform {
class Scene;
class ModelView;
}  // namespace zentharo::platform

namespace zentharo {

// Turns its object slowly about y on unscaled time (the shop runs with the game's clock stopped
// or not); with a hop, it jumps `hopHeight` along a smooth arc once every `hopEvery` seconds.
class GearPreviewTurn : public platform::BehaviourT<GearPreviewTurn> {
  public:
    ZT_REFLECT(GearPreviewTurn, ZT_FIELD(degreesPerSecond), ZT_FIELD(hopHeight), ZT_READ(yaw))
    float degreesPerSecond = 36;
    float yaw = 0;
    float hopHeight = 0;  // 0: no hop
    float hopEvery = 2.5f;
    float hopSeconds = 0.6f;
    float baseY = 0;

    void Update() override;

  private:
    float clock_ = 0;
};

enum class TypeShop : int32_t { hero = 0, skis = 1 };

// A decoration grey until owned: when it is created (and when asked again), if `codeValue` is
// owned and the first object of `listMatGay` does not already wear the first colour, each object of
// `listMatGay` takes the colour at the same index of `listMatColor`.
class CheckMatUnlock : public platform::BehaviourT<CheckMatUnlock> {
  public:
    ZT_REFLECT(CheckMatUnlock, ZT_FIELD(codeValue))
    std::string codeValue = "000";
    TypeShop typeShop = TypeShop::hero;
    std::vector<platform::ObjectRef> listMatGay;
    std::vector<platform::Vec4> listMatColor;

    void Start() override { Check(); }
    void Check();
    void RemapRefs(const platform::RemapTable& remap) override;
};

// One (id, mesh, material) record: the look name and colour a board or jetpack is drawn with.
struct SetupMeshHoverboard {
    std::string id;
    std::string mesh = "box";
    platform::Vec4 material{1, 1, 1, 1};
};
using SetupMeshJetpack = SetupMeshHoverboard;

// A model showing a board: while shown, when the effective board differs from the one it last
// applied, its Shape (on `target`, else itself) takes the matching record's look and colour; a code
// with no record leaves it unchanged.
class ChangeMeshHoverboard : public platform::BehaviourT<ChangeMeshHoverboard> {
  public:
    ZT_REFLECT(ChangeMeshHoverboard, ZT_READ(codeApplied))
    std::vector<SetupMeshHoverboard> listMesh;
    platform::ObjectRef target;
    std::string codeApplied;

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    void Apply();
    void RemapRefs(const platform::RemapTable& remap) override;
};

class ChangeMeshJetpack : public platform::BehaviourT<ChangeMeshJetpack> {
  public:
    ZT_REFLECT(ChangeMeshJetpack, ZT_READ(codeApplied))
    std::vector<SetupMeshJetpack> listMesh;
    platform::ObjectRef target;
    std::string codeApplied;

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    void Apply();
    void RemapRefs(const platform::RemapTable& remap) override;
};

namespace gear {

// The (id, look, colour) records of a catalogue's models (boards or jetpacks).
std::vector<SetupMeshHoverboard> MeshRecords(Kind kind);

// Copies the drawn parts of `model` (every active object on the way to a Shape, with its place and
// the Shape) under `parent` as `name`; the copy stands at the parent's origin.
platform::GameObject* CopyLooks(platform::Scene& scene, const platform::GameObject& model,
                                platform::GameObject* parent, const std::string& name);

// Rebuilds the preview under `view`'s object for the chosen entry of `kind` (null: empty): the
// stage "Stage" with the character "Hero" and, for the other kinds, the gear "Gear"; frames the view
// on it and sets the figures' pose.
platform::GameObject* BuildPreviewStage(platform::GameObject& view, Kind kind, const Entry* entry);

// One list entry's thumbnail under `thumb`: the entry's model, turning, framed; characters and
// boards stay grey until owned (CheckMatUnlock).
platform::GameObject* BuildThumbnail(platform::GameObject& thumb, Kind kind, const Entry& entry);

// The bounds of the drawn parts under `root`, in its space (each Shape's unit box); false when
// it has none.
bool LookBounds(const platform::GameObject& root, platform::Vec3& lo, platform::Vec3& hi);

}  // namespace gear
}  // namespace zentharo
