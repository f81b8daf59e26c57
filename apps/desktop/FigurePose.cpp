/*
 * Turns an animation clip's name and timing into a figure made of coloured boxes and a sphere,
 * with one matrix per part. ClipKindOf sorts the name into a kind, the kind and its timing give
 * joint angles in degrees, and BuildFigure walks those joints outwards from the root, appending
 * parts. PoseFigure does the last two steps without memory, so a change of clip snaps; for a
 * smooth change the pose goes through FigureBlender::Next first. The figure faces +z with +y up,
 * and its lengths are fractions of its height.
 */
#include "FigurePose.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

namespace zentharo::desktop {

namespace {

using platform::Mat4;
using platform::Quat;
using platform::Vec3;
using platform::Vec4;

// A positive angle tips what stands up towards +z and swings what hangs down towards -z. That is
// why leans go in as they are, while the limb angles are negated to make positive mean forward.
Mat4 RotX(float degrees) {
    return glm::rotate(Mat4(1), glm::radians(degrees), Vec3(1, 0, 0));
}
Mat4 RotZ(float degrees) {
    return glm::rotate(Mat4(1), glm::radians(degrees), Vec3(0, 0, 1));
}

using Pose = JointPose;

// Eases from 0 to 1 with no speed at either end and holds outside the edges: halfway between them
// gives 0.5, a quarter of the way about 0.16. The edges must differ, as their distance is the
// divisor.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Time t in seconds drives the clips that repeat, while progress from 0 to 1 drives Roll and
// Death, which happen once; Jump and Fall are held poses. Fields that a case leaves alone keep
// what JointPose starts with.
Pose PoseFor(ClipKind kind, float t, float progress) {
    Pose p;
    // 1.6 full strides a second, swinging between -1 and 1.
    const float cycle = std::sin(t * 2 * 3.14159265f * 1.6f);
    auto running = [&] {
        p.lean = 12;
        // The absolute value makes the body rise twice a stride, once for each leg.
        p.bob = 0.025f * std::fabs(cycle);
        p.thigh = {38 * cycle, -38 * cycle};
        // The knee folds further while its own thigh is behind. At cycle = 1 the thighs are at 38
        // and -38, and the knees at -45 and -80.
        p.knee = {-45 - 35 * std::max(0.0f, -cycle), -45 - 35 * std::max(0.0f, cycle)};
        // Each arm swings against the leg on its own side.
        p.shoulder = {-40 * cycle, 40 * cycle};
        p.elbow = {70, 70};
    };
    switch (kind) {
        case ClipKind::Idle:
            // Weight on one leg, arms hanging, a slow breath.
            p.bob = 0.005f * std::sin(t * 2.2f);
            p.tilt = 2 * std::sin(t * 1.1f);
            p.thigh = {4, -3};
            p.knee = {-6, 0};
            p.shoulder = {6 + 3 * std::sin(t * 1.1f), 2 - 3 * std::sin(t * 1.1f)};
            p.elbow = {18, 14};
            p.spread = {-6, -6};
            break;
        case ClipKind::Run:
            running();
            break;
        case ClipKind::Jump:
            // Knees drawn up, arms forward and out for balance: no higher than the head.
            p.lean = 8;
            p.thigh = {70, 35};
            p.knee = {-100, -60};
            p.shoulder = {75, 40};
            p.spread = {22, 22};
            p.elbow = {45, 45};
            p.bob = 0.02f;
            break;
        case ClipKind::Fall:
            // Legs reaching for the ground, arms up and out.
            p.lean = 4;
            p.thigh = {25, 10};
            p.knee = {-35, -20};
            p.shoulder = {40, 40};
            p.spread = {45, 45};
            p.elbow = {30, 30};
            break;
        case ClipKind::Roll: {
            // Tucked into a ball low on the road, one forward turn about the ball's centre.
            const float tuck = Smooth(0.0f, 0.12f, progress) * (1 - Smooth(0.88f, 1.0f, progress));
            // The crouch lowers the spin centre from 0.51 to 0.28 at full tuck, and the offset
            // puts the hips below and behind it so that the folded body surrounds the centre.
            p.crouch = 0.23f * tuck;
            p.hipsFromCentre = {-0.08f * tuck, -0.16f * tuck};
            // The turn runs almost wholly inside the full tuck, which lasts from 0.12 to 0.88: it
            // is at 180 degrees at progress 0.475 and complete at 0.85, before the body opens
            // again. It ends on 360, not 0, which Blend has to allow for.
            p.bodyPitch = 360 * Smooth(0.1f, 0.85f, progress);
            p.lean = 12 + 60 * tuck;
            p.thigh = {12 + 100 * tuck, 12 + 98 * tuck};
            p.knee = {-40 - 110 * tuck, -40 - 112 * tuck};
            p.shoulder = {20 + 45 * tuck, 20 + 45 * tuck};
            p.elbow = {70 + 40 * tuck, 70 + 40 * tuck};
            p.spread = {-4, -4};
            break;
        }
        case ClipKind::SideLeft:
        case ClipKind::SideRight:
            running();
            // Negative tilt takes the upper body towards -x, positive towards +x; the legs keep
            // running upright.
            p.tilt = kind == ClipKind::SideLeft ? -16.0f : 16.0f;
            p.spread = {12, 12};
            break;
        case ClipKind::Stumble:
            p.lean = -18;
            p.thigh = {20, -15};
            p.knee = {-30, -20};
            p.shoulder = {60 + 30 * cycle, 60 - 30 * cycle};
            p.spread = {40, 40};
            p.elbow = {30, 30};
            break;
        case ClipKind::Death: {
            // Knocked back onto the road: lies on the back, arms out to the sides, knees up a little.
            const float down = Smooth(0.0f, 0.35f, progress);
            // The fall takes the first 35% of the clip and the pose then holds. The lean adds to
            // it at the waist, so the torso ends 84 + 10 = 94 degrees back.
            p.lie = -84 * down;
            p.lean = -10 * down;
            p.spread = {20 + 50 * down, 20 + 50 * down};
            p.shoulder = {30 * (1 - down), 30 * (1 - down)};
            p.elbow = {25, 35};
            p.thigh = {10 + 25 * down, 5 + 10 * down};
            p.knee = {-20 - 40 * down, -10 - 15 * down};
            break;
        }
        case ClipKind::Fly:
            p.bodyPitch = 55;
            p.shoulder = {-20, -20};
            p.spread = {25, 25};
            p.thigh = {-5 + 6 * cycle, -5 - 6 * cycle};
            p.knee = {-15, -15};
            break;
        case ClipKind::Board:
            // Knees bent over the board, arms low and out for balance, swaying with the ride.
            p.crouch = 0.07f;
            p.lean = 15;
            p.tilt = 4 * cycle;
            p.thigh = {35, 5};
            p.knee = {-55, -30};
            p.spread = {8, 8};
            // Added to the spread for the arms only. Spread also opens the legs, at 0.3 of its
            // value, so here the arms stand out by about 28 degrees and the legs by just 2.4.
            p.liftArms = 20 + 6 * cycle;
            p.shoulder = {25, -10};
            p.elbow = {45, 35};
            break;
    }
    return p;
}

bool Contains(const std::string& hay, std::string_view needle) {
    return hay.find(needle) != std::string::npos;
}

// A box part from its joint: hangs `length` along -y from the joint, `w` wide and `d` deep.
void Limb(std::vector<FigurePart>& out, const Mat4& joint, float length, float w, float d, Vec4 colour) {
    // The scale goes into this copy alone. The caller's joint stays unscaled, so the next joint
    // down the limb can be hung from it without being stretched.
    Mat4 m = glm::translate(joint, Vec3(0, -length * 0.5f, 0));
    m = glm::scale(m, Vec3(w, length, d));
    out.push_back({m, colour, MeshId::Box});
}

void Person(const FigureInput& in, const Pose& p, const Mat4& root, std::vector<FigurePart>& out) {
    const Vec4 shirt = in.colour;
    // Derived from the shirt so that the two match yet differ: a pure red shirt gives 0.45, 0.12,
    // 0.25. Every part carries the input's alpha, so the figure is equally opaque throughout.
    const Vec4 trousers{in.colour.x * 0.35f + 0.1f, in.colour.y * 0.35f + 0.12f, in.colour.z * 0.35f + 0.25f,
                        in.colour.w};
    const Vec4 skin{0.96f, 0.78f, 0.62f, in.colour.w};
    const Vec4 shoe{0.15f, 0.15f, 0.18f, in.colour.w};
    const bool chaser = in.figure == FigureKind::Chaser;

    // The spin centre sits where the hips stand; a tucked roll moves the hips off it first.
    const float centreY = 0.51f - p.crouch + p.bob;
    Mat4 hips = glm::translate(root, Vec3(0, centreY, 0)) * RotX(p.bodyPitch);
    // This shift comes after the pitch, so it turns with the body and the hips circle the centre.
    // The two values are up and forward, in that order, not x and y.
    hips = glm::translate(hips, Vec3(0, p.hipsFromCentre.x, p.hipsFromCentre.y));

    // Legs.
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -0.07f : 0.07f;
        const float sign = side == 0 ? -1.0f : 1.0f;
        Mat4 thigh =
            glm::translate(hips, Vec3(x, 0, 0)) * RotX(-p.thigh[side]) * RotZ(sign * p.spread[side] * 0.3f);
        Limb(out, thigh, 0.25f, 0.1f, 0.11f, trousers);
        // Built on the thigh's matrix, so the shin follows the thigh's swing and spread before
        // adding its own bend. Knee angles are negative because the shin folds backwards.
        Mat4 knee = glm::translate(thigh, Vec3(0, -0.25f, 0)) * RotX(-p.knee[side]);
        Limb(out, knee, 0.22f, 0.09f, 0.1f, trousers);
        Mat4 foot = glm::translate(knee, Vec3(0, -0.22f, 0.03f));
        foot = glm::scale(foot, Vec3(0.1f, 0.05f, 0.16f));
        // This shift is in units of the scaled shoe: -0.5 is half its height, 0.025, which puts
        // its top level with the end of the shin.
        out.push_back({glm::translate(foot, Vec3(0, -0.5f, 0.1f)), shoe, MeshId::Box});
    }

