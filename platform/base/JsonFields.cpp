/*
 * Reads the fields of one JSON object by name, checks kind and range, and keeps the first error.
 * The getters go through member(), which notes the key as known and returns null once an error is
 * set, so later getters do nothing and a caller can check once at the end. finish() has to come
 * after the getters, because it compares the object's keys with those asked for. parse() stands
 * apart: it turns text into the Json::Value a reader can work on.
 */
#include "base/JsonFields.h"

#include <cmath>
#include <exception>
#include <memory>
#include <sstream>

#include "base/JsonNesting.h"

namespace engine {

// Keeps a reference to the object, not a copy, so the Json::Value must outlive the reader.
JsonFields::JsonFields(const Json::Value& object, std::string where) : object_(object), where_(std::move(where)) {
    if (!object_.isObject()) fail("is not a JSON object");
    known_.insert("comment");
}

const Json::Value* JsonFields::member(const char* key) {
    // Noted before the checks, so a key that is absent, or asked for after an error, still counts
    // as known.
    known_.insert(key);
    if (!ok() || !object_.isObject()) return nullptr;
    return object_.find(key, key + std::char_traits<char>::length(key));
}

// Also false once an error is set, even if the key is there.
bool JsonFields::has(const char* key) { return member(key) != nullptr; }

const Json::Value& JsonFields::raw(const char* key) {
    // Static, so the reference returned for an absent key stays valid after the call.
    static const Json::Value null;
    const Json::Value* v = member(key);
    return v ? *v : null;
}

void JsonFields::fail(const std::string& message) {
    // Later errors are dropped, so the message names the first problem, as in: widget "Btn_ok":
    // "tag" must be a whole number.
    if (error_.empty()) error_ = where_ + ": " + message;
}

void JsonFields::string(const char* key, std::string& out) {
    const Json::Value* v = member(key);
    if (!v) return;
    if (!v->isString()) return fail(std::string("\"") + key + "\" must be a text");
    out = v->asString();
}

void JsonFields::boolean(const char* key, bool& out) {
    const Json::Value* v = member(key);
    if (!v) return;
    if (!v->isBool()) return fail(std::string("\"") + key + "\" must be true or false");
    out = v->asBool();
}

void JsonFields::integer(const char* key, int& out, int min, int max) {
    const Json::Value* v = member(key);
    if (!v) return;
    // isInt64 also accepts 3.0; a fraction is refused.
    if (!v->isInt64() && !(v->isDouble() && std::floor(v->asDouble()) == v->asDouble() && std::isfinite(v->asDouble())))
        return fail(std::string("\"") + key + "\" must be a whole number");
    // Compared as a double, so 3000000000 is refused by the range check before the cast to int
    // could overflow.
    double d = v->asDouble();
    if (d < min || d > max) {
        std::ostringstream m;
        m << "\"" << key << "\" must lie between " << min << " and " << max;
        return fail(m.str());
    }
    out = static_cast<int>(d);
}

void JsonFields::number(const char* key, float& out, float min, float max) {
    const Json::Value* v = member(key);
    if (!v) return;
    if (!v->isNumeric() || v->isBool()) return fail(std::string("\"") + key + "\" must be a number");
    double d = v->asDouble();
    if (!std::isfinite(d) || d < min || d > max) {
        std::ostringstream m;
        m << "\"" << key << "\" must lie between " << min << " and " << max;
        return fail(m.str());
    }
    out = static_cast<float>(d);
}

// Writes to out while it checks, so a failure can leave it partly filled; callers pass a local
// array with room for maxCount floats and copy it on only after success.
bool JsonFields::numbers(const char* key, const Json::Value& v, size_t minCount, size_t maxCount, float* out) {
    std::ostringstream shape;
    shape << "\"" << key << "\" must be a list of " << minCount;
    if (maxCount != minCount) shape << " or " << maxCount;
    shape << " numbers";
    if (!v.isArray() || v.size() < minCount || v.size() > maxCount) {
        fail(shape.str());
        return false;
    }
    for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
        // The size limit keeps the cast to float in range: 1e39 is a valid double but too large
        // for a float.
        if (!v[i].isNumeric() || v[i].isBool() || !std::isfinite(v[i].asDouble()) ||
            std::fabs(v[i].asDouble()) > 3.4e38) {
            fail(shape.str());
            return false;
        }
        out[i] = static_cast<float>(v[i].asDouble());
    }
    return true;
}

