/*
 * Turns the settings macro list into one static table of names and member pointers for the loader.
 */
#include "game/run/HeroSettings.h"

namespace zentharo {

std::span<const HeroSettingField> HeroSettingFields() {
#define ZT_SETTING_ROW(type, name, init) HeroSettingField{#name, &HeroSettings::name},
    static const HeroSettingField fields[] = {ZT_HERO_SETTINGS(ZT_SETTING_ROW)};
#undef ZT_SETTING_ROW
    return fields;
}

}  // namespace zentharo