    // Torso, head and arms hang off the waist.
    const Mat4 waist = hips * RotX(p.lean) * RotZ(-p.tilt);
    {
        Mat4 torso = glm::translate(waist, Vec3(0, 0.17f, 0));
        out.push_back({glm::scale(torso, Vec3(0.27f, 0.34f, 0.15f)), shirt, MeshId::Box});
    }
    const Mat4 neck = glm::translate(waist, Vec3(0, 0.34f, 0));
    out.push_back({glm::scale(glm::translate(neck, Vec3(0, 0.1f, 0)), Vec3(0.17f, 0.19f, 0.18f)), skin,
                   MeshId::Sphere});
    // Hair or cap: the chaser wears a peaked cap.
    const Vec4 hair = chaser ? Vec4(0.12f, 0.16f, 0.32f, in.colour.w) : Vec4(0.25f, 0.16f, 0.1f, in.colour.w);
    out.push_back({glm::scale(glm::translate(neck, Vec3(0, 0.16f, -0.01f)), Vec3(0.18f, 0.09f, 0.18f)), hair,
                   MeshId::Box});
    if (chaser)
        out.push_back({glm::scale(glm::translate(neck, Vec3(0, 0.135f, 0.1f)), Vec3(0.16f, 0.02f, 0.1f)),
                       hair, MeshId::Box});
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        Mat4 shoulder = glm::translate(waist, Vec3(sign * 0.17f, 0.31f, 0));
        // The swing acts first, in the arm's own frame, and the spread then tilts that whole arc
        // outwards. Swapping the two would change every pose that uses both.
        shoulder = shoulder * RotZ(sign * (p.spread[side] + p.liftArms)) * RotX(-p.shoulder[side]);
        Limb(out, shoulder, 0.2f, 0.075f, 0.08f, shirt);
        Mat4 elbow = glm::translate(shoulder, Vec3(0, -0.2f, 0)) * RotX(-p.elbow[side]);
        Limb(out, elbow, 0.19f, 0.065f, 0.07f, skin);
    }
    // A backpack gives the figure a readable back from the chase camera.
    if (!chaser) {
        Mat4 pack = glm::translate(waist, Vec3(0, 0.2f, -0.1f));
        const Vec4 packColour{1 - in.colour.x * 0.6f, 0.55f, in.colour.z * 0.4f + 0.1f, in.colour.w};
        out.push_back({glm::scale(pack, Vec3(0.2f, 0.22f, 0.08f)), packColour, MeshId::Box});
    }
}

