/*
 * Draws one frame of the scene graph with OpenGL ES. A walk over the objects sends still, opaque
 * shapes to a group that is baked into one mesh, and everything else to instance lists kept per
 * mesh, opaque apart from blended. Groups are then resolved, shadows are placed on the surfaces
 * found, and particles are added, before a single upload feeds the instanced draws. The frame's
 * lists are emptied at each Draw, while merged meshes and figure blends are cached by object id
 * across frames. Init must have succeeded, with the GL context current, before Draw is called.
 */
#include "SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/anim/Animation.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Particles.h"
#include "platform/render/Shape.h"
#include "platform/ui/UiRect.h"

namespace zentharo::desktop {

namespace {

using platform::GameObject;
using platform::Mat4;
using platform::Vec3;
using platform::Vec4;

// The attributes used below are declared in kPartVertexInputs, so it has to come first. A tint of
// 0.5 leaves a colour unchanged, as it is doubled. The fourth component of the normal is the water
// weight: at 0 the wave, ripple and foam terms all drop out. Depth is measured before the bend,
// which moves a point by the square of its distance ahead: a bend of 0.0008 lowers a point 100
// units away by 8. Lighting comes before the bend too, so the curve does not change the shading.
const std::string kSceneVertex = std::string(kPartVertexInputs) + R"(uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uCameraForward;
uniform vec3 uSunDir;
uniform vec3 uSunColour;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec2 uFog;
uniform vec2 uBend;
uniform float uTime;
out vec4 vColour;
out float vFog;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPos, 1.0);
    float wave = sin(uTime * 1.7 + world.x * 0.6 + world.z * 0.35);
    world.y += aNormal.w * 0.15 * wave;
    // Normals through a scaled model: divide by the squared scale of each axis.
    vec3 s2 = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz), dot(model[2].xyz, model[2].xyz));
    vec3 n = normalize(mat3(model) * (aNormal.xyz / max(s2, vec3(1e-8))));
    float sun = max(dot(n, uSunDir), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec4 base = vec4(aTint.rgb * 2.0, aTint.a) * aColour;
    vColour = vec4(base.rgb * (ambient + uSunColour * sun), base.a);
    // Water ripples: the swell and two trains of triangle waves crossing it, moving with time, shade
    // the water's grid per vertex; foam on the crests. Done here, the pixels pay nothing for it.
    float t = mod(uTime, 100.0);
    float r1 = abs(fract(world.x * 0.23 + world.z * 0.11 + t * 0.31) - 0.5) * 2.0;
    float r2 = abs(fract(world.z * 0.17 - world.x * 0.13 - t * 0.23) - 0.5) * 2.0;
    float h = 0.3 + 0.2 * wave + 0.25 * r1 + 0.25 * r2;
    vColour.rgb *= 1.0 + aNormal.w * (0.3 * h - 0.15 + 0.18 * r1 * r2);
    vColour.rgb = mix(vColour.rgb, vec3(0.92, 0.97, 1.0), aNormal.w * smoothstep(0.8, 0.95, h) * 0.55);
    float depth = dot(world.xyz - uCameraPos, uCameraForward);
    float ahead = max(depth, 0.0);
    world.xy += vec2(uBend.x, -uBend.y) * ahead * ahead;
    vFog = clamp((depth - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    gl_Position = uViewProj * world;
}
)";

// Light and fog arrive worked out per vertex, so a pixel costs one mix. Fog leaves alpha alone, so
// a translucent part stays translucent far away.
const char* kSceneFragment = R"(#version 300 es
precision mediump float;
in vec4 vColour;
in float vFog;
uniform vec3 uFogColour;
out vec4 outColour;
void main() {
    outColour = vec4(mix(vColour.rgb, uFogColour, vFog), vColour.a);
}
)";

// The sky behind everything; the colour comes from the view ray's height.
const char* kSkyVertex = R"(#version 300 es
uniform mat4 uInvViewProj;
out vec3 vRay;
void main() {
    // A screen quad (a strip of four corners) that needs no clipping, just inside the far plane
    // so the depth test keeps it behind everything, exactly on it rounding would punch holes.
    vec2 p = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
    // The view ray through this corner; rays interpolate linearly across the screen.
    vec4 a = uInvViewProj * vec4(p, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(p, 1.0, 1.0);
    // Scaled to about unit length: squared lengths in the hundreds of thousands overflow
    // where the fragment shader runs at half precision.
    vRay = (b.xyz / b.w - a.xyz / a.w) * 0.01;
    gl_Position = vec4(p, 0.9999, 1.0);
}
)";

