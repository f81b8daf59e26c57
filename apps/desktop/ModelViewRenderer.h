#pragma once
// Draws the interface's 3D views (platform/render/ModelView.h): after the interface, each model
// view of the draw list gets its own viewport (its object's rectangle, cut to the list that clips
// it) with its own depth, and its model's shapes are drawn there by their looks, lit by a fixed
// sun, from the view's eye. The figures stand in the pose of the view's clip. It reads the scene
// and never changes it.
#include <array>
#include <string>
#include <vector>

#include "FigurePose.h"
#include "Gl.h"
#include "Meshes.h"
#include "platform/Engine.h"

namespace zentharo::platform {
class ModelView;
}

namespace zentharo::desktop {

class ModelViewRenderer {
  public:
    ModelViewRenderer() = default;
    ~ModelViewRenderer();
    ModelViewRenderer(const ModelViewRenderer&) = delete;
    ModelViewRenderer& operator=(const ModelViewRenderer&) = delete;

    // Needs a current context.
    bool Init(std::string& error);
    void Draw(platform::Engine& engine, int width, int height);
    int viewsDrawn() const { return viewsDrawn_; }

  private:
    struct Part {
        MeshId mesh;
        platform::Mat4 model;
        platform::Vec4 colour;
    };
    void Collect(platform::GameObject& object, const platform::Mat4& toView, const platform::ModelView& view,
                 double now);
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
    };
    GLuint program_ = 0;
    GLint viewProj_ = -1;
    std::array<GpuMesh, kMeshCount> meshes_{};
    std::vector<Part> parts_;
    std::vector<FigurePart> figure_;
    std::vector<std::string> unknownLooks_;
    platform::Log* log_ = nullptr;
    int viewsDrawn_ = 0;
};

}  // namespace zentharo::desktop
