/*
 * Reads one JSON file per language into a column of texts and answers look-ups by entry name and
 * language number. LoadLanguages parses the files, then InstallLanguages replaces the shared
 * columns and rebuilds the font lists, which has to happen before look-ups can find anything. A
 * text look-up tries the asked language first and then column 0, English; a failed one is reported
 * once per distinct line. Look-ups return references into the installed columns, so none should be
 * kept across another install. Problems in a file are gathered as lines of text, and a file
 * refused as a whole leaves its language to English.
 */
#include "game/lang/AllLanguages.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/lang/LanguageEntries.h"
#include "platform/reflect/JsonValue.h"

namespace zentharo::lang {

// The position in this list is the language number. listLangShort, kDefaultFonts and the columns
// use the same order, and English must stay first because the look-ups fall back to column 0.
const std::array<std::string_view, kLanguageCount> AllLanguages::listLanguage = {
    "English", "Русский", "Français", "Deutsche", "Español",   "Português",
    "عربى",    "日本語",  "한국어",   "中文",     "Tiếng Việt"};
// Each code names a file, in lower case, and must stand unchanged in that file's "language" field:
// "SA" is read from lang/sa.json, which must say "SA". These are not the language tags used for
// fonts, where the same language is "ar".
const std::array<std::string_view, kLanguageCount> AllLanguages::listLangShort = {
    "EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"};

namespace {

using Json = nlohmann::json;

// Held inside a function so the columns are built on first use, whatever order the program's
// static objects are set up in.
std::array<LanguageColumn, kLanguageCount>& Columns() {
    static std::array<LanguageColumn, kLanguageCount> columns;
    return columns;
}

// Null until SetLanguageReport is called; failed look-ups are then silent.
void (*gReport)(const std::string&) = nullptr;

// Each look-up that fails is reported once per name.
void ReportOnce(const std::string& line) {
    static std::set<std::string, std::less<>> reported;
    // The line is remembered even when no report function is set, so a failure that happened
    // before one was installed is not reported afterwards.
    if (!reported.insert(line).second) return;
    if (gReport) gReport(line);
}

// Look-ups return references, so a failed one needs a string that outlives the call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

// A number outside the list, negative or too large, is treated as English.
size_t Column(int language) {
    return language >= 0 && language < kLanguageCount ? static_cast<size_t>(language) : 0;
}

// The text of `name` in a map of the column, else in English's.
const std::string* Find(std::map<std::string, std::string, std::less<>> LanguageColumn::*map,
                        std::string_view name, int language) {
    // The member pointer picks the map to search, so texts, effects and task texts share this
    // code. An entry that is present but empty counts as found and does not fall back to English.
    // For English the same column is simply searched twice.
    const auto& columns = Columns();
    for (size_t c : {Column(language), size_t{0}}) {
        const auto& m = columns[c].*map;
        if (auto it = m.find(name); it != m.end()) return &it->second;
    }
    return nullptr;
}

// {gameName} in a text is the game's title.
std::string WithGameName(std::string text) {
    static constexpr std::string_view kName = "{gameName}";
    // The search goes on behind the inserted title, so a title that itself held the placeholder
    // could not loop for ever. With the title "Run", "Play {gameName}!" is replaced at 5 and
    // searched again from 8.
    for (size_t at = text.find(kName); at != std::string::npos; at = text.find(kName, at))
        text.replace(at, kName.size(), AllLanguages::gameName), at += AllLanguages::gameName.size();
    return text;
}

template <size_t N>
bool Known(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool KnownCatalogue(std::string_view name) {
    return std::any_of(kCatalogueEntries.begin(), kCatalogueEntries.end(),
                       [&](const CatalogueEntry& c) { return c.name == name; });
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Reads an object of texts by name: unknown names and non-texts are one line each and skipped.
template <typename IsKnown>
void ReadTexts(const Json& object, std::string_view section, const std::string& file, IsKnown known,
               std::map<std::string, std::string, std::less<>>& out, std::vector<std::string>& errors) {
    // A section of the wrong kind is dropped whole, while inside a good one a bad entry costs only
    // itself and the rest are still read.
    if (!object.is_object()) {
        errors.push_back(fmt::format("{}: /{}: expected an object of texts", file, section));
        return;
    }
    for (const auto& [name, value] : object.items()) {
        if (!known(name)) {
            errors.push_back(fmt::format("{}: /{}/{}: unknown entry", file, section, name));
            continue;
        }
        if (!value.is_string()) {
            errors.push_back(fmt::format("{}: /{}/{}: expected text", file, section, name));
            continue;
        }
        out[name] = WithGameName(value.template get<std::string>());
    }
}

// A list of texts; false (one line) when it is not one.
bool ReadList(const Json& value, const std::string& where, std::vector<std::string>& out,
              std::vector<std::string>& errors) {
    if (!value.is_array()) {
        errors.push_back(where + ": expected a list of texts");
        return false;
    }
    out.clear();
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_string()) {
            errors.push_back(fmt::format("{}/{}: expected text", where, i));
            // Records are looked up by position, so one bad item empties the whole list. Skipping
            // just that item would shift the later records onto the wrong numbers.
            out.clear();
            return false;
        }
        out.push_back(WithGameName(value[i].get<std::string>()));
    }
    return true;
}

// Each language's fonts when its file names none (or there is no file): Noto Sans for Latin,
// Cyrillic and Vietnamese, Noto Sans Arabic, and the CJK face of each region.
struct DefaultFonts {
    // Fonts for role A and role B, and the language tag that InstallTables appends to both.
    const char *a, *b, *language;
};
constexpr DefaultFonts kDefaultFonts[kLanguageCount] = {
    {"Noto Sans:bold", "Noto Sans:regular", "en"},
    {"Noto Sans:bold", "Noto Sans:regular", "ru"},
    {"Noto Sans:bold", "Noto Sans:regular", "fr"},
    {"Noto Sans:bold", "Noto Sans:regular", "de"},
    {"Noto Sans:bold", "Noto Sans:regular", "es"},
    {"Noto Sans:bold", "Noto Sans:regular", "pt"},
    {"Noto Sans Arabic:bold", "Noto Sans Arabic:regular", "ar"},
    {"Noto Sans CJK JP:bold", "Noto Sans CJK JP:regular", "ja"},
    {"Noto Sans CJK KR:bold", "Noto Sans CJK KR:regular", "ko"},
    {"Noto Sans CJK SC:bold", "Noto Sans CJK SC:regular", "zh-cn"},
    {"Noto Sans:bold", "Noto Sans:regular", "vi"},
};

void InstallTables() {
    // Builds one font pattern per language and role, such as "Noto Sans:bold:lang=en". Font A,
    // font B and the tag each fall back to the default on their own, so a file may name only one
    // of them, and an unloaded column gets all three defaults. The columns must be in place before
    // this runs.
    const auto& columns = Columns();
    AllLanguages::listFontLangA.clear();
    AllLanguages::listFontLangB.clear();
    for (size_t i = 0; i < columns.size(); ++i) {
        const LanguageColumn& c = columns[i];
        const DefaultFonts& d = kDefaultFonts[i];
        const std::string lang =
            ":lang=" + (c.fontLanguage.empty() ? std::string(d.language) : c.fontLanguage);
        AllLanguages::listFontLangA.push_back((c.fontA.empty() ? std::string(d.a) : c.fontA) + lang);
        AllLanguages::listFontLangB.push_back((c.fontB.empty() ? std::string(d.b) : c.fontB) + lang);
    }
}

}  // namespace

void SetLanguageReport(void (*report)(const std::string& line)) {
    gReport = report;
}

bool AllLanguages::IsText(std::string_view entry) {
    return Known(kTextEntries, entry);
}

const std::string& AllLanguages::Text(std::string_view entry, int language) {
    if (const std::string* text = Find(&LanguageColumn::texts, entry, language)) return *text;
    // A missing text is shown as its own entry name, which makes the gap visible on screen. The
    // map keeps these names alive, and its strings do not move when others are added, so the
    // returned references stay good.
    static std::map<std::string, std::string, std::less<>> asNames;
    ReportOnce(fmt::format("language: no text \"{}\"", entry));
    return asNames.try_emplace(std::string(entry), std::string(entry)).first->second;
}

const std::string& AllLanguages::Catalogue(std::string_view entry, size_t position, int language) {
    const auto& columns = Columns();
    // The fallback works per record: if a translation has three records and position 4 is asked
    // for, English's record 4 is used when it exists.
    for (size_t c : {Column(language), size_t{0}}) {
        const auto& m = columns[c].catalogues;
        if (auto it = m.find(entry); it != m.end() && position < it->second.size())
            return it->second[position];
    }
    ReportOnce(fmt::format("language: no record {} in catalogue \"{}\"", position, entry));
    return Empty();
}

size_t AllLanguages::CatalogueSize(std::string_view entry) {
    // English sets the size for all languages. A shorter translation is filled up from English by
    // Catalogue, and records beyond the English count are not included.
    const auto& m = Columns()[0].catalogues;
    const auto it = m.find(entry);
    return it == m.end() ? 0 : it->second.size();
}

const std::string& AllLanguages::Effect(std::string_view entry, int language) {
    if (const std::string* text = Find(&LanguageColumn::effects, entry, language)) return *text;
    ReportOnce(fmt::format("language: no effect text \"{}\"", entry));
    return Empty();
}

const std::string& AllLanguages::Font(FontRole role, int language) {
    const std::vector<std::string>& fonts = role == FontRole::A ? listFontLangA : listFontLangB;
    // The lists hold one font per language once InstallTables has run. A number outside them gets
    // font 0 and a report; before that the lists are empty and so is the result.
    if (language >= 0 && static_cast<size_t>(language) < fonts.size())
        return fonts[static_cast<size_t>(language)];
    if (!fonts.empty()) {
        ReportOnce(fmt::format("language: no font {} for language {}, font 0 stands in",
                               role == FontRole::A ? "A" : "B", language));
        return fonts[0];
    }
    return Empty();
}

const std::string& LanguageTask::Text(std::string_view entry, int language) {
    if (const std::string* text = Find(&LanguageColumn::tasks, entry, language)) return *text;
    ReportOnce(fmt::format("language: no task text \"{}\"", entry));
    return Empty();
}

const std::string& LanguageTask::Content(size_t task, int language) {
    const auto& columns = Columns();
    // A task missing from a shorter translated list is taken from the same position in English.
    for (size_t c : {Column(language), size_t{0}})
        if (task < columns[c].taskContent.size()) return columns[c].taskContent[task];
    ReportOnce(fmt::format("language: no text for task {}", task));
    return Empty();
}

// A text that does not parse, or that carries another language's code, returns a column with
// loaded still false. Later problems cost only the entry, list or section concerned, and add a
// line to errors.
LanguageColumn ParseLanguageColumn(const std::string& text, std::string_view code, const std::string& file,
                                   std::vector<std::string>& errors) {
    LanguageColumn column;
    Json doc;
    std::string why;
    if (!platform::reflect::ParseJson(text, doc, why, platform::reflect::kContentJsonLimits) ||
        !doc.is_object()) {
        // The reason is empty when the text parsed but its top level is not an object, so that
        // case gets its own wording.
        errors.push_back(fmt::format("{}: {}; English is shown for {}", file,
                                     why.empty() ? "not a JSON object" : why, code));
        return column;
    }
    const auto language = doc.find("language");
    // The comparison is exact, capitals included. It stops a file copied under another language's
    // name from being shown as that language.
    if (language == doc.end() || !language->is_string() || language->get<std::string>() != code) {
        errors.push_back(
            fmt::format("{}: /language: expected \"{}\"; English is shown for {}", file, code, code));
        return column;
    }
    for (const auto& [key, value] : doc.items()) {
        if (key == "language") continue;
        if (key == "fonts") {
            std::map<std::string, std::string, std::less<>> fonts;
            ReadTexts(
                value, "fonts", file, [](std::string_view n) { return n == "A" || n == "B" || n == "lang"; },
                fonts, errors);
            // Indexing the map gives an empty string for a font that was not named, and
            // InstallTables reads an empty string as a request for the default.
            column.fontA = fonts["A"];
            column.fontB = fonts["B"];
            column.fontLanguage = fonts["lang"];
        } else if (key == "texts") {
            ReadTexts(value, key, file, AllLanguages::IsText, column.texts, errors);
        } else if (key == "effects") {
            ReadTexts(
                value, key, file, [](std::string_view n) { return Known(kEffectEntries, n); }, column.effects,
                errors);
        } else if (key == "catalogues") {
            if (!value.is_object()) {
                errors.push_back(fmt::format("{}: /catalogues: expected an object of lists", file));
                continue;
            }
            for (const auto& [name, list] : value.items()) {
                const std::string where = fmt::format("{}: /catalogues/{}", file, name);
                if (!KnownCatalogue(name)) {
                    errors.push_back(where + ": unknown catalogue");
                    continue;
                }
                std::vector<std::string> records;
                // A list that fails is not stored at all, so Catalogue finds no such entry in this
                // column and turns to English.
                if (ReadList(list, where, records, errors)) column.catalogues[name] = std::move(records);
            }
        } else if (key == "tasks") {
            if (!value.is_object()) {
                errors.push_back(fmt::format("{}: /tasks: expected an object", file));
                continue;
            }
            // The list is taken out of a copy first, because ReadTexts accepts only known names
            // with text values and would report it as an error. It is read separately below.
            Json texts = value;
            texts.erase("taskContent");
            ReadTexts(
                texts, "tasks", file, [](std::string_view n) { return Known(kTaskEntries, n); }, column.tasks,
                errors);
            if (const auto content = value.find("taskContent"); content != value.end())
                ReadList(*content, file + ": /tasks/taskContent", column.taskContent, errors);
        } else {
            errors.push_back(fmt::format("{}: /{}: unknown field", file, key));
        }
    }
    // Set even when single entries were refused; it says that the file was accepted, not that it
    // is complete.
    column.loaded = true;
    return column;
}

std::vector<std::string> MissingEntries(const std::array<LanguageColumn, kLanguageCount>& columns) {
    std::vector<std::string> out;
    for (size_t c = 0; c < columns.size(); ++c) {
        const LanguageColumn& col = columns[c];
        const std::string_view code = AllLanguages::listLangShort[c];
        // A language without a column gets this one line instead of a line for each entry it
        // lacks.
        if (!col.loaded) {
            out.push_back(fmt::format("{}: no column, English is shown", code));
            continue;
        }
        auto texts = [&](std::string_view section, const auto& names, const auto& map) {
            for (std::string_view name : names)
                if (!map.count(name)) out.push_back(fmt::format("{}: {}/{} missing", code, section, name));
        };
        texts("texts", kTextEntries, col.texts);
        texts("effects", kEffectEntries, col.effects);
        texts("tasks", kTaskEntries, col.tasks);
        for (const CatalogueEntry& cat : kCatalogueEntries) {
            const auto it = col.catalogues.find(cat.name);
            const size_t have = it == col.catalogues.end() ? 0 : it->second.size();
            // Too many records are reported as well as too few.
            if (have != cat.count)
                out.push_back(
                    fmt::format("{}: catalogues/{} has {} records of {}", code, cat.name, have, cat.count));
        }
        if (col.taskContent.size() != kTaskContentCount)
            out.push_back(fmt::format("{}: tasks/taskContent has {} texts of {}", code,
                                      col.taskContent.size(), kTaskContentCount));
        if (col.fontA.empty() || col.fontB.empty()) out.push_back(fmt::format("{}: fonts missing", code));
    }
    return out;
}

LanguageLoad InstallLanguages(std::array<LanguageColumn, kLanguageCount> columns) {
    LanguageLoad load;
    // The presence flags and the list of gaps are taken from the argument before it is moved into
    // the shared columns. The font lists come last because they are built from those columns.
    for (size_t c = 0; c < columns.size(); ++c) load.present[c] = columns[c].loaded;
    load.missing = MissingEntries(columns);
    Columns() = std::move(columns);
    InstallTables();
    return load;
}

LanguageLoad LoadLanguages(const std::string& contentDir) {
    std::array<LanguageColumn, kLanguageCount> columns;
    std::vector<std::string> errors, notes;
    for (size_t c = 0; c < columns.size(); ++c) {
        const std::string code(AllLanguages::listLangShort[c]);
        const std::string file =
            (std::filesystem::path(contentDir) / "lang" / (Lower(code) + ".json")).string();
        // With an error code these calls do not throw. A path that cannot be queried counts as
        // missing here, and a failed size query below returns the largest value, which the limit
        // then refuses.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            // Missing English is an error because the other languages fall back to it. Another
            // missing file is only a note, and its language shows English.
            if (c == 0)
                errors.push_back(fmt::format("{}: missing (the English texts)", file));
            else
                notes.push_back(fmt::format("{}: missing; English is shown for {}", file, code));
            continue;
        }
        // Checked before reading, so an oversized file is never loaded into memory. The limit is
        // 16777216 bytes, and a file of exactly that size is still read.
        if (std::filesystem::file_size(file, ec) > (16u << 20)) {
            errors.push_back(fmt::format("{}: over 16 MiB; English is shown for {}", file, code));
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        columns[c] = ParseLanguageColumn(text.str(), code, file, errors);
    }
    // Installs whatever was read, even after errors, so skipped files leave unloaded columns. The
    // errors and notes are added afterwards because InstallLanguages returns a fresh result.
    LanguageLoad load = InstallLanguages(std::move(columns));
    load.errors = std::move(errors);
    load.notes = std::move(notes);
    return load;
}

// Gives the live columns, not a copy, so their contents change with the next install.
const std::array<LanguageColumn, kLanguageCount>& InstalledLanguages() {
    return Columns();
}

}  // namespace zentharo::lang
