/*
 * Settles where the chunk templates come from, then turns the scenes' code lists into hidden
 * instances, one slot per step. With useLocalAsset the build phase starts at once; otherwise
 * control runs from the version request through CallBack to StartLoadOnline, which loads a bundle
 * only while Modules::myAsset is empty. The download phase reports through processLoad and does
 * not call CallStart, so the build begins on a separate call. CallStart fills the template list
 * and resets the cursor (indexI, indexJ) and the counter runTime, which BuildStep then advances
 * until runTime reaches totalObject.
 */
#include "game/world/CreatePoolTerrains.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/state/Modules.h"
#include "game/world/ChunkBundle.h"
#include "game/world/TerrainInformation.h"
#include "platform/Engine.h"

namespace zentharo {

using platform::GameObject;
using platform::ObjectRef;

void CreatePoolTerrains::StartLoading() {
    if (useLocalAsset) {
        CallStart();
        return;
    }
    CheckVersionAsset();
}

void CreatePoolTerrains::CheckVersionAsset() {
    StartSequence(IECheckVersion());
}

// Waits for the reply, then hands CallBack a version or nothing. The body is parsed only after an
// error-free reply with status 200, and CallBack runs in either case, so a dead server cannot stop
// the loading here.
platform::Sequence CreatePoolTerrains::IECheckVersion() {
    platform::HttpHandle request = engine().http().Get(Modules::linkVersionData);
    co_await platform::Done(*request);
    const bool answered = request->error.empty() && request->status == 200;
    std::optional<int> version;
    if (answered) version = ParseBundleVersion(request->text);
    engine().log().Info("PoolTerrains: bundle version reply: " +
                        (answered
                             ? "\"" + LogSafe(request->text) + "\""
                             : "none (" +
                                   LogSafe(request->error.empty() ? fmt::format("status {}", request->status)
                                                                  : request->error) +
                                   ")") +
                        (version ? fmt::format(", version {}", *version) : std::string(", version unknown")));
    CallBack(version);
}

// Sets bundleVersion_, which IELoadBundle uses as the cache key. With 3 stored, a reply of 4
// stores 4 and asks the cache for 4; a reply of 3, or none, leaves 3 in use. A store without the
// key counts as version 0.
void CreatePoolTerrains::CallBack(std::optional<int> version) {
    platform::SettingsStore& store = engine().store();
    const int stored = store.GetInt(kVersionKey, 0);
    bundleVersion_ = stored;
    // An unknown version keeps what is stored and cached; only a known, different one moves on.
    if (version && *version != stored) {
        store.SetInt(kVersionKey, *version);
        store.Flush();
        bundleVersion_ = *version;
        engine().log().Info(
            fmt::format("PoolTerrains: chunk bundle version {} (the cache holds {})", *version, stored));
    }
    StartLoadOnline();
}

// A bundle already held in Modules::myAsset is used again: progress jumps to full with no cache
// read and no request.
void CreatePoolTerrains::StartLoadOnline() {
    if (!Modules::myAsset)
        StartSequence(IELoadBundle());
    else
        CallProcess(1.1f);
}

void CreatePoolTerrains::CallProcess(float value) {
    // The shift by 0.1 keeps the last tenth for checking the bundle: a transfer at 0.6 shows 0.5
    // and a complete one (1.0) shows 0.9. Only the 1.1 sent at the end of the phase gives 1.
    processLoad = std::clamp(value - 0.1f, 0.0f, 1.0f);
}

// Modules::myAsset is assigned only after the whole load has succeeded, so a refused bundle leaves
// it as it was. `from` is the wording that opens the log lines.
bool CreatePoolTerrains::UseBundle(std::string_view bytes, std::string_view from) {
    ChunkBundleLoad load = LoadChunkBundle(gameObject().scene(), bytes);
    if (!load.ok()) {
        engine().log().Warning(fmt::format("PoolTerrains: {} {}", from, load.error));
        return false;
    }
    engine().scenes().Keep(load.holder);
    Modules::myAsset = load.holder;
    engine().log().Info(
        fmt::format("PoolTerrains: {} version {}: {} chunks", from, bundleVersion_, load.templates));
    return true;
}

// Tries the cache first and the network second. Each way out calls CallProcess(1.1f), because a
// phase that ended without it would leave the progress below 1.
platform::Sequence CreatePoolTerrains::IELoadBundle() {
    platform::DownloadCache& cache = engine().downloadCache();
    while (!cache.Ready()) co_await platform::NextFrame();
    if (std::optional<std::string> cached = cache.Read(bundleVersion_)) {
        if (UseBundle(*cached, "the cached bundle")) {
            CallProcess(1.1f);
            co_return;
        }
        cache.Clear();  // a damaged copy: fetch it again
    }
    platform::HttpHandle request = engine().http().Get(Modules::linkLoadData + std::string(kBundlePath));
    while (!request->IsDone()) {
        CallProcess(request->progress);
        // Progress is sampled twice a second, so processLoad moves in steps while the transfer
        // runs.
        co_await platform::Seconds(0.5f);
    }
    // Both tests are needed: a server can answer with a status such as 404 without any transport
    // error.
    if (!request->error.empty() || request->status != 200) {
        engine().log().Warning(fmt::format(
            "PoolTerrains: the chunk bundle download failed ({}); using the built-in chunks",
            LogSafe(request->error.empty() ? fmt::format("status {}", request->status) : request->error)));
    } else if (UseBundle(request->text, "the downloaded bundle")) {
        std::string why;
        // Storing comes after UseBundle has accepted the bytes. A failed store costs only the
        // cached copy, since the bundle is already in use for this run.
        if (!cache.Store(bundleVersion_, request->text, &why))
            engine().log().Warning("PoolTerrains: the chunk bundle is not cached: " + LogSafe(why, 200));
    }
    CallProcess(1.1f);
}

// Returns 1 when there are no slots or no templates. That avoids a division by zero, and BuildStep
// never advances runTime without templates, so the ratio would stay at 0. With 30 of 120 slots
// done the result is 0.25.
float CreatePoolTerrains::GetPercent() const {
    if (indexLoad == 0) return processLoad;
    if (totalObject <= 0 || !HasTemplates()) return 1;
    return static_cast<float>(runTime) / static_cast<float>(totalObject);
}

// Tests the references and not the size of the list, because an entry may be empty.
bool CreatePoolTerrains::HasTemplates() const {
    return std::any_of(listTypeTerrain.begin(), listTypeTerrain.end(),
                       [](const ObjectRef& r) { return bool(r); });
}

namespace {

// Looks at direct children only; the first one with the name wins.
GameObject* ChildNamed(GameObject& holder, std::string_view name) {
    for (GameObject* c : holder.children())
        if (c->name() == name) return c;
    return nullptr;
}

}  // namespace

void CreatePoolTerrains::CallStart() {
    indexLoad = 1;
    bundleTemplates_ = 0;
    // The program's own templates are saved before the list is cleared, and only while the saved
    // list is empty. A second CallStart therefore merges from the saved originals and not from a
    // list that already holds bundle templates.
    if (!useLocalAsset) {
        // The bundle's templates by name; the program's own stay behind them, so a code the bundle
        // does not bring still finds its built-in template.
        if (listTypeBuiltIn_.empty()) listTypeBuiltIn_ = listTypeTerrain;
        GameObject* bundle = Modules::myAsset.Get();
        std::vector<std::string> missing;
        listTypeTerrain.clear();
        std::vector<std::string> codes;
        for (const std::string& name : listNameTerrain) {
            GameObject* t = bundle ? ChildNamed(*bundle, name) : nullptr;
            if (!t) {
                // Names are collected only when there is a bundle; without one, the single warning
                // below covers them all.
                if (bundle) missing.push_back(name);
                continue;
            }
            bundleTemplates_ += 1;
            listTypeTerrain.emplace_back(t);
            if (auto* info = t->GetComponent<TerrainInformation>()) codes.push_back(info->codeTerrain);
        }
        // Built-in templates fill the gaps by code, not by name. If the bundle brings codes A and
        // B and the program has A, B and C, the list becomes the bundle's A and B followed by the
        // program's C.
        for (const ObjectRef& own : listTypeBuiltIn_) {
            const auto* info = own ? own->GetComponent<TerrainInformation>() : nullptr;
            if (info && std::find(codes.begin(), codes.end(), info->codeTerrain) == codes.end())
                listTypeTerrain.push_back(own);
        }
        if (!bundle) {
            engine().log().Warning("PoolTerrains: the chunk bundle is not loaded; using the built-in chunks");
        } else if (!missing.empty()) {
            std::string names;
            // At most eight names are written out: 11 missing names give eight and "and 3 more".
            for (size_t i = 0; i < missing.size() && i < 8; ++i) names += (i ? ", " : "") + missing[i];
            if (missing.size() > 8) names += fmt::format(" and {} more", missing.size() - 8);
            engine().log().Info(
                fmt::format("PoolTerrains: not in the chunk bundle, built-in chunks used: {}", names));
        }
    }
    indexI = 0;
    indexJ = 0;
    runTime = 0;
    listTerrainNow.clear();
    listUseTerrain.clear();
    totalObject = 0;
    // Slots are counted, not distinct codes. A repeated code counts each time, and so does one
    // without a template, because BuildStep advances runTime for both.
    for (const ListCodeTerrain& scene : listSceneTerrain)
        totalObject += static_cast<int>(scene.listTerrain.size());
    mesStart = true;
}

// The first match wins, so the order of listTypeTerrain decides between templates that share a
// code.
GameObject* CreatePoolTerrains::FindTemplate(std::string_view code) const {
    for (const ObjectRef& ref : listTypeTerrain) {
        GameObject* t = ref.Get();
        if (!t) continue;
        if (auto* info = t->GetComponent<TerrainInformation>(); info && info->codeTerrain == code) return t;
    }
    return nullptr;
}

// Fills one slot per call and closes a scene's list when its last code is done. For scenes of 2, 0
// and 1 codes, call 2 closes scene 0; call 3 adds the empty list of scene 1, builds the one slot
// of scene 2 and closes it, leaving three lists and runTime at 3.
void CreatePoolTerrains::BuildStep() {
    if (!mesStart) return;
    if (runTime >= totalObject || !HasTemplates()) {
        // Nothing to build from: every scene keeps an empty list, so scene indices still hold.
        while (listUseTerrain.size() < listSceneTerrain.size()) listUseTerrain.emplace_back();
        return;
    }
    // A scene without codes contributes nothing to build; its (empty) list is still kept so
    // scene indices stay in step with the code lists.
    while (indexI < static_cast<int>(listSceneTerrain.size()) &&
           listSceneTerrain[static_cast<size_t>(indexI)].listTerrain.empty()) {
        listUseTerrain.emplace_back();
        indexI += 1;
    }
    if (indexI >= static_cast<int>(listSceneTerrain.size())) return;
    const auto& codes = listSceneTerrain[static_cast<size_t>(indexI)].listTerrain;
    const std::string& code = codes[static_cast<size_t>(indexJ)];
    ObjectRef instance;
    if (GameObject* t = FindTemplate(code)) {
        GameObject* copy = gameObject().scene().Instantiate(*t, &gameObject(), false);
        if (auto* info = copy->GetComponent<TerrainInformation>()) info->GetStart();
        copy->SetActive(false);
        instance = copy;
    } else {
        engine().log().Warning(fmt::format(
            "PoolTerrains: no chunk template for code \"{}\" (scene {}, slot {})", code, indexI, indexJ));
    }
    // An empty reference is pushed as well when no template was found, so slot numbers keep
    // matching the code list.
    listTerrainNow.push_back(instance);
    runTime += 1;
    indexJ += 1;
    if (indexJ >= static_cast<int>(codes.size())) {
        listUseTerrain.emplace_back(std::move(listTerrainNow));
        // A moved-from vector has no guaranteed content, so it is cleared before the next scene
        // collects into it.
        listTerrainNow.clear();
        indexI += 1;
        indexJ = 0;
        // Trailing scenes without codes.
        while (runTime >= totalObject && indexI < static_cast<int>(listSceneTerrain.size())) {
            listUseTerrain.emplace_back();
            indexI += 1;
        }
    }
}

void CreatePoolTerrains::BuildNow() {
    // Steps already taken by FixedUpdate are kept. The loop below also tests HasTemplates, since
    // BuildStep leaves runTime alone without templates and the loop would never end.
    if (!mesStart) CallStart();
    while (mesStart && runTime < totalObject && HasTemplates()) BuildStep();
    // Scenes after the last one with codes (or every scene, when there is nothing to build).
    while (listUseTerrain.size() < listSceneTerrain.size()) listUseTerrain.emplace_back();
}

int CreatePoolTerrains::SlotCount(int scene) const {
    if (scene < 0 || scene >= static_cast<int>(listUseTerrain.size())) return 0;
    return static_cast<int>(listUseTerrain[static_cast<size_t>(scene)].listTerrain.size());
}

TerrainInformation* CreatePoolTerrains::GetTerrain(int scene, int slot) const {
    // SlotCount gives 0 for a scene out of range or not yet closed, so this one test guards both
    // indices.
    if (slot < 0 || slot >= SlotCount(scene)) return nullptr;
    GameObject* o = listUseTerrain[static_cast<size_t>(scene)].listTerrain[static_cast<size_t>(slot)].Get();
    return o ? o->GetComponent<TerrainInformation>() : nullptr;
}

std::span<const platform::NamedOp> CreatePoolTerrains::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(CreatePoolTerrains, StartLoading),
                                            ZT_OP(CreatePoolTerrains, CallStart),
                                            ZT_OP(CreatePoolTerrains, StartLoadOnline)};
    return ops;
}

}  // namespace zentharo
