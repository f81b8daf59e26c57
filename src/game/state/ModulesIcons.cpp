// Pictures the interface looks up by code: country flags, score badges, the board in use.
#include "game/state/Modules.h"
#include "platform/Engine.h"

namespace zentharo {

std::string Modules::GetIconFlag(const std::string& code) {
    for (const ListSpriteFlags& flag : listSpriteFlags)
        if (flag.code == code) return flag.icon;
    if (engine_) engine_->log().Info("GetIconFlag: no flag for " + code);
    return iconWorld;
}

std::string Modules::GetBadgesSprite(int32_t score) {
    // Lower bounds of the seven badge bands.
    static constexpr int32_t kBands[] = {1000, 5000, 10000, 50000, 100000, 1000000, 10000000};
    int band = -1;
    for (int i = 0; i < 7; ++i)
        if (score >= kBands[i]) band = i;
    if (band < 0 || static_cast<size_t>(band) >= listBadge.size()) return {};
    return listBadge[static_cast<size_t>(band)];
}

std::string Modules::ChangeIconHoverboard(const std::string& codeSkis) {
    // No code: the board on trial, else the selected one.
    const std::string& code = !codeSkis.empty()         ? codeSkis
                              : !codeSkisTrying.empty() ? codeSkisTrying
                                                        : codeSkisUse;
    for (const IconHoverBuy& record : listIcon)
        if (record.code == code) return record.icon;
    return {};
}

}  // namespace zentharo
