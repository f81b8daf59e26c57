#pragma once
// Values as JSON, for the headless driver and the tests that read and write declared fields.
//
// Codec<T> turns one C++ type into JSON and back: numbers, booleans, texts, enumerations by name
// (the enum's EnumNames trait), GLM vectors and quaternions as arrays, lists and fixed arrays as
// arrays, optionals as null or the value, object references (and component pointers) as the
// object's path or null. Reading never throws: a value of the wrong shape gives false and a
// one-line reason ("expected a whole number, got text \"5\"").
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace zentharo::platform {
// Only pointers to these two are used here, so a declaration is enough; code that needs their
// members sits behind OwnerOf, FindOnObject and the ObjectRef codec.
class Scene;
class GameObject;
}  // namespace zentharo::platform

namespace zentharo::platform::reflect {

using Json = nlohmann::json;

// What a conversion needs from outside: the scene, to turn object paths into references.
struct Context {
    // May be null. Reading an object path then fails with a reason, while null references and all
    // writing still work.
    Scene* scene = nullptr;
};

// How a value reads in an error: `text "abc"`, `a number (2.5)`, `a list`, ...
std::string DescribeJson(const Json& value);
// Dumps without throwing on text that is not valid UTF-8 (bad bytes become U+FFFD).
std::string DumpJson(const Json& value);
// A float written with the fewest digits that read back as the same float (0.1f gives 0.1).
Json FloatToJson(float value);

// Bounds on JSON text from outside (driver lines, content files, server replies). A value nested
// deeper than maxDepth would be copied and destroyed by recursion, so a long enough "[[[[..."
// line could overflow the stack; it is refused before it is parsed.
struct JsonLimits {
    size_t maxDepth = 64;
    size_t maxBytes = size_t{1} << 20;
};
inline constexpr JsonLimits kDriverJsonLimits{64, size_t{1} << 20};
inline constexpr JsonLimits kContentJsonLimits{64, size_t{16} << 20};
// "" when the text keeps within the limits, else a one-line reason ("nested deeper than 64 levels").
std::string CheckJsonLimits(std::string_view text, const JsonLimits& limits);
// Parses text within the limits; never throws. On failure false and a one-line reason without
// the library's tag ("syntax error while parsing value - invalid literal; last read: 'x'",
// "number overflow parsing '1e400'").
bool ParseJson(std::string_view text, Json& out, std::string& error, const JsonLimits& limits);

// Enumerations travel by name. Game code names an enum's values once, at namespace scope:
//   ZT_ENUM_NAMES(StatusGame, {StatusGame::menu, "menu"}, {StatusGame::play, "play"}, ...)
template <class E>
struct EnumName {
    E value;
    // A view, so the text must outlive the table, which is static. String literals do.
    std::string_view name;
};
template <class E>
struct EnumNames;  // specialised by ZT_ENUM_NAMES

#define ZT_ENUM_NAMES(Enum, ...)                                                                \
    template <>                                                                                 \
    struct zentharo::platform::reflect::EnumNames<Enum> {                                       \
        static constexpr std::string_view typeName = #Enum;                                     \
        static std::span<const ::zentharo::platform::reflect::EnumName<Enum>> Table() {         \
            static const ::zentharo::platform::reflect::EnumName<Enum> table[] = {__VA_ARGS__}; \
            return table;                                                                       \
        }                                                                                       \
    };

// The primary EnumNames is declared but never defined, so an enum without the macro simply fails
// this test and gets no codec.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumNames<E>::Table() } -> std::convertible_to<std::span<const EnumName<E>>>;
};

// The type name for signatures and errors: the enum's own name without its namespaces.
std::string_view LastNamePart(std::string_view qualified);

// The first entry with the value wins, so if two names share a value the earlier one is written,
// though both can be read. A value with no entry gives an empty view, which the enum codec tests
// for.
template <NamedEnum E>
std::string_view EnumToName(E value) {
    for (const auto& entry : EnumNames<E>::Table())
        if (entry.value == value) return entry.name;
    return {};
}
// The comparison is exact, case included.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumNames<E>::Table())
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

// Left undefined on purpose of the design: a type without a specialisation does not compile in
// ToJson or FromJson, and Convertible is false for it.
template <class T>
struct Codec;  // one specialisation per supported type

