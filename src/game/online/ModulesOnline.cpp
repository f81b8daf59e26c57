#include "game/online/ModulesOnline.h"

#include "game/lang/LangText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Picture.h"

namespace zentharo {

void ModulesOnline::SetBadges(platform::GameObject* row, int32_t score) {
    platform::GameObject* badge = row ? row->FindPath("Badge") : nullptr;
    auto* picture = badge ? badge->GetComponent<platform::Picture>() : nullptr;
    if (!picture) return;
    const std::string sprite = GetBadgesSprite(score);
    picture->sprite = sprite;
    picture->SetEnabled(!sprite.empty());
}

std::string OnlineText(std::string_view key, std::string_view english) {
    std::string text = lang::LangText(key);
    return text.empty() || text == key ? std::string(english) : text;
}

}  // namespace zentharo
