#pragma once
// A small real engine for tests: build a few objects, tick frames at a fixed dt, read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"

namespace zentharo::test {

class EngineTest : public ::testing::Test {
  protected:
    platform::Engine engine;
    platform::Scene& scene() { return engine.scene(); }
    // Objects are freed (and their OnDestroy runs) while the test's own members still live.
    void TearDown() override { engine.ResetWorld(); }
    void Tick(int frames = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) engine.Frame(dt);
    }
};

// Records every entry point it receives, prefixed with its label, into a shared journal.
class Recorder : public platform::BehaviourT<Recorder> {
  public:
    Recorder() = default;
    Recorder(std::vector<std::string>* j, std::string l) : journal(j), label(std::move(l)) {}
    std::vector<std::string>* journal = nullptr;
    std::string label;
    int value = 0;
    void Note(const std::string& what) {
        if (journal) journal->push_back(label + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start=" + std::to_string(value)); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Ping() { Note("Ping"); }
    void Pong() { Note("Pong"); }
    std::span<const platform::NamedOp> NamedOps() const override {
        static const platform::NamedOp ops[] = {ZT_OP(Recorder, Ping), ZT_OP(Recorder, Pong)};
        return ops;
    }
};

}  // namespace zentharo::test
