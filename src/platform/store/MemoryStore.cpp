// The in-memory settings store: the same typed-per-key rules as the SQLite store, kept in a map.
// Tests and the headless driver use it; Flush has nothing to make durable.
#include <map>
#include <string>
#include <variant>

#include "platform/store/SettingsStore.h"

namespace zentharo::platform {

namespace {

// Each key maps to a variant, so a write replaces the earlier value whatever its type, and no
// getter converts. After SetString("a", "7"), GetInt("a", 3) gives 3, not 7.
class MemoryStore final : public SettingsStore {
  public:
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        const auto it = values_.find(key);
        if (it == values_.end()) return std::string(defaultValue);
        // get_if yields null when the key holds an integer, where std::get would throw.
        const auto* text = std::get_if<std::string>(&it->second);
        return text ? *text : std::string(defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override {
        values_.insert_or_assign(std::string(key), Value(std::string(value)));
    }
    int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
        const auto it = values_.find(key);
        if (it == values_.end()) return defaultValue;
        const auto* num = std::get_if<int32_t>(&it->second);
        return num ? *num : defaultValue;
    }
    void SetInt(std::string_view key, int32_t value) override {
        values_.insert_or_assign(std::string(key), Value(value));
    }
    // Ignores the type: a key can exist while the getter of the other type still returns its
    // default.
    bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
    void DeleteKey(std::string_view key) override {
        const auto it = values_.find(key);
        // Erasing end() is undefined, so an absent key is left as a no-op.
        if (it != values_.end()) values_.erase(it);
    }
    void DeleteAll() override { values_.clear(); }
    bool Flush() override { return true; }

  private:
    using Value = std::variant<std::string, int32_t>;
    // std::less<> lets find take a string_view directly, without building a std::string for each
    // lookup.
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace

std::unique_ptr<SettingsStore> MakeMemoryStore() {
    return std::make_unique<MemoryStore>();
}

}  // namespace zentharo::platform
