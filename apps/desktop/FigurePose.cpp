#include "FigurePose.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

namespace zentharo::desktop {

namespace {

using platform::Mat4;
using platform::Quat;
using platform::Vec3;
using platform::Vec4;

Mat4 RotX(float degrees) {
    return glm::rotate(Mat4(1), glm::radians(degrees), Vec3(1, 0, 0));
}
Mat4 RotZ(float degrees) {
    return glm::rotate(Mat4(1), glm::radians(degrees), Vec3(0, 0, 1));
}

// Joint angles in degrees. Positive leg and arm angles swing the limb forward (+z).
struct Pose {
    float lean = 0;    // torso pitch forward
    float tilt = 0;    // torso roll towards +x
    float bob = 0;     // hips lift, in heights
    float crouch = 0;  // hips drop, in heights
    std::array<float, 2> thigh{0, 0}, knee{0, 0}, shoulder{0, 0}, elbow{0, 0}, spread{0, 0};
    float bodyPitch = 0;  // the whole figure about its hips (rolls, dives)
    float lie = 0;        // the whole figure about its feet (death)
    float liftArms = 0;   // arms raised sideways
};

Pose PoseFor(ClipKind kind, float t, float progress) {
    Pose p;
    const float cycle = std::sin(t * 2 * 3.14159265f * 1.6f);
    auto running = [&] {
        p.lean = 12;
        p.bob = 0.025f * std::fabs(cycle);
        p.thigh = {38 * cycle, -38 * cycle};
        p.knee = {-45 - 35 * std::max(0.0f, -cycle), -45 - 35 * std::max(0.0f, cycle)};
        p.shoulder = {-40 * cycle, 40 * cycle};
        p.elbow = {70, 70};
    };
    switch (kind) {
        case ClipKind::Idle:
            p.bob = 0.005f * std::sin(t * 2.2f);
            p.shoulder = {4, 4};
            p.elbow = {10, 10};
            p.spread = {6, 6};
            break;
        case ClipKind::Run:
            running();
            break;
        case ClipKind::Jump:
            p.lean = 5;
            p.thigh = {55, 20};
            p.knee = {-90, -40};
            p.shoulder = {150, 120};
            p.elbow = {20, 20};
            p.bob = 0.02f;
            break;
        case ClipKind::Roll:
            p.crouch = 0.22f;
            p.bodyPitch = 360 * std::clamp(progress, 0.0f, 1.0f);
            p.lean = 40;
            p.thigh = {90, 90};
            p.knee = {-130, -130};
            p.shoulder = {60, 60};
            p.elbow = {100, 100};
            break;
        case ClipKind::SideLeft:
        case ClipKind::SideRight:
            running();
            p.tilt = kind == ClipKind::SideLeft ? -16.0f : 16.0f;
            p.spread = {12, 12};
            break;
        case ClipKind::Stumble:
            p.lean = -18;
            p.thigh = {20, -15};
            p.knee = {-30, -20};
            p.shoulder = {100 + 30 * cycle, 100 - 30 * cycle};
            p.spread = {40, 40};
            p.elbow = {30, 30};
            break;
        case ClipKind::Death:
            p.lie = -90 * std::clamp(progress * 2, 0.0f, 1.0f);
            p.spread = {35, 35};
            p.shoulder = {170, 170};
            p.thigh = {5, -5};
            break;
        case ClipKind::Fly:
            p.bodyPitch = 55;
            p.shoulder = {-20, -20};
            p.spread = {25, 25};
            p.thigh = {-5 + 6 * cycle, -5 - 6 * cycle};
            p.knee = {-15, -15};
            break;
        case ClipKind::Board:
            p.crouch = 0.07f;
            p.lean = 15;
            p.thigh = {35, 5};
            p.knee = {-55, -30};
            p.spread = {8, 8};
            p.liftArms = 55 + 8 * cycle;
            p.elbow = {20, 20};
            break;
    }
    return p;
}

bool Contains(const std::string& hay, std::string_view needle) {
    return hay.find(needle) != std::string::npos;
}

// A box part from its joint: hangs `length` along -y from the joint, `w` wide and `d` deep.
void Limb(std::vector<FigurePart>& out, const Mat4& joint, float length, float w, float d, Vec4 colour) {
    Mat4 m = glm::translate(joint, Vec3(0, -length * 0.5f, 0));
    m = glm::scale(m, Vec3(w, length, d));
    out.push_back({m, colour, MeshId::Box});
}

void Person(const FigureInput& in, const Pose& p, const Mat4& root, std::vector<FigurePart>& out) {
    const Vec4 shirt = in.colour;
    const Vec4 trousers{in.colour.x * 0.35f + 0.1f, in.colour.y * 0.35f + 0.12f, in.colour.z * 0.35f + 0.25f,
                        in.colour.w};
    const Vec4 skin{0.96f, 0.78f, 0.62f, in.colour.w};
    const Vec4 shoe{0.15f, 0.15f, 0.18f, in.colour.w};
    const bool chaser = in.figure == FigureKind::Chaser;

    const float hipY = 0.51f - p.crouch + p.bob;
    Mat4 hips = glm::translate(root, Vec3(0, hipY, 0));
    hips = hips * RotX(p.bodyPitch);

    // Legs.
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -0.07f : 0.07f;
        const float sign = side == 0 ? -1.0f : 1.0f;
        Mat4 thigh =
            glm::translate(hips, Vec3(x, 0, 0)) * RotX(-p.thigh[side]) * RotZ(sign * p.spread[side] * 0.3f);
        Limb(out, thigh, 0.25f, 0.1f, 0.11f, trousers);
        Mat4 knee = glm::translate(thigh, Vec3(0, -0.25f, 0)) * RotX(-p.knee[side]);
        Limb(out, knee, 0.22f, 0.09f, 0.1f, trousers);
        Mat4 foot = glm::translate(knee, Vec3(0, -0.22f, 0.03f));
        foot = glm::scale(foot, Vec3(0.1f, 0.05f, 0.16f));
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

void Dog(const FigureInput& in, const Pose& p, const Mat4& root, std::vector<FigurePart>& out) {
    // The dog's height is its shoulder height plus head; its body runs along z.
    const Vec4 fur = in.colour;
    const Vec4 dark{in.colour.x * 0.6f, in.colour.y * 0.6f, in.colour.z * 0.6f, in.colour.w};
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
        const float swing = 35 * gallop * ((i == 0 || i == 3) ? 1.0f : -1.0f);
        Limb(out, glm::translate(body, hips[i]) * RotX(-swing), 0.42f, 0.09f, 0.09f, dark);
    }
    Mat4 tail = glm::translate(body, Vec3(0, 0.1f, -0.45f)) * RotX(120 + 20 * gallop);
    Limb(out, tail, 0.3f, 0.05f, 0.05f, fur);
}

}  // namespace

ClipKind ClipKindOf(std::string_view clipName) {
    std::string name(clipName);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.empty()) return ClipKind::Run;
    if (Contains(name, "death") || Contains(name, "dead") || Contains(name, "die")) return ClipKind::Death;
    if (Contains(name, "stumble") || Contains(name, "hit") || Contains(name, "trip"))
        return ClipKind::Stumble;
    if (Contains(name, "roll") || Contains(name, "duck") || Contains(name, "slide")) return ClipKind::Roll;
    if (Contains(name, "fly") || Contains(name, "jet") || Contains(name, "balloon") ||
        Contains(name, "drone") || Contains(name, "plane"))
        return ClipKind::Fly;
    if (Contains(name, "board") || Contains(name, "boat") || Contains(name, "ski") || Contains(name, "surf"))
        return ClipKind::Board;
    if (Contains(name, "jump") || Contains(name, "hop")) return ClipKind::Jump;
    if (Contains(name, "left")) return ClipKind::SideLeft;
    if (Contains(name, "right")) return ClipKind::SideRight;
    if (Contains(name, "idle") || Contains(name, "stand") || Contains(name, "intro") ||
        Contains(name, "wait"))
        return ClipKind::Idle;
    return ClipKind::Run;
}

void PoseFigure(const FigureInput& in, std::vector<FigurePart>& out) {
    const Pose p = PoseFor(in.clip, in.clipTime, in.clipProgress);
    Mat4 root = glm::translate(Mat4(1), in.position) * glm::mat4_cast(in.rotation);
    root = glm::scale(root, Vec3(in.height));
    // Death lays the figure down about its feet, backwards.
    if (p.lie != 0) root = glm::translate(root, Vec3(0, 0.05f, 0)) * RotX(p.lie);
    if (in.figure == FigureKind::Dog)
        Dog(in, p, root, out);
    else
        Person(in, p, root, out);
}

}  // namespace zentharo::desktop
