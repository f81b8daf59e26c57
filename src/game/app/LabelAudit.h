#pragma once
// The label audit of the headless driver: what is wrong with a label as the player would see it.
// A label that names a table entry but shows nothing, a table text shown with its "?" still in
// place of the number, an entry's name shown instead of its text, and any character its font
// has no glyph for. (A "?" the screen means to show, as in "WEEK: ?" before the week is known, is
// not a finding.)
#include <string>
#include <vector>

#include "platform/ui/Label.h"

namespace zentharo {

struct LabelAudit {
    std::string font;                   // the family its font pattern gives
    std::vector<std::string> findings;  // one line each; empty: nothing wrong
};

LabelAudit AuditLabel(const platform::Label& label);
// Whether the plain text holds a "?" that stands alone (not a question mark after a word).
bool HasPlaceholder(const std::string& plainText);

}  // namespace zentharo
