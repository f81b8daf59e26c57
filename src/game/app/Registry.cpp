/*
 * Reaches the running game's state by name: a text such as "Class.member" is split at its first
 * dot, the first part picks an entry, and the member is read, written or called through tables of
 * fields or reflection data. An entry may have a finder that searches the running engine for
 * instances; members that are not static need it to give exactly one. The name "store" skips the
 * entries and goes to the settings store. Read, Write and Call check in the same order, name,
 * class, member, then instance, and a failed check comes back as an error text. GameRegistry fills
 * the list once, and it is kept sorted by name.
 */
#include "game/app/Registry.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/ads/AdScreen.h"
#include "game/ads/AdsManager.h"
#include "game/ads/CallNotifications.h"
#include "game/ads/SocialDialogs.h"
#include "game/autopilot/Autopilot.h"
#include "game/boot/LoadController.h"
#include "game/boot/PageBoot.h"
#include "game/boot/TextLoading.h"
#include "game/flow/EffectUpScore.h"
#include "game/flow/MessageBuyKeys.h"
#include "game/flow/MessageListLanguage.h"
#include "game/flow/MessagePauseGame.h"
#include "game/flow/MessageSaveMe.h"
#include "game/flow/ModulesFlow.h"
#include "game/flow/PageHighScore.h"
#include "game/flow/PageMainGame.h"
#include "game/missions/DailyRecordController.h"
#include "game/missions/MessageListTask.h"
#include "game/missions/MessageTaskController.h"
#include "game/missions/TaskData.h"
#include "game/online/MessageResultOnline.h"
#include "game/online/ModulesOnline.h"
#include "game/online/PageAchievement.h"
#include "game/online/PageRank.h"
#include "game/rewards/FreeRewards.h"
#include "game/rewards/PageOpenMysteryBox.h"
#include "game/rewards/PageScratchCard.h"
#include "game/rewards/PageSpinWheel.h"
#include "game/rewards/ScratchCover.h"
#include "game/rewards/WheelParts.h"
#include "game/run/HeroController.h"
#include "game/run/items/ModulesItems.h"
#include "game/shop/ItemBuyButtons.h"
#include "game/shop/PageConstructHero.h"
#include "game/shop/PageShopItems.h"
#include "game/shop/Purchaser.h"
#include "game/shop/StarterPackOffer.h"
#include "game/side/BagController.h"
#include "game/side/FlyCamController.h"
#include "game/side/PlaneController.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/world/CameraController.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/EnemyController.h"
#include "game/world/TerrainController.h"
#include "game/world/pickups/HighItemsController.h"
#include "game/world/pickups/MagnetController.h"
#include "game/world/score/TerrainScore.h"

