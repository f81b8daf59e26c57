// The record's life (reset, run values), its small shared operations and the scene helpers.
#include "game/state/Modules.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "game/lang/LangText.h"
#include "game/state/SaveLoadData.h"
#include "platform/Engine.h"
#include "platform/render/Shape.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace zentharo {

// Both table parameters get the same macro, so fields with and without a run value are reset
// alike; the trailing "..." absorbs the run value where there is one.
void Modules::ResetToInitialValues() {
#define ZT_MODULES_RESET(T, name, init, ...) name = init;
    ZT_MODULES_FIELDS(ZT_MODULES_RESET, ZT_MODULES_RESET)
#undef ZT_MODULES_RESET
    SaveLoadData::ResetToInitialValues();
    // The language module gets the address of the field, not a copy. The field is static, so the
    // address holds for the whole program.
    lang::BindLanguageIndex(&indexLanguage);
}

// Fields without a run value go to ZT_MODULES_KEEP, which expands to nothing, so they carry over
// from run to run. The others are set to the fourth argument of their table entry, which may
// differ from the initial value in the third.
void Modules::ApplyRunValues() {
#define ZT_MODULES_KEEP(T, name, init)
#define ZT_MODULES_RUN(T, name, init, run) name = run;
    ZT_MODULES_FIELDS(ZT_MODULES_KEEP, ZT_MODULES_RUN)
#undef ZT_MODULES_KEEP
#undef ZT_MODULES_RUN
}

void Modules::distanceEnemy(int32_t value) {
    // The refused value is dropped, not raised to 2: a distance that was already 1 when the boat
    // ride began stays 1.
    if (useBoat && value < 2) return;
    distanEnemy = value;
}

// The skis values are the starting point, so the hoverboard and any kind without a case of its
// own, such as coin, get the skis duration. Jetpack, hoverbike and jetball gain only half a step
// per level: at level 3 with timeAddPerLevel 2, a magnet gains 6 and a jetpack 3.
Modules::Vec2 Modules::GetTimeItemUse(TypeItems codeItem) {
    Vec2 base = timeUseSkis;
    int32_t level = levelUpgradeSkis;
    float step = timeAddPerLevel;
    switch (codeItem) {
        case TypeItems::sneaker:
            base = timeUsePower, level = levelUpgradePower;
            break;
        case TypeItems::magnet:
            base = timeUseMagnet, level = levelUpgradeMagnet;
            break;
        case TypeItems::jetpack:
            base = timeUseRocket, level = levelUpgradeRocket, step *= 0.5f;
            break;
        case TypeItems::xpoint:
            base = timeUseXPoint, level = levelUpgradeXPoint;
            break;
        case TypeItems::hoverbike:
            base = timeUseCable, level = levelUpgradeCable, step *= 0.5f;
            break;
        case TypeItems::jetball:
            base = timeUseJetBall, level = levelUpgradeJetBall, step *= 0.5f;
            break;
        case TypeItems::doubleCoin:
            base = timeUseDouble, level = levelUpgradeDouble;
            break;
        default:
            break;
    }
    // Both ends move by the same amount, so an upgrade lengthens the duration without widening its
    // range.
    const float add = static_cast<float>(level) * step;
    return Vec2(base.x + add, base.y + add);
}

