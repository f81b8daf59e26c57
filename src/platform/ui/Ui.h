#pragma once
// Placeholder: filled in by the UiSystem work.
namespace zentharo::platform {
class Engine;
class UiSystem {
public:
    explicit UiSystem(Engine& engine) : engine_(engine) {}
    void HandleInput(); void Layout();
    void Clear() {}
private:
    Engine& engine_;
};
}  // namespace zentharo::platform
