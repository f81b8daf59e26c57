#pragma once
// Thin helpers over OpenGL ES 3.0: shader programs, buffers and the one vertex layout every mesh
// uses. Everything here needs a current context; the renderer owns the objects it makes.
#include <GLES3/gl3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace zentharo::desktop {

// One vertex of every mesh: position, a packed normal whose fourth byte says how much the vertex
// waves (water), and a tint that multiplies the object's colour (windows darker than the car):
// its colour channels hold 0..2 (stored halved), its alpha 0..1.
struct Vertex {
    float x, y, z;
    int8_t nx, ny, nz, wave;
    uint8_t r, g, b, a;
};
static_assert(sizeof(Vertex) == 20);

platform::Vec4 TintOf(const Vertex& v);
Vertex MakeVertex(const platform::Vec3& p, const platform::Vec3& n, const platform::Vec4& tint = {1, 1, 1, 1},
                  float wave = 0);

// A linked program; zero when compiling or linking failed (the reason goes to `error`).
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

// A buffer that grows as needed and is refilled whole each time it is written.
class StreamBuffer {
  public:
    StreamBuffer() = default;
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;
    ~StreamBuffer();
    void Write(GLenum target, const void* data, size_t bytes);
    GLuint id() const { return id_; }

  private:
    GLuint id_ = 0;
    size_t capacity_ = 0;
};

// Vertex attribute slots shared by the scene shaders.
enum Attribute : GLuint {
    kAttrPosition = 0,
    kAttrNormal = 1,
    kAttrTint = 2,
    kAttrModel0 = 3,  // 3..6: the model matrix, one column each (per instance)
    kAttrColour = 7,  // per instance
};
// The same slots as a vertex shader declares them, with its version line: the start of every
// shader that draws the scene's parts.
inline constexpr const char* kPartVertexInputs = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aNormal;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColour;
)";

// Points the per-vertex attributes at the bound array buffer of Vertex.
void BindVertexLayout();

}  // namespace zentharo::desktop
