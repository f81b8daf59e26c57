/*
 * Turns the text records of the daily mission and challenge into run state and shows that state on
 * the run panels. The catalogues are loaded first, because parsing checks item indexes and letters
 * against them. A server reply goes through the same parser as the stored record, so both meet one
 * set of rules. The reset functions copy a valid stored record into Modules, and the update
 * functions draw from there. The service object at the end lets other code reach the resets and
 * updates without calling them directly.
 */
#include "game/missions/MissionRecords.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/flow/FlowServices.h"
#include "game/missions/DailyRecordController.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace zentharo {

namespace {

// Empty fields are kept, so "a;;b" gives three fields and an empty text gives one; the callers'
// exact field counts depend on this. The views point into the given text and must not outlive it.
std::vector<std::string_view> SplitFields(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(sep, start);
        out.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return out;
        start = end + 1;
    }
}

bool RewardKindOk(int kind) {
    const size_t icons = Modules::listIconBonus.size();
    // While no reward pictures are loaded only the range 0 to 6 counts; once there are some, the
    // kind must also have a picture.
    return kind >= 0 && kind <= 6 && (icons == 0 || static_cast<size_t>(kind) < icons);
}

bool LetterKnown(const std::string& letter) {
    return std::any_of(Modules::listChallenge.begin(), Modules::listChallenge.end(),
                       [&](const ListChallengeClass& c) { return c.value == letter; });
}

}  // namespace

std::string TrimReply(std::string_view reply) {
    size_t end = reply.size();
    while (end > 0 && (reply[end - 1] == '\r' || reply[end - 1] == '\n' || reply[end - 1] == ' ')) --end;
    return std::string(reply.substr(0, end));
}

std::optional<int> StrictInt(std::string_view text) {
    // Nine digits at most keep the value within 999999999, which fits a 32-bit int, so the loop
    // below cannot overflow. Signs are refused too, so a result is never negative and callers may
    // cast it to size_t.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::optional<std::vector<std::string>> SplitCodePoints(std::string_view text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length: 0xC3 shifted right by 5 is 0x6, so two bytes;
        // 0xE2 shifted right by 4 is 0xE, so three. A continuation byte in the lead position
        // matches none and gives 0, which ends the parse, as does a sequence cut off by the end of
        // the text.
        const size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > text.size()) return std::nullopt;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return std::nullopt;
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// Needs six fields but reads only the last four. With at least three missions loaded,
// "a;b;2;15;0;100" means item 2, 15 pieces, reward kind 0, amount 100. The item count must be at
// least 1, while the amount may be 0.
std::optional<MissionRecord> ParseMissionRecord(std::string_view record) {
    const auto f = SplitFields(record, ';');
    if (f.size() != 6) return std::nullopt;
    const auto index = StrictInt(f[2]), count = StrictInt(f[3]), kind = StrictInt(f[4]),
               amount = StrictInt(f[5]);
    if (!index || !count || !kind || !amount) return std::nullopt;
    // With an empty catalogue every record fails here, so the catalogues must be loaded before any
    // record is parsed.
    if (static_cast<size_t>(*index) >= Modules::listMissions.size()) return std::nullopt;
    if (*count < 1 || *count > kMaxRecordAmount || *amount > kMaxRecordAmount || !RewardKindOk(*kind))
        return std::nullopt;
    return MissionRecord{*index, *count, *kind, *amount};
}

// Needs five fields: the third is the word, the fourth the reward kind, the fifth the reward range
// as "low,high". "10,50" gives 10 and 50; "50,10" is refused, and equal bounds are allowed.
std::optional<ChallengeRecord> ParseChallengeRecord(std::string_view record) {
    const auto f = SplitFields(record, ';');
    if (f.size() != 5) return std::nullopt;
    auto letters = SplitCodePoints(f[2]);
    // An empty word splits into an empty list, not into none, so it needs its own test.
    if (!letters || letters->empty() || letters->size() > kMaxChallengeLetters) return std::nullopt;
    for (const std::string& l : *letters)
        if (!LetterKnown(l)) return std::nullopt;
    const auto kind = StrictInt(f[3]);
    const auto range = SplitFields(f[4], ',');
    if (!kind || !RewardKindOk(*kind) || range.size() != 2) return std::nullopt;
    const auto lo = StrictInt(range[0]), hi = StrictInt(range[1]);
    if (!lo || !hi || *lo > *hi || *hi > kMaxRecordAmount) return std::nullopt;
    return ChallengeRecord{std::move(*letters), *kind, *lo, *hi};
}