// Looks at signatures only, not bodies. A list of an unsupported type still satisfies it, and the
// compile error comes when the list's To or From is instantiated.
template <class T>
concept Convertible = requires(const T& v, T& out, const Json& j, const Context& c, std::string& e) {
    { Codec<T>::To(v, c) } -> std::same_as<Json>;
    { Codec<T>::From(j, out, c, e) } -> std::same_as<bool>;
    { Codec<T>::Name() } -> std::convertible_to<std::string>;
};

// The default context has no scene, which is enough here: writing a reference takes its path from
// the object itself. FromJson has no such default, so its callers must decide on a scene.
template <class T>
Json ToJson(const T& value, const Context& context = {}) {
    return Codec<T>::To(value, context);
}
// Go by the returned bool rather than by error, which keeps its earlier text on success.
template <class T>
bool FromJson(const Json& value, T& out, const Context& context, std::string& error) {
    return Codec<T>::From(value, out, context, error);
}
template <class T>
std::string TypeName() {
    return std::string(Codec<T>::Name());
}

namespace detail {
// Returns false each time, so a codec can set the reason and leave in one statement.
bool Fail(std::string& error, std::string_view expected, const Json& got);
}

template <>
struct Codec<Json> {
    static Json To(const Json& v, const Context&) { return v; }
    static bool From(const Json& j, Json& out, const Context&, std::string&) {
        out = j;
        return true;
    }
    static std::string Name() { return "json"; }
};

template <>
struct Codec<bool> {
    static Json To(bool v, const Context&) { return v; }
    static bool From(const Json& j, bool& out, const Context&, std::string& error) {
        if (!j.is_boolean()) return detail::Fail(error, "true or false", j);
        out = j.get<bool>();
        return true;
    }
    static std::string Name() { return "bool"; }
};

template <std::integral T>
requires(!std::same_as<T, bool>) struct Codec<T> {
    static Json To(T v, const Context&) { return v; }
    static bool From(const Json& j, T& out, const Context&, std::string& error) {
        constexpr auto lo = std::numeric_limits<T>::min();
        constexpr auto hi = std::numeric_limits<T>::max();
        if (j.is_number_unsigned()) {
            const uint64_t v = j.get<uint64_t>();
            if (v > static_cast<uint64_t>(hi)) return OutOfRange(error, j);
            out = static_cast<T>(v);
            return true;
        }
        if (j.is_number_integer()) {
            const int64_t v = j.get<int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (v < static_cast<int64_t>(lo) || v > static_cast<int64_t>(hi)) return OutOfRange(error, j);
            } else {
                if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(hi))
                    return OutOfRange(error, j);
            }
            out = static_cast<T>(v);
            return true;
        }
        if (j.is_number_float()) {
            // 5.0 from a client that writes every number as a decimal is still the whole number 5.
            const double v = j.get<double>();
            if (!std::isfinite(v) || std::trunc(v) != v) return detail::Fail(error, "a whole number", j);
            // The type holds [lo, 2^digits): 2^digits itself is a double that `hi` rounds up to, and
            // casting it would be undefined.
            const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
            if (v < static_cast<double>(lo) || v >= limit) return OutOfRange(error, j);
            out = static_cast<T>(v);
            return true;
        }
        return detail::Fail(error, "a whole number", j);
    }
    static std::string Name() {
        if constexpr (std::is_signed_v<T>)
            return sizeof(T) == 8 ? "int64" : "int";
        else
            return sizeof(T) == 8 ? "uint64" : "uint";
    }

  private:
    static bool OutOfRange(std::string& error, const Json& j) {
        error = "whole number " + DumpJson(j) + " is out of range for " + Name();
        return false;
    }
};

template <std::floating_point T>
struct Codec<T> {
    static Json To(T v, const Context&) {
        if (!std::isfinite(v)) return nullptr;
        if constexpr (std::same_as<T, float>)
            return FloatToJson(v);
        else
            return static_cast<double>(v);
    }
    static bool From(const Json& j, T& out, const Context&, std::string& error) {
        if (!j.is_number()) return detail::Fail(error, "a number", j);
        const double v = j.get<double>();
        if (std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max())) {
            error = "number " + DumpJson(j) + " is out of range for " + Name();
            return false;
        }
        out = static_cast<T>(v);
        return true;
    }
    static std::string Name() { return std::same_as<T, float> ? "float" : "double"; }
};

template <>
struct Codec<std::string> {
    static Json To(const std::string& v, const Context&) { return v; }
    static bool From(const Json& j, std::string& out, const Context&, std::string& error) {
        // No conversion from other types: the number 5 is refused, not read as "5".
        if (!j.is_string()) return detail::Fail(error, "text", j);
        out = j.get<std::string>();
        return true;
    }
    static std::string Name() { return "text"; }
};

