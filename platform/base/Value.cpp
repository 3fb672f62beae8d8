/*
 * Stores one value of a changing kind and converts it on request. type_ decides which member is
 * meaningful: a scalar in the union, string_, vector_ or map_. Each constructor, copy and move
 * keeps the tag and its member in step, and the conversions, the container accessors and the
 * comparison rely on that when they switch on the tag and follow the container pointers without a
 * null check.
 */
#include "base/Value.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// The const accessors return references to these for other kinds, so they have to outlive the
// call.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;

// The range is tested before the cast because converting an out-of-range double to int is
// undefined. NaN fails both comparisons and needs its own test. For example, 3e9 gives INT_MAX and
// -2.9 gives -2.
int clampToInt(double d) {
    if (std::isnan(d)) return 0;
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);
}

int intFromText(const std::string& s) {
    // strtoll stops at the long long limits on overflow, so even a very long run of digits ends up
    // clamped below: "3000000000" gives 2147483647.
    long long v = std::strtoll(s.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

double doubleFromText(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// The shortest "%.*g" text that reads back as the same number.
template <typename T>
std::string shortestText(T v, int maxDigits) {
    char buf[40];
    // Tries one more significant digit each time. For 1200, one digit prints "1e+03", which reads
    // back as 1000; two digits print "1.2e+03", which matches and is returned.
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
        // The cast to T matters for floats: "0.1" read as a double differs from 0.1f, but rounded
        // to float it is equal.
        if (static_cast<T>(std::strtod(buf, nullptr)) == v) return buf;
    }
    // NaN gets here, since it never equals itself.
    std::snprintf(buf, sizeof buf, "%.*g", maxDigits, static_cast<double>(v));
    return buf;
}

}  // namespace

const Value Value::Null{};

Value::Value(bool v) : type_(Type::Boolean) { boolValue_ = v; }
Value::Value(int v) : type_(Type::Integer) { intValue_ = v; }
Value::Value(float v) : type_(Type::Float) { floatValue_ = v; }
Value::Value(double v) : type_(Type::Double) { doubleValue_ = v; }
// A null pointer becomes an empty text of type String, not a Null value.
Value::Value(const char* v) : type_(Type::String), string_(v ? v : "") {}
Value::Value(const std::string& v) : type_(Type::String), string_(v) {}
Value::Value(std::string&& v) : type_(Type::String), string_(std::move(v)) {}
Value::Value(const ValueVector& v) : type_(Type::Vector), vector_(new ValueVector(v)) {}
Value::Value(ValueVector&& v) : type_(Type::Vector), vector_(new ValueVector(std::move(v))) {}
Value::Value(const ValueMap& v) : type_(Type::Map), map_(new ValueMap(v)) {}
Value::Value(ValueMap&& v) : type_(Type::Map), map_(new ValueMap(std::move(v))) {}

Value::Value(const Value& other) { copyFrom(other); }

Value::Value(Value&& other) noexcept
    : type_(other.type_),
      string_(std::move(other.string_)),
      vector_(std::move(other.vector_)),
      map_(std::move(other.map_)) {
    doubleValue_ = 0;
    switch (type_) {
        case Type::Boolean: boolValue_ = other.boolValue_; break;
        case Type::Integer: intValue_ = other.intValue_; break;
        case Type::Float: floatValue_ = other.floatValue_; break;
        case Type::Double: doubleValue_ = other.doubleValue_; break;
        default: break;
    }
    // Makes the source Null, so its tag cannot still name a container that has moved away.
    other.reset();
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // The full copy is made before anything here changes: other may be an element inside this
        // value's own tree, and a failed allocation leaves the old content intact.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this == &other) return *this;
    reset();
    type_ = other.type_;
    switch (type_) {
        case Type::Boolean: boolValue_ = other.boolValue_; break;
        case Type::Integer: intValue_ = other.intValue_; break;
        case Type::Float: floatValue_ = other.floatValue_; break;
        case Type::Double: doubleValue_ = other.doubleValue_; break;
        default: break;
    }
    string_ = std::move(other.string_);
    vector_ = std::move(other.vector_);
    map_ = std::move(other.map_);
    other.reset();
    return *this;
}

Value::~Value() = default;

void Value::reset() {
    type_ = Type::Null;
    doubleValue_ = 0;
    string_.clear();
    vector_.reset();
    map_.reset();
}

// Expects a freshly constructed value, as in the copy constructor: members left over from another
// kind are not cleared.
void Value::copyFrom(const Value& other) {
    type_ = other.type_;
    doubleValue_ = 0;
    switch (type_) {
        case Type::Boolean: boolValue_ = other.boolValue_; break;
        case Type::Integer: intValue_ = other.intValue_; break;
        case Type::Float: floatValue_ = other.floatValue_; break;
        case Type::Double: doubleValue_ = other.doubleValue_; break;
        case Type::String: string_ = other.string_; break;
        // Copying the container copies each element through the copy constructor, and so the whole
        // tree below it.
        case Type::Vector: vector_.reset(new ValueVector(*other.vector_)); break;
        case Type::Map: map_.reset(new ValueMap(*other.map_)); break;
        case Type::Null: break;
    }
}

int Value::asInt() const {
    switch (type_) {
        case Type::Boolean: return boolValue_ ? 1 : 0;
        case Type::Integer: return intValue_;
        case Type::Float: return clampToInt(floatValue_);
        case Type::Double: return clampToInt(doubleValue_);
        // Only a leading integer is read, so "1e3" gives 1 here but 1000 from asDouble().
        case Type::String: return intFromText(string_);
        default: return 0;
    }
}

float Value::asFloat() const {
    switch (type_) {
        case Type::Float: return floatValue_;
        // Large integers may round: 16777217 becomes 16777216.
        default: return static_cast<float>(asDouble());
    }
}

double Value::asDouble() const {
    switch (type_) {
        case Type::Boolean: return boolValue_ ? 1.0 : 0.0;
        case Type::Integer: return intValue_;
        case Type::Float: return floatValue_;
        case Type::Double: return doubleValue_;
        case Type::String: return doubleFromText(string_);
        default: return 0.0;
    }
}

bool Value::asBool() const {
    switch (type_) {
        case Type::Boolean: return boolValue_;
        case Type::Integer: return intValue_ != 0;
        case Type::Float: return floatValue_ != 0.0f;
        case Type::Double: return doubleValue_ != 0.0;
        // Text is judged by spelling, not by number: "0.0" and "False" are both true.
        case Type::String: return !(string_.empty() || string_ == "0" || string_ == "false");
        // Containers are false even when they hold elements.
        default: return false;
    }
}

std::string Value::asString() const {
    switch (type_) {
        case Type::Boolean: return boolValue_ ? "true" : "false";
        case Type::Integer: return std::to_string(intValue_);
        // Nine significant digits are enough to read any finite float back exactly, and 17 do the
        // same for a double.
        case Type::Float: return shortestText(floatValue_, 9);
        case Type::Double: return shortestText(doubleValue_, 17);
        case Type::String: return string_;
        default: return std::string();
    }
}

const ValueVector& Value::asValueVector() const { return type_ == Type::Vector ? *vector_ : kEmptyVector; }

const ValueMap& Value::asValueMap() const { return type_ == Type::Map ? *map_ : kEmptyMap; }

// Switching kind discards the old content: an Integer 5 becomes an empty vector. The tag is set
// after reset(), which would otherwise put it back to Null. An existing vector is returned as it
// stands.
ValueVector& Value::asValueVector() {
    if (type_ != Type::Vector) {
        reset();
        type_ = Type::Vector;
        vector_.reset(new ValueVector());
    }
    return *vector_;
}

ValueMap& Value::asValueMap() {
    if (type_ != Type::Map) {
        reset();
        type_ = Type::Map;
        map_.reset(new ValueMap());
    }
    return *map_;
}

// Kinds are never converted for the comparison, so Integer 1 and Double 1.0 differ. Containers
// compare element by element through this same operator, which means a NaN anywhere inside makes a
// tree unequal to its own copy.
bool Value::operator==(const Value& other) const {
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::Null: return true;
        case Type::Boolean: return boolValue_ == other.boolValue_;
        case Type::Integer: return intValue_ == other.intValue_;
        case Type::Float: return floatValue_ == other.floatValue_;
        case Type::Double: return doubleValue_ == other.doubleValue_;
        case Type::String: return string_ == other.string_;
        case Type::Vector: return *vector_ == *other.vector_;
        case Type::Map: return *map_ == *other.map_;
    }
    return false;
}

}  // namespace engine
