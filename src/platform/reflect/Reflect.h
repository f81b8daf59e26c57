#pragma once
// Declared fields and operations of a class, for the headless driver and the tests.
//
// A class declares once, in its public part, the fields the driver may read (and write) and the
// operations it may call with plain arguments:
//
//   class HeroController : public BehaviourT<HeroController> {
//   public:
//       ZT_REFLECT(HeroController,
//                  ZT_FIELD(numberLaneNew),        // read and write
//                  ZT_READ(statusHero),            // read only
//                  ZT_GETTER(onGround, IsOnGround),  // read through a const method
//                  ZT_CALL(MoveLeft),              // an operation: arguments and result as JSON
//                  ZT_CALL_AS(SetLane, void (HeroController::*)(int)))  // an overloaded one
//       ...
//   };
//
// Static fields and static functions use the same macros (a class of statics such as the game's
// shared state declares them the same way). Values convert through Codec<T> (JsonValue.h).
// Every conversion error comes back as one line; nothing throws.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/reflect/JsonValue.h"

namespace zentharo::platform::reflect {

// A value or the one-line reason there is none.
struct Result {
    Json value;
    std::string error;
    bool ok() const { return error.empty(); }
    static Result Ok(Json v) { return {std::move(v), {}}; }
    static Result Error(std::string e) { return {nullptr, std::move(e)}; }
};

// `self` is the instance (as a pointer to the declaring class); null for static members.
struct FieldInfo {
    std::string name;
    std::string type;
    bool writable = false;
    bool isStatic = false;
    std::function<Json(const void* self, const Context&)> get;
    std::function<std::string(void* self, const Json& value, const Context&)> set;  // "" when written
};

struct OpInfo {
    std::string name;
    std::string signature;  // "GetTimeItemUse(TypeItems) -> vec2"
    size_t arity = 0;
    bool isStatic = false;
    std::function<Result(void* self, const Json& args, const Context&)> call;  // args: a JSON list
};

using Member = std::variant<FieldInfo, OpInfo>;

class ClassInfo {
  public:
    ClassInfo() = default;
    ClassInfo(std::string name, std::initializer_list<Member> members);
    ClassInfo(std::string name, std::vector<Member> members);
    // One class made of the members of several (a record whose operations live with their owners).
    static ClassInfo Merge(std::string name, std::initializer_list<const ClassInfo*> parts);

    const std::string& name() const { return name_; }
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const std::vector<OpInfo>& ops() const { return ops_; }
    const FieldInfo* FindField(std::string_view name) const;
    const OpInfo* FindOp(std::string_view name) const;
    // True when every field and operation is static: the driver needs no instance.
    bool AllStatic() const;

  private:
    std::string name_;
    std::vector<FieldInfo> fields_;
    std::vector<OpInfo> ops_;
};

template <class T>
concept Reflected = requires {
    { T::Reflection() } -> std::same_as<const ClassInfo&>;
};

// ---- fields -------------------------------------------------------------------------------
// C is the declaring class (the driver hands `self` as a C*); B the class that holds the member,
// C itself or one of its bases.

template <class C, class B, class T>
requires(!std::is_function_v<T> && std::derived_from<C, B>) FieldInfo
    Field(std::string name, T B::*member, bool writable = true) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = TypeName<std::remove_const_t<T>>();
    f.writable = writable && !std::is_const_v<T>;
    f.get = [member](const void* self, const Context& c) {
        return ToJson(static_cast<const C*>(self)->*member, c);
    };
    if constexpr (!std::is_const_v<T>) {
        f.set = [member](void* self, const Json& j, const Context& c) -> std::string {
            T v{};
            std::string error;
            if (!FromJson(j, v, c, error)) return error;
            static_cast<C*>(self)->*member = std::move(v);
            return {};
        };
    }
    return f;
}

template <class C, class T>
requires(!std::is_function_v<T>) FieldInfo Field(std::string name, T* staticMember, bool writable = true) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = TypeName<std::remove_const_t<T>>();
    f.writable = writable && !std::is_const_v<T>;
    f.isStatic = true;
    f.get = [staticMember](const void*, const Context& c) { return ToJson(*staticMember, c); };
    if constexpr (!std::is_const_v<T>) {
        f.set = [staticMember](void*, const Json& j, const Context& c) -> std::string {
            T v{};
            std::string error;
            if (!FromJson(j, v, c, error)) return error;
            *staticMember = std::move(v);
            return {};
        };
    }
    return f;
}

template <class C, class M>
FieldInfo ReadOnly(std::string name, M member) {
    return Field<C>(std::move(name), member, false);
}

