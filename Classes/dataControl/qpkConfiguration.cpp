#include "qpkConfiguration.h"

#include <json/json.h>

#include <cctype>
#include <charconv>
#include <climits>

#include "DataFiles.h"
#include "JsonRead.h"
#include "ValueConversion.h"

namespace {

// The member of an object, or null when the value is no object or lacks the key. Looking a key
// up in anything but an object would make the JSON library throw.
const Json::Value* member(const Json::Value& object, const char* key) {
    if (!object.isObject()) return nullptr;
    return object.find(key, key + std::char_traits<char>::length(key));
}

float readFloat(const Json::Value* v) {
    // isDouble() holds for every JSON number, integer or not.
    return v && v->isDouble() ? dataControl::clampToFloat(v->asDouble()) : 0.0f;
}

int readWhole(const Json::Value* v) {
    if (!v || !v->isDouble()) return 0;
    if (v->isInt()) return v->asInt();
    return dataControl::clampToInt(v->asDouble());
}

// The file's unsigned values: a fraction is truncated, a negative number (no unsigned value)
// reads as 0, and the field's 32-bit range caps the rest.
int readUnsigned(const Json::Value* v) {
    if (!v || !v->isDouble()) return 0;
    if (v->isUInt()) return dataControl::clampToInt(static_cast<int64_t>(v->asUInt()));
    double d = v->asDouble();
    return d < 0 ? 0 : dataControl::clampToInt(d);
}

std::string readString(const Json::Value* v) { return v && v->isString() ? v->asString() : std::string(); }

// Leading optional sign and decimal digits of text from position start; 0 when there are none
// or start lies past the end. Saturates instead of overflowing.
long leadingWhole(const std::string& text, size_t start) {
    if (start >= text.size()) return 0;
    size_t i = start;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        if (value < INT_MAX) value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

}  // namespace

qpkConfiguration* qpkConfiguration::getInstance() {
    static qpkConfiguration* instance = new qpkConfiguration(dataControl::readDataFile(configurationFile));
    return instance;
}

qpkConfiguration::qpkConfiguration(const std::string& jsonText) {
    Json::Value root;
    // A broken file reads as zeros without a word; only a text built to exhaust the parser is
    // worth a line.
    const std::string what = std::string("json file [") + configurationFile + "]";
    if (!dataControl::readJson(jsonText, &root, what.c_str(), false)) return;

    outTime = readFloat(member(root, "outTime"));
    inTime = readFloat(member(root, "inTime"));
    gridWidth = readFloat(member(root, "gridWidth"));
    gridHeight = readFloat(member(root, "gridHeight"));
    updateOnlineTime = readFloat(member(root, "updateOnlineTime"));
    rollTime = readFloat(member(root, "rollTime"));
    moveTime = readFloat(member(root, "moveTime"));
    delayTime = readFloat(member(root, "delayTime"));
    connectOvertime = readUnsigned(member(root, "connectOvertime"));
    sendMoney = readUnsigned(member(root, "sendMoney"));
    doubleTime = readFloat(member(root, "doubleTime"));

    const Json::Value* guides = member(root, "GuideAnimation");
    if (!guides || !guides->isArray()) return;
    for (const Json::Value& element : *guides) {
        // An entry that is no object carries no guide at all; keeping it would add a guide of
        // type 0 with no cards.
        if (!element.isObject()) continue;
        GuideAnimationInfo info;
        info.type = readWhole(member(element, "type"));
        info.voice = readString(member(element, "voice"));
        info.time = readFloat(member(element, "time"));
        if (const Json::Value* cards = member(element, "poker"); cards && cards->isArray()) {
            for (const Json::Value& card : *cards) info.poker.push_back(parsePokerText(readString(&card)));
        }
        if (const Json::Value* steps = member(element, "action"); steps && steps->isArray()) {
            for (const Json::Value& step : *steps) info.action.push_back(parseActionText(readString(&step)));
        }
        guideAnimations.push_back(std::move(info));
    }
}

::poker qpkConfiguration::parsePokerText(const std::string& text) {
    struct ColourWord {
        const char* word;
        ::poker::FLOWER_COLOR colour;
        size_t countAt;  // the count stands after the word and one separator character
    };
    static const ColourWord words[] = {
        {"HONG", ::poker::HONG, 5}, {"HEI", ::poker::HEI, 4}, {"MEI", ::poker::MEI, 4}, {"FANG", ::poker::FANG, 5}};

    ::poker::FLOWER_COLOR colour = ::poker::NO_COLOR;
    size_t countAt = 0;
    for (const ColourWord& w : words) {
        if (text.find(w.word) != std::string::npos) {
            colour = w.colour;
            countAt = w.countAt;
            break;
        }
    }
    long count = leadingWhole(text, countAt);
    if (count < ::poker::NO_COUNT || count > ::poker::BIG_JOKER) count = ::poker::NO_COUNT;
    return ::poker{colour, static_cast<::poker::COUNT>(count)};
}

float qpkConfiguration::parseActionText(const std::string& text) {
    if (text == "left") return -1.0f;
    if (text == "right") return -2.0f;
    if (text == "ok") return -3.0f;

    // Only a plain decimal number counts: sign, digits, an optional fraction and exponent. Words
    // such as "inf" or "nan" and hexadecimal forms are no wait.
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t start = i;
    auto digits = [&](size_t from) {
        size_t j = from;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        return j;
    };
    size_t end = digits(i);
    size_t mantissaDigits = end - start;
    if (end < text.size() && text[end] == '.') {
        size_t afterPoint = digits(end + 1);
        mantissaDigits += afterPoint - end - 1;
        end = afterPoint;
    }
    if (mantissaDigits == 0) return 0.0f;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        size_t j = end + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        size_t expEnd = digits(j);
        if (expEnd > j) end = expEnd;
    }
    double value = 0;
    auto result = std::from_chars(text.data() + start, text.data() + end, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) value = 0;
    return dataControl::clampToFloat(negative ? -value : value);
}
