// Laying out every visible label of the menu after a change of language, as the first frame in
// the new language does: the language applied to every page (fonts and table texts), then each
// visible label laid out in its box with nothing measured before (the shaper's widths cleared).
// Arabic (shaped, each line reordered) and Japanese (CJK, broken between characters); a column
// without its file yet is stood in for by English texts written in that script. Goal: one frame
// (16 ms).
//
//   cmake --preset release && cmake --build --preset release --target zentharo_bench
//   build/release/bench/zentharo_bench --benchmark_filter=LanguageSwitch
#include <benchmark/benchmark.h>

#include <string>

#include "game/app/Game.h"
#include "game/lang/AllLanguages.h"
#include "game/lang/ApplyLanguage.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/text/Shaper.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace {

using namespace zentharo;

// A text of about the English text's length in the script of the language.
std::string InScript(const std::string& english, int language) {
    static const std::string kArabic[] = {"سلام", "عالم", "لعبة", "ركض", "جائزة"};
    static const std::string kJapanese[] = {"ゲーム", "走る", "報酬", "日本語", "毎日"};
    std::string out;
    size_t n = 0;
    for (size_t i = 0; i < english.size(); i += 5, ++n) {
        if (english[i] == '\n') out += "\n";
        out += language == 6 ? kArabic[n % 5] + " " : kJapanese[n % 5];
    }
    return out;
}

void InstallColumns() {
    lang::LoadLanguages(ZENTHARO_CONTENT_DIR);
    auto columns = lang::InstalledLanguages();
    const std::pair<int, const char*> stand[] = {{6, "Noto Sans Arabic"}, {7, "Noto Sans CJK JP"}};
    for (const auto& [l, family] : stand) {
        lang::LanguageColumn& c = columns[static_cast<size_t>(l)];
        if (c.loaded) continue;
        c = columns[0];
        c.fontA = std::string(family) + ":bold";
        c.fontB = std::string(family) + ":regular";
        c.fontLanguage = l == 6 ? "ar" : "ja";
        for (auto& [name, text] : c.texts) text = InScript(text, l);
    }
    lang::InstallLanguages(columns);
}

int LayOutVisibleLabels(platform::GameObject& o) {
    int n = 0;
    if (!o.activeInHierarchy()) return 0;
    if (auto* label = o.GetComponent<platform::Label>(); label && label->enabled()) {
        platform::TextLayoutRequest r;
        r.runs = label->Runs();
        r.font = label->font;
        r.role = label->fontRole;
        r.sizePixels = static_cast<float>(label->fontSize) * 1.2f;
        r.alignment = label->alignment;
        if (auto* rect = o.GetComponent<platform::UiRect>()) {
            r.width = rect->screenBox().size.x;
            r.height = rect->screenBox().size.y;
        }
        benchmark::DoNotOptimize(platform::LayoutText(r).pieces.size());
        ++n;
    }
    for (platform::GameObject* child : o.children()) n += LayOutVisibleLabels(*child);
    return n;
}

void LanguageSwitch(benchmark::State& state) {
    const int language = static_cast<int>(state.range(0));
    Game game;
    game.Launch();
    for (int i = 0; i < 3; ++i) game.Frame(1.0 / 60);
    InstallColumns();
    platform::Scene& scene = game.engine().scene();
    int labels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::Shaper::Shared().ClearWidths();
        lang::ApplyLanguageEverywhere(scene, 0);
        state.ResumeTiming();
        Modules::indexLanguage = language;
        lang::ApplyLanguageEverywhere(scene, language);
        labels = 0;
        for (platform::GameObject* root : scene.roots()) labels += LayOutVisibleLabels(*root);
    }
    state.counters["labels"] = labels;
    state.SetLabel(language == 6 ? "Arabic menu" : "Japanese menu");
    game.engine().ResetWorld();
    Modules::BindEngine(nullptr);
}
BENCHMARK(LanguageSwitch)->Arg(6)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace
