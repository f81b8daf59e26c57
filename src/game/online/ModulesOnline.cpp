/*
 * Small helpers that put shared game values on screen: a badge sprite by score, a number that
 * counts up, and a caption with an English fallback.
 */
#include "game/online/ModulesOnline.h"

#include <cmath>

#include "game/flow/EffectUpScore.h"
#include "game/flow/PageRefs.h"
#include "game/lang/LangText.h"
#include "game/online/Replies.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Picture.h"

namespace zentharo {

void ModulesOnline::SetBadges(platform::GameObject* row, int32_t score) {
    platform::GameObject* badge = row ? row->FindPath("Badge") : nullptr;
    auto* picture = badge ? badge->GetComponent<platform::Picture>() : nullptr;
    if (!picture) return;
    const std::string sprite = GetBadgesSprite(score);
    picture->sprite = sprite;
    // Set both ways, because list rows are reused: a row hidden for a low score must show again
    // for a higher one.
    picture->SetEnabled(!sprite.empty());
}

const platform::reflect::ClassInfo& ModulesOnline::Reflection() {
    using Self = ModulesOnline;
    // Registered under the name "Modules", not the struct's own, so lookups by name must use that.
    static const platform::reflect::ClassInfo info{"Modules", {ZT_CALL(SetBadges)}};
    return info;
}

void CountUpText(const platform::ObjectRef& label, double value) {
    // The final number is written first, so a label without the effect is already right.
    SetLabelText(label, online::WireNumber(std::round(value)));
    platform::GameObject* o = label.Get();
    if (auto* effect = o ? o->GetComponent<EffectUpScore>() : nullptr)
        effect->StartEffect(static_cast<float>(value));
}

std::string OnlineText(std::string_view key, std::string_view english) {
    std::string text = lang::LangText(key);
    // A text equal to its key is taken as missing too.
    return text.empty() || text == key ? std::string(english) : text;
}

}  // namespace zentharo
