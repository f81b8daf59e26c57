// Figures posed by clip: the content's clip names reach the pose they stand for, the roll is drawn
// low, death lays the figure down without turning it over, and a change of clip blends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../FigurePose.h"

namespace zentharo::desktop {
namespace {

// One row of the table below: a clip name and the kind ClipKindOf must give for it.
struct NameCase {
    const char* clip;
    ClipKind kind;
};

class ClipNames : public ::testing::TestWithParam<NameCase> {};

// The clip name is added to the failure message, since the two kinds alone would not tell which
// row failed.
TEST_P(ClipNames, ReachTheirPose) {
    EXPECT_EQ(ClipKindOf(GetParam().clip), GetParam().kind) << GetParam().clip;
}

// The rows fix which part of a name decides. "JumpSkis" stays a jump while "RunSkis" is a board
// pose, and "FlyCamDown" and "MoveDown" are flights although "DownNormal" is a roll. An empty name
// counts as running.
INSTANTIATE_TEST_SUITE_P(
    HeroClips, ClipNames,
    ::testing::Values(NameCase{"RunNormal", ClipKind::Run}, NameCase{"DownNormal", ClipKind::Roll},
                      NameCase{"DownSkisMagnet", ClipKind::Roll}, NameCase{"DownCable", ClipKind::Roll},
                      NameCase{"JumpNormal", ClipKind::Jump}, NameCase{"JumpSkis", ClipKind::Jump},
                      NameCase{"FallNormal", ClipKind::Fall}, NameCase{"FallJetBall", ClipKind::Fall},
                      NameCase{"LeftNormal", ClipKind::SideLeft},
                      NameCase{"RightMagnet", ClipKind::SideRight}, NameCase{"RunSkis", ClipKind::Board},
                      NameCase{"RunCable", ClipKind::Board}, NameCase{"DieBack", ClipKind::Death},
                      NameCase{"StumbleA", ClipKind::Stumble}, NameCase{"FlyCamDown", ClipKind::Fly},
                      NameCase{"MoveDown", ClipKind::Fly}, NameCase{"BalloonDriver", ClipKind::Fly},
                      NameCase{"IdleMenu", ClipKind::Idle}, NameCase{"OhNoMenu", ClipKind::Idle},
                      NameCase{"", ClipKind::Run}),
    [](const ::testing::TestParamInfo<NameCase>& param) {
        // GoogleTest needs non-empty, unique test names of letters, digits and underscores, so the
        // empty clip gets a name of its own. A new row must keep to that too.
        return std::string(*param.param.clip ? param.param.clip : "Empty");
    });

// Compares the origins of the parts, taken from the translation in each model matrix, so a part's
// own size does not count.
float Top(const std::vector<FigurePart>& parts) {
    float top = -1e9f;
    for (const FigurePart& p : parts) top = std::max(top, p.model[3].y);
    return top;
}

// Poses a figure directly, without a FigureBlender, so no earlier clip affects the result.
// Progress and clip time get the same number.
std::vector<FigurePart> Posed(ClipKind clip, float progress) {
    FigureInput in;
    in.clip = clip;
    in.clipProgress = progress;
    in.clipTime = progress;
    std::vector<FigurePart> parts;
    PoseFigure(in, parts);
    return parts;
}

TEST(FigurePose, RollsUnderHalfItsHeight) {
    const float standing = Top(Posed(ClipKind::Run, 0));
    EXPECT_GT(standing, 0.8f);
    // The samples leave out the very start and end of the roll; the limit of 0.62 holds for the
    // middle of the clip.
    for (float progress : {0.2f, 0.4f, 0.5f, 0.6f, 0.8f}) {
        const auto parts = Posed(ClipKind::Roll, progress);
        EXPECT_LT(Top(parts), 0.62f) << "at " << progress;
        // Part origins may dip up to 0.05 below height zero before this fails.
        for (const FigurePart& p : parts) EXPECT_GT(p.model[3].y, -0.05f) << "below the road at " << progress;
    }
}

TEST(FigurePose, DeathLiesDownTheRightWayUp) {
    for (float progress : {0.0f, 0.2f, 0.5f, 1.0f}) {
        const auto parts = Posed(ClipKind::Death, progress);
        for (const FigurePart& p : parts) EXPECT_GT(p.model[3].y, -0.05f) << "below the road at " << progress;
    }
    // Only the finished clip has to be flat; the samples above just keep the parts from sinking on
    // the way.
    EXPECT_LT(Top(Posed(ClipKind::Death, 1)), 0.3f);
}

// The blender keeps state between calls, so their order and rising times matter: the first call
// sets the pose that the later ones blend from.
TEST(FigurePose, AClipChangeBlends) {
    FigureBlender blender;
    FigureInput in;
    in.clip = ClipKind::Run;
    const JointPose run = blender.Next(in, 10);
    in.clip = ClipKind::Roll;
    in.clipProgress = 0.5f;
    // The unblended roll, used as the target the blend must reach.
    const JointPose roll = PoseOf(in);
    const JointPose first = blender.Next(in, 10);
    // No time has passed since the change of clip, so the old pose must still show, without a
    // jump.
    EXPECT_FLOAT_EQ(first.crouch, run.crouch);
    // Halfway through the blend the crouch must lie strictly between the two poses; after the full
    // kBlendSeconds it must equal the target.
    const JointPose half = blender.Next(in, 10 + kBlendSeconds / 2);
    EXPECT_GT(half.crouch, run.crouch);
    EXPECT_LT(half.crouch, roll.crouch);
    EXPECT_FLOAT_EQ(blender.Next(in, 10 + kBlendSeconds).crouch, roll.crouch);
}

}  // namespace
}  // namespace zentharo::desktop
