#pragma once
// A small real engine with the shared record bound to it, a fake clock, a device whose language
// the test sets, and helpers to boot (the profile loader's start sequence) and to relaunch over
// the same store as a new process would.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/state/LoadDataGame.h"
#include "game/state/Modules.h"
#include "game/state/ProfileLanguage.h"
#include "game/state/SaveLoadData.h"
#include "platform/Engine.h"
#include "support/EngineFixture.h"

namespace zentharo::test {

// A store that loses every write after its last allowed flush, as a power cut would: writes are
// held until Flush and applied only while flushes remain.
class CrashingStore final : public platform::SettingsStore {
  public:
    CrashingStore(platform::SettingsStore& base, int flushesAllowed)
        : base_(base), flushesLeft_(flushesAllowed) {}
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        if (auto it = pending_.find(std::string(key)); it != pending_.end())
            return it->second && it->second->text ? *it->second->text : std::string(defaultValue);
        return base_.GetString(key, defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override {
        pending_[std::string(key)] = Value{std::string(value), std::nullopt};
    }
    int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
        if (auto it = pending_.find(std::string(key)); it != pending_.end())
            return it->second && it->second->number ? *it->second->number : defaultValue;
        return base_.GetInt(key, defaultValue);
    }
    void SetInt(std::string_view key, int32_t value) override {
        pending_[std::string(key)] = Value{std::nullopt, value};
    }
    bool HasKey(std::string_view key) const override {
        if (auto it = pending_.find(std::string(key)); it != pending_.end()) return it->second.has_value();
        return base_.HasKey(key);
    }
    void DeleteKey(std::string_view key) override { pending_[std::string(key)] = std::nullopt; }
    void DeleteAll() override { ADD_FAILURE() << "the game never deletes the whole profile"; }
    bool Flush() override {
        if (flushesLeft_ <= 0) {
            pending_.clear();
            return false;
        }
        --flushesLeft_;
        for (auto& [key, value] : pending_) {
            if (!value)
                base_.DeleteKey(key);
            else if (value->text)
                base_.SetString(key, *value->text);
            else
                base_.SetInt(key, *value->number);
        }
        pending_.clear();
        return base_.Flush();
    }
    bool crashed() const { return flushesLeft_ <= 0; }

  private:
    struct Value {
        std::optional<std::string> text;
        std::optional<int32_t> number;
    };
    platform::SettingsStore& base_;
    int flushesLeft_;
    std::map<std::string, std::optional<Value>> pending_;
};

// A store that forwards to one kept outside the engine, so a test can hand the same profile to
// one engine after another.
class SharedStore final : public platform::SettingsStore {
  public:
    explicit SharedStore(platform::SettingsStore& base) : base_(base) {}
    std::string GetString(std::string_view k, std::string_view d) const override {
        return base_.GetString(k, d);
    }
    void SetString(std::string_view k, std::string_view v) override { base_.SetString(k, v); }
    int32_t GetInt(std::string_view k, int32_t d) const override { return base_.GetInt(k, d); }
    void SetInt(std::string_view k, int32_t v) override { base_.SetInt(k, v); }
    bool HasKey(std::string_view k) const override { return base_.HasKey(k); }
    void DeleteKey(std::string_view k) override { base_.DeleteKey(k); }
    void DeleteAll() override { base_.DeleteAll(); }
    bool Flush() override { return base_.Flush(); }

  private:
    platform::SettingsStore& base_;
};

class ProfileTest : public EngineTest {
  protected:
    void SetUp() override {
        Modules::ResetToInitialValues();
        ProfileLanguage::ResetToInitialValues();
        Modules::BindEngine(&engine);
        auto c = std::make_unique<platform::FakeClock>(platform::LocalDateTime{2026, 1, 5, 12, 0, 0, 0, 1});
        clock_ = c.get();
        engine.SetClock(std::move(c));
        auto d = std::make_unique<platform::LocalDevice>("", engine.log());
        device_ = d.get();
        engine.SetDevice(std::move(d));
    }
    void TearDown() override {
        EngineTest::TearDown();
        Modules::BindEngine(nullptr);
        Modules::ResetToInitialValues();
        ProfileLanguage::ResetToInitialValues();
    }

    platform::FakeClock& clock() { return *clock_; }
    platform::LocalDevice& device() { return *device_; }
    platform::SettingsStore& store() { return engine.store(); }
    void SetDate(int year, int month, int day) {
        clock_->Set(platform::LocalDateTime{year, month, day, 9, 30, 15});
    }

    // The boot scene's loader, as the boot scene creates it.
    void Boot() { scene().CreateObject("LoadDataGame")->AddComponent<LoadDataGame>(); }
    // A new process over the same store and device: every static back to its initial value.
    void Relaunch() {
        engine.ResetWorld();
        Modules::ResetToInitialValues();
        Modules::BindEngine(&engine);
        Boot();
    }

    static nlohmann::json Field(std::string_view name) {
        auto value = Modules::GetField(name);
        EXPECT_TRUE(value.has_value()) << name;
        return value.value_or(nullptr);
    }
    // The plain copy when its check copy verifies, else "".
    static std::string Stored(std::string_view key) { return SaveLoadData::LoadData(key, true); }

  private:
    platform::FakeClock* clock_ = nullptr;
    platform::LocalDevice* device_ = nullptr;
};

}  // namespace zentharo::test
