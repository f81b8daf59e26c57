#pragma once
// Jointed figures (the figure looks, Looks.h): the hero, the chaser and the dog are drawn as boxes
// and spheres hung on joints and posed by code for the kind of clip they play (run, jump, fall, roll,
// side step, stumble, death, flight, board, idle). A change of clip blends the joints over
// kBlendSeconds from the pose the figure had, so no move snaps. The figure stands on its pivot, as tall as
// its object's y scale, facing its object's forward; its proportions do not follow the other axes, so the
// hero's box scale (wide, or flat while rolling) does not distort it.
#include <array>
#include <string_view>
#include <vector>

#include "Meshes.h"
#include "platform/Math.h"

namespace zentharo::desktop {

// A person with a backpack (the hero), a person in a peaked cap (the chaser), a dog.
enum class FigureKind : uint8_t { Person, Chaser, Dog };

enum class ClipKind : uint8_t {
    Idle,
    Run,
    Jump,
    Fall,
    Roll,
    SideLeft,
    SideRight,
    Stumble,
    Death,
    Fly,
    Board
};

// The kind of a clip by the words in its name ("DownNormal" and "Roll" roll, "JumpSkis" jumps,
// "FallJetBall" falls, "DieBack" dies, "RunSkis" rides a board, ...); a figure with no clip runs.
ClipKind ClipKindOf(std::string_view clipName);

inline constexpr float kBlendSeconds = 0.1f;

// Joint angles in degrees. Positive leg and arm angles swing the limb forward (+z).
struct JointPose {
    float lean = 0;    // torso pitch forward
    float tilt = 0;    // torso roll towards +x
    float bob = 0;     // hips lift, in heights
    float crouch = 0;  // hips drop, in heights
    std::array<float, 2> thigh{0, 0}, knee{0, 0}, shoulder{0, 0}, elbow{0, 0}, spread{0, 0};
    float bodyPitch = 0;                  // the whole figure about its spin centre, forward (rolls, dives)
    platform::Vec2 hipsFromCentre{0, 0};  // the hips from the spin centre (y, z), in heights
    float lie = 0;                        // the whole figure about its feet, backwards (death)
    float liftArms = 0;                   // arms raised sideways
};
JointPose Blend(const JointPose& from, const JointPose& to, float weight);

struct FigurePart {
    platform::Mat4 model;
    platform::Vec4 colour;
    MeshId mesh;
};

struct FigureInput {
    FigureKind figure = FigureKind::Person;
    ClipKind clip = ClipKind::Run;
    float clipTime = 0;      // seconds into the clip (speed applied)
    float clipProgress = 0;  // 0..1 through a once clip
    platform::Vec3 position{0, 0, 0};
    platform::Quat rotation{1, 0, 0, 0};
    float height = 1;
    platform::Vec4 colour{1, 1, 1, 1};
};

// The joints for the input's clip at its time.
JointPose PoseOf(const FigureInput& in);
// Appends the figure's parts in world space, posed as `pose`.
void BuildFigure(const FigureInput& in, const JointPose& pose, std::vector<FigurePart>& out);
// Both: the figure in its clip's own pose.
void PoseFigure(const FigureInput& in, std::vector<FigurePart>& out);

// One figure's blend between clips, kept by whoever draws it from frame to frame.
class FigureBlender {
  public:
    // The pose to draw at `now` (seconds): the clip's own once kBlendSeconds have passed since it
    // started, before that a mix from the pose last drawn.
    JointPose Next(const FigureInput& in, double now);

  private:
    bool started_ = false;
    ClipKind clip_ = ClipKind::Run;
    double changedAt_ = 0;
    JointPose from_, last_;
};

}  // namespace zentharo::desktop
