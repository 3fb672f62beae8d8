#include "JsonRead.h"

#include <json/reader.h>

#include <exception>
#include <memory>

#include "base/JsonNesting.h"
#include "base/Log.h"

namespace dataControl {

bool readJson(const std::string& text, Json::Value* root, const char* what, bool logSyntaxErrors) {
    *root = Json::Value();
    if (text.empty()) return false;
    if (!engine::jsonNestingWithin(text)) {
        ENGINE_LOGE("%s is nested deeper than %d levels", what, engine::kMaxJsonNesting);
        return false;
    }
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // Above the depth checked: the parser's own limit is never the one that decides.
    builder["stackLimit"] = engine::kMaxJsonNesting + 1;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    bool parsed = false;
    try {
        parsed = reader->parse(text.data(), text.data() + text.size(), root, &errors);
    } catch (const std::exception& e) {  // jsoncpp throws where its own limits are reached
        errors = e.what();
    }
    if (!parsed) {
        for (char& c : errors)
            if (c == '\n') c = ' ';
        while (!errors.empty() && errors.back() == ' ') errors.pop_back();
        if (logSyntaxErrors) ENGINE_LOGE("%s has parse error: %s", what, errors.c_str());
        *root = Json::Value();
        return false;
    }
    return true;
}

}  // namespace dataControl