namespace zentharo {

using platform::reflect::ClassInfo;
using platform::reflect::Context;
using platform::reflect::DescribeJson;
using platform::reflect::DumpJson;

namespace registry_detail {

// Visits an object's components before those of its children, depth first. An inactive or
// destroyed object cuts off its whole subtree, so a controller under a page root that BuildPages
// has hidden is not visited until the root is shown. The visitor gets plain pointers; the object
// keeps ownership.
void Collect(platform::GameObject& object, const std::function<void(platform::Component*)>& visit) {
    if (!object.activeInHierarchy() || object.destroyed()) return;
    for (const auto& c : object.components()) visit(c.get());
    for (platform::GameObject* child : object.children()) Collect(*child, visit);
}

}  // namespace registry_detail

namespace {

// Tested before the entries are searched, so a class registered under this name could not be read
// or written.
constexpr std::string_view kStorePrefix = "store";

// "Class.member" split at the first dot; the member may itself hold dots (store keys do).
bool SplitName(std::string_view name, std::string_view& head, std::string_view& member) {
    // "store.a.b" gives the head "store" and the member "a.b". No dot, a dot at the start or a
    // first dot at the very end is refused, and the outputs are then left as they were. Both
    // outputs are views into the name and live no longer than its text.
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
    head = name.substr(0, dot);
    member = name.substr(dot + 1);
    return true;
}

std::string BadName(std::string_view name, std::string_view what) {
    // Written as JSON, the name appears quoted and escaped, so an empty name or a stray blank
    // shows in the message.
    return fmt::format("bad name {}: expected {}", DumpJson(std::string(name)), what);
}

Context ContextOf(platform::Engine& engine) {
    return Context{&engine.scene()};
}

}  // namespace

// A later entry replaces an earlier one of the same name. Sorting after each addition gives
// listings and messages one fixed order, whatever the order of registration. Adding may move the
// entries, so a pointer from Find must not be kept across it.
void Registry::Add(Entry entry) {
    std::erase_if(entries_, [&](const Entry& e) { return e.name == entry.name; });
    entries_.push_back(std::move(entry));
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
}

// Without a finder only static members can be reached; any other answers that it needs an
// instance. The address of the info is kept, so it has to outlive the registry.
void Registry::AddStatic(const ClassInfo& info) {
    Add({info.name(), &info, {}, std::nullopt});
}

// Once an entry has a table, its fields come from the table alone; the class info beside it serves
// only the operations.
void Registry::AddTable(std::string name, FieldTable table, const ClassInfo* ops) {
    Add({std::move(name), ops, {}, std::move(table)});
}

// The finder is stored and run again at each access, so no instance pointer is held from one call
// to the next, when the object could be gone.
void Registry::AddClass(std::string name, const ClassInfo* info, Finder find) {
    Add({std::move(name), info, std::move(find), std::nullopt});
}

// Returns a pointer into the list, or null for a class that is not registered.
const Registry::Entry* Registry::Find(std::string_view className) const {
    for (const auto& e : entries_)
        if (e.name == className) return &e;
    return nullptr;
}

std::vector<std::string> Registry::ClassNames() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.name);
    return out;
}

// Takes the class part and the full name, so the message shows both. The known classes are joined
// by commas with "store" at the end; an empty registry lists just "store".
std::string Registry::UnknownClass(std::string_view className, std::string_view name) const {
    std::string known;
    for (const auto& e : entries_) known += (known.empty() ? "" : ", ") + e.name;
    return fmt::format("unknown class {} in {} (known: {}{}store)", DumpJson(std::string(className)),
                       DumpJson(std::string(name)), known, known.empty() ? "" : ", ");
}

// An unknown class, a class without a finder and a class with nothing live all give an empty list.
std::vector<Registry::Instance> Registry::Live(platform::Engine& engine, std::string_view className) const {
    const Entry* e = Find(className);
    if (!e || !e->find) return {};
    return e->find(engine);
}

// Succeeds only for exactly one live instance, since picking one of several would make the answer
// depend on search order. The output is set on success only. Callers test the finder first,
// because calling an empty std::function throws.
Registry::Result Registry::Single(platform::Engine& engine, const Entry& entry, Instance& out) const {
    const std::vector<Instance> live = entry.find(engine);
    if (live.size() == 1) {
        out = live.front();
        return Result::Ok(nullptr);
    }
    if (live.empty()) return Result::Error(entry.name + ": no live instance");
    std::string where;
    // Lists at most four paths to keep the message short: with six instances it shows four, then
    // an ellipsis, and still gives the count as 6. An instance with no object shows as "?".
    for (size_t i = 0; i < live.size() && i < 4; ++i)
        where += (i ? ", " : "") + (live[i].object ? live[i].object->Path() : std::string("?"));
    if (live.size() > 4) where += ", ...";
    return Result::Error(
        fmt::format("{}: {} live instances ({}); a name reads exactly one", entry.name, live.size(), where));
}

// Checks a name without an engine and returns an empty text when it is good. It can't tell whether
// an instance is live, so a name that passes here may still fail in Read.
std::string Registry::CheckName(std::string_view name) const {
    std::string_view head, member;
    if (!SplitName(name, head, member))
        return BadName(name, "Modules.<field>, <Class>.<field> or store.<key>");
    // Any key is accepted, as whether it exists depends on the engine's store; reading an absent
    // one is not an error.
    if (head == kStorePrefix) return {};
    const Entry* e = Find(head);
    if (!e) return UnknownClass(head, name);
    // A table is asked for the field's value, which is thrown away: an empty optional is how it
    // says the field does not exist.
    const bool declared =
        e->table ? e->table->get(member).has_value() : e->info && e->info->FindField(member);
    if (!declared) return fmt::format("{} has no field {}", e->name, DumpJson(std::string(member)));
    return {};
}

