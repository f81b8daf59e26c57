#pragma once
// A small XML reader for answers from web services: the document as a tree of elements (name,
// text of its own, child elements). Bounded: a document larger than maxBytes, deeper than
// kMaxXmlDepth or holding a document type declaration (and so entities) is refused with one line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentharo::platform {

inline constexpr size_t kMaxXmlDepth = 32;

struct XmlElement {
    std::string name;
    std::string text;  // the element's own character data, trimmed
    std::vector<XmlElement> children;

    // The first descendant of that name, depth first, in document order; null when none.
    const XmlElement* FindFirst(std::string_view element) const;
};

struct XmlLoad {
    std::optional<XmlElement> root;
    std::string error;
};

XmlLoad ParseXml(std::string_view text, size_t maxBytes = 64u << 10);

}  // namespace zentharo::platform
