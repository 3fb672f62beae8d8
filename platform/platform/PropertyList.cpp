#include "platform/PropertyList.h"

#include <tinyxml2.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

const char* textOf(const XMLElement* e) {
    const char* t = e->GetText();
    return t ? t : "";
}

Value readValue(const XMLElement* e, int depth);

// Deeper nesting than this is not a settings or sheet file but an attack on the stack.
constexpr int kMaxDepth = 64;

Value readDict(const XMLElement* e, int depth) {
    ValueMap map;
    const XMLElement* child = e->FirstChildElement();
    while (child) {
        if (std::strcmp(child->Name(), "key") != 0) {
            child = child->NextSiblingElement();  // stray element where a key belongs: skip it
            continue;
        }
        std::string key = textOf(child);
        const XMLElement* valueElement = child->NextSiblingElement();
        if (!valueElement) break;
        if (std::strcmp(valueElement->Name(), "key") == 0) {
            child = valueElement;  // a key without a value
            continue;
        }
        map[key] = readValue(valueElement, depth + 1);
        child = valueElement->NextSiblingElement();
    }
    return Value(std::move(map));
}

Value readArray(const XMLElement* e, int depth) {
    ValueVector vector;
    for (const XMLElement* child = e->FirstChildElement(); child; child = child->NextSiblingElement()) {
        vector.push_back(readValue(child, depth + 1));
    }
    return Value(std::move(vector));
}

Value readInteger(const char* text) {
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (errno == 0 && v >= INT_MIN && v <= INT_MAX) return Value(static_cast<int>(v));
    return Value(std::strtod(text, nullptr));
}

Value readValue(const XMLElement* e, int depth) {
    if (depth > kMaxDepth) return Value();
    const char* name = e->Name();
    if (std::strcmp(name, "dict") == 0) return readDict(e, depth);
    if (std::strcmp(name, "array") == 0) return readArray(e, depth);
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0) {
        return Value(std::string(textOf(e)));
    }
    if (std::strcmp(name, "integer") == 0) return readInteger(textOf(e));
    if (std::strcmp(name, "real") == 0) return Value(std::strtod(textOf(e), nullptr));
    if (std::strcmp(name, "true") == 0) return Value(true);
    if (std::strcmp(name, "false") == 0) return Value(false);
    return Value();
}

bool isXmlSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; }

// Text content escaped for XML. Carriage returns and other control characters are written as
// character references so that the reader gets them back instead of a normalised line end, and
// so is white space at either end: a reader drops a text of white space alone.
void appendEscaped(std::string& out, const std::string& text) {
    size_t first = 0;
    while (first < text.size() && isXmlSpace(text[first])) ++first;
    size_t end = text.size();
    while (end > first && isXmlSpace(text[end - 1])) --end;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        const unsigned char c = static_cast<unsigned char>(ch);
        const bool outerSpace = (i < first || i >= end) && isXmlSpace(ch);
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default:
                if (outerSpace || (c < 0x20 && ch != '\n' && ch != '\t')) {
                    out += "&#" + std::to_string(c) + ";";
                } else {
                    out.push_back(ch);
                }
        }
    }
}

void appendLeaf(std::string& out, int depth, const char* tag, const std::string& text) {
    out.append(static_cast<size_t>(depth) * 4, ' ');
    out += "<";
    out += tag;
    out += ">";
    appendEscaped(out, text);
    out += "</";
    out += tag;
    out += ">\n";
}

void writeValue(std::string& out, const Value& v, int depth) {
    const std::string indent(static_cast<size_t>(depth) * 4, ' ');
    switch (v.getType()) {
        case Value::Type::Null: return;
        case Value::Type::Boolean: out += indent + (v.asBool() ? "<true/>\n" : "<false/>\n"); return;
        case Value::Type::Integer: appendLeaf(out, depth, "integer", v.asString()); return;
        case Value::Type::Float:
        case Value::Type::Double: appendLeaf(out, depth, "real", v.asString()); return;
        case Value::Type::String: appendLeaf(out, depth, "string", v.asString()); return;
        case Value::Type::Vector:
            out += indent + "<array>\n";
            for (const Value& item : v.asValueVector()) writeValue(out, item, depth + 1);
            out += indent + "</array>\n";
            return;
        case Value::Type::Map:
            out += indent + "<dict>\n";
            for (const auto& entry : v.asValueMap()) {
                if (entry.second.isNull()) continue;
                appendLeaf(out, depth + 1, "key", entry.first);
                writeValue(out, entry.second, depth + 1);
            }
            out += indent + "</dict>\n";
            return;
    }
}

}  // namespace

bool isStorableText(const std::string& text) { return text.find('\0') == std::string::npos; }

bool parsePropertyList(const std::string& xml, Value& root) {
    root = Value();
    XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return false;
    const XMLElement* top = doc.RootElement();
    if (!top) return false;
    if (std::strcmp(top->Name(), "plist") == 0) {
        top = top->FirstChildElement();
        if (!top) return false;
    }
    if (std::strcmp(top->Name(), "dict") != 0 && std::strcmp(top->Name(), "array") != 0) return false;
    root = readValue(top, 0);
    return true;
}

std::string writePropertyList(const Value& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    writeValue(out, root, 0);
    out += "</plist>\n";
    return out;
}

}  // namespace engine