template <NamedEnum E>
struct Codec<E> {
    static Json To(E v, const Context&) {
        const std::string_view name = EnumToName(v);
        // Written as its number so the value stays visible. From takes names only, so this form
        // does not read back.
        if (name.empty()) return static_cast<int64_t>(v);  // a value the table does not name
        return std::string(name);
    }
    static bool From(const Json& j, E& out, const Context&, std::string& error) {
        if (!j.is_string()) return detail::Fail(error, Name() + " by name", j);
        // get_ref avoids copying the text but throws on another type, so the is_string test above
        // has to stay first.
        if (auto v = EnumFromName<E>(j.get_ref<const std::string&>())) {
            out = *v;
            return true;
        }
        error = "unknown " + Name() + " " + DumpJson(j) + " (one of " + Choices() + ")";
        return false;
    }
    static std::string Name() { return std::string(LastNamePart(EnumNames<E>::typeName)); }

  private:
    // Keeps the error short. With 13 names the loop reaches n == 12 and ends with ", ..."; with
    // exactly 12 it finishes normally and adds no dots.
    static std::string Choices() {
        std::string out;
        size_t n = 0;
        for (const auto& entry : EnumNames<E>::Table()) {
            if (n == 12) return out + ", ...";
            if (n++) out += ", ";
            out += entry.name;
        }
        return out;
    }
};

namespace detail {
// The length must match exactly: two or four elements for a vec3 both fail with "expected a list
// of 3 numbers".
inline bool ArrayOf(const Json& j, size_t n, std::string_view what, std::string& error) {
    if (j.is_array() && j.size() == n) return true;
    return Fail(error, "a list of " + std::to_string(n) + " " + std::string(what), j);
}
}  // namespace detail

template <glm::length_t N, class T, glm::qualifier Q>
struct Codec<glm::vec<N, T, Q>> {
    using V = glm::vec<N, T, Q>;
    static Json To(const V& v, const Context& c) {
        Json out = Json::array();
        for (glm::length_t i = 0; i < N; ++i) out.push_back(Codec<T>::To(v[i], c));
        return out;
    }
    static bool From(const Json& j, V& out, const Context& c, std::string& error) {
        if (!detail::ArrayOf(j, N, "numbers", error)) return false;
        V v{};
        for (glm::length_t i = 0; i < N; ++i) {
            std::string inner;
            if (!Codec<T>::From(j[static_cast<size_t>(i)], v[i], c, inner)) {
                error = "element " + std::to_string(i) + ": " + inner;
                return false;
            }
        }
        out = v;
        return true;
    }
    static std::string Name() { return (std::is_integral_v<T> ? "ivec" : "vec") + std::to_string(N); }
};

// Quaternions as [w, x, y, z], the order glm constructs them in.
template <class T, glm::qualifier Q>
struct Codec<glm::qua<T, Q>> {
    using V = glm::qua<T, Q>;
    static Json To(const V& q, const Context& c) {
        return Json::array(
            {Codec<T>::To(q.w, c), Codec<T>::To(q.x, c), Codec<T>::To(q.y, c), Codec<T>::To(q.z, c)});
    }
    static bool From(const Json& j, V& out, const Context& c, std::string& error) {
        glm::vec<4, T, Q> v;
        if (!Codec<glm::vec<4, T, Q>>::From(j, v, c, error)) return false;
        out = V(v[0], v[1], v[2], v[3]);
        return true;
    }
    static std::string Name() { return "quat"; }
};

template <class T, class A>
struct Codec<std::vector<T, A>> {
    static Json To(const std::vector<T, A>& v, const Context& c) {
        Json out = Json::array();
        for (const auto& e : v) out.push_back(Codec<T>::To(e, c));
        return out;
    }
    // Replaces the whole list instead of merging into it. An empty JSON list gives an empty
    // vector, while null is refused.
    static bool From(const Json& j, std::vector<T, A>& out, const Context& c, std::string& error) {
        if (!j.is_array()) return detail::Fail(error, "a list", j);
        std::vector<T, A> v;
        v.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            // The element type must be default-constructible, since From fills an existing object.
            T e{};
            std::string inner;
            if (!Codec<T>::From(j[i], e, c, inner)) {
                error = "element " + std::to_string(i) + ": " + inner;
                return false;
            }
            v.push_back(std::move(e));
        }
        out = std::move(v);
        return true;
    }
    static std::string Name() { return "list<" + TypeName<T>() + ">"; }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static Json To(const std::array<T, N>& v, const Context& c) {
        Json out = Json::array();
        for (const auto& e : v) out.push_back(Codec<T>::To(e, c));
        return out;
    }
    // Unlike a vector, the size belongs to the type, so a shorter list is refused and never
    // padded.
    static bool From(const Json& j, std::array<T, N>& out, const Context& c, std::string& error) {
        if (!detail::ArrayOf(j, N, "values", error)) return false;
        std::array<T, N> v{};
        for (size_t i = 0; i < N; ++i) {
            std::string inner;
            if (!Codec<T>::From(j[i], v[i], c, inner)) {
                error = "element " + std::to_string(i) + ": " + inner;
                return false;
            }
        }
        out = std::move(v);
        return true;
    }
    static std::string Name() { return TypeName<T>() + "[" + std::to_string(N) + "]"; }
};