// The hash multiplies by a large number and keeps the fraction, which needs high precision. More
// cloud lowers the noise level where cover begins: at uClouds 0.5 it starts at 0.58 and is full at
// 0.86, at 1 it starts at 0.38. The ground colour takes over fully once the ray dips to about
// -0.17.
const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform float uTime;
uniform float uClouds;
out vec4 outColour;
// Value noise on a lattice: two octaves make soft clouds.
float hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}
float noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), f.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), f.x), f.y);
}
void main() {
    vec3 dir = normalize(vRay);
    float up = clamp(dir.y, 0.0, 1.0);
    vec3 sky = mix(uHorizon, uZenith, sqrt(up));
    float glow = max(dot(dir, uSunDir), 0.0);
    glow *= glow; glow *= glow; glow *= glow; glow *= glow; glow *= glow;  // ^32
    sky += vec3(1.0, 0.9, 0.7) * glow * 0.35;
    // Clouds on a high flat layer that drifts; thinned towards the horizon, where they would crowd.
    if (dir.y > 0.02 && uClouds > 0.0) {
        vec2 p = dir.xz / dir.y * 0.9 + vec2(uTime * 0.015, uTime * 0.04);
        float n = noise(p) * 0.65 + noise(p * 2.3 + 7.0) * 0.35;
        float from = 0.78 - 0.4 * uClouds;
        float cover = smoothstep(from, from + 0.28, n) * smoothstep(0.02, 0.25, dir.y);
        vec3 cloud = mix(vec3(0.86, 0.89, 0.95), vec3(1.0), smoothstep(0.55, 0.9, n));
        sky = mix(sky, cloud, cover * 0.85);
    }
    sky = mix(sky, uGround, clamp(-dir.y * 6.0, 0.0, 1.0));
    outColour = vec4(sky, 1.0);
}
)";

// Points from the scene towards the sun and has unit length, as the dot products in both shaders
// expect. Sharing it keeps the lit sides of objects in line with the glow in the sky.
const Vec3 kSunDir = glm::normalize(Vec3(-0.45f, 0.8f, -0.4f));

// Scale applies first, then rotation, then translation. Walk multiplies these down the tree to
// place a part relative to its group's root.
Mat4 LocalMatrix(const GameObject& o) {
    return glm::translate(Mat4(1), o.localPosition()) * glm::mat4_cast(o.localRotation()) *
           glm::scale(Mat4(1), o.localScale());
}

// The world box of the unit cube under m.
void UnitBounds(const Mat4& m, Vec3& lo, Vec3& hi) {
    const Vec3 c(m[3]);
    // Half the sum of the absolute axis columns is the half size of the upright box around the
    // turned cube. A cube of side 2 turned 45 degrees about y gets 0.5 * (1.414 + 1.414) = 1.414
    // along x.
    Vec3 e(0);
    for (int axis = 0; axis < 3; ++axis) e += glm::abs(Vec3(m[axis])) * 0.5f;
    lo = c - e;
    hi = c + e;
}

// Fills the buffers from cpu, making the GL objects when the handles are 0 and reusing them
// otherwise, so a rebuilt chunk keeps its handles.
void MakeGpuMesh(const CpuMesh& cpu, GLuint& vao, GLuint& vbo, GLuint& ibo, GLsizei& count, GLenum usage) {
    if (!vao) glGenVertexArrays(1, &vao);
    if (!vbo) glGenBuffers(1, &vbo);
    if (!ibo) glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cpu.vertices.size() * sizeof(Vertex)),
                 cpu.vertices.data(), usage);
    // The attribute pointers take whichever array buffer is bound, so the vertex buffer must be
    // bound before this. The index buffer binding is stored in the vertex array, so that array
    // stays bound until both uploads are done.
    BindVertexLayout();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(cpu.indices.size() * sizeof(uint32_t)),
                 cpu.indices.data(), usage);
    glBindVertexArray(0);
    count = static_cast<GLsizei>(cpu.indices.size());
}

void FreeGpu(GLuint& vao, GLuint& vbo, GLuint& ibo) {
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (ibo) glDeleteBuffers(1, &ibo);
    // Zeroed handles make a second call harmless and let MakeGpuMesh create new objects.
    vao = vbo = ibo = 0;
}

}  // namespace

SceneRenderer::SceneRenderer() = default;

