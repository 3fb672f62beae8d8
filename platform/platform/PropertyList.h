#pragma once
// Conversion between XML property lists (version 1.0) and Values. Pure functions: no files, no
// shared state, safe on any thread. FileUtils reads and writes files with them.
//
// Reading maps <dict> to a ValueMap, <array> to a ValueVector, <string>, <date> and <data> to
// text (data stays in its base64 form), <integer> to int (or double when it does not fit),
// <real> to double and <true/>/<false/> to bool. Writing is the reverse; null values are left
// out, floats and doubles become <real>. Text is written escaped, in UTF-8, whitespace kept.

#include <string>

#include "base/Value.h"

namespace engine {

// Parses a whole document. Returns false (and leaves root null) when the text is not XML or its
// root element is neither <plist> holding one value nor a bare <dict>/<array>.
bool parsePropertyList(const std::string& xml, Value& root);

// Whether a key or text reads back exactly as written: every text but one holding a NUL, which
// XML cannot carry.
bool isStorableText(const std::string& text);

// The document text for a value, normally a ValueMap or a ValueVector. Every storable text
// (white space alone, line ends and control characters included) reads back exactly.
std::string writePropertyList(const Value& root);

}  // namespace engine
