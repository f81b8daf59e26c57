#pragma once
// Draws the scene graph each frame from its Shape components, each by its look (Looks.h), lit by
// one sun and a sky/ground ambient, with linear fog, a sky gradient with drifting clouds, the curved-world
// bend (in the vertex shader) and blob shadows under figures (a figure's object is its body box; the figure
// stands on the box's bottom face). It reads the scene and never changes it.
//
// Draw calls are what software rendering pays for, so: moving objects are drawn instanced, one
// call per mesh kind; static parts (Shape::isStatic) are merged per chunk root into one buffer
// the first time that root is seen and drawn with the root's transform, one call per chunk. A
// merged buffer is rebuilt only when its parts change (shown, hidden, moved within the chunk,
// recoloured). The chunk root of a static part is the highest ancestor that is not a mere
// container (an object without a shape whose children have none either, like a pool of chunks).
//
// Particle emitters (platform/render/Particles.h) met in the walk feed one particle field kept
// here, stepped on game time and drawn instanced as small diamonds with the blended parts.
//
// The camera is the active object named "MainCamera" (its world position and rotation), else a
// default view from behind the origin.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "FigurePose.h"
#include "Gl.h"
#include "Looks.h"
#include "Meshes.h"
#include "platform/Engine.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Particles.h"
#include "platform/render/Shape.h"

namespace zentharo::desktop {

struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    int mergedChunks = 0;
    int rebuilds = 0;  // merged buffers made this frame
};

struct CameraSetup {
    float verticalFov = 65;  // degrees
    float nearPlane = 0.3f;
    float farPlane = 200;
};

class SceneRenderer {
  public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Needs a current context. False (with the reason) when the shaders do not build.
    bool Init(std::string& error);

    // Curvature of the world ahead of the camera: x bends sideways, y drops, per unit of distance
    // squared. The game's setting will drive it; the app passes its default.
    void SetBend(platform::Vec2 bend) { bend_ = bend; }
    void SetFog(float start, float end) {
        fogStart_ = start;
        fogEnd_ = end;
    }

    // Clears and draws the sky and the scene into the current framebuffer.
    void Draw(platform::Engine& engine, int width, int height);

    const RenderStats& stats() const { return stats_; }

  private:
    struct Instance {
        platform::Mat4 model;
        platform::Vec4 colour;
    };
    struct PartRecord {
        platform::ObjectId id;
        const Look* look;
        platform::Vec4 colour;
        platform::Mat4 rel;  // the part's transform in its chunk root's space
        bool operator==(const PartRecord& o) const {
            return id == o.id && look == o.look && colour == o.colour && rel == o.rel;
        }
    };
    struct Box3 {
        platform::Vec3 lo, hi;
    };
    // A chunk root's merged buffer and what it was built from.
    struct Merged {
        std::vector<PartRecord> parts;
        std::vector<Box3> tops;  // boxes a shadow can fall on, in the root's space
        Box3 bounds;             // of every vertex, in the root's space
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        uint64_t seenFrame = 0;
    };
    // Collected during the walk of one chunk root.
    struct GroupWork {
        platform::GameObject* root = nullptr;
        std::vector<PartRecord> parts;
    };
    struct ShadowQuery {
        platform::Vec3 feet;
        float size;
    };
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
    };

    void Walk(platform::GameObject& object, int group, const platform::Mat4& rel);
    bool IsContainer(const platform::GameObject& object) const;
    // The shape's look; a plain box (and one log line per name) for a name the table lacks.
    const Look& LookOf(const platform::Shape& shape);
    void AddDynamic(platform::GameObject& object, const platform::Shape& shape, const Look& look);
    void AddFigure(platform::GameObject& object, const platform::Shape& shape, const Look& look);
    void AddParts(platform::GameObject& object, const platform::Shape& shape, const Look& look);
    void AddInstance(MeshId mesh, const platform::Mat4& model, const platform::Vec4& colour);
    void ResolveGroups();
    void Rebuild(Merged& merged, const std::vector<PartRecord>& parts);
    void ResolveShadows();
    // Steps the particles of the emitters met in the walk and adds them to the blended lists.
    void AddParticles();
    float GroundUnder(const platform::Vec3& feet) const;
    void SetCamera(platform::Engine& engine, int width, int height);
    void SetSceneUniforms();
    void DrawSky();
    void DrawInstances(const std::vector<Instance>* lists, size_t firstOffset);

    GLuint sceneProgram_ = 0, skyProgram_ = 0;
    GLuint skyVao_ = 0;
    struct Uniforms {
        GLint viewProj, cameraPos, cameraForward, sunDir, sunColour, ambientSky, ambientGround, fog,
            fogColour, bend, time;
    } u_{};
    struct SkyUniforms {
        GLint invViewProj, zenith, horizon, ground, sunDir, time, clouds;
    } su_{};
    std::array<CpuMesh, kMeshCount> cpuMeshes_;
    std::array<GpuMesh, kMeshCount> meshes_;
    StreamBuffer instanceBuffer_;

    // Per frame.
    std::array<std::vector<Instance>, kMeshCount> opaque_, blended_;
    std::vector<GroupWork> groups_;
    size_t groupCount_ = 0;  // groups_ in use this frame (the vectors are reused)
    std::vector<ShadowQuery> shadowQueries_;
    std::vector<Box3> dynamicTops_;
    std::vector<FigurePart> figureParts_;
    std::vector<Instance> uploads_;
    std::unordered_map<platform::ObjectId, Merged> merged_;
    std::vector<std::pair<platform::Mat4, Merged*>> mergedDraws_;
    std::vector<std::string> unknownLooks_;  // named once in the log
    struct Blend {
        FigureBlender blender;
        uint64_t seenFrame = 0;
    };
    std::unordered_map<platform::ObjectId, Blend> blends_;  // per figure, across frames

    platform::Engine* engine_ = nullptr;
    platform::Mat4 viewProj_{1}, invViewProj_{1};
    platform::Vec3 cameraPos_{0}, cameraForward_{0, 0, 1};
    platform::ObjectRef camera_;
    CameraSetup cameraSetup_;
    platform::Vec2 bend_{0, 0.0008f};
    float fogStart_ = 70, fogEnd_ = 160;
    uint64_t frame_ = 0;
    float frameDt_ = 0;
    platform::Sky sky_;  // the camera's (platform/render/Atmosphere.h), or a clear day
    platform::ParticleField particles_{2048};
    RenderStats stats_;
};

}  // namespace zentharo::desktop