namespace {
template <class Parse>
std::optional<std::string> Accept(std::string_view reply, bool isNew, const std::string& old, Parse parse) {
    std::string record = TrimReply(reply);
    if (record.empty() || record == "null" || !parse(record)) return std::nullopt;
    // The comparison uses the trimmed record, so the old one must be in trimmed form to match.
    // With isNew set, even the same text is accepted.
    if (!isNew && record == old) return std::nullopt;
    return record;
}
}  // namespace

std::optional<std::string> AcceptMissionReply(std::string_view reply, bool isNew, const std::string& old) {
    return Accept(reply, isNew, old, [](std::string_view r) { return ParseMissionRecord(r).has_value(); });
}

std::optional<std::string> AcceptChallengeReply(std::string_view reply, bool isNew, const std::string& old) {
    return Accept(reply, isNew, old, [](std::string_view r) { return ParseChallengeRecord(r).has_value(); });
}

void ResetMissions() {
    // With no record in play the run fields keep their earlier values.
    if (Modules::dataMissionsUse.empty()) return;
    const auto r = ParseMissionRecord(Modules::dataMissionsUse);
    if (!r) {
        if (platform::Engine* e = Modules::engine())
            e->log().Warning("missions: the record in play is not valid and is dropped");
        // The cleared record is saved as well, so the bad text does not come back from the profile
        // and warn again.
        Modules::dataMissionsUse.clear();
        Modules::SaveDataMissions();
        return;
    }
    Modules::indexItemMissions = r->indexItem;
    Modules::totalItemMissions = r->totalItem;
    Modules::indexBonusMissions = r->indexBonus;
    Modules::totalBonusMissions = r->totalBonus;
    Modules::runItemMissions = 0;
}

void ResetChallenge() {
    if (Modules::dataChallengeUse.empty()) return;
    auto r = ParseChallengeRecord(Modules::dataChallengeUse);
    // Both lists are emptied before the result is checked, so a bad record leaves no word behind
    // and a good one starts with no letter collected.
    Modules::listTextRequire.clear();
    Modules::listTextColect.clear();
    if (!r) {
        if (platform::Engine* e = Modules::engine())
            e->log().Warning("challenge: the record in play is not valid and is dropped");
        Modules::dataChallengeUse.clear();
        Modules::SaveDataChallenge();
        return;
    }
    Modules::listTextRequire = std::move(r->letters);
    Modules::indexBonusChallenge = r->indexBonus;
    platform::Engine* e = Modules::engine();
    // The amount is drawn once per reset and then kept in Modules. Equal bounds need no draw, and
    // without an engine there is no random source, so the lower bound is used.
    Modules::totalBonusChallenge =
        r->minBonus == r->maxBonus || !e ? r->minBonus : e->random().Range(r->minBonus, r->maxBonus);
}