template <class A, class B>
struct Codec<std::pair<A, B>> {
    static Json To(const std::pair<A, B>& v, const Context& c) {
        return Json::array({Codec<A>::To(v.first, c), Codec<B>::To(v.second, c)});
    }
    static bool From(const Json& j, std::pair<A, B>& out, const Context& c, std::string& error) {
        if (!detail::ArrayOf(j, 2, "values", error)) return false;
        std::pair<A, B> v{};
        // Shared by both halves; it is filled only on a failure, and each failure returns at once.
        std::string inner;
        if (!Codec<A>::From(j[0], v.first, c, inner)) {
            error = "element 0: " + inner;
            return false;
        }
        if (!Codec<B>::From(j[1], v.second, c, inner)) {
            error = "element 1: " + inner;
            return false;
        }
        out = std::move(v);
        return true;
    }
    static std::string Name() { return "(" + TypeName<A>() + ", " + TypeName<B>() + ")"; }
};

template <class T>
struct Codec<std::optional<T>> {
    static Json To(const std::optional<T>& v, const Context& c) {
        return v ? Codec<T>::To(*v, c) : Json(nullptr);
    }
    static bool From(const Json& j, std::optional<T>& out, const Context& c, std::string& error) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        T v{};
        if (!Codec<T>::From(j, v, c, error)) return false;
        out = std::move(v);
        return true;
    }
    static std::string Name() { return TypeName<T>() + "?"; }
};

// Object references travel as the object's path from its root ("Canvas/PageMain/ButtonPlay"), or
// null when empty; reading a path looks the object up in the context's scene.
template <>
struct Codec<ObjectRef> {
    static Json To(const ObjectRef& v, const Context& c);
    static bool From(const Json& j, ObjectRef& out, const Context& c, std::string& error);
    static std::string Name() { return "object"; }
};

// Goes through ObjectRef both ways, so paths and errors match. The pointer read is a bare one and
// does not keep its object alive.
template <>
struct Codec<GameObject*> {
    static Json To(GameObject* v, const Context& c) { return Codec<ObjectRef>::To(ObjectRef(v), c); }
    static bool From(const Json& j, GameObject*& out, const Context& c, std::string& error) {
        ObjectRef ref;
        if (!Codec<ObjectRef>::From(j, ref, c, error)) return false;
        out = ref.Get();
        return true;
    }
    static std::string Name() { return "object"; }
};

namespace detail {
GameObject* OwnerOf(const Component& component);
// match is a plain function pointer, so a lambda passed here cannot capture anything. The caller's
// class is fixed inside the lambda by the template instead.
Component* FindOnObject(GameObject* object, bool (*match)(Component*));
}  // namespace detail

// A component pointer travels as its object's path; reading takes the object's first component
// of that class.
template <class T>
requires std::derived_from<T, Component>
struct Codec<T*> {
    static Json To(T* v, const Context& c) {
        return v ? Codec<ObjectRef>::To(ObjectRef(detail::OwnerOf(*v)), c) : Json(nullptr);
    }
    static bool From(const Json& j, T*& out, const Context& c, std::string& error) {
        ObjectRef ref;
        if (!Codec<ObjectRef>::From(j, ref, c, error)) return false;
        if (!ref) {
            out = nullptr;
            return true;
        }
        Component* found = detail::FindOnObject(
            ref.Get(), [](Component* comp) { return dynamic_cast<T*>(comp) != nullptr; });
        if (!found) {
            error = "object " + DumpJson(j) + " has no component of the expected class";
            return false;
        }
        out = dynamic_cast<T*>(found);
        return true;
    }
    static std::string Name() { return "object"; }
};

}  // namespace zentharo::platform::reflect
