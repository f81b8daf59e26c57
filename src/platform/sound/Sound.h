#pragma once
// Placeholder: filled in by the SoundSystem work.
namespace zentharo::platform {
class Engine;
class SoundSystem {
public:
    explicit SoundSystem(Engine& engine) : engine_(engine) {}
    void Advance(double realDt);
    void Clear() {}
private:
    Engine& engine_;
};
}  // namespace zentharo::platform
