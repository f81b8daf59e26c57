/*
 * Rewrites the labels of an object tree for a language: the font follows the label's role, the
 * text follows its key. A page being shown and a change over a whole scene both end in the same
 * recursive walk. The effect copies set their labels directly, since their word comes from the
 * effects table instead.
 */
#include "game/lang/ApplyLanguage.h"

#include "game/lang/AllLanguages.h"
#include "game/lang/LangText.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

namespace zentharo::lang {

void ApplyLanguage(platform::GameObject& root, int language) {
    // A destroyed object ends its branch here, before its label or children are touched.
    if (root.destroyed()) return;
    if (auto* label = root.GetComponent<platform::Label>()) {
        label->font = AllLanguages::Font(label->fontRole, language);
        // A label without a key keeps its text and changes only its font.
        if (!label->textKey.empty()) label->text = EntryText(label->textKey, language);
    }
    for (platform::GameObject* child : root.children()) ApplyLanguage(*child, language);
}

void ApplyLanguageEverywhere(platform::Scene& scene, int language) {
    for (platform::GameObject* root : scene.roots()) ApplyLanguage(*root, language);
}

std::vector<platform::GameObject*> EffectPerLanguage(platform::Scene& scene, platform::GameObject& original,
                                                     std::string_view effect) {
    std::vector<platform::GameObject*> out;
    const std::string base = original.name();
    for (int i = 0; i < kLanguageCount; ++i) {
        platform::GameObject* copy = &original;
        if (i > 0) {
            // The copy's name is its lookup key: template name plus short code, so "Win" with "SA"
            // gives "WinSA".
            const std::string name = base + AllLanguages::listLangShort[static_cast<size_t>(i)].data();
            copy = original.parent() ? original.parent()->FindPath(name) : nullptr;
            if (!copy) {
                copy = scene.Instantiate(original, original.parent(), false);
                copy->SetName(name);
            }
        }
        if (auto* label = copy->GetComponent<platform::Label>()) {
            label->font = AllLanguages::Font(label->fontRole, i);
            if (const std::string& word = AllLanguages::Effect(effect, i); !word.empty()) label->text = word;
        }
        out.push_back(copy);
    }
    return out;
}

void PageLanguage::OnEnable() {
    ApplyLanguage(gameObject(), CurrentLanguage());
}

}  // namespace zentharo::lang
