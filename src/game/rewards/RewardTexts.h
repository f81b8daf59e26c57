#pragma once
// The reward pages' texts by key in the language in use; a key the language tables do not have
// reads in English here rather than as the key.
#include <string>
#include <string_view>

namespace zentharo::rewards {

std::string RewardText(std::string_view key);
// The mystery box's prize names and notes by row (indexInfo); empty outside the table.
std::string NameItemBonus(int row);
std::string InfoItemBonus(int row);

}  // namespace zentharo::rewards
