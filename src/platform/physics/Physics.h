#pragma once
// Placeholder: filled in by the PhysicsWorld work.
namespace zentharo::platform {
class Engine;
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine) : engine_(engine) {}
    void Step(double dt);
    void Clear() {}
private:
    Engine& engine_;
};
}  // namespace zentharo::platform
