/*
 * Turns JSON text into values, words conversion errors, and keeps the per-class tables of declared
 * members that are looked up by name. Outside text passes a size and depth scan before the parser
 * sees it. Conversion failures end as a false result plus a one-line reason, and the JSON quoted
 * in those reasons goes through one non-throwing dump. Object references resolve through the scene
 * in the context, while the member tables are filled at construction or by merging and then only
 * searched.
 */
#include "platform/reflect/Reflect.h"

#include <fmt/format.h>

#include <cstdlib>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace zentharo::platform::reflect {

namespace {

std::string Shorten(std::string text, size_t limit = 40) {
    if (text.size() <= limit) return text;
    text.resize(limit);
    return text + "...";
}

}  // namespace

// One pass over the bytes, with no recursion and no parsing. Depth rises on each opening bracket,
// so with a limit of 64 the 65th unclosed one is refused. Matching bracket kinds and valid syntax
// are left to the parser.
std::string CheckJsonLimits(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes)
        return "text of " + std::to_string(text.size()) + " bytes is longer than the limit of " +
               std::to_string(limits.maxBytes);
    size_t depth = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        // Brackets inside a string are text, not nesting. The escape flag covers exactly one
        // character, so in "a\"[" the inner quote does not end the string and the bracket is not
        // counted.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limits.maxDepth)
                return "nested deeper than " + std::to_string(limits.maxDepth) + " levels";
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return {};
}

bool ParseJson(std::string_view text, Json& out, std::string& error, const JsonLimits& limits) {
    error = CheckJsonLimits(text, limits);
    if (!error.empty()) return false;
    try {
        // The assignment happens only after a complete parse, so a syntax error leaves out as it
        // was.
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const std::exception& e) {
        // nlohmann's messages start with "[json.exception.parse_error.101] "; the rest says where and why.
        std::string_view what = e.what();
        if (!what.empty() && what.front() == '[') {
            const size_t close = what.find("] ");
            if (close != std::string_view::npos) what.remove_prefix(close + 2);
        }
        error = std::string(what);
        return false;
    }
}

std::string DumpJson(const Json& value) {
    // Indent -1 keeps the dump on one line, which the one-line error reasons rely on.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string DescribeJson(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case Json::value_t::string:
            // The dump adds quotes and escapes line breaks before the cut. A 50-letter text dumps
            // to 52 bytes and is shown as the opening quote, 39 letters and "...".
            return "text " + Shorten(DumpJson(value));
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "the number " + DumpJson(value);
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "a value of no JSON type";
    }
}

// Widening 0.1f straight to double would dump as 0.10000000149011612; going through text gives the
// double nearest to 0.1.
Json FloatToJson(float value) {
    // fmt writes the shortest text that reads back as the same float; as a double it prints the same.
    const std::string text = fmt::format("{}", value);
    return std::strtod(text.c_str(), nullptr);
}

// The result is a view into the argument, so it lives no longer than that text.
std::string_view LastNamePart(std::string_view qualified) {
    const size_t at = qualified.rfind("::");
    return at == std::string_view::npos ? qualified : qualified.substr(at + 2);
}

namespace detail {

// Returns false in every case, so a codec can report and leave in one return statement.
bool Fail(std::string& error, std::string_view expected, const Json& got) {
    error = "expected " + std::string(expected) + ", got " + DescribeJson(got);
    return false;
}

GameObject* OwnerOf(const Component& component) {
    return &component.gameObject();
}

Component* FindOnObject(GameObject* object, bool (*match)(Component*)) {
    if (!object) return nullptr;
    for (const auto& c : object->components())
        if (match(c.get())) return c.get();
    return nullptr;
}

std::string ArityError(size_t wanted, size_t got) {
    return fmt::format("takes {} argument{}, got {}", wanted, wanted == 1 ? "" : "s", got);
}

}  // namespace detail

Json Codec<ObjectRef>::To(const ObjectRef& v, const Context&) {
    GameObject* object = v.Get();
    // A reference that still yields a destroyed object is written as null, like an empty one.
    if (!object || object->destroyed()) return nullptr;
    return object->Path();
}

bool Codec<ObjectRef>::From(const Json& j, ObjectRef& out, const Context& c, std::string& error) {
    // Null is handled before the scene check, so clearing a reference works with an empty context.
    if (j.is_null()) {
        out = ObjectRef();
        return true;
    }
    if (!j.is_string()) return detail::Fail(error, "an object path or null", j);
    if (!c.scene) {
        error = "no scene to find object " + DumpJson(j) + " in";
        return false;
    }
    GameObject* object = c.scene->FindPath(j.get_ref<const std::string&>());
    if (!object) {
        error = "no object at path " + DumpJson(j);
        return false;
    }
    out = ObjectRef(object);
    return true;
}

ClassInfo::ClassInfo(std::string name, std::initializer_list<Member> members)
    : ClassInfo(std::move(name), std::vector<Member>(members)) {}

ClassInfo::ClassInfo(std::string name, std::vector<Member> members) : name_(std::move(name)) {
    // Splits the variants into two lists, each keeping its declaration order.
    for (auto& m : members) {
        if (auto* f = std::get_if<FieldInfo>(&m))
            fields_.push_back(std::move(*f));
        else
            ops_.push_back(std::move(std::get<OpInfo>(m)));
    }
}

// Copies the members, so the parts need not outlive the result; the pointers must not be null.
// Duplicate names are kept, and lookups then find the one from the earlier part.
ClassInfo ClassInfo::Merge(std::string name, std::initializer_list<const ClassInfo*> parts) {
    ClassInfo merged;
    merged.name_ = std::move(name);
    for (const ClassInfo* part : parts) {
        merged.fields_.insert(merged.fields_.end(), part->fields_.begin(), part->fields_.end());
        merged.ops_.insert(merged.ops_.end(), part->ops_.begin(), part->ops_.end());
    }
    return merged;
}

const FieldInfo* ClassInfo::FindField(std::string_view name) const {
    for (const auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

const OpInfo* ClassInfo::FindOp(std::string_view name) const {
    for (const auto& o : ops_)
        if (o.name == name) return &o;
    return nullptr;
}

// A class with no members also gives true.
bool ClassInfo::AllStatic() const {
    for (const auto& f : fields_)
        if (!f.isStatic) return false;
    for (const auto& o : ops_)
        if (!o.isStatic) return false;
    return true;
}

}  // namespace zentharo::platform::reflect
