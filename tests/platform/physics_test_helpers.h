#pragma once
// A small physics scene for the tests: unit-box objects placed by centre and size, a hero built
// like the game's (a body on the root at the feet, a 1.6 x 3 x 1 box part centred 1.5 up), and a
// behaviour that writes every contact and trigger callback it hears into a shared journal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/Physics.h"
#include "support/EngineFixture.h"

namespace zentharo::test {

class ContactLog : public platform::BehaviourT<ContactLog> {
  public:
    ContactLog() = default;
    ContactLog(std::vector<std::string>* j, std::string l) : journal(j), label(std::move(l)) {}
    std::vector<std::string>* journal = nullptr;
    std::string label;
    std::vector<platform::Collision> enters, exits;
    std::vector<platform::Collider*> triggerEnters, triggerExits;

    static std::string NameOf(const platform::Collision& c) {
        if (platform::GameObject* o = c.gameObject.Get()) return o->name();
        return "#" + std::to_string(c.otherId);
    }
    void Write(const std::string& what) {
        if (journal) journal->push_back(label + ":" + what);
    }
    void OnCollisionEnter(const platform::Collision& c) override {
        enters.push_back(c);
        Write("enter:" + NameOf(c));
    }
    void OnCollisionExit(const platform::Collision& c) override {
        exits.push_back(c);
        Write("exit:" + NameOf(c));
    }
    void OnTriggerEnter(platform::Collider& c) override {
        triggerEnters.push_back(&c);
        Write("trigger-enter:" + c.gameObject().name());
    }
    void OnTriggerExit(platform::Collider& c) override {
        triggerExits.push_back(&c);
        Write("trigger-exit:" + c.gameObject().name());
    }
};

// Runs an action once, in the Update phase of the next frame (after that frame's fixed steps), as
// the rules do.
class InUpdate : public platform::BehaviourT<InUpdate> {
  public:
    std::function<void()> action;
    void Update() override {
        if (!action) return;
        auto a = std::move(action);
        action = nullptr;
        a();
    }
};

// Members are public so the cases of table-driven tests can build their scenes.
class PhysicsTest : public EngineTest {
  public:
    using EngineTest::engine;
    using EngineTest::scene;
    using EngineTest::Tick;
    using GameObject = platform::GameObject;
    using Vec3 = platform::Vec3;

    std::vector<std::string> journal;
    GameObject* hero = nullptr;
    GameObject* heroBox = nullptr;
    platform::RigidBody* body = nullptr;
    ContactLog* heroLog = nullptr;

    // A box collider object: world centre and size (its scale).
    GameObject* MakeBox(const std::string& name, const Vec3& centre, const Vec3& size, bool trigger = false,
                        GameObject* parent = nullptr) {
        GameObject* o = scene().CreateObject(name, parent);
        o->SetPosition(centre);
        o->SetLocalScale(size);
        o->AddComponent<platform::BoxCollider>()->isTrigger = trigger;
        return o;
    }
    // A ground box with its top at `top`, 1 thick, spanning z from z0 to z1 and x +-w/2.
    GameObject* MakeGround(const std::string& name, float z0, float z1, float top = 0, float w = 20) {
        return MakeBox(name, Vec3(0, top - 0.5f, (z0 + z1) / 2), Vec3(w, 1, z1 - z0));
    }
    // The hero: body on the root at its feet, its box child 1.6 wide, 3 high, 1 deep.
    void MakeHero(const Vec3& feet, bool kinematic = false) {
        hero = scene().CreateObject("hero");
        hero->SetPosition(feet);
        body = hero->AddComponent<platform::RigidBody>();
        body->isKinematic = kinematic;
        heroBox = scene().CreateObject("heroBox", hero);
        heroBox->SetLocalPosition(Vec3(0, 1.5f, 0));
        heroBox->SetLocalScale(Vec3(1.6f, 3.0f, 1.0f));
        heroBox->AddComponent<platform::BoxCollider>();
        heroLog = Listen(hero, "hero");
    }
    ContactLog* Listen(GameObject* o, const std::string& label) {
        return o->AddComponent<ContactLog>(&journal, label);
    }
    platform::PhysicsWorld& physics() { return engine.physics(); }
    // Does something during the next frame's Update.
    void DuringUpdate(std::function<void()> action) {
        if (!doer_) doer_ = scene().CreateObject("doer")->AddComponent<InUpdate>();
        doer_->action = std::move(action);
    }
    // One frame of exactly one fixed step.
    void Step(int n = 1) { Tick(n, 0.02); }
    // A point in the hero box's own coordinates (-0.5..0.5 on each axis).
    Vec3 HeroBoxCoords(const Vec3& p) {
        return heroBox->GetComponent<platform::BoxCollider>()->BoxCoordinates(p);
    }
    static Vec3 Mean(const std::vector<Vec3>& ps) {
        Vec3 s(0);
        for (const Vec3& p : ps) s += p;
        return ps.empty() ? s : s / static_cast<float>(ps.size());
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
    int IndexOf(const std::string& entry) const {
        auto it = std::find(journal.begin(), journal.end(), entry);
        return it == journal.end() ? -1 : static_cast<int>(it - journal.begin());
    }

  private:
    InUpdate* doer_ = nullptr;
};

}  // namespace zentharo::test
