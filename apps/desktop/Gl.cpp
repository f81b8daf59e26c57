/*
 * Packs mesh vertices, builds shader programs and feeds buffers to OpenGL ES. MakeVertex and
 * BindVertexLayout are two halves of one format: what the first stores in bytes, the second tells
 * the driver to read back as normalised floats, so a change to one needs the other. BuildProgram
 * leaves no GL object behind when it fails.
 */
#include "Gl.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zentharo::desktop {

namespace {

int8_t PackUnit(float v) {
    return static_cast<int8_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 127.0f));
}
uint8_t PackColour(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

GLuint Compile(GLenum type, const char* source, std::string& error) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string(type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

Vertex MakeVertex(const platform::Vec3& p, const platform::Vec3& n, const platform::Vec4& tint, float wave) {
    // A zero normal can't be normalised without dividing by zero, so it becomes straight up.
    const platform::Vec3 u = glm::length(n) > 0 ? glm::normalize(n) : platform::Vec3(0, 1, 0);
    // Tints run 0..2 so a detail can be lighter than its object (lamps, a ramp's stripe).
    return Vertex{p.x,
                  p.y,
                  p.z,
                  PackUnit(u.x),
                  PackUnit(u.y),
                  PackUnit(u.z),
                  PackUnit(wave),
                  PackColour(tint.x * 0.5f),
                  PackColour(tint.y * 0.5f),
                  PackColour(tint.z * 0.5f),
                  PackColour(tint.w)};
}

// 127.5 is 255 / 2, which undoes the halving on the way in. Rounding leaves a small error: a tint
// of 1 is stored as 128 and comes back as about 1.004.
platform::Vec4 TintOf(const Vertex& v) {
    return {v.r / 127.5f, v.g / 127.5f, v.b / 127.5f, v.a / 255.0f};
}

GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return 0;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // A deleted shader lives on while it is attached, so the program stays whole and releases both
    // when it is deleted itself.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("link: ") + log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

StreamBuffer::~StreamBuffer() {
    if (id_) glDeleteBuffers(1, &id_);
}

void StreamBuffer::Write(GLenum target, const void* data, size_t bytes) {
    if (!id_) glGenBuffers(1, &id_);
    glBindBuffer(target, id_);
    // At least doubling keeps a slowly growing buffer from being resized at every write: 120 bytes
    // into 100 makes 200, 500 makes 500. It never shrinks.
    if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
    // Fresh storage each time, so the driver need not wait for the last draw that read the old one.
    glBufferData(target, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    if (bytes) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

// The pointers record whichever buffer is bound to GL_ARRAY_BUFFER at the call, so bind it first.
// Tints reach the shader still halved, as 0..1.
void BindVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(kAttrPosition);
    glVertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(kAttrNormal);
    glVertexAttribPointer(kAttrNormal, 4, GL_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, nx)));
    glEnableVertexAttribArray(kAttrTint);
    glVertexAttribPointer(kAttrTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
}

}  // namespace zentharo::desktop
