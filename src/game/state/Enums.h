/*
 * Each list macro is expanded twice, which keeps an enumeration and its names in step. Inside the
 * namespace ZT_ENUM_VALUE turns the entries into enumerators; after the namespace closes, a
 * per-type entry macro turns the same entries into value and name pairs for ZT_ENUM_NAMES. A new
 * entry therefore needs one X(name, value) in its list, with a number not yet taken there. The
 * helper macros are undefined after use, while the ZT_STATUS_ and ZT_TYPE_ lists stay defined for
 * whoever includes the header.
 */
#pragma once
// The enumerations every part of the game shares. Their integer values are fixed: they are
// stored, sent and compared as numbers, so a value never moves. Each also has its names for the
// driver and the tests (values travel by name as JSON).
#include <cstdint>

#include "platform/reflect/JsonValue.h"

namespace zentharo {

// X(name, value) lists: one list gives the enumeration and its names.
#define ZT_STATUS_GAME(X) \
    X(menu, 0) X(start, 1) X(play, 2) X(pause, 3) X(flyScene, 4) X(over, 5) X(bonusEffect, 6) X(stop, 7)

// clang-format off
#define ZT_TYPE_ITEMS(X) \
    X(coin, 0) \
    X(key, 1) \
    X(sneaker, 2) \
    X(magnet, 3) \
    X(jetpack, 4) \
    X(trampoline, 5) \
    X(xpoint, 6) \
    X(hoverboard, 7) \
    X(scoreBooster, 8) \
    X(headStart, 9) \
    X(mysteryBox, 10) \
    X(hoverbike, 11) \
    X(balloon, 12) \
    X(missions, 13) \
    X(challenge, 14) \
    X(nextGate, 15) \
    X(roadBonus, 16) \
    X(boxBonus, 17) \
    X(startTunner, 18) \
    X(endTunner, 19) \
    X(jetball, 20) \
    X(doubleCoin, 21) \
    X(boomTNT, 22) \
    X(trap, 23) \
    X(spinWheel, 24) \
    X(chestTemple, 25) \
    X(waterRamp, 26) \
    X(playAudio, 27) \
    X(blueArrow, 28) \
    X(secretBox, 29) \
    X(startBridge, 30) \
    X(endBridge, 31) \
    X(endBag, 32)
// clang-format on

#define ZT_STATUS_HERO(X) \
    X(idle, 0)            \
    X(run, 1) X(jump, 2) X(down, 3) X(left, 4) X(right, 5) X(fall, 6) X(fallA, 7) X(fallB, 8) X(fallC, 9)

// clang-format off
#define ZT_TYPE_ANI_RUN(X) \
    X(none, 0) \
    X(idleMenu, 1) \
    X(runNormal, 2) \
    X(runMagnet, 3) \
    X(runSkis, 4) \
    X(runSkisMagnet, 5) \
    X(runRocket, 6) \
    X(runRocketMagnet, 7) \
    X(runCable, 8) \
    X(runCableMagnet, 9) \
    X(runJetBall, 10) \
    X(runJetBallMagnet, 11) \
    X(runJumper, 12) \
    X(runBonus, 13) \
    X(jumpNormal, 14) \
    X(jumpPower, 15) \
    X(jumpMagnet, 16) \
    X(jumpMagnetPower, 17) \
    X(                    jumpSkis, 18) \
    X(jumpSkisPower, 19) \
    X(jumpSkisMagnet, 20) \
    X(jumpSkisMagnetPower, 21) \
    X(fallNormal, 22) \
    X(fallMagnet, 23) \
    X(fallSkis, 24) \
    X(fallSkisMagnet, 25) \
    X(fallRocket, 26) \
    X(fallCable, 27) \
    X(fallJetBall, 28) \
    X(fallJumper, 29) \
    X(moveNormalLeft, 30) \
    X(                                    moveMagnetLeft, 31) \
    X(moveSkisLeft, 32) \
    X(moveSkisMagnetLeft, 33) \
    X(moveRocketLeft, 34) \
    X(moveRocketMagnetLeft, 35) \
    X(moveCableLeft, 36) \
    X(                                         moveCableMagnetLeft, 37) \
    X(moveJetBallLeft, 38) \
    X(moveJetBallMagnetLeft, 39) \
    X(moveNormalRight, 40) \
    X(moveMagnetRight, 41) \
    X(moveSkisRight, 42) \
    X(                                             moveSkisMagnetRight, 43) \
    X(moveRocketRight, 44) \
    X(moveRocketMagnetRight, 45) \
    X(moveCableRight, 46) \
    X(moveCableMagnetRight, 47) \
    X(moveJetBallRight, 48) \
    X(moveJetBallMagnetRight, 49) \
    X(downNormal, 50) \
    X(downMagnet, 51) \
    X(downSkis, 52) \
    X(downSkisMagnet, 53) \
    X(callSkis, 54) \
    X(balloonUp, 55) \
    X(balloonDown, 56) \
    X(balloonDriver, 57) \
    X(seeSideLeft, 58) \
    X(seeSideRight, 59) \
    X(wallLeftSkis, 60) \
    X(wallRightSkis, 61) \
    X(wallLeftSkisMagnet, 62) \
    X(wallRightSkisMagnet, 63) \
    X(dieFront, 64) \
    X(dieBack, 65) \
    X(dieBackScene, 66) \
    X(dieCatch, 67) \
    X(flyCamUp, 68) \
    X(flyCamDown, 69) \
    X(flyCamSway, 70) \
    X(stumble, 71) \
    X(takeBag, 72)
// clang-format on

#define ZT_TYPE_BARRIER(X) X(normal, 0) X(alwaysFall, 1) X(neverFall, 2) X(slowSpeed, 3)
#define ZT_TYPE_COLLIDER(X) X(top, 0) X(bottom, 1) X(right, 2) X(left, 3) X(front, 4) X(slower, 5)
// The order matches dieFront to dieCatch (64 to 67) in TypeAniRun, but the numbers do not. Convert
// between the two by name: policeCatch is 3, and 3 in TypeAniRun is runMagnet.
#define ZT_TYPE_FALLING(X) X(front, 0) X(back, 1) X(backScene, 2) X(policeCatch, 3)
// These names also exist in TypeItems with other numbers: magnet is 0 here and 3 there, sneaker 1
// and 2, hoverboard 2 and 7. A number from one enumeration must not be read as the other.
#define ZT_TYPE_MAGNET(X) X(magnet, 0) X(sneaker, 1) X(hoverboard, 2)

// X(coin, 0) becomes "coin = 0,". The number is written out for each entry, so moving an entry
// within its list changes nothing, and the comma left after the last one is legal in an
// enumeration.
#define ZT_ENUM_VALUE(name, value) name = value,

// The global state of the game (Modules.statusGame).
enum class StatusGame : int32_t { ZT_STATUS_GAME(ZT_ENUM_VALUE) };
// Kinds of items and events placed on the track or granted by the shops.
enum class TypeItems : int32_t { ZT_TYPE_ITEMS(ZT_ENUM_VALUE) };
// The hero's movement state.
enum class StatusHero : int32_t { ZT_STATUS_HERO(ZT_ENUM_VALUE) };
// The hero's body animation kind: running modes and clip kinds.
enum class TypeAniRun : int32_t { ZT_TYPE_ANI_RUN(ZT_ENUM_VALUE) };
// The fixed int32_t base lets any 32-bit number be cast to the type, including ones outside 0 to
// 3, so a switch over a value that came in as a number needs a default.
enum class TypeBarrier : int32_t { ZT_TYPE_BARRIER(ZT_ENUM_VALUE) };
// The scoped enumeration keeps repeated names apart: left is 3 and right is 2 here, but 4 and 5 in
// StatusHero, and front is also a TypeFalling value with another number.
enum class TypeCollider : int32_t { ZT_TYPE_COLLIDER(ZT_ENUM_VALUE) };
enum class TypeFalling : int32_t { ZT_TYPE_FALLING(ZT_ENUM_VALUE) };
enum class TypeMagnet : int32_t { ZT_TYPE_MAGNET(ZT_ENUM_VALUE) };

#undef ZT_ENUM_VALUE

}  // namespace zentharo