// Deletes GL objects, so the context must still be current when the renderer goes away.
SceneRenderer::~SceneRenderer() {
    for (auto& m : meshes_) FreeGpu(m.vao, m.vbo, m.ibo);
    for (auto& [id, merged] : merged_) FreeGpu(merged.vao, merged.vbo, merged.ibo);
    if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
    if (sceneProgram_) glDeleteProgram(sceneProgram_);
    if (skyProgram_) glDeleteProgram(skyProgram_);
}

// On failure the reason is in error. Programs built before the failure stay in their members, and
// the destructor deletes them.
bool SceneRenderer::Init(std::string& error) {
    sceneProgram_ = BuildProgram(kSceneVertex.c_str(), kSceneFragment, error);
    if (!sceneProgram_) return false;
    skyProgram_ = BuildProgram(kSkyVertex, kSkyFragment, error);
    if (!skyProgram_) return false;
    auto at = [this](const char* name) { return glGetUniformLocation(sceneProgram_, name); };
    // Values are assigned by position, so this order must follow the order of the fields in u_;
    // the same holds for su_.
    u_ = {at("uViewProj"),  at("uCameraPos"),  at("uCameraForward"), at("uSunDir"),
          at("uSunColour"), at("uAmbientSky"), at("uAmbientGround"), at("uFog"),
          at("uFogColour"), at("uBend"),       at("uTime")};
    auto sky = [this](const char* name) { return glGetUniformLocation(skyProgram_, name); };
    su_ = {sky("uInvViewProj"), sky("uZenith"), sky("uHorizon"), sky("uGround"),
           sky("uSunDir"),      sky("uTime"),   sky("uClouds")};
    // The sky's corners come from the vertex index, so its vertex array has no attributes.
    glGenVertexArrays(1, &skyVao_);

    for (size_t i = 0; i < kMeshCount; ++i) {
        // The CPU copy is kept after the upload because Rebuild copies its vertices into merged
        // meshes.
        cpuMeshes_[i] = BuildMesh(static_cast<MeshId>(i));
        MakeGpuMesh(cpuMeshes_[i], meshes_[i].vao, meshes_[i].vbo, meshes_[i].ibo, meshes_[i].indexCount,
                    GL_STATIC_DRAW);
    }
    return true;
}

// Tells a plain holder of other objects from the root of a group. A holder has children, and
// neither it nor a direct child has a Shape. For a track that holds chunks whose shapes are their
// children, the track is a container and each chunk starts its own group, so one changed chunk
// does not rebuild the rest.
bool SceneRenderer::IsContainer(const GameObject& object) const {
    if (object.childCount() == 0 || object.GetComponent<platform::Shape>()) return false;
    for (const GameObject* child : object.children())
        if (child->GetComponent<platform::Shape>()) return false;
    return true;
}

// Visits object and its subtree. A group of -1 means that no group has begun above; rel is the
// object's transform relative to the group's root. The root's own transform stays out of rel, so a
// chunk can move along the track without its mesh being rebuilt.
void SceneRenderer::Walk(GameObject& object, int group, const Mat4& rel) {
    // Returning here hides the whole subtree, as children are reached through their parent.
    if (!object.activeInHierarchy() || object.destroyed()) return;
    // Interface objects are the interface renderer's.
    if (object.GetComponent<platform::Canvas>() || object.GetComponent<platform::UiRect>()) return;

    if (group < 0 && !IsContainer(object)) {
        // Entries are reused from frame to frame and groupCount_ says how many are in use, so the
        // part lists keep their memory.
        if (groupCount_ == groups_.size()) groups_.emplace_back();
        GroupWork& work = groups_[groupCount_];
        work.root = &object;
        work.parts.clear();
        group = static_cast<int>(groupCount_++);
    }

    if (const auto* emitter = object.GetComponent<platform::ParticleEmitter>(); emitter && emitter->enabled())
        particles_.Emit(object.id(), *emitter, Vec3(object.localToWorld() * Vec4(emitter->offset, 1)),
                        frameDt_, engine_ ? engine_->time().time() : 0.0);
    const platform::Shape* shape = object.GetComponent<platform::Shape>();
    if (shape && shape->enabled()) {
        const Look& look = LookOf(*shape);
        if (look.draw == LookDraw::Figure) {
            AddFigure(object, *shape, look);
        } else if (look.draw == LookDraw::Parts) {
            // Pick-ups move (they spin, the magnet pulls them) and go when taken: never merged.
            AddParts(object, *shape, look);
        } else if (shape->isStatic && group >= 0 && shape->colour.w >= 0.999f) {
            // These records are compared with those of the last build in ResolveGroups. A static
            // shape that moves within its group or changes colour therefore costs a rebuild.
            groups_[static_cast<size_t>(group)].parts.push_back({object.id(), &look, shape->colour, rel});
        } else {
            AddDynamic(object, *shape, look);
        }
    }
    for (GameObject* child : object.children()) {
        if (group >= 0)
            Walk(*child, group, rel * LocalMatrix(*child));
        else
            Walk(*child, group, rel);
    }
}

