#pragma once
// The per-character values of a hero: lane width, lateral, bounce-back, jump and flight speeds and
// heights, hang times, animation factors and the flying-camera catch geometry. The defaults are the
// class's own; the character templates in content/characters/ give the values the game plays with.
// HeroController takes these as its own fields (it derives from this record).
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace zentharo {

// X(type, name, default): every configured value, in one list so the loader and the
// driver's field table cannot drift from the record.
#define ZT_HERO_SETTINGS(X)           \
    X(std::string, idHero, "")        \
    X(std::string, codeBody, "")      \
    X(float, costHero, 10000)         \
    X(int, noteHero, 0)               \
    X(bool, maleHero, true)           \
    X(float, speedPercent, 0)         \
    X(float, moveLeftRight, 5)        \
    X(float, speedMoveLeftRight, 1)   \
    X(float, speedMoveBack, 1)        \
    X(float, jumpNormalHeight, 5)     \
    X(float, speedJumpNormal, 1)      \
    X(float, jumpPowerHeight, 7)      \
    X(float, speedJumpPower, 1)       \
    X(float, jumpRocketHeight, 20)    \
    X(float, speedJumpRocket, 1)      \
    X(float, jumpJumperHeight, 20)    \
    X(float, speedJumpJumper, 1)      \
    X(float, jumpCableHeight, 20)     \
    X(float, speedJumpCable, 1)       \
    X(float, jumpJetBallHeight, 20)   \
    X(float, speedJumpJetBall, 1)     \
    X(float, jumpBonusHeight, 10)     \
    X(float, speedJumpBonus, 1)       \
    X(float, balloonHeight, 100)      \
    X(float, speedBalloonFly, 1)      \
    X(float, timeFlying, 0)           \
    X(float, flyHeight, 100)          \
    X(float, speedFly, 1)             \
    X(float, timeFlyCam, 0)           \
    X(float, numSpeedAni, 3)          \
    X(float, numSpeedAct, 2)          \
    X(float, timeFallJumper, 0.25f)   \
    X(float, timeFallPower, 0.25f)    \
    X(float, timeFallNormal, 0.25f)   \
    X(float, distanceHeightFlyCam, 7) \
    X(float, distanceCatchFlyCam, 3)  \
    X(float, distanceMissFlyCam, 5)   \
    X(std::string, audioJumpJumper, "")

struct HeroSettings {
#define ZT_DECLARE_SETTING(type, name, init) type name = init;
    ZT_HERO_SETTINGS(ZT_DECLARE_SETTING)
#undef ZT_DECLARE_SETTING
};

// One configured value by name, for the template loader.
struct HeroSettingField {
    std::string_view name;
    std::variant<float HeroSettings::*, int HeroSettings::*, bool HeroSettings::*,
                 std::string HeroSettings::*>
        member;
};
std::span<const HeroSettingField> HeroSettingFields();

}  // namespace zentharo