Registry::Result Registry::Read(platform::Engine& engine, std::string_view name) const {
    std::string_view head, member;
    if (!SplitName(name, head, member))
        return Result::Error(BadName(name, "Modules.<field>, <Class>.<field> or store.<key>"));
    if (head == kStorePrefix) return ReadStore(engine, member);
    const Entry* e = Find(head);
    if (!e) return Result::Error(UnknownClass(head, name));
    if (e->table) {
        if (auto v = e->table->get(member)) return Result::Ok(std::move(*v));
        return Result::Error(fmt::format("{} has no field {}", e->name, DumpJson(std::string(member))));
    }
    const platform::reflect::FieldInfo* f = e->info ? e->info->FindField(member) : nullptr;
    if (!f) return Result::Error(fmt::format("{} has no field {}", e->name, DumpJson(std::string(member))));
    Instance instance;
    // A static field skips the search, so it can be read with no live object, or with several.
    if (!f->isStatic) {
        if (!e->find) return Result::Error(fmt::format("{}.{} needs an instance", e->name, member));
        Result single = Single(engine, *e, instance);
        if (!single.ok()) return single;
    }
    return Result::Ok(f->get(instance.self, ContextOf(engine)));
}

std::string Registry::Write(platform::Engine& engine, std::string_view name, const Json& value) const {
    std::string_view head, member;
    if (!SplitName(name, head, member))
        return BadName(name, "Modules.<field>, <Class>.<field> or store.<key>");
    if (head == kStorePrefix) return WriteStore(engine, member, value);
    const Entry* e = Find(head);
    if (!e) return UnknownClass(head, name);
    if (e->table) {
        // Asked first so that an unknown field gets the same message as in Read, whatever the
        // table's setter would say.
        if (!e->table->get(member))
            return fmt::format("{} has no field {}", e->name, DumpJson(std::string(member)));
        // The table may name the field itself; otherwise the line starts with the name.
        std::string error = e->table->set(member, value);
        // The rfind at position 0 is a starts-with test. It keeps a message that already begins
        // with the full name from getting that name twice.
        if (error.empty() || error.rfind(name, 0) == 0) return error;
        return fmt::format("{}: {}", name, error);
    }
    const platform::reflect::FieldInfo* f = e->info ? e->info->FindField(member) : nullptr;
    if (!f) return fmt::format("{} has no field {}", e->name, DumpJson(std::string(member)));
    // Decided before the instance search, so a read-only field is reported as such even when
    // nothing is live.
    if (!f->writable || !f->set) return fmt::format("{} is read-only", name);
    Instance instance;
    if (!f->isStatic) {
        if (!e->find) return fmt::format("{} needs an instance", name);
        Result single = Single(engine, *e, instance);
        if (!single.ok()) return single.error;
    }
    std::string error = f->set(instance.self, value, ContextOf(engine));
    // An empty text means success and is passed on unchanged; only a real error gets the name in
    // front.
    return error.empty() ? error : fmt::format("{}: {}", name, error);
}

Registry::Result Registry::Call(platform::Engine& engine, std::string_view op, const Json& args) const {
    std::string_view head, member;
    if (!SplitName(op, head, member)) return Result::Error(BadName(op, "<Class>.<operation>"));
    const Entry* e = Find(head);
    if (!e) return Result::Error(UnknownClass(head, op));
    // Looks only at the class info, so a class with a field table can be called only if it was
    // registered with operations too.
    const platform::reflect::OpInfo* o = e->info ? e->info->FindOp(member) : nullptr;
    if (!o)
        return Result::Error(fmt::format("{} has no operation {}", e->name, DumpJson(std::string(member))));
    Instance instance;
    if (!o->isStatic) {
        if (!e->find) return Result::Error(fmt::format("{} needs an instance", op));
        Result single = Single(engine, *e, instance);
        if (!single.ok()) return single;
    }
    Result r = o->call(instance.self, args, ContextOf(engine));
    // The signature is added to a failed call so the caller can compare its arguments with what
    // the operation expects.
    if (!r.ok()) r.error = fmt::format("{}: {} (signature {})", op, r.error, o->signature);
    return r;
}

