#pragma once
// The classes the headless driver and the tests can reach by name, and the one place names are
// resolved: "Modules.<field>" (the shared state's own field table), "<Class>.<field>" of the single
// live instance of a behaviour class, "store.<key>" of the settings store, and "<Class>.<op>" for
// `call`. Fields and operations come from each class's ZT_REFLECT declaration; this registry only
// lists which classes there are (GameRegistry) and how to find their live instance.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/reflect/Reflect.h"

namespace zentharo {

class Registry {
  public:
    using Json = platform::reflect::Json;
    using Result = platform::reflect::Result;

    // One live instance: the class's object as a pointer to the declaring class, and where it is.
    struct Instance {
        void* self = nullptr;
        platform::GameObject* object = nullptr;
    };
    using Finder = std::function<std::vector<Instance>(platform::Engine&)>;

    // A static record that keeps its own field table: every field by name, read and written as JSON
    // (the write returns "" or a one-line reason). Its operations may come from a ClassInfo.
    struct FieldTable {
        std::function<std::vector<std::string_view>()> names;
        std::function<std::optional<Json>(std::string_view)> get;
        std::function<std::string(std::string_view, const Json&)> set;
        std::function<std::string(std::string_view)> type;  // for describe; may be empty
    };

    // A behaviour class found live in the scene. Without ZT_REFLECT it is only found (the driver's
    // main-screen check looks for a live page); `accept` filters instances (menu copies of a hero).
    template <class T>
    void AddBehaviour(std::string name = {}, std::function<bool(const T&)> accept = {});
    // A class of statics declared with ZT_REFLECT (no instance needed).
    void AddStatic(const platform::reflect::ClassInfo& info);
    // A static record with its own field table; `ops` may be null.
    void AddTable(std::string name, FieldTable table, const platform::reflect::ClassInfo* ops = nullptr);
    // Any class with a custom way of finding its live instances.
    void AddClass(std::string name, const platform::reflect::ClassInfo* info, Finder find);

    bool Has(std::string_view className) const { return Find(className) != nullptr; }
    std::vector<std::string> ClassNames() const;

    // "Modules.x", "<Class>.x" or "store.key".
    Result Read(platform::Engine& engine, std::string_view name) const;
    // "" when written, else one line naming the problem.
    std::string Write(platform::Engine& engine, std::string_view name, const Json& value) const;
    // "" when the name can be read at all (its class and field are declared, or it is a store
    // key), else why not. A declared name may still fail to read for want of a live instance.
    std::string CheckName(std::string_view name) const;
    // "<Class>.<op>" with a JSON list of arguments.
    Result Call(platform::Engine& engine, std::string_view op, const Json& args) const;
    // Fields (name, type, writable) and operation signatures of one class; every class when empty.
    Result Describe(std::string_view className) const;
    // Live instances of a registered class (empty when none or unknown).
    std::vector<Instance> Live(platform::Engine& engine, std::string_view className) const;

    // Every live component of T in the scene, in tree order (inactive subtrees are skipped).
    template <class T>
    static std::vector<T*> FindLive(platform::Scene& scene);

  private:
    struct Entry {
        std::string name;
        const platform::reflect::ClassInfo* info = nullptr;
        Finder find;                      // empty for static classes
        std::optional<FieldTable> table;  // for a record with its own field table
    };
    const Entry* Find(std::string_view className) const;
    void Add(Entry entry);
    Result ReadStore(platform::Engine& engine, std::string_view key) const;
    std::string WriteStore(platform::Engine& engine, std::string_view key, const Json& value) const;
    // The single live instance, or the reason there is not exactly one.
    Result Single(platform::Engine& engine, const Entry& entry, Instance& out) const;
    std::string UnknownClass(std::string_view className, std::string_view name) const;

    std::vector<Entry> entries_;
};

// Every class of the game the driver can reach.
Registry GameRegistry();

namespace registry_detail {
void Collect(platform::GameObject& object, const std::function<void(platform::Component*)>& visit);
}

template <class T>
std::vector<T*> Registry::FindLive(platform::Scene& scene) {
    std::vector<T*> out;
    for (platform::GameObject* root : scene.roots())
        registry_detail::Collect(*root, [&](platform::Component* c) {
            if (auto* t = dynamic_cast<T*>(c); t && t->IsLive()) out.push_back(t);
        });
    return out;
}

template <class T>
void Registry::AddBehaviour(std::string name, std::function<bool(const T&)> accept) {
    const platform::reflect::ClassInfo* info = nullptr;
    if constexpr (platform::reflect::Reflected<T>) {
        info = &T::Reflection();
        if (name.empty()) name = info->name();
    }
    AddClass(std::move(name), info, [accept](platform::Engine& engine) {
        std::vector<Instance> out;
        for (T* t : FindLive<T>(engine.scene()))
            if (!accept || accept(*t)) out.push_back({static_cast<void*>(t), &t->gameObject()});
        return out;
    });
}

}  // namespace zentharo
