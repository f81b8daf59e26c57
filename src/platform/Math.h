#pragma once
// Vectors, quaternions and the few transform helpers the rules rely on (Euler angles read back
// in [0, 360), move-towards that lands exactly, clamped blends, critically damped smoothing).
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zentharo::platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Quat kIdentityQuat{1, 0, 0, 0};

// Euler angles in degrees, applied z, then x, then y (yaw last), the usual convention of 3D engines.
Quat QuatFromEuler(const Vec3& degrees);
// The inverse of QuatFromEuler, each angle normalised to [0, 360).
Vec3 EulerFromQuat(const Quat& q);
float NormalizeAngle(float degrees);  // into [0, 360)

// Moves current towards target by at most maxDelta and lands exactly on target.
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
// Linear blend with t clamped to [0, 1], so a slow frame cannot overshoot.
float Lerp(float a, float b, float t);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
Quat Slerp(const Quat& a, const Quat& b, float t);
float Clamp01(float v);
// Critically damped spring towards target; velocity is kept by the caller between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = 1e30f);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float dt,
                float maxSpeed = 1e30f);
// Rotation that looks along forward (z) with the given up.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));

// Whole-number arithmetic held at the int32 bounds instead of wrapping (or being undefined).
constexpr int32_t SaturateInt32(int64_t v) {
    return v > std::numeric_limits<int32_t>::max()   ? std::numeric_limits<int32_t>::max()
           : v < std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::min()
                                                     : static_cast<int32_t>(v);
}
constexpr int32_t SaturatingAdd32(int32_t a, int32_t b) {
    return SaturateInt32(int64_t{a} + b);
}
constexpr int32_t SaturatingSub32(int32_t a, int32_t b) {
    return SaturateInt32(int64_t{a} - b);
}
constexpr int32_t SaturatingMul32(int32_t a, int32_t b) {
    return SaturateInt32(int64_t{a} * b);
}

}  // namespace zentharo::platform