void SceneRenderer::AddInstance(MeshId mesh, const Mat4& model, const Vec4& colour) {
    // The same 0.999 limit decides in Walk whether a shape may be merged, so a translucent static
    // shape comes here and lands in the blended lists.
    auto& lists = colour.w < 0.999f ? blended_ : opaque_;
    lists[static_cast<size_t>(mesh)].push_back({model, colour});
}

const Look& SceneRenderer::LookOf(const platform::Shape& shape) {
    // With an engine at hand, the lookup also gets the log and the set of unknown looks; without
    // one, an unknown name is drawn as a plain box.
    if (engine_) return DrawnLook(shape.look, unknownLooks_, engine_->log());
    const Look* look = FindLook(shape.look);
    return look ? *look : PlainBox();
}

void SceneRenderer::AddDynamic(GameObject& object, const platform::Shape& shape, const Look& look) {
    const Mat4& model = object.localToWorld();
    // Objects well behind the camera or past the far plane cost vertices and show nothing.
    const float depth = glm::dot(Vec3(model[3]) - cameraPos_, cameraForward_);
    // The test uses the object's origin alone, so 40 units of margin keep a long object whose
    // origin is already out of range but whose end is still in view.
    if (depth < -40 || depth > cameraSetup_.farPlane + 40) return;
    AddInstance(look.mesh, model, shape.colour);
    if (look.receivesShadow) {
        Box3 b;
        UnitBounds(model, b.lo, b.hi);
        // Shadows are placed after the walk, so moving surfaces such as a train's roof are noted
        // here as world boxes.
        dynamicTops_.push_back(b);
    }
}

void SceneRenderer::AddParts(GameObject& object, const platform::Shape& shape, const Look& look) {
    // The look's own sizes, placed and turned as the object is.
    const Vec3 position = object.position();
    const float depth = glm::dot(position - cameraPos_, cameraForward_);
    if (depth < -40 || depth > cameraSetup_.farPlane + 40) return;
    // The object's scale is left out, because the parts carry their own sizes. Opacities multiply
    // below: a part at 0.5 on a shape at 0.8 is drawn at 0.4.
    const Mat4 base = glm::translate(Mat4(1), position) * glm::mat4_cast(object.rotation());
    for (const ItemPart& part : look.parts)
        AddInstance(part.mesh, base * part.transform,
                    Vec4(Vec3(part.colour), part.colour.w * shape.colour.w));
}

// Turns the object's current clip into a pose, adds the posed parts as instances and asks for a
// shadow. The pose passes through a blender kept per object, so a change of clip does not snap.
void SceneRenderer::AddFigure(GameObject& object, const platform::Shape& shape, const Look& look) {
    FigureInput in;
    in.figure = look.figure;
    // The clip comes from the figure's own clip player, or from the object that carries it (the
    // hero root plays the clips; the figure may be a child).
    const platform::Animation* anim = object.GetComponent<platform::Animation>();
    if (!anim) anim = object.GetComponentInParent<platform::Animation>();
    if (!anim) anim = object.GetComponentInChildren<platform::Animation>();
    const double now = engine_ ? engine_->time().unscaledTime() : 0;
    if (anim && !anim->CurrentClip().empty()) {
        in.clip = ClipKindOf(anim->CurrentClip());
        in.clipTime = anim->time();
        // Once clips run 0..1; looping ones count their passes in the whole part.
        const platform::AnimationClip* clip = anim->FindClip(anim->CurrentClip());
        const float progress = std::max(anim->NormalizedTime(), 0.0f);
        // A looping clip at 2.3 passes is 0.3 through, while a clip played once stops at 1. A clip
        // that is not found is treated as played once.
        in.clipProgress = clip && clip->loop ? progress - std::floor(progress) : std::min(progress, 1.0f);
        if (in.clip == ClipKind::Run) in.clipTime = static_cast<float>(now) * std::max(anim->speed(), 0.5f);
    } else {
        // A figure without a clip runs on the spot by the unscaled clock.
        in.clip = ClipKind::Run;
        in.clipTime = static_cast<float>(now);
    }
    // A figure's object is its body box (centred on the box, as tall as its y scale): the figure
    // stands on the box's bottom face, where the rules have the feet.
    in.position = Vec3(object.localToWorld() * Vec4(0, -0.5f, 0, 1));
    in.rotation = object.rotation();
    // The floor keeps a figure flattened to nothing from getting a height of zero.
    in.height = std::max(object.lossyScale().y, 0.05f);
    in.colour = shape.colour;
    figureParts_.clear();
    Blend& blend = blends_[object.id()];
    // Marks the blend as in use, so the periodic sweep in ResolveGroups leaves it.
    blend.seenFrame = frame_;
    BuildFigure(in, blend.blender.Next(in, now), figureParts_);
    for (const FigurePart& part : figureParts_) AddInstance(part.mesh, part.model, part.colour);
    // The shape's own "shadow" parameter wins over the look's value. The surfaces below are not
    // all known during the walk, so the request waits in a list.
    shadowQueries_.push_back({in.position, in.height * shape.params.Get("shadow", look.shadow)});
}

