#pragma once
// The hero's animation clips, one field per clip kind and running mode. Each field is a list of
// clip names: most hold one clip, a few hold variants of which one is picked at random. An empty
// list is a missing clip (it is skipped and counts as ended at once). The character template
// names the clips and gives each clip's length. HeroController takes these as its own fields.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentharo {

using ClipList = std::vector<std::string>;

// clang-format off
#define ZT_HERO_CLIPS(X) \
    X(aniRunNormal) \
    X(aniRunSneaker) \
    X(aniRunMagnet) \
    X(aniRunSneakerMagnet) \
    X(aniRunSkis) \
    X(aniRunSkisMagnet) \
    X(aniRunBoat) \
    X(aniRunBoatMagnet) \
    X(aniRunCable) \
    X(aniRunCableMagnet) \
    X(aniRunRocket) \
    X(aniRunRocketMagnet) \
    X(aniRunBroom) \
    X(aniRunBroomMagnet) \
    X(aniRunJetBall) \
    X(aniRunJetBallMagnet) \
    X(aniRunJumper) \
    X(aniRunBonus) \
    X(aniLeftNormal) \
    X(aniRightNormal) \
    X(aniLeftMagnet) \
    X(aniRightMagnet) \
    X(aniLeftSkis) \
    X(aniRightSkis) \
    X(aniLeftSkisMagnet) \
    X(aniRightSkisMagnet) \
    X(aniLeftCable) \
    X(aniRightCable) \
    X(aniLeftCableMagnet) \
    X(aniRightCableMagnet) \
    X(aniLeftRocket) \
    X(aniRightRocket) \
    X(aniLeftRocketMagnet) \
    X(aniRightRocketMagnet) \
    X(aniLeftBroom) \
    X(aniRightBroom) \
    X(aniLeftBroomMagnet) \
    X(aniRightBroomMagnet) \
    X(aniLeftJetBall) \
    X(aniRightJetBall) \
    X(aniLeftJetBallMagnet) \
    X(aniRightJetBallMagnet) \
    X(aniJumpNormal) \
    X(aniJumpPower) \
    X(aniJumpMagnet) \
    X(aniJumpMagnetPower) \
    X(aniJumpSkis) \
    X(aniJumpSkisPower) \
    X(aniJumpSkisMagnet) \
    X(aniJumpSkisMagnetPower) \
    X(aniJumpCable) \
    X(aniJumpCablePower) \
    X(aniJumpCableMagnet) \
    X(aniJumpCableMagnetPower) \
    X(aniJumpBoat) \
    X(aniJumpBoatPower) \
    X(aniJumpBoatMagnet) \
    X(aniJumpBoatMagnetPower) \
    X(aniDownNormal) \
    X(aniDownMagnet) \
    X(aniDownSkis) \
    X(aniDownSkisMagnet) \
    X(aniDownCable) \
    X(aniDownCableMagnet) \
    X(aniFallNormal) \
    X(aniFallMagnet) \
    X(aniFallSkis) \
    X(aniFallSkisMagnet) \
    X(aniFallRocket) \
    X(aniFallCable) \
    X(aniFallJetBall) \
    X(aniFallJumper) \
    X(aniCallSkis) \
    X(aniMoveUp) \
    X(aniMoveDown) \
    X(aniBalloonDriver) \
    X(aniSeeSideLeft) \
    X(aniSeeSideRight) \
    X(aniWallLeftSkis) \
    X(aniWallRightSkis) \
    X(aniWallLeftSkisMagnet) \
    X(aniWallRightSkisMagnet) \
    X(aniWallLeftCable) \
    X(aniWallRightCable) \
    X(aniWallLeftCableMagnet) \
    X(aniWallRightCableMagnet) \
    X(aniDieFront) \
    X(aniDieBack) \
    X(aniDieBackScene) \
    X(aniDieCatch) \
    X(aniStumble) \
    X(aniIdleMenu) \
    X(aniOhNoMenu) \
    X(aniFlyCamPickUp) \
    X(aniFlyCamUp) \
    X(aniFlyCamDown) \
    X(aniFlyCamSway) \
    X(aniCatchFlyCam) \
    X(aniMissFlyCam) \
    X(aniTakeBagFree) \
    X(aniTakeBagHoverboard) \
    X(aniTakeBagHoverbike)
// clang-format on

struct HeroClips {
#define ZT_DECLARE_CLIP(name) ClipList name;
    ZT_HERO_CLIPS(ZT_DECLARE_CLIP)
#undef ZT_DECLARE_CLIP
};

struct HeroClipField {
    std::string_view name;
    ClipList HeroClips::*member;
};
std::span<const HeroClipField> HeroClipFields();

}  // namespace zentharo
