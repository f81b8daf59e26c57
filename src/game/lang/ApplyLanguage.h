#pragma once
// The font rule and the texts of a page in one walk: every label under an object (hidden ones
// too) gets its role's font for the language (role A listFontLangA, role B listFontLangB), and a
// label that names a table entry (textKey) gets that entry's text. Each page's refresh is this
// walk: PageLanguage runs it whenever its page is shown, and a change of language runs it over
// every page at once.
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace zentharo::lang {

void ApplyLanguage(platform::GameObject& root, int language);
// Every object of the scene.
void ApplyLanguageEverywhere(platform::Scene& scene, int language);

// One copy of an effect template per language (the template itself is language 0), beside it,
// each showing the effect's word (AllLanguages::Effect) in its language's font. Copies made before
// are reused.
std::vector<platform::GameObject*> EffectPerLanguage(platform::Scene& scene, platform::GameObject& original,
                                                     std::string_view effect);

// On a page's root: applies the language in use each time the page is shown.
class PageLanguage : public platform::BehaviourT<PageLanguage> {
  public:
    void OnEnable() override;
};

}  // namespace zentharo::lang
