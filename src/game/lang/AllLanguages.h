#pragma once
// The language tables: every text the player reads, one column per language in a fixed order
// (index 0 English). AllLanguages holds the screens' texts and catalogues, LanguageTask the task
// list's. The columns are read from content/lang/<code>.json (LoadLanguages); English is the
// reference and the fallback: a column without a file, or without an entry, reads the English
// text, and the load says so.
//
// Look-ups take the language index and are guarded: an index outside the table reads English, a
// catalogue position past the end reads an empty text (logged once), a font list shorter than the
// language reads the role's font 0.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Label.h"

namespace zentharo::lang {

inline constexpr int kLanguageCount = 11;

using platform::FontRole;

class AllLanguages {
  public:
    AllLanguages() = delete;

    static inline const std::string gameName = "Zentharo";
    // Configured resources: a flag picture and the two roles' fonts per language (fontconfig
    // patterns with the language, "Noto Sans CJK JP:bold:lang=ja"; a language file may name its
    // own, else each language has built-in ones).
    static inline std::vector<std::string> listIconLang;
    static inline std::vector<std::string> listFontLangA;
    static inline std::vector<std::string> listFontLangB;
    // A language whose flag is off is left out of the language list and the start-up choice.
    static inline std::vector<bool> listSupport = std::vector<bool>(kLanguageCount, true);
    static const std::array<std::string_view, kLanguageCount> listLanguage;
    static const std::array<std::string_view, kLanguageCount> listLangShort;

    // Entry `entry` in language `language`; English when the column lacks it; the entry's name
    // when no language has it (so a wrong name shows on screen and the label audit finds it).
    static const std::string& Text(std::string_view entry, int language);
    // Record `position` of a catalogue; an empty text (logged once) past the catalogue's end.
    static const std::string& Catalogue(std::string_view entry, size_t position, int language);
    static size_t CatalogueSize(std::string_view entry);
    static const std::string& Effect(std::string_view entry, int language);
    // The font of a role for a language: the language's, else font 0 of the role, else empty.
    static const std::string& Font(FontRole role, int language);
    // Whether the name is a text entry of the table.
    static bool IsText(std::string_view entry);
};

class LanguageTask {
  public:
    LanguageTask() = delete;
    static const std::string& Text(std::string_view entry, int language);
    // Task `task` (0..159); an empty text (logged once) for a number without one.
    static const std::string& Content(size_t task, int language);
};

// One language's column as its file gives it.
struct LanguageColumn {
    bool loaded = false;
    std::string fontA, fontB, fontLanguage;
    std::map<std::string, std::string, std::less<>> texts, effects, tasks;
    std::map<std::string, std::vector<std::string>, std::less<>> catalogues;
    std::vector<std::string> taskContent;
};

struct LanguageLoad {
    std::vector<std::string> errors;   // a bad file, an unknown or mistyped entry, no English file
    std::vector<std::string> notes;    // a language without a file yet (it reads English)
    std::vector<std::string> missing;  // an entry a column lacks: English is shown
    std::array<bool, kLanguageCount> present{};
};

// Parses one language file; `code` is the column's short code, `file` names the errors' source.
LanguageColumn ParseLanguageColumn(const std::string& text, std::string_view code, const std::string& file,
                                   std::vector<std::string>& errors);
// Reads every column under <contentDir>/lang and installs them (and the fonts) in the tables.
LanguageLoad LoadLanguages(const std::string& contentDir);
// Installs columns directly (tests); index 0 is English. Returns what is missing against it.
LanguageLoad InstallLanguages(std::array<LanguageColumn, kLanguageCount> columns);
// Lines for entries each column lacks against English.
std::vector<std::string> MissingEntries(const std::array<LanguageColumn, kLanguageCount>& columns);
// The columns installed now.
const std::array<LanguageColumn, kLanguageCount>& InstalledLanguages();

// Where look-ups report what they could not find (once per name); defaults to nothing.
void SetLanguageReport(void (*report)(const std::string& line));

}  // namespace zentharo::lang
