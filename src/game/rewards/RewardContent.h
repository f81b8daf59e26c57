#pragma once
// The configured content of the reward pages (content/rewards/rewards.json): the wheel's sector
// prizes and easing curves, the scratch card's row pictures and the mystery box's prize models
// with their information. A bad file is one line naming the file, the JSON path and the problem;
// the pages then play with what is left (an empty wheel does not spin).
#include <string>
#include <vector>

#include "game/rewards/RewardRules.h"

namespace zentharo::rewards {

struct ItemBonusTemplate {
    std::string name;  // the template object under the box page's "Templates"
    int32_t codeItem = 0;
    int32_t indexInfo = 0;
    platform::Vec2 valueItem{0, 0};  // amount range (min, max)
};

struct RewardContent {
    std::vector<int32_t> prize;
    std::vector<WheelCurve> animationCurves;
    std::vector<std::string> listIconBonus;
    std::vector<ItemBonusTemplate> listItemBonus;
};

struct RewardContentLoad {
    RewardContent content;
    std::vector<std::string> errors;
};

RewardContentLoad LoadRewardContent(const std::string& file);
RewardContentLoad ParseRewardContent(const std::string& text, const std::string& label);

}  // namespace zentharo::rewards