template <class C, class B, class R>
requires std::derived_from<C, B> FieldInfo Getter(std::string name, R (B::*get)() const) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = TypeName<std::remove_cvref_t<R>>();
    f.get = [get](const void* self, const Context& c) {
        return ToJson((static_cast<const C*>(self)->*get)(), c);
    };
    return f;
}

template <class C, class R>
FieldInfo Getter(std::string name, R (*get)()) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = TypeName<std::remove_cvref_t<R>>();
    f.isStatic = true;
    f.get = [get](const void*, const Context& c) { return ToJson(get(), c); };
    return f;
}

// ---- operations ---------------------------------------------------------------------------

namespace detail {

template <class... A>
std::string ArgList() {
    std::string out;
    ((out += (out.empty() ? "" : ", ") + TypeName<std::remove_cvref_t<A>>()), ...);
    return out;
}

template <class Tuple, size_t... I>
bool ReadArgs(const Json& args, Tuple& values, const Context& c, std::string& error,
              std::index_sequence<I...>) {
    [[maybe_unused]] auto one = [&](size_t index, auto& slot) {
        std::string inner;
        if (FromJson(args[index], slot, c, inner)) return true;
        error = "argument " + std::to_string(index + 1) + ": " + inner;
        return false;
    };
    return (one(I, std::get<I>(values)) && ...);
}

std::string ArityError(size_t wanted, size_t got);

template <class R, class... A, class Invoke>
OpInfo MakeOp(std::string name, bool isStatic, Invoke invoke) {
    static_assert(((!std::is_lvalue_reference_v<A> || std::is_const_v<std::remove_reference_t<A>>)&&...),
                  "an operation the driver calls takes its arguments by value or const reference");
    OpInfo op;
    op.signature = name + "(" + ArgList<A...>() + ")";
    if constexpr (!std::is_void_v<R>) op.signature += " -> " + TypeName<std::remove_cvref_t<R>>();
    op.name = std::move(name);
    op.arity = sizeof...(A);
    op.isStatic = isStatic;
    op.call = [invoke](void* self, const Json& args, const Context& c) -> Result {
        if (!args.is_array()) return Result::Error("args must be a list, got " + DescribeJson(args));
        if (args.size() != sizeof...(A)) return Result::Error(ArityError(sizeof...(A), args.size()));
        std::tuple<std::remove_cvref_t<A>...> values;
        std::string error;
        if (!ReadArgs(args, values, c, error, std::index_sequence_for<A...>{})) return Result::Error(error);
        if constexpr (std::is_void_v<R>) {
            std::apply([&](auto&... v) { invoke(self, v...); }, values);
            return Result::Ok(nullptr);
        } else {
            return Result::Ok(ToJson(
                std::apply([&](auto&... v) -> decltype(auto) { return invoke(self, v...); }, values), c));
        }
    };
    return op;
}

}  // namespace detail

template <class C, class B, class R, class... A>
requires std::derived_from<C, B> OpInfo Op(std::string name, R (B::*fn)(A...)) {
    return detail::MakeOp<R, A...>(std::move(name), false, [fn](void* self, auto&... v) -> decltype(auto) {
        return (static_cast<C*>(self)->*fn)(v...);
    });
}
template <class C, class B, class R, class... A>
requires std::derived_from<C, B> OpInfo Op(std::string name, R (B::*fn)(A...) const) {
    return detail::MakeOp<R, A...>(std::move(name), false, [fn](void* self, auto&... v) -> decltype(auto) {
        return (static_cast<const C*>(self)->*fn)(v...);
    });
}
template <class C, class R, class... A>
OpInfo Op(std::string name, R (*fn)(A...)) {
    return detail::MakeOp<R, A...>(std::move(name), true,
                                   [fn](void*, auto&... v) -> decltype(auto) { return fn(v...); });
}

}  // namespace zentharo::platform::reflect

// In the public part of a class. `Self` names the class inside the member macros.
#define ZT_REFLECT(Class, ...)                                                             \
    static const ::zentharo::platform::reflect::ClassInfo& Reflection() {                  \
        using Self = Class;                                                                \
        static const ::zentharo::platform::reflect::ClassInfo info{#Class, {__VA_ARGS__}}; \
        return info;                                                                       \
    }
#define ZT_FIELD(name) ::zentharo::platform::reflect::Field<Self>(#name, &Self::name)
#define ZT_READ(name) ::zentharo::platform::reflect::ReadOnly<Self>(#name, &Self::name)
#define ZT_GETTER(name, method) ::zentharo::platform::reflect::Getter<Self>(#name, &Self::method)
#define ZT_CALL(name) ::zentharo::platform::reflect::Op<Self>(#name, &Self::name)
#define ZT_CALL_AS(name, PointerType) \
    ::zentharo::platform::reflect::Op<Self>(#name, static_cast<PointerType>(&Self::name))
