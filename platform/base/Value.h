#pragma once
// A dynamically typed value as property lists and stored settings hold it: null, bool, int,
// float, double, string, a vector of values or a map from text to value. Values are plain data:
// copying copies the whole tree, and a Value may be used on any thread that owns it.
//
// The as*() conversions never fail: a value that has no sensible reading as the requested kind
// gives 0, false or the empty text, so a broken file leaves zeros rather than stopping the game.
//
//   engine::ValueMap dict;
//   dict["money"] = 1200;
//   int money = dict["money"].asInt();                // 1200
//   std::string text = dict["money"].asString();      // "1200"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
// Ordered by key so that a written property list is the same bytes for the same content.
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    enum class Type { Null, Boolean, Integer, Float, Double, String, Vector, Map };

    Value() = default;
    Value(bool v);
    Value(int v);
    Value(float v);
    Value(double v);
    Value(const char* v);
    Value(const std::string& v);
    Value(std::string&& v);
    Value(const ValueVector& v);
    Value(ValueVector&& v);
    Value(const ValueMap& v);
    Value(ValueMap&& v);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }

    // Numbers read from text take the leading decimal number ("12abc" gives 12, "abc" gives 0);
    // floats are truncated towards zero and clamped to the int range.
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    // False for false, 0, 0.0, the empty text, "0" and "false"; true for every other scalar.
    bool asBool() const;
    // Booleans read "true"/"false"; floats in their shortest form that reads back the same.
    std::string asString() const;

    // The held container, or an empty one for any other kind.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    // Mutable access turns the value into an (empty) container of that kind first if needed.
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    static const Value Null;

private:
    void reset();
    void copyFrom(const Value& other);

    Type type_ = Type::Null;
    union {
        bool boolValue_;
        int intValue_;
        float floatValue_;
        double doubleValue_ = 0;
    };
    // Kept outside the union so that only the kinds in use pay for their storage.
    std::string string_;
    std::unique_ptr<ValueVector> vector_;
    std::unique_ptr<ValueMap> map_;
};

}  // namespace engine