// Reads only the first thigh, the bob and the body pitch from a pose made for a person; lying down
// reaches it through the root.
void Dog(const FigureInput& in, const Pose& p, const Mat4& root, std::vector<FigurePart>& out) {
    // The dog's height is its shoulder height plus head; its body runs along z.
    const Vec4 fur = in.colour;
    const Vec4 dark{in.colour.x * 0.6f, in.colour.y * 0.6f, in.colour.z * 0.6f, in.colour.w};
    // Undoes the 38 degree amplitude of the running thigh, giving back the cycle from -1 to 1.
    // Held poses can exceed that: a Jump's 70 gives about 1.84.
    const float gallop = p.thigh[0] / 38.0f;
    const Mat4 body = glm::translate(root, Vec3(0, 0.55f + p.bob * 2, 0)) * RotX(p.bodyPitch * 0.3f);
    out.push_back({glm::scale(body, Vec3(0.32f, 0.3f, 0.85f)), fur, MeshId::Box});
    const Mat4 head = glm::translate(body, Vec3(0, 0.25f, 0.5f));
    out.push_back({glm::scale(head, Vec3(0.26f, 0.26f, 0.3f)), fur, MeshId::Box});
    out.push_back({glm::scale(glm::translate(head, Vec3(0, -0.05f, 0.2f)), Vec3(0.16f, 0.13f, 0.16f)), dark,
                   MeshId::Box});
    for (float x : {-0.09f, 0.09f})
        out.push_back({glm::scale(glm::translate(head, Vec3(x, 0.17f, -0.05f)), Vec3(0.06f, 0.12f, 0.05f)),
                       dark, MeshId::Box});
    const std::array<Vec3, 4> hips{Vec3(-0.11f, -0.1f, 0.33f), Vec3(0.11f, -0.1f, 0.33f),
                                   Vec3(-0.11f, -0.1f, -0.33f), Vec3(0.11f, -0.1f, -0.33f)};
    for (size_t i = 0; i < hips.size(); ++i) {
        // Diagonal legs move together: front -x with back +x, against the other two.
        const float swing = 35 * gallop * ((i == 0 || i == 3) ? 1.0f : -1.0f);
        Limb(out, glm::translate(body, hips[i]) * RotX(-swing), 0.42f, 0.09f, 0.09f, dark);
    }
    // A part hangs down at 0 degrees, so 120 points the tail backwards and up; at a run it wags
    // between 100, nearly level, and 140.
    Mat4 tail = glm::translate(body, Vec3(0, 0.1f, -0.45f)) * RotX(120 + 20 * gallop);
    Limb(out, tail, 0.3f, 0.05f, 0.05f, fur);
}

}  // namespace

