/*
 * Converts between Euler angles in degrees and quaternions, and moves, blends or smooths values
 * towards a target. EulerFromQuat takes apart the same y * x * z product that QuatFromEuler
 * builds, so the order of the two can only change together. Nothing is stored here: what
 * SmoothDamp needs from one call to the next is the velocity it updates through its reference.
 */
#include "platform/Math.h"

#include <algorithm>
#include <cmath>

namespace zentharo::platform {

namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.0f;
}

Quat QuatFromEuler(const Vec3& d) {
    const Quat qx = glm::angleAxis(d.x * kDeg, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(d.y * kDeg, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(d.z * kDeg, Vec3(0, 0, 1));
    return qy * qx * qz;
}

float NormalizeAngle(float degrees) {
    // fmod keeps the sign of its input: 725 becomes 5, while -90 stays -90 and turns into 270 on
    // the next line.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // Adding 360 to a tiny negative can round to exactly 360 in float, which must not leave the
    // range.
    if (a >= 360.0f) a -= 360.0f;
    // Tiny negative noise from the trigonometry reads as 0, not 359.99998.
    if (a > 359.9995f) a = 0;
    return a;
}

Vec3 EulerFromQuat(const Quat& qIn) {
    const Quat q = glm::normalize(qIn);
    // Rotation matrix of q = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]; element (row 1, col 2) = -sin(x).
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Beyond this, within about 0.8 degrees of straight up or down, the terms read below shrink
    // towards 0 and their angles turn to noise.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold z into y.
        y = std::atan2(-m[0][2], m[0][0]);
        // Only the combined turn is known here: (90, 30, 10) reads back as about (90, 20, 0), the
        // same rotation.
        z = 0;
    }
    return {NormalizeAngle(x / kDeg), NormalizeAngle(y / kDeg), NormalizeAngle(z / kDeg)};
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    const Vec3 d = target - current;
    const float dist = glm::length(d);
    // The zero test keeps a negative maxDelta from dividing by a zero distance.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
Quat Slerp(const Quat& a, const Quat& b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x). From 0 towards 10 at rest, with smoothTime 1 and dt 0.5, x is 1, k
    // about 0.368 and the result about 2.63.
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    change = std::clamp(change, -maxChange, maxChange);
    const float tgt = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * k;
    float output = tgt + (change + temp) * k;
    // No overshoot past the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = dt > 0 ? (output - originalTo) / dt : 0;
    }
    return output;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float dt,
                float maxSpeed) {
    // Each axis is smoothed alone, so maxSpeed limits the axes separately, not the length of the
    // velocity.
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, dt, maxSpeed),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, dt, maxSpeed),
            SmoothDamp(current.z, target.z, velocity.z, smoothTime, dt, maxSpeed)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::length(forward) < 1e-6f) return kIdentityQuat;
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
    r = glm::normalize(r);
    // Rebuilt from f and r, so a tilted up still gives perpendicular axes.
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace zentharo::platform