// X passes only a name and a number, so the enumeration has to be fixed in the macro itself; that
// is why there is one entry macro per type. X(menu, 0) becomes {::zentharo::StatusGame::menu,
// "menu"}, and the number goes unused. Since #name makes the text from the identifier, renaming an
// enumerator also changes the name it has in JSON.
#define ZT_ENUM_ENTRY_StatusGame(name, value) {::zentharo::StatusGame::name, #name},
#define ZT_ENUM_ENTRY_TypeItems(name, value) {::zentharo::TypeItems::name, #name},
#define ZT_ENUM_ENTRY_StatusHero(name, value) {::zentharo::StatusHero::name, #name},
#define ZT_ENUM_ENTRY_TypeAniRun(name, value) {::zentharo::TypeAniRun::name, #name},
#define ZT_ENUM_ENTRY_TypeBarrier(name, value) {::zentharo::TypeBarrier::name, #name},
#define ZT_ENUM_ENTRY_TypeCollider(name, value) {::zentharo::TypeCollider::name, #name},
#define ZT_ENUM_ENTRY_TypeFalling(name, value) {::zentharo::TypeFalling::name, #name},
#define ZT_ENUM_ENTRY_TypeMagnet(name, value) {::zentharo::TypeMagnet::name, #name},

// These lines must follow the enumerations, whose enumerators they name, and come before the
// #undef lines, because the entry macros are expanded here. A new enumeration needs its list, its
// enum class, an entry macro, a line here and an #undef.
ZT_ENUM_NAMES(zentharo::StatusGame, ZT_STATUS_GAME(ZT_ENUM_ENTRY_StatusGame))
ZT_ENUM_NAMES(zentharo::TypeItems, ZT_TYPE_ITEMS(ZT_ENUM_ENTRY_TypeItems))
ZT_ENUM_NAMES(zentharo::StatusHero, ZT_STATUS_HERO(ZT_ENUM_ENTRY_StatusHero))
ZT_ENUM_NAMES(zentharo::TypeAniRun, ZT_TYPE_ANI_RUN(ZT_ENUM_ENTRY_TypeAniRun))
ZT_ENUM_NAMES(zentharo::TypeBarrier, ZT_TYPE_BARRIER(ZT_ENUM_ENTRY_TypeBarrier))
ZT_ENUM_NAMES(zentharo::TypeCollider, ZT_TYPE_COLLIDER(ZT_ENUM_ENTRY_TypeCollider))
ZT_ENUM_NAMES(zentharo::TypeFalling, ZT_TYPE_FALLING(ZT_ENUM_ENTRY_TypeFalling))
ZT_ENUM_NAMES(zentharo::TypeMagnet, ZT_TYPE_MAGNET(ZT_ENUM_ENTRY_TypeMagnet))

#undef ZT_ENUM_ENTRY_StatusGame
#undef ZT_ENUM_ENTRY_TypeItems
#undef ZT_ENUM_ENTRY_StatusHero
#undef ZT_ENUM_ENTRY_TypeAniRun
#undef ZT_ENUM_ENTRY_TypeBarrier
#undef ZT_ENUM_ENTRY_TypeCollider
#undef ZT_ENUM_ENTRY_TypeFalling
#undef ZT_ENUM_ENTRY_TypeMagnet
