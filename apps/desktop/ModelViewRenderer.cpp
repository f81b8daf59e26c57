/*
 * Gathers the shapes under each model view's object into a flat list of mesh, matrix and colour,
 * then draws that list into the view's rectangle over freshly cleared depth. Init must succeed
 * first: it links the program and uploads the meshes that Draw looks up by MeshId. Draw walks the
 * interface's draw list and calls Collect, which recurses down the model and fills parts_. Both
 * parts_ and figure_ are scratch lists, emptied before each use and kept as members so their
 * storage is reused.
 */
#include "ModelViewRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "Looks.h"
#include "platform/render/ModelView.h"
#include "platform/render/Shape.h"
#include "platform/ui/Ui.h"

namespace zentharo::desktop {

namespace {

using platform::GameObject;
using platform::Mat4;
using platform::Vec3;
using platform::Vec4;

// The per-part transform and colour come from constant attributes: a view holds a few dozen parts.
const std::string kVertex = std::string(kPartVertexInputs) + R"(uniform mat4 uViewProj;
out vec4 vColour;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec3 s2 = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz), dot(model[2].xyz, model[2].xyz));
    vec3 n = normalize(mat3(model) * (aNormal.xyz / max(s2, vec3(1e-8))));
    vec3 sunDir = normalize(vec3(-0.4, 0.75, 0.55));
    float sun = max(dot(n, sunDir), 0.0);
    vec3 ambient = mix(vec3(0.36, 0.34, 0.4), vec3(0.6, 0.66, 0.78), n.y * 0.5 + 0.5);
    vec4 base = vec4(aTint.rgb * 2.0, aTint.a) * aColour;
    vColour = vec4(base.rgb * (ambient + vec3(0.75, 0.72, 0.66) * sun), base.a);
    gl_Position = uViewProj * model * vec4(aPos, 1.0);
}
)";

// The light is worked out at the vertices and interpolated, so this stage passes it on. In the
// vertex stage a tint of 0.5 is neutral, because it is doubled before the part's colour multiplies
// it.
const char* kFragment = R"(#version 300 es
precision mediump float;
in vec4 vColour;
out vec4 outColour;
void main() {
    outColour = vColour;
}
)";

// The camera at `eye` looking at `target`, the scene's z ahead (as the scene's renderer sees it).
Mat4 ViewMatrix(const Vec3& eye, const Vec3& target) {
    Vec3 forward = target - eye;
    // With the eye on the target there is no direction to normalise, so a fixed one stands in.
    if (glm::length(forward) < 1e-4f) forward = Vec3(0, 0, -1);
    forward = glm::normalize(forward);
    Vec3 right = glm::cross(Vec3(0, 1, 0), forward);
    // Looking straight up or down makes the cross product vanish, so x is taken as right. Looking
    // straight down, up then comes out as +z.
    if (glm::length(right) < 1e-4f) right = Vec3(1, 0, 0);
    right = glm::normalize(right);
    const Vec3 up = glm::cross(forward, right);
    Mat4 camWorld(1);
    camWorld[0] = Vec4(right, 0);
    camWorld[1] = Vec4(up, 0);
    camWorld[2] = Vec4(forward, 0);
    camWorld[3] = Vec4(eye, 1);
    // The inverse gives a space with z ahead, while GL looks along -z, so z is flipped last. With
    // the eye at (0, 0, -5) and the target at the origin, the origin lands at z = 5 and then at
    // -5. The flip also reverses the winding of triangles, which matters if culling is ever turned
    // on in Draw.
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(camWorld);
}

}  // namespace

// Handles still at zero are skipped, so a renderer whose Init never ran makes no GL call here.
// Otherwise the context that owns the objects must still be current.
ModelViewRenderer::~ModelViewRenderer() {
    for (GpuMesh& m : meshes_) {
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
        if (m.vbo) glDeleteBuffers(1, &m.vbo);
        if (m.ibo) glDeleteBuffers(1, &m.ibo);
    }
    if (program_) glDeleteProgram(program_);
}