// Turns the walked groups into meshes to draw: rebuilds those whose parts changed, then drops the
// ones out of view from this frame's list. It must run before ResolveShadows, which reads that
// list.
void SceneRenderer::ResolveGroups() {
    mergedDraws_.clear();
    for (size_t i = 0; i < groupCount_; ++i) {
        GroupWork& work = groups_[i];
        if (work.parts.empty()) continue;
        Merged& merged = merged_[work.root->id()];
        // An index count of 0 marks an entry just created, or one that has no geometry yet.
        if (merged.parts != work.parts || merged.indexCount == 0) Rebuild(merged, work.parts);
        merged.seenFrame = frame_;
        const Mat4& world = work.root->localToWorld();
        // Chunks wholly behind the camera (the track keeps a few there) or past the far plane
        // cost vertices and show nothing.
        float nearest = 1e30f, farthest = -1e30f;
        // The three bits of corner choose low or high per axis: corner 5, binary 101, takes high
        // x, low y and high z.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 p((corner & 1) ? merged.bounds.hi.x : merged.bounds.lo.x,
                         (corner & 2) ? merged.bounds.hi.y : merged.bounds.lo.y,
                         (corner & 4) ? merged.bounds.hi.z : merged.bounds.lo.z);
            const float depth = glm::dot(Vec3(world * Vec4(p, 1)) - cameraPos_, cameraForward_);
            nearest = std::min(nearest, depth);
            farthest = std::max(farthest, depth);
        }
        // A chunk that reaches from -30 to 70 has the camera over it and is kept; one that ends at
        // -1 is skipped. Its mesh stays cached either way.
        if (farthest < 0 || nearest > cameraSetup_.farPlane) continue;
        mergedDraws_.push_back({world, &merged});
    }
    // Forget chunk roots that are gone; keep hidden ones (pooled chunks come back). Figures not
    // drawn for a while start their next clip unblended.
    if (frame_ % 120 == 0) {
        // The sweep comes every 120 frames and drops blends unseen for more than 60, so an unused
        // one goes between 61 and 180 frames after its last use.
        for (auto it = blends_.begin(); it != blends_.end();)
            it = frame_ - it->second.seenFrame > 60 ? blends_.erase(it) : std::next(it);
        for (auto it = merged_.begin(); it != merged_.end();) {
            if (engine_ && !engine_->scene().Lookup(it->first)) {
                // Erasing the entry would lose the GL handles, so they are freed first.
                FreeGpu(it->second.vao, it->second.vbo, it->second.ibo);
                it = merged_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

// Bakes the parts into one mesh in the space of the group's root, with each part's colour written
// into its vertices. The surfaces that take shadows and the bounds are kept in the same space, so
// they stay valid while the root moves.
void SceneRenderer::Rebuild(Merged& merged, const std::vector<PartRecord>& parts) {
    merged.parts = parts;
    merged.tops.clear();
    CpuMesh cpu;
    for (const PartRecord& part : parts) {
        AppendTransformed(cpu, cpuMeshes_[static_cast<size_t>(part.look->mesh)], part.rel, part.colour);
        if (part.look->receivesShadow) {
            Box3 b;
            UnitBounds(part.rel, b.lo, b.hi);
            merged.tops.push_back(b);
        }
    }
    // Starts inside out, so the first vertex sets both ends. Without any vertices it stays that
    // way, and the mesh has no indices.
    merged.bounds = {Vec3(1e30f), Vec3(-1e30f)};
    for (const Vertex& v : cpu.vertices) {
        merged.bounds.lo = glm::min(merged.bounds.lo, Vec3(v.x, v.y, v.z));
        merged.bounds.hi = glm::max(merged.bounds.hi, Vec3(v.x, v.y, v.z));
    }
    MakeGpuMesh(cpu, merged.vao, merged.vbo, merged.ibo, merged.indexCount, GL_STATIC_DRAW);
    ++stats_.rebuilds;
}

// Finds the highest shadow-taking surface under feet, at most 0.3 above them, or -1e30 when there
// is none. With feet at 1.0, a road at 0 and a roof at 3 give 0, as the roof is over the figure; a
// step at 1.2 would be taken. Merged surfaces count when their chunk is in this frame's draw list.
float SceneRenderer::GroundUnder(const Vec3& feet) const {
    float best = -1e30f;
    auto consider = [&](const Box3& b, const Vec3& p, float toWorldY) {
        if (p.x < b.lo.x || p.x > b.hi.x || p.z < b.lo.z || p.z > b.hi.z) return;
        const float top = b.hi.y + toWorldY;
        if (top <= feet.y + 0.3f) best = std::max(best, top);
    };
    // These boxes are already in world space, so no offset is added.
    for (const Box3& b : dynamicTops_) consider(b, feet, 0);
    for (const auto& [world, merged] : mergedDraws_) {
        if (merged->tops.empty()) continue;
        // Chunks stand upright: only their position and turn matter here.
        const Vec3 local = Vec3(glm::inverse(world) * Vec4(feet, 1));
        for (const Box3& b : merged->tops) {
            if (local.x < b.lo.x || local.x > b.hi.x || local.z < b.lo.z || local.z > b.hi.z) continue;
            const float top = (world * Vec4(local.x, b.hi.y, local.z, 1)).y;
            if (top <= feet.y + 0.3f) best = std::max(best, top);
        }
    }
    return best;
}

void SceneRenderer::ResolveShadows() {
    for (const ShadowQuery& q : shadowQueries_) {
        const float ground = GroundUnder(q.feet);
        // Over a gap there is no surface, and the figure gets no shadow.
        if (ground < -1e29f) continue;
        const float height = std::max(q.feet.y - ground, 0.0f);
        // A figure 5 units up has a fade of 0.5: the blob shrinks to 0.85 of its size and its
        // opacity to 0.275. From 7.5 units up the fade stays at 0.25, so a high jump still shows
        // where it will land.
        const float fade = std::clamp(1.0f - height / 10.0f, 0.25f, 1.0f);
        const float size = q.size * (0.7f + 0.3f * fade);
        // Lifted by 0.04 so the flat blob does not lie in the same plane as the ground and
        // flicker.
        Mat4 m = glm::translate(Mat4(1), Vec3(q.feet.x, ground + 0.04f, q.feet.z));
        m = glm::scale(m, Vec3(size, 1, size * 1.2f));
        blended_[static_cast<size_t>(MeshId::Blob)].push_back({m, Vec4(0.05f, 0.06f, 0.1f, 0.55f * fade)});
    }
}

void SceneRenderer::AddParticles() {
    // The walk has already emitted this frame's sparks, so new and old ones take the step
    // together.
    particles_.Step(frameDt_);
    auto& list = blended_[static_cast<size_t>(MeshId::Spark)];
    for (const platform::Particle& p : particles_.particles()) {
        const float size = p.Size();
        if (size <= 0) continue;
        // The constructor puts size on the whole diagonal, the last element included; writing the
        // last column next restores its 1 along with setting the position.
        Mat4 m(size);
        m[3] = Vec4(p.position, 1);
        list.push_back({m, p.Colour()});
    }
}

void SceneRenderer::SetCamera(platform::Engine& engine, int width, int height) {
    GameObject* cam = camera_.Get();
    // The handle from the last frame is used while it still names an active MainCamera, which
    // saves a search of the scene on most frames.
    if (!cam || !cam->activeInHierarchy() || cam->name() != "MainCamera") {
        cam = engine.scene().FindActive("MainCamera");
        camera_ = cam;
    }
    // The view used until the scene has a camera: 8 up, 10 back, tilted by 18 degrees. The sky is
    // reset as well, so an old camera's atmosphere does not linger.
    Vec3 position(0, 8, -10);
    platform::Quat rotation = platform::QuatFromEuler(Vec3(18, 0, 0));
    sky_ = platform::Sky{};
    if (cam) {
        position = cam->position();
        rotation = cam->rotation();
        if (const auto* atmosphere = cam->GetComponent<platform::Atmosphere>()) sky_ = atmosphere->sky;
    }
    // Built without the camera's scale, so a scaled camera object does not distort the view.
    const Mat4 camWorld = glm::translate(Mat4(1), position) * glm::mat4_cast(rotation);
    // The scene's z looks ahead; GL's camera looks down -z.
    const Mat4 view = glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(camWorld);
    // A window of no height would divide by zero, so it is treated as square.
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    const Mat4 proj = glm::perspective(glm::radians(cameraSetup_.verticalFov), aspect, cameraSetup_.nearPlane,
                                       cameraSetup_.farPlane);
    viewProj_ = proj * view;
    // The sky shader turns screen corners back into view rays with this.
    invViewProj_ = glm::inverse(viewProj_);
    cameraPos_ = position;
    // The camera's z axis in the world. The culling, the fog and the bend all measure depth along
    // it.
    cameraForward_ = glm::normalize(Vec3(camWorld[2]));
}

void SceneRenderer::SetSceneUniforms() {
    glUseProgram(sceneProgram_);
    glUniformMatrix4fv(u_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj_));
    glUniform3fv(u_.cameraPos, 1, glm::value_ptr(cameraPos_));
    glUniform3fv(u_.cameraForward, 1, glm::value_ptr(cameraForward_));
    glUniform3fv(u_.sunDir, 1, glm::value_ptr(kSunDir));
    glUniform3fv(u_.sunColour, 1, glm::value_ptr(sky_.sunlight));
    glUniform3f(u_.ambientSky, 0.62f, 0.68f, 0.78f);
    glUniform3f(u_.ambientGround, 0.42f, 0.4f, 0.4f);
    glUniform2f(u_.fog, fogStart_, fogEnd_);
    // Fog ends in the horizon's colour, which is also the clear colour, so the far track melts
    // into the background.
    glUniform3fv(u_.fogColour, 1, glm::value_ptr(sky_.horizon));
    glUniform2f(u_.bend, bend_.x, bend_.y);
    glUniform1f(u_.time, engine_ ? static_cast<float>(engine_->time().unscaledTime()) : 0.0f);
}

void SceneRenderer::DrawSky() {
    glUseProgram(skyProgram_);
    glUniformMatrix4fv(su_.invViewProj, 1, GL_FALSE, glm::value_ptr(invViewProj_));
    glUniform3fv(su_.zenith, 1, glm::value_ptr(sky_.zenith));
    glUniform3fv(su_.horizon, 1, glm::value_ptr(sky_.horizon));
    // Below the horizon: the horizon's haze, a little darker and greyer.
    const Vec3 haze = glm::mix(sky_.horizon * 0.86f, Vec3(0.7f, 0.74f, 0.78f), 0.3f);
    glUniform3fv(su_.ground, 1, glm::value_ptr(haze));
    glUniform1f(su_.clouds, std::clamp(sky_.clouds, 0.0f, 1.0f));
    glUniform3fv(su_.sunDir, 1, glm::value_ptr(kSunDir));
    // The wrap keeps the value small enough for a float to hold fine steps after hours of running.
    glUniform1f(su_.time,
                engine_ ? static_cast<float>(std::fmod(engine_->time().unscaledTime(), 4000.0)) : 0.0f);
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDepthMask(GL_TRUE);
    ++stats_.drawCalls;
}

// Draws every non-empty list of `lists` from the instance buffer, starting at firstOffset bytes.
void SceneRenderer::DrawInstances(const std::vector<Instance>* lists, size_t firstOffset) {
    // Moves on by each non-empty list, so it matches the upload as long as the lists have not
    // changed since. With a matrix and a colour of 80 bytes, three instances in the first list put
    // the next one at byte 240.
    size_t offset = firstOffset;
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    for (size_t i = 0; i < kMeshCount; ++i) {
        const auto& list = lists[i];
        if (list.empty()) continue;
        const GpuMesh& mesh = meshes_[i];
        glBindVertexArray(mesh.vao);
        // Each attribute pointer remembers the buffer bound when it is set. List sizes change
        // between frames, so the pointers are set again for each draw.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
        for (GLuint c = 0; c < 4; ++c) {
            glEnableVertexAttribArray(kAttrModel0 + c);
            // A matrix takes four attribute slots, one for each column.
            glVertexAttribPointer(
                kAttrModel0 + c, 4, GL_FLOAT, GL_FALSE, stride,
                reinterpret_cast<void*>(offset + offsetof(Instance, model) + c * sizeof(Vec4)));
            // A divisor of 1 moves to the next matrix once per instance instead of once per
            // vertex.
            glVertexAttribDivisor(kAttrModel0 + c, 1);
        }
        glEnableVertexAttribArray(kAttrColour);
        glVertexAttribPointer(kAttrColour, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset + offsetof(Instance, colour)));
        glVertexAttribDivisor(kAttrColour, 1);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(list.size()));
        ++stats_.drawCalls;
        stats_.instances += static_cast<int>(list.size());
        offset += list.size() * sizeof(Instance);
    }
}