// Matches words anywhere in the name, ignoring case, and the first matching group wins: "JumpLeft"
// is a Jump and "SlideLeft" a Roll. An empty or unmatched name runs. A new word has to be checked
// against the groups below it, since it takes over any name that contains it.
ClipKind ClipKindOf(std::string_view clipName) {
    std::string name(clipName);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.empty()) return ClipKind::Run;
    auto has = [&name](std::initializer_list<std::string_view> words) {
        for (std::string_view w : words)
            if (Contains(name, w)) return true;
        return false;
    };
    // Most telling first: a "DownSkis" rolls on the board, a "JumpSkis" jumps off it, a
    // "FallJetBall" falls, a "FlyCamDown"
    // and the balloon's "MoveDown" fly.
    if (has({"death", "dead", "die"})) return ClipKind::Death;
    if (has({"stumble", "hit", "trip"})) return ClipKind::Stumble;
    if (has({"fall"})) return ClipKind::Fall;
    if (has({"fly", "jet", "balloon", "drone", "plane", "moveup", "movedown"})) return ClipKind::Fly;
    if (has({"roll", "duck", "slide", "down"})) return ClipKind::Roll;
    if (has({"jump", "hop"})) return ClipKind::Jump;
    if (has({"board", "boat", "ski", "surf", "cable"})) return ClipKind::Board;
    if (has({"left"})) return ClipKind::SideLeft;
    if (has({"right"})) return ClipKind::SideRight;
    if (has({"idle", "stand", "intro", "wait", "ohno"})) return ClipKind::Idle;
    return ClipKind::Run;
}

