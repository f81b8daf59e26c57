/*
 * Turns XML text into a tree of elements that own copies of their names and text, so nothing in
 * the result points into the parser's document. Size and declaration checks run on the raw text
 * first, then pugixml parses it and a recursive copy builds the tree. Each refusal returns early
 * with one line in the error and the root unset.
 */
#include "platform/xml/Xml.h"

#include <pugixml.hpp>

namespace zentharo::platform {

namespace {

std::string Trimmed(std::string_view s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string_view::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(a, b - a + 1));
}

bool Convert(const pugi::xml_node& from, XmlElement& to, size_t depth) {
    // The top element is depth 0, so a limit of 3 would admit four levels.
    if (depth > kMaxXmlDepth) return false;
    to.name = from.name();
    std::string text;
    for (pugi::xml_node c = from.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
            text += c.value();
        } else if (c.type() == pugi::node_element) {
            // The reference to the new child stays valid, since the recursion appends only to that
            // child's own list.
            to.children.emplace_back();
            if (!Convert(c, to.children.back(), depth + 1)) return false;
        }
    }
    // Text on both sides of a child is joined before trimming: "<a> x<b/>y </a>" gives "xy".
    to.text = Trimmed(text);
    return true;
}

// Depth first in document order: a match nested in the first child wins over a later sibling.
const XmlElement* FindIn(const XmlElement& e, std::string_view name) {
    for (const XmlElement& c : e.children) {
        if (c.name == name) return &c;
        if (const XmlElement* f = FindIn(c, name)) return f;
    }
    return nullptr;
}

}  // namespace

const XmlElement* XmlElement::FindFirst(std::string_view element) const {
    if (name == element) return this;
    return FindIn(*this, element);
}

XmlLoad ParseXml(std::string_view text, size_t maxBytes) {
    XmlLoad out;
    if (text.size() > maxBytes) {
        out.error = "larger than " + std::to_string(maxBytes) + " bytes";
        return out;
    }
    if (text.find("<!DOCTYPE") != std::string_view::npos || text.find("<!ENTITY") != std::string_view::npos) {
        out.error = "a document type declaration is not read";
        return out;
    }
    pugi::xml_document doc;
    // No doctype, no entity expansion beyond the five predefined ones; pugixml loads nothing external.
    const unsigned options = (pugi::parse_default & ~pugi::parse_doctype) | pugi::parse_cdata;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!parsed) {
        out.error =
            std::string("not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset);
        return out;
    }
    pugi::xml_node top = doc.document_element();
    if (!top) {
        out.error = "no element";
        return out;
    }
    XmlElement root;
    if (!Convert(top, root, 0)) {
        out.error = "nested deeper than " + std::to_string(kMaxXmlDepth) + " elements";
        return out;
    }
    out.root = std::move(root);
    return out;
}

}  // namespace zentharo::platform