bool ModelViewRenderer::Init(std::string& error) {
    program_ = BuildProgram(kVertex.c_str(), kFragment, error);
    // On failure no mesh has been created yet, so the vertex array handles stay zero.
    if (!program_) return false;
    viewProj_ = glGetUniformLocation(program_, "uViewProj");
    for (size_t i = 0; i < kMeshCount; ++i) {
        const CpuMesh cpu = BuildMesh(static_cast<MeshId>(i));
        // The slot is the MeshId's own value, so the enum has to stay contiguous from zero with
        // Count last.
        GpuMesh& g = meshes_[i];
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cpu.vertices.size() * sizeof(Vertex)),
                     cpu.vertices.data(), GL_STATIC_DRAW);
        BindVertexLayout();
        // The index buffer binding belongs to the bound vertex array, so this must happen before
        // the array is unbound below. Draw then needs to bind nothing but the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(cpu.indices.size() * sizeof(uint32_t)),
                     cpu.indices.data(), GL_STATIC_DRAW);
        glBindVertexArray(0);
        g.count = static_cast<GLsizei>(cpu.indices.size());
    }
    return true;
}

void ModelViewRenderer::Collect(GameObject& object, const Mat4& toView, const platform::ModelView& view,
                                double now) {
    // An inactive or destroyed object hides its whole subtree, while a disabled Shape hides that
    // object's own mesh and its children are still visited.
    if (!object.activeInHierarchy() || object.destroyed()) return;
    const platform::Shape* shape = object.GetComponent<platform::Shape>();
    if (shape && shape->enabled()) {
        // Draw sets log_ before it collects, so its calls take the first branch. unknownLooks_
        // outlives the frame and is handed over each time.
        const Look& look = log_ ? DrawnLook(shape->look, unknownLooks_, *log_)
                                : (FindLook(shape->look) ? *FindLook(shape->look) : PlainBox());
        const Mat4 model = toView * object.localToWorld();
        if (look.draw == LookDraw::Figure) {
            FigureInput in;
            in.figure = look.figure;
            // A view that names no clip stands in "Idle". The clip time is the engine's clock, not
            // the time since the clip was chosen, so changing the clip does not start it from
            // zero.
            in.clip = ClipKindOf(view.clip.empty() ? "Idle" : view.clip);
            in.clipTime = static_cast<float>(now);
            // The figure is placed by the bottom of its unit box, not its centre. A shape 2.4 high
            // centred at y = 1.2 gives 1.2 - 0.5 * 2.4 = 0.
            in.position = Vec3(model * Vec4(0, -0.5f, 0, 1));
            in.rotation =
                glm::quat_cast(glm::mat3(glm::normalize(Vec3(model[0])), glm::normalize(Vec3(model[1])),
                                         glm::normalize(Vec3(model[2]))));
            in.height = std::max(glm::length(Vec3(model[1])), 0.05f);
            in.colour = shape->colour;
            figure_.clear();
            PoseFigure(in, figure_);
            for (const FigurePart& p : figure_) parts_.push_back({p.mesh, p.model, p.colour});
        } else if (look.draw == LookDraw::Parts) {
            // Position and rotation are kept but the scale is dropped, so the parts keep their own
            // sizes however large the shape is. Of the shape's colour only the alpha counts here:
            // 0.5 on a part and 0.5 on the shape give 0.25.
            const Vec3 position(model[3]);
            const Mat4 base =
                glm::translate(Mat4(1), position) *
                glm::mat4(glm::mat3(glm::normalize(Vec3(model[0])), glm::normalize(Vec3(model[1])),
                                    glm::normalize(Vec3(model[2]))));
            for (const ItemPart& part : look.parts)
                parts_.push_back({part.mesh, base * part.transform,
                                  Vec4(Vec3(part.colour), part.colour.w * shape->colour.w)});
        } else {
            parts_.push_back({look.mesh, model, shape->colour});
        }
    }
    for (GameObject* child : object.children()) Collect(*child, toView, view, now);
}