// An empty class name gives an object with one description per class; a given name returns that
// description alone, with no outer key.
Registry::Result Registry::Describe(std::string_view className) const {
    auto one = [](const Entry& e) {
        Json fields = Json::array(), ops = Json::array();
        if (e.table) {
            for (std::string_view n : e.table->names()) {
                const std::string type = e.table->type ? e.table->type(n) : std::string();
                // A table has no flag for writing, so its fields are all listed as writable. One
                // without a type name, or a table without a type function, is listed as "json".
                fields.push_back({{"name", n}, {"type", type.empty() ? "json" : type}, {"writable", true}});
            }
        } else if (e.info) {
            for (const auto& f : e.info->fields())
                fields.push_back({{"name", f.name}, {"type", f.type}, {"writable", f.writable}});
        }
        if (e.info)
            for (const auto& o : e.info->ops()) ops.push_back(o.signature);
        // "instance" tells whether the class has a finder, not whether an object is live at this
        // moment.
        return Json{
            {"fields", std::move(fields)}, {"ops", std::move(ops)}, {"instance", static_cast<bool>(e.find)}};
    };
    if (className.empty()) {
        Json all = Json::object();
        for (const auto& e : entries_) all[e.name] = one(e);
        return Result::Ok(std::move(all));
    }
    const Entry* e = Find(className);
    if (!e) return Result::Error(UnknownClass(className, className));
    return Result::Ok(one(*e));
}

// A key holds a text or a whole number; reading it with two different defaults tells which
// (an integer reads the same both times, a text reads as each default).
Registry::Result Registry::ReadStore(platform::Engine& engine, std::string_view key) const {
    const platform::SettingsStore& store = engine.store();
    // An absent key reads as null, the same value that deletes a key in WriteStore. Without this
    // test it would read as 0 and 1 below and end up as a text.
    if (!store.HasKey(key)) return Result::Ok(nullptr);
    // A stored 7 reads as 7 both times and is returned as a number; a stored "abc" reads as 0 and
    // then 1, so it is returned as text.
    const int32_t a = store.GetInt(key, 0), b = store.GetInt(key, 1);
    if (a == b) return Result::Ok(a);
    return Result::Ok(store.GetString(key));
}

// The JSON type picks the action: a string is stored as text, null deletes the key, and anything
// else has to convert to a 32-bit integer.
std::string Registry::WriteStore(platform::Engine& engine, std::string_view key, const Json& value) const {
    platform::SettingsStore& store = engine.store();
    if (value.is_string()) {
        store.SetString(key, value.get_ref<const std::string&>());
    } else if (value.is_null()) {
        store.DeleteKey(key);
    } else {
        int32_t number = 0;
        std::string error;
        // A value that does not convert returns here, before the store is changed or flushed.
        if (!platform::reflect::FromJson(value, number, {}, error))
            return fmt::format("store.{}: a key holds a text, a whole number or null (to delete): {}", key,
                               error);
        store.SetInt(key, number);
    }
    // Flushed after each write or delete, so that the caller learns at once if the file was not
    // updated. The change in memory is not undone on failure.
    if (!store.Flush())
        return fmt::format(
            "store.{}: the write did not reach the profile file (see the log); the value is kept in "
            "memory and saved again at the next save",
            key);
    return {};
}

// ---- the game's classes ------------------------------------------------------------------
// One line per class the driver reaches; the class itself declares its fields and operations.

