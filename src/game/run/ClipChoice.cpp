/*
 * Chooses clips by plain switches on the running mode, with no state of its own. HeroController
 * gathers the ride facts, asks one of these functions and passes the answer to CallAniNew, which
 * records the kind and multiplies numSpeedAni by the factor. The clip pointer leads into the
 * HeroClips passed in, so it is good only while that object lives. The kinds matter too:
 * HeroController tests them as ranges of the enum to allow jumps and returns to running.
 */
#include "game/run/ClipChoice.h"

namespace zentharo {

using K = TypeAniRun;

// The kind is the mode itself, which is how CheckAniRunBasic later recognises a run clip. Sneakers
// change the clip only in the normal and magnet modes.
ClipChoice RunClipOf(const HeroClips& c, TypeAniRun mode, const RideFacts& r) {
    // Only the hover-bike counts as cable here, because boats have run clips of their own;
    // SideClipOf and DownClipOf count both.
    const bool cable = r.hoverbike;
    switch (mode) {
        case K::runNormal:
            return {r.usePower ? &c.aniRunSneaker : &c.aniRunNormal, mode, 1};
        case K::runMagnet:
            return {r.usePower ? &c.aniRunSneakerMagnet : &c.aniRunMagnet, mode, 1};
        case K::runSkis:
            return {r.boat ? &c.aniRunBoat : (cable ? &c.aniRunCable : &c.aniRunSkis), mode, 1};
        case K::runSkisMagnet:
            return {r.boat ? &c.aniRunBoatMagnet : (cable ? &c.aniRunCableMagnet : &c.aniRunSkisMagnet), mode,
                    1};
        // Jetpack run clips play at a quarter of the usual factor, the trampoline's a little faster.
        case K::runRocket:
            // With numSpeedAni at 2 the factor gives 0.5, to which CallAniNew adds moreSpeedAni
            // before it applies the cap.
            return {r.broom ? &c.aniRunBroom : &c.aniRunRocket, mode, 0.25f};
        case K::runRocketMagnet:
            return {r.broom ? &c.aniRunBroomMagnet : &c.aniRunRocketMagnet, mode, 0.25f};
        case K::runCable:
            return {&c.aniRunCable, mode, 1};
        case K::runCableMagnet:
            return {&c.aniRunCableMagnet, mode, 1};
        case K::runJetBall:
            return {&c.aniRunJetBall, mode, 1};
        case K::runJetBallMagnet:
            return {&c.aniRunJetBallMagnet, mode, 1};
        case K::runJumper:
            return {&c.aniRunJumper, mode, 1.3f};
        case K::runBonus:
            return {&c.aniRunBonus, mode, 1};
        default:
            // SetAniRunBasic returns on this empty choice, so the clip and kind already playing
            // stay.
            return {};
    }
}

ClipChoice SideClipOf(const HeroClips& c, TypeAniRun mode, bool left, const RideFacts& r) {
    const bool cable = r.hoverbike || r.boat;
    // The lists come in by reference because their addresses are returned: they are fields of c,
    // while copies would be gone by then.
    auto pick = [left](const ClipList& l, const ClipList& rt, K kl, K kr) {
        return left ? ClipChoice{&l, kl, 1} : ClipChoice{&rt, kr, 1};
    };
    switch (mode) {
        case K::runNormal:
            return pick(c.aniLeftNormal, c.aniRightNormal, K::moveNormalLeft, K::moveNormalRight);
        case K::runMagnet:
            return pick(c.aniLeftMagnet, c.aniRightMagnet, K::moveMagnetLeft, K::moveMagnetRight);
        case K::runSkis:
            // The kind follows the mode and the clip follows the ride. A hover-bike moving left
            // gets aniLeftCable with moveSkisLeft, whereas the cable mode gives the same list with
            // moveCableLeft.
            return cable ? pick(c.aniLeftCable, c.aniRightCable, K::moveSkisLeft, K::moveSkisRight)
                         : pick(c.aniLeftSkis, c.aniRightSkis, K::moveSkisLeft, K::moveSkisRight);
        case K::runSkisMagnet:
            return cable ? pick(c.aniLeftCableMagnet, c.aniRightCableMagnet, K::moveSkisMagnetLeft,
                                K::moveSkisMagnetRight)
                         : pick(c.aniLeftSkisMagnet, c.aniRightSkisMagnet, K::moveSkisMagnetLeft,
                                K::moveSkisMagnetRight);
        case K::runRocket:
            return r.broom ? pick(c.aniLeftBroom, c.aniRightBroom, K::moveRocketLeft, K::moveRocketRight)
                           : pick(c.aniLeftRocket, c.aniRightRocket, K::moveRocketLeft, K::moveRocketRight);
        case K::runRocketMagnet:
            return r.broom ? pick(c.aniLeftBroomMagnet, c.aniRightBroomMagnet, K::moveRocketMagnetLeft,
                                  K::moveRocketMagnetRight)
                           : pick(c.aniLeftRocketMagnet, c.aniRightRocketMagnet, K::moveRocketMagnetLeft,
                                  K::moveRocketMagnetRight);
        case K::runCable:
            return pick(c.aniLeftCable, c.aniRightCable, K::moveCableLeft, K::moveCableRight);
        case K::runCableMagnet:
            return pick(c.aniLeftCableMagnet, c.aniRightCableMagnet, K::moveCableMagnetLeft,
                        K::moveCableMagnetRight);
        case K::runJetBall:
            return pick(c.aniLeftJetBall, c.aniRightJetBall, K::moveJetBallLeft, K::moveJetBallRight);
        case K::runJetBallMagnet:
            return pick(c.aniLeftJetBallMagnet, c.aniRightJetBallMagnet, K::moveJetBallMagnetLeft,
                        K::moveJetBallMagnetRight);
        default:
            // runJumper and runBonus end here, so a lane change leaves their current clip playing.
            return {};
    }
}

// Each jump has the factor 1.5: at numSpeedAni 1, a clip of 1.5 seconds lasts 1 second.
ClipChoice JumpClipOf(const HeroClips& c, TypeAniRun mode, const RideFacts& r) {
    const bool p = r.usePower;
    switch (mode) {
        case K::runNormal:
            return p ? ClipChoice{&c.aniJumpPower, K::jumpPower, 1.5f}
                     : ClipChoice{&c.aniJumpNormal, K::jumpNormal, 1.5f};
        case K::runMagnet:
            return p ? ClipChoice{&c.aniJumpMagnetPower, K::jumpMagnetPower, 1.5f}
                     : ClipChoice{&c.aniJumpMagnet, K::jumpMagnet, 1.5f};
        case K::runSkis: {
            // The board picks a pair of lists, then the sneakers pick one of the pair and its
            // kind. Boat and sneakers together give aniJumpBoatPower with jumpSkisPower.
            const ClipList* plain =
                r.boat ? &c.aniJumpBoat : (r.hoverbike ? &c.aniJumpCable : &c.aniJumpSkis);
            const ClipList* power =
                r.boat ? &c.aniJumpBoatPower : (r.hoverbike ? &c.aniJumpCablePower : &c.aniJumpSkisPower);
            return p ? ClipChoice{power, K::jumpSkisPower, 1.5f} : ClipChoice{plain, K::jumpSkis, 1.5f};
        }
        case K::runSkisMagnet: {
            const ClipList* plain =
                r.boat ? &c.aniJumpBoatMagnet : (r.hoverbike ? &c.aniJumpCableMagnet : &c.aniJumpSkisMagnet);
            const ClipList* power =
                r.boat ? &c.aniJumpBoatMagnetPower
                       : (r.hoverbike ? &c.aniJumpCableMagnetPower : &c.aniJumpSkisMagnetPower);
            return p ? ClipChoice{power, K::jumpSkisMagnetPower, 1.5f}
                     : ClipChoice{plain, K::jumpSkisMagnet, 1.5f};
        }
        default:
            return {};
    }
}

// Sneakers play no part in a roll, and boats share the cable clips, though they have their own for
// jumps.
ClipChoice DownClipOf(const HeroClips& c, TypeAniRun mode, const RideFacts& r) {
    const bool cable = r.hoverbike || r.boat;
    switch (mode) {
        case K::runNormal:
            return {&c.aniDownNormal, K::downNormal, 1};
        case K::runMagnet:
            return {&c.aniDownMagnet, K::downMagnet, 1};
        case K::runSkis:
            return {cable ? &c.aniDownCable : &c.aniDownSkis, K::downSkis, 1};
        case K::runSkisMagnet:
            return {cable ? &c.aniDownCableMagnet : &c.aniDownSkisMagnet, K::downSkisMagnet, 1};
        default:
            return {};
    }
}

// Takes no ride facts, so a hover-bike or boat falls with the skis clips. In a mode without a fall
// clip SetAniFalling still sets the fall status, while the previous clip goes on.
ClipChoice FallClipOf(const HeroClips& c, TypeAniRun mode) {
    switch (mode) {
        case K::runNormal:
            return {&c.aniFallNormal, K::fallNormal, 1};
        case K::runMagnet:
            return {&c.aniFallMagnet, K::fallMagnet, 1};
        case K::runSkis:
            return {&c.aniFallSkis, K::fallSkis, 1};
        case K::runSkisMagnet:
            return {&c.aniFallSkisMagnet, K::fallSkisMagnet, 1};
        default:
            return {};
    }
}

}  // namespace zentharo
