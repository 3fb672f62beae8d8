#pragma once
// The one way the game reads a JSON text it did not make itself (a downloaded file, a packaged
// table, the configuration): comments are allowed and dropped, the nesting depth is checked
// before parsing (the parser's recursion and its exceptions follow the text's depth), and
// whatever the parser throws is caught. A text that cannot be read leaves root null; it never
// ends the process. A text nested too deep is always worth one error line naming what was read
// (it was built to exhaust the parser); a plain syntax error is logged unless the caller reads
// broken files as defaults without a word; an empty text is left to the caller to report.
//
// Any thread.
//
//   Json::Value root;
//   if (!dataControl::readJson(body, &root, "the server address file")) return false;

#include <json/value.h>

#include <string>

namespace dataControl {

// True with the parsed text in root; false (root null) for an empty text, a text nested deeper
// than engine::kMaxJsonNesting or one that is no JSON.
bool readJson(const std::string& text, Json::Value* root, const char* what, bool logSyntaxErrors = true);

}  // namespace dataControl