Registry GameRegistry() {
    // The order of the lines below does not matter, since Add sorts the entries; only a repeated
    // name would, as the later line wins.
    Registry r;
    // The record's own operations and those its owners keep (flow, items, sound), as one class.
    static const platform::reflect::ClassInfo modules = platform::reflect::ClassInfo::Merge(
        "Modules", {&Modules::Reflection(), &ModulesFlow::Reflection(), &ModulesItems::Reflection(),
                    &ModulesSound::Reflection(), &ModulesRewards::Reflection(), &ModulesOnline::Reflection(),
                    &ModulesAds::Reflection()});
    // Fields go through the four functions of Modules, operations through the merged info. That
    // info is static because the entry keeps its address, which must stay valid after this
    // function returns.
    r.AddTable("Modules", {&Modules::FieldNames, &Modules::GetField, &Modules::SetField, &Modules::FieldType},
               &modules);
    // The running hero; menu and shop copies show the character and are not it.
    r.AddBehaviour<HeroController>({}, [](const HeroController& h) { return h.onlyShowMenu == 0; });
    // Registered without the kind of filter the hero has, so if two were found live at once, a
    // name for an instance member would be refused with their count.
    r.AddBehaviour<TerrainController>();
    r.AddBehaviour<TerrainScore>();
    r.AddBehaviour<CreatePoolTerrains>();
    r.AddBehaviour<PageBoot>();
    r.AddBehaviour<LoadController>();
    r.AddBehaviour<TextLoading>();
    r.AddBehaviour<Loadingfill>();
    r.AddBehaviour<PageMainGame>();
    r.AddBehaviour<MessageTaskController>();
    r.AddBehaviour<MessageListTask>();
    r.AddBehaviour<ButtonSkipTask>();
    r.AddBehaviour<MissionsController>();
    r.AddBehaviour<ChallengeController>();
    // No finder here, so only the static members of this class answer by name.
    r.AddStatic(TaskData::Reflection());
    r.AddBehaviour<MessagePauseGame>();
    r.AddBehaviour<MessageListLanguage>();
    r.AddBehaviour<ButtonLanguage>();
    r.AddStatic(LanguageList::Reflection());
    r.AddBehaviour<CameraController>();
    r.AddBehaviour<EnemyController>();
    r.AddBehaviour<DogController>();
    // ---- end of a run ----
    r.AddBehaviour<MessageSaveMe>();
    r.AddBehaviour<AdsManager>();
    r.AddBehaviour<ADSController>();
    r.AddBehaviour<AdScreen>();
    r.AddBehaviour<CallNotifications>();
    r.AddBehaviour<FacebookManager>();
    r.AddBehaviour<MessageSetting>();
    r.AddBehaviour<MessageRate>();
    r.AddBehaviour<MessageShareFB>();
    r.AddBehaviour<MessageInvite>();
    r.AddBehaviour<MessageBuyKeys>();
    r.AddBehaviour<MessageBonusFirst>();
    r.AddBehaviour<PageHighScore>();
    r.AddBehaviour<PageSpinWheel>();
    r.AddBehaviour<PageScratchCard>();
    r.AddBehaviour<PageOpenMysteryBox>();
    r.AddBehaviour<ScratchCover>();
    r.AddBehaviour<BlinkLightWheel>();
    r.AddBehaviour<ArrowSpinCollider>();
    r.AddBehaviour<CooldownKey>();
    r.AddBehaviour<CooldownSkis>();
    // AttachAchievement puts this component on two labels of one page. With both live, a name for
    // one of its instance members is refused as ambiguous, while Live still returns the two.
    r.AddBehaviour<EffectUpScore>();
    // ---- shops ----
    r.AddBehaviour<ButtonItemBuy>();
    r.AddBehaviour<MessageBuyScoreMore>();
    r.AddBehaviour<MessageBuyHoverMore>();
    r.AddBehaviour<PageShopItems>();
    r.AddBehaviour<PageConstructHero>();
    r.AddBehaviour<Purchaser>();
    r.AddBehaviour<MessageBuyStarterPack>();
    // ---- the boards ----
    r.AddBehaviour<PageAchievement>();
    r.AddBehaviour<PageRank>();
    r.AddBehaviour<MessageResultOnline>();
    // ---- pick-ups ----
    r.AddBehaviour<HighItemsController>();
    r.AddBehaviour<MagnetController>();
    // ---- side events ----
    r.AddBehaviour<CallFlyCam>();
    r.AddBehaviour<FlyCamController>();
    r.AddBehaviour<PlaneController>();
    r.AddBehaviour<PlaneFly>();
    r.AddBehaviour<BagController>();
    r.AddBehaviour<HeroGiveBag>();
    // ---- autopilot ----
    r.AddBehaviour<AutopilotController>();
    // Returned by value: the entries hold pointers to class infos that live elsewhere, so moving
    // or copying the registry leaves them valid.
    return r;
}

}  // namespace zentharo