void ModelViewRenderer::Draw(platform::Engine& engine, int width, int height) {
    log_ = &engine.log();
    viewsDrawn_ = 0;
    // Read once, so the views of one frame are posed at the same instant.
    const double now = engine.time().unscaledTime();
    bool started = false;
    for (const platform::UiNode& node : engine.ui().DrawList()) {
        if (!node.object || !node.object->activeInHierarchy()) continue;
        const auto* view = node.object->GetComponent<platform::ModelView>();
        GameObject* model = view ? view->model.Get() : nullptr;
        if (!model || !view->enabled()) continue;
        // The viewport, and what of it is on the screen and inside the list that clips it.
        const platform::UiBox box = node.screen;
        float x0 = box.min.x, y0 = box.min.y, x1 = box.min.x + box.size.x, y1 = box.min.y + box.size.y;
        if (node.clipped) {
            x0 = std::max(x0, node.clip.min.x);
            y0 = std::max(y0, node.clip.min.y);
            x1 = std::min(x1, node.clip.min.x + node.clip.size.x);
            y1 = std::min(y1, node.clip.min.y + node.clip.size.y);
        }
        x0 = std::max(x0, 0.0f);
        y0 = std::max(y0, 0.0f);
        x1 = std::min(x1, static_cast<float>(width));
        y1 = std::min(y1, static_cast<float>(height));
        // Anything under a pixel is skipped, which also keeps the aspect ratio below from dividing
        // by zero.
        if (x1 - x0 < 1 || y1 - y0 < 1 || box.size.x < 1 || box.size.y < 1) continue;

        parts_.clear();
        GameObject* space = model->parent();
        // Undoing the parent's transform leaves the model's own local one, so where the parent
        // stands in the world does not affect the picture.
        const Mat4 toView = space ? space->worldToLocal() : Mat4(1);
        Collect(*model, toView, *view, now);
        if (parts_.empty()) continue;
        // State is set at the first view that has parts, so a frame without one leaves GL as it
        // was.
        if (!started) {
            started = true;
            glUseProgram(program_);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glDepthMask(GL_TRUE);
            glDisable(GL_CULL_FACE);
            glDisable(GL_BLEND);
            glEnable(GL_SCISSOR_TEST);
        }
        // GL counts from the bottom; the per-part attributes are constant (never enabled as arrays).
        glViewport(static_cast<GLint>(box.min.x),
                   static_cast<GLint>(static_cast<float>(height) - box.min.y - box.size.y),
                   static_cast<GLsizei>(box.size.x), static_cast<GLsizei>(box.size.y));
        // The viewport keeps the full box while the scissor takes the visible part, so a
        // half-scrolled view is cut and not squeezed. In a window 720 high, a box from y = 100 to
        // 300 starts at 720 - 300 = 420 in GL.
        glScissor(static_cast<GLint>(x0), static_cast<GLint>(static_cast<float>(height) - y1),
                  static_cast<GLsizei>(x1 - x0), static_cast<GLsizei>(y1 - y0));
        // The scissor limits this clear to the view's visible part, and it needs depth writes on.
        // Colour is not cleared, so the interface stays visible behind the model.
        glClear(GL_DEPTH_BUFFER_BIT);
        const float distance = std::max(glm::length(view->eye - view->target), 0.1f);
        // The clip planes follow the distance: at 4 units they lie at 0.2 and 20. The floor of 0.1
        // above keeps the near plane positive.
        const Mat4 proj = glm::perspective(glm::radians(std::clamp(view->verticalFov, 5.0f, 120.0f)),
                                           box.size.x / box.size.y, distance * 0.05f, distance * 5);
        const Mat4 viewProj = proj * ViewMatrix(view->eye, view->target);
        glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
        for (const Part& part : parts_) {
            const GpuMesh& mesh = meshes_[static_cast<size_t>(part.mesh)];
            if (!mesh.vao) continue;
            glBindVertexArray(mesh.vao);
            // A matrix attribute takes four consecutive locations, one for each column.
            for (GLuint c = 0; c < 4; ++c) glVertexAttrib4fv(kAttrModel0 + c, glm::value_ptr(part.model[c]));
            glVertexAttrib4fv(kAttrColour, glm::value_ptr(part.colour));
            glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
        }
        ++viewsDrawn_;
    }
    if (!started) return;
    // Scissor, depth test and viewport are reset for whoever draws next. The program, blending and
    // culling stay as set above.
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glViewport(0, 0, width, height);
}

}  // namespace zentharo::desktop