// Gives a at w = 0 and b at w = 1. The fields are mixed one by one, so a field added to JointPose
// has to be added here too, or it drops to its starting value during a blend.
JointPose Blend(const JointPose& a, const JointPose& b, float w) {
    auto mix = [w](float x, float y) { return x + (y - x) * w; };
    auto mix2 = [&mix](const std::array<float, 2>& x, const std::array<float, 2>& y) {
        return std::array<float, 2>{mix(x[0], y[0]), mix(x[1], y[1])};
    };
    JointPose p;
    p.lean = mix(a.lean, b.lean);
    p.tilt = mix(a.tilt, b.tilt);
    p.bob = mix(a.bob, b.bob);
    p.crouch = mix(a.crouch, b.crouch);
    p.thigh = mix2(a.thigh, b.thigh);
    p.knee = mix2(a.knee, b.knee);
    p.shoulder = mix2(a.shoulder, b.shoulder);
    p.elbow = mix2(a.elbow, b.elbow);
    p.spread = mix2(a.spread, b.spread);
    // A finished turn (a roll's 360) is the same as none: blend the short way round.
    const float pitchFrom = std::fmod(a.bodyPitch, 360.0f);
    // Only the starting pitch is wrapped: 360 becomes 0 and 300 becomes -60. Without this, leaving
    // a finished roll would spin the body all the way back.
    p.bodyPitch = mix(pitchFrom > 180 ? pitchFrom - 360 : pitchFrom, b.bodyPitch);
    p.hipsFromCentre = a.hipsFromCentre + (b.hipsFromCentre - a.hipsFromCentre) * w;
    p.lie = mix(a.lie, b.lie);
    p.liftArms = mix(a.liftArms, b.liftArms);
    return p;
}

JointPose PoseOf(const FigureInput& in) {
    return PoseFor(in.clip, in.clipTime, in.clipProgress);
}

// Keeps the history of one figure, so each figure needs its own blender, with all its calls on the
// same clock.
JointPose FigureBlender::Next(const FigureInput& in, double now) {
    const JointPose target = PoseOf(in);
    if (!started_ || now < changedAt_) {
        started_ = true;
        clip_ = in.clip;
        // On the first call, or when the clock is behind the last change, there is no usable pose
        // to come from, so the blend is dated as already over.
        changedAt_ = now - kBlendSeconds;
    } else if (in.clip != clip_) {
        clip_ = in.clip;
        changedAt_ = now;
        // Starts from the pose last returned, not the old clip's own pose, so a change in the
        // middle of a blend carries on without a jump.
        from_ = last_;
    }
    const auto w = static_cast<float>(std::clamp((now - changedAt_) / kBlendSeconds, 0.0, 1.0));
    last_ = w >= 1 ? target : Blend(from_, target, w);
    return last_;
}

void PoseFigure(const FigureInput& in, std::vector<FigurePart>& out) {
    BuildFigure(in, PoseOf(in), out);
}

// Appends to out without clearing it, so several figures can share one list.
void BuildFigure(const FigureInput& in, const JointPose& p, std::vector<FigurePart>& out) {
    Mat4 root = glm::translate(Mat4(1), in.position) * glm::mat4_cast(in.rotation);
    // Scaling comes before the lie-down and the parts, so their offsets grow with the figure: the
    // 0.05 lift of a lying figure is 5% of its height.
    root = glm::scale(root, Vec3(in.height));
    // Death lays the figure down about its feet, backwards.
    if (p.lie != 0) root = glm::translate(root, Vec3(0, 0.05f, 0)) * RotX(p.lie);
    if (in.figure == FigureKind::Dog)
        Dog(in, p, root, out);
    else
        Person(in, p, root, out);
}

}  // namespace zentharo::desktop
