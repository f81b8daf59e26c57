#pragma once
// Placeholder: filled in by the AnimationSystem work.
namespace zentharo::platform {
class Engine;
class AnimationSystem {
public:
    explicit AnimationSystem(Engine& engine) : engine_(engine) {}
    void Advance(float scaledDt, float unscaledDt);
    void Clear() {}
private:
    Engine& engine_;
};
}  // namespace zentharo::platform