std::vector<std::string> LoadMissionCatalogues(const std::string& contentDir) {
    const std::string file = contentDir + "/missions/missions.json";
    std::vector<std::string> errors;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    // Returns before the catalogues are cleared, so an unreadable file leaves the loaded ones in
    // place. The parse above is told not to throw and reports bad JSON through is_discarded.
    if (!in || doc.is_discarded() || !doc.is_object()) return {file + ": cannot be read as a JSON object"};
    Modules::listMissions.clear();
    Modules::listChallenge.clear();
    if (auto items = doc.find("items"); items != doc.end() && items->is_array()) {
        for (size_t i = 0; i < items->size(); ++i) {
            const auto& it = (*items)[i];
            if (!it.is_object() || !it.contains("icon") || !it["icon"].is_string())
                errors.push_back(fmt::format("{}: /items/{}/icon: expected a picture name", file, i));
            else
                Modules::listMissions.push_back({it["icon"].get<std::string>(), {}});
        }
    } else {
        errors.push_back(file + ": /items: expected a list");
    }
    if (auto letters = doc.find("letters"); letters != doc.end() && letters->is_array()) {
        for (size_t i = 0; i < letters->size(); ++i) {
            const auto& l = (*letters)[i];
            const auto points = l.is_string() ? SplitCodePoints(l.get<std::string>()) : std::nullopt;
            // Counts code points, not bytes, so an accented letter of two bytes still passes as
            // one.
            if (!points || points->size() != 1)
                errors.push_back(fmt::format("{}: /letters/{}: expected one letter", file, i));
            else
                Modules::listChallenge.push_back({l.get<std::string>(), {}});
        }
    } else {
        errors.push_back(file + ": /letters: expected a list");
    }
    // The reward kinds' pictures, shared with the reward panel.
    if (auto icons = doc.find("rewardIcons"); icons != doc.end()) {
        if (std::string why = Modules::SetField("listIconBonus", *icons); !why.empty())
            errors.push_back(fmt::format("{}: /rewardIcons: {}", file, why));
        else if (Modules::listIconBonus.size() != 7)
            errors.push_back(fmt::format("{}: /rewardIcons: {} pictures, the seven reward kinds need 7", file,
                                         Modules::listIconBonus.size()));
    }
    return errors;
}

void UpdateValueMissions() {
    platform::GameObject* panel = Modules::panelMissions.Get();
    if (!panel) return;
    if (platform::GameObject* icon = panel->FindPath("IconMissions"))
        if (auto* picture = icon->GetComponent<platform::Picture>();
            picture && static_cast<size_t>(Modules::indexItemMissions) < Modules::listMissions.size())
            picture->sprite = Modules::listMissions[static_cast<size_t>(Modules::indexItemMissions)].icon;
    if (platform::GameObject* text = panel->FindPath("TextMissions/TextMissions"))
        if (auto* label = text->GetComponent<platform::Label>())
            label->text = fmt::format("{}/{}", Modules::runItemMissions, Modules::totalItemMissions);
}

void UpdateValueChallenge() {
    platform::GameObject* panel = Modules::panelChallenge.Get();
    platform::GameObject* text = panel ? panel->FindPath("Content/Text") : nullptr;
    auto* label = text ? text->GetComponent<platform::Label>() : nullptr;
    if (!label) return;
    // One label, a colour per letter: the collected ones yellow, the others dark blue.
    std::string shown;
    const size_t collected = Modules::listTextColect.size();
    for (size_t i = 0; i < Modules::listTextRequire.size(); ++i)
        shown += fmt::format("<color={}>{}</color>", i < collected ? "#ffff00ff" : "#002846ff",
                             Modules::listTextRequire[i]);
    label->text = shown;
}

namespace {
class MissionServiceImpl final : public MissionService {
  public:
    // The namespace is needed: inside the class the bare name would find this member and call
    // itself without end.
    void ResetMissions() override { zentharo::ResetMissions(); }
    void ResetChallenge() override { zentharo::ResetChallenge(); }
    // At every reset to the menu each dialog shows its record in play or fetches an offer.
    void PrepareMissionsChallengeMessages() override {
        if (MissionsController* m = MissionsController::Find()) m->StartShowMessage(false);
        if (ChallengeController* c = ChallengeController::Find()) c->StartShowMessage(false);
    }
    void RefreshMissionsValues() override { UpdateValueMissions(); }
    void RefreshChallengeValues() override { UpdateValueChallenge(); }
};
}  // namespace

void WireMissionRecordServices() {
    // Static so that the registered pointer stays valid after this function returns.
    static MissionServiceImpl missions;
    WireService<MissionService>(&missions);
}

}  // namespace zentharo