int32_t Modules::SecondsToTimePerFrame(int32_t seconds) {
    // The step stays a double: 10 s at 0.02 s must be 500 steps, not 501.
    const double step = engine_ ? engine_->time().fixedDeltaTime() : 0.02;
    // A part step counts as a whole one: 1 s at a step of 0.03 is 33.3, giving 34.
    const double steps = std::ceil(static_cast<double>(seconds) / step);
    // Clamped before the cast, because converting a double outside the int32_t range is undefined.
    // At 0.02 s per step the upper limit is reached from 42949673 seconds.
    if (steps >= 2147483647.0) return INT32_MAX;
    if (steps <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(steps);
}

namespace {
// A reference can still yield an object that is already destroyed, so that is checked as well as
// null before the label is looked up.
platform::Label* LabelOf(const platform::ObjectRef& ref) {
    platform::GameObject* object = ref.Get();
    return object && !object->destroyed() ? object->GetComponent<platform::Label>() : nullptr;
}
}  // namespace

void Modules::UpdateXPointText() {
    if (platform::Label* label = LabelOf(textXPointPlay)) label->text = "x" + std::to_string(xPointPlayer);
}

// The number comes from the label, not from xPointPlayer, so a change to that field shows up here
// only after UpdateXPointText has run.
int32_t Modules::GetXScoreNow() {
    const platform::Label* label = LabelOf(textXPointPlay);
    if (!label || label->text.empty()) return 0;
    const std::string_view rest = std::string_view(label->text).substr(1);
    int32_t value = 0;
    // The whole rest must be a number: "x12" gives 12, while "x" alone, "x12a" and a value too
    // large for int32_t give 0.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // A label that does not hold "x" and a number counts as no multiplier rather than a fault.
    if (error != std::errc() || end != rest.data() + rest.size()) return 0;
    return value;
}

int32_t Modules::IntParseFast(std::string_view value) {
    // Unsigned arithmetic wraps like the 32-bit original and is never undefined on a long text.
    uint32_t result = 0;
    // "12" goes 0, 1, 12. Characters are not checked, so a minus sign (code 45) counts as -3 and
    // "-5" gives -25.
    for (char c : value)
        result =
            result * 10u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<unsigned char>(c)) - 48);
    return static_cast<int32_t>(result);
}

platform::GameObject* Modules::GetChildObject(platform::GameObject* object, std::string_view name) {
    return object ? object->FindDescendant(name) : nullptr;
}

void Modules::SetLayer(platform::GameObject* object, std::string_view layerName, bool includeChildren) {
    if (object) object->SetLayer(layerName, includeChildren);
}

void Modules::ShowHideParts(platform::GameObject* object, bool show, const StrList& exceptNames) {
    if (!object) return;
    bool excepted = false;
    for (const std::string& name : exceptNames) excepted = excepted || object->name() == name;
    // Only the listed object's own parts are spared; its children are parts of their own.
    for (const auto& component : object->components()) {
        // Other kinds of component keep their enabled state, so behaviours on a hidden object are
        // not switched off here.
        if (excepted) break;
        platform::Component* c = component.get();
        if (dynamic_cast<platform::Shape*>(c) || dynamic_cast<platform::Picture*>(c) ||
            dynamic_cast<platform::Label*>(c))
            c->SetEnabled(show);
    }
    for (platform::GameObject* child : object->children()) ShowHideParts(child, show, exceptNames);
}

void Modules::ShowPanelEffectAddPoint(int32_t pointAdd, Vec3 location, platform::GameObject* parent,
                                      float timeDestroy) {
    platform::GameObject* original = panelEffectAddPoint.Get();
    if (!engine_ || !original) return;
    platform::Scene& scene = engine_->scene();
    platform::GameObject* copy = scene.Instantiate(*original, location, original->rotation(), parent);
    if (!copy) return;
    // Only the copy's text changes, so the original stays ready for the next call. A copy without
    // this child or its label is still shown and still destroyed on time.
    if (platform::GameObject* text = copy->FindDescendant("TextXPoint"))
        if (auto* label = text->GetComponent<platform::Label>()) label->text = fmt::format("+{}", pointAdd);
    scene.Destroy(copy, timeDestroy);
}

void Modules::UpdateSpeedScoreBooster() {
    static constexpr float kFloors[] = {0.8f, 0.9f, 0.95f, 1.0f, 1.05f, 1.1f, 1.15f};
    // The bounds match the seven entries of kFloors, which is indexed by the count minus 2: 2
    // gives 0.8, 5 gives 1.0 and 8 gives 1.15. Change the table and the bounds together. Any other
    // count leaves the speed alone.
    if (countScoreUse < 2 || countScoreUse > 8) return;
    const float floor = kFloors[countScoreUse - 2];
    if (speedGame < floor) speedGame = floor;
}

}  // namespace zentharo