void SceneRenderer::Draw(platform::Engine& engine, int width, int height) {
    // Set before the walk, because the clock and the log are reached through it.
    engine_ = &engine;
    ++frame_;
    stats_ = {};
    // Clearing keeps the memory, so a steady scene soon stops allocating.
    for (auto& l : opaque_) l.clear();
    for (auto& l : blended_) l.clear();
    groupCount_ = 0;
    shadowQueries_.clear();
    dynamicTops_.clear();

    // Particles move on game time: a paused run holds them where they are.
    frameDt_ = std::clamp(engine.time().deltaTime(), 0.0f, 0.1f);
    // Comes before the walk, which drops objects by their depth from this frame's camera.
    SetCamera(engine, width, height);
    for (GameObject* root : engine.scene().roots()) Walk(*root, -1, Mat4(1));
    ResolveGroups();
    // Needs both the moving tops from the walk and the chunks just resolved.
    ResolveShadows();
    AddParticles();
    stats_.mergedChunks = static_cast<int>(mergedDraws_.size());

    // One upload for every instance of the frame: opaque lists, then blended ones.
    uploads_.clear();
    for (const auto& l : opaque_) uploads_.insert(uploads_.end(), l.begin(), l.end());
    // In bytes, taken between the two halves; DrawInstances is given it to find where the blended
    // instances begin.
    const size_t blendedOffset = uploads_.size() * sizeof(Instance);
    for (const auto& l : blended_) uploads_.insert(uploads_.end(), l.begin(), l.end());
    instanceBuffer_.Write(GL_ARRAY_BUFFER, uploads_.data(), uploads_.size() * sizeof(Instance));

    glViewport(0, 0, width, height);
    // A scissor left on by other drawing would also cut the clear to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(sky_.horizon.x, sky_.horizon.y, sky_.horizon.z, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view flips z, so faces wound counter-clockwise in the scene arrive clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    SetSceneUniforms();
    // Moving objects first: they stand in front of the track, and hidden pixels shade for free.
    DrawInstances(opaque_.data(), 0);
    // Merged chunks, nearest first: the transform and colour come from constant attributes.
    std::sort(mergedDraws_.begin(), mergedDraws_.end(), [this](const auto& a, const auto& b) {
        // Compares the roots' positions, not the bounds. A rough order is enough, as it saves
        // hidden pixels and the depth test decides what is seen.
        return glm::dot(Vec3(a.first[3]) - cameraPos_, cameraForward_) <
               glm::dot(Vec3(b.first[3]) - cameraPos_, cameraForward_);
    });
    for (const auto& [world, merged] : mergedDraws_) {
        glBindVertexArray(merged->vao);
        for (GLuint c = 0; c < 4; ++c) {
            // With the array off, GL reads the constant set on the next line for each vertex, so
            // one mesh gets one transform without an instance buffer.
            glDisableVertexAttribArray(kAttrModel0 + c);
            glVertexAttrib4fv(kAttrModel0 + c, glm::value_ptr(world[static_cast<int>(c)]));
        }
        glDisableVertexAttribArray(kAttrColour);
        // White, because the part colours are already in the vertices.
        glVertexAttrib4f(kAttrColour, 1, 1, 1, 1);
        glDrawElements(GL_TRIANGLES, merged->indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
    }

    // The sky fills what the scene left empty (after it, so hidden sky costs nothing).
    DrawSky();

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended parts are tested against the solid scene but do not write depth, so they cannot hide
    // one another.
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the blended faces slightly towards the camera, so the shadow blobs win over the ground
    // just below them even at a distance.
    glPolygonOffset(-1, -4);
    // The sky switched to its own program, so the scene's has to be selected again.
    SetSceneUniforms();
    DrawInstances(blended_.data(), blendedOffset);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The depth clear of the next frame obeys this mask, so leaving it off would keep this frame's
    // depths.
    glDepthMask(GL_TRUE);
    // Without this, a later index buffer binding elsewhere would be stored in the last mesh's
    // vertex array.
    glBindVertexArray(0);
}

}  // namespace zentharo::desktop
