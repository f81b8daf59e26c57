#include "game/lang/LangText.h"

#include <iterator>

namespace zentharo::lang {

namespace {
struct Entry {
    std::string_view key, text;
};

std::string Find(const Entry* begin, const Entry* end, std::string_view key) {
    for (const Entry* e = begin; e != end; ++e)
        if (e->key == key) return std::string(e->text);
    return std::string(key);
}
}  // namespace

std::string LangText(std::string_view key) {
    static constexpr Entry kTexts[] = {
        {"playStartIn", "Start in"},
        {"playHighScore", "HIGH SCORE"},
        {"playKeyNeed", "Need"},
        {"menuTitleWeekReward", "Weekly reward"},
        {"menuDetailWeekReward", "You ranked in last week's top three: ? coins"},
        {"taskTitleBonus", "Task bonus"},
        {"playSwipeLeft", "Swipe left"},
        {"menuTapToPlay", "TAP TO PLAY"},
        {"playYouWin", "YOU WIN"},
        {"playYouLose", "YOU LOSE"},
        {"playCoins", "coins"},
        {"topTopYourself", "You beat your best"},
        {"topTopFriend", "You overtook a world rival"},
        {"topTopCountry", "You overtook a rival of your country"},
        {"topTopWorld", "You beat the world's best"},
        {"otherNewHighScore", "NEW HIGH SCORE"},
        {"otherTapContinue", "Tap to continue"},
        {"playSaveMe", "SAVE ME!"},
        {"playWait", "Wait : "},
    };
    return Find(std::begin(kTexts), std::end(kTexts), key);
}

std::string GuideText(std::string_view key) {
    static constexpr Entry kTexts[] = {
        {"playSwipeLeft", "Swipe left"},
        {"playSwipeRight", "Swipe right"},
        {"playSwipeUp", "Swipe up"},
        {"playSwipeDown", "Swipe down"},
        {"playUseHoverboard", "Double tap to use the hoverboard"},
        {"playUseHoverbike", "Use the head start"},
        {"playDownBoat", "Swipe down to speed up the boat"},
    };
    return Find(std::begin(kTexts), std::end(kTexts), key);
}

}  // namespace zentharo::lang