void JsonFields::vec2(const char* key, Vec2& out) {
    const Json::Value* v = member(key);
    float f[2];
    if (v && numbers(key, *v, 2, 2, f)) out = Vec2(f[0], f[1]);
}

void JsonFields::size(const char* key, Size& out) {
    const Json::Value* v = member(key);
    float f[2];
    if (!v || !numbers(key, *v, 2, 2, f)) return;
    if (f[0] < 0 || f[1] < 0) return fail(std::string("\"") + key + "\" must not be negative");
    out = Size(f[0], f[1]);
}

void JsonFields::rect(const char* key, Rect& out) {
    const Json::Value* v = member(key);
    float f[4];
    if (!v || !numbers(key, *v, 4, 4, f)) return;
    // Only width and height are checked; x and y may be negative.
    if (f[2] < 0 || f[3] < 0) return fail(std::string("\"") + key + "\" must not have a negative size");
    out = Rect(f[0], f[1], f[2], f[3]);
}

void JsonFields::color3(const char* key, Color3B& out) {
    const Json::Value* v = member(key);
    float f[3];
    if (!v || !numbers(key, *v, 3, 3, f)) return;
    // Must come before the casts below: 12.5 would lose its fraction unnoticed, and 300 doesn't
    // fit in a byte.
    for (float c : f)
        if (c < 0 || c > 255 || std::floor(c) != c)
            return fail(std::string("\"") + key + "\" components must be whole numbers from 0 to 255");
    out = Color3B(static_cast<uint8_t>(f[0]), static_cast<uint8_t>(f[1]), static_cast<uint8_t>(f[2]));
}

void JsonFields::color4(const char* key, Color4B& out) {
    const Json::Value* v = member(key);
    // numbers() overwrites only as many entries as the list has, so [10, 20, 30] keeps the preset
    // alpha of 255.
    float f[4] = {0, 0, 0, 255};
    if (!v || !numbers(key, *v, 3, 4, f)) return;
    for (float c : f)
        if (c < 0 || c > 255 || std::floor(c) != c)
            return fail(std::string("\"") + key + "\" components must be whole numbers from 0 to 255");
    out = Color4B(static_cast<uint8_t>(f[0]), static_cast<uint8_t>(f[1]), static_cast<uint8_t>(f[2]),
                  static_cast<uint8_t>(f[3]));
}

// Checks this object's own keys only; an object nested inside it needs a reader of its own. After
// an earlier error the key check is skipped.
bool JsonFields::finish() {
    if (!ok() || !object_.isObject()) return ok();
    for (const std::string& name : object_.getMemberNames()) {
        if (!known_.count(name)) {
            fail("unknown key \"" + name + "\"");
            break;
        }
    }
    return ok();
}

bool JsonFields::parse(const std::string& text, Json::Value& root, std::string& error) {
    // Runs before jsoncpp sees the text, because its parser recurses with the nesting.
    if (!jsonNestingWithin(text)) {
        error = "nested deeper than " + std::to_string(kMaxJsonNesting) + " levels";
        return false;
    }
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    // Set after strictMode(), which fills in a stackLimit of its own. The extra level is for a
    // value inside the deepest allowed array: a number within 256 arrays is the 257th value on
    // jsoncpp's stack.
    builder["stackLimit"] = kMaxJsonNesting + 1;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    bool parsed;
    try {
        parsed = reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    } catch (const std::exception& e) {  // jsoncpp throws where its own limits are reached
        errors = e.what();
        parsed = false;
    }
    if (!parsed) {
        // jsoncpp reports "* Line 3, Column 5\n  Syntax error..." ; keep it on one line.
        for (char& c : errors)
            if (c == '\n') c = ' ';
        while (!errors.empty() && errors.back() == ' ') errors.pop_back();
        error = errors.empty() ? "not valid JSON" : errors;
        return false;
    }
    return true;
}

}  // namespace engine
