/*
 * Resolves entry names to texts by trying the task list's names first and the general table for
 * the rest.
 */
#include "game/lang/LangText.h"

#include <algorithm>

#include "game/lang/AllLanguages.h"
#include "game/lang/LanguageEntries.h"

namespace zentharo::lang {

namespace {
const int32_t* gIndex = nullptr;
}

void BindLanguageIndex(const int32_t* index) {
    gIndex = index;
}

int CurrentLanguage() {
    // Read through the pointer on each call, so a changed index counts from the next look-up;
    // unbound, it is English.
    return gIndex ? *gIndex : 0;
}

const std::string& EntryText(std::string_view key, int language) {
    // The task list's texts are reached by name too.
    if (std::find(kTaskEntries.begin(), kTaskEntries.end(), key) != kTaskEntries.end())
        return LanguageTask::Text(key, language);
    return AllLanguages::Text(key, language);
}

std::string LangText(std::string_view key) {
    return EntryText(key, CurrentLanguage());
}

std::string GuideText(std::string_view key) {
    return LangText(key);
}

}  // namespace zentharo::lang
