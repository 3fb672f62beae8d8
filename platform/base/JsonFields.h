#pragma once
// Strict reading of one JSON object of the engine's own file formats (layout files, animation
// files). Every getter names a key the format knows; a key that is present but of the wrong kind
// or out of range makes the reader fail with a message naming the place in the file, and
// finish() fails on any key no getter asked for, so a misspelt key in an authored file is an
// error rather than a silently ignored setting. A missing key leaves the output untouched: the
// caller's value is the default. The key "comment" is allowed everywhere and ignored.
//
// Engine-internal: jsoncpp is a private dependency of the engine, so only the engine's .cpp files
// include this header. Any thread; an instance is used by one thread.
//
//   JsonFields f(object, "widget \"Btn_ok\"");
//   f.integer("tag", desc.tag);
//   f.vec2("position", desc.position);
//   if (!f.finish()) return fail(f.error());

#include <json/json.h>

#include <cstdint>
#include <set>
#include <string>

#include "base/Types.h"

namespace engine {

class JsonFields {
public:
    // `where` prefixes every message ("widget \"root/Btn_ok\"").
    JsonFields(const Json::Value& object, std::string where);
    JsonFields(const JsonFields&) = delete;
    JsonFields& operator=(const JsonFields&) = delete;

    bool has(const char* key);
    // The member as it stands (null when absent); marks the key known.
    const Json::Value& raw(const char* key);

    void string(const char* key, std::string& out);
    void boolean(const char* key, bool& out);
    void integer(const char* key, int& out, int min = INT32_MIN, int max = INT32_MAX);
    void number(const char* key, float& out, float min = -3.4e38f, float max = 3.4e38f);
    void byte(const char* key, uint8_t& out) {
        int v = out;
        integer(key, v, 0, 255);
        out = static_cast<uint8_t>(v);
    }
    // [x, y]
    void vec2(const char* key, Vec2& out);
    // [width, height], both zero or more
    void size(const char* key, Size& out);
    // [x, y, width, height], sizes zero or more
    void rect(const char* key, Rect& out);
    // [r, g, b], each 0 to 255
    void color3(const char* key, Color3B& out);
    // [r, g, b] or [r, g, b, a]; alpha 255 when left out
    void color4(const char* key, Color4B& out);

    // Records a failure of the caller's own check.
    void fail(const std::string& message);
    bool ok() const { return error_.empty(); }
    // Fails on keys that no getter named; returns ok().
    bool finish();
    const std::string& error() const { return error_; }

    // Parses a whole file's text as strict JSON (no comments, no duplicate keys, nothing after the
    // value). False with a one-line message on failure.
    static bool parse(const std::string& text, Json::Value& root, std::string& error);

private:
    const Json::Value* member(const char* key);
    bool numbers(const char* key, const Json::Value& v, size_t minCount, size_t maxCount, float* out);

    const Json::Value& object_;
    std::string where_;
    std::set<std::string> known_;
    std::string error_;
};

}  // namespace engine
