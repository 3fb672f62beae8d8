/*
 * Parses layout JSON into a tree of WidgetDesc, checking as it goes and making no widgets.
 * parseLayout() checks the file's header and hands the root to readWidget(), which reads the
 * shared fields, then those of the widget's type, then calls itself for the children. Fields go
 * through JsonFields, which holds a fault until finish() is asked for the outcome; readWidget()
 * passes it up as the error text. The first widget found faulty ends the parse, and the caller
 * gets null.
 */
#include "ui/LayoutData.h"

#include "base/JsonFields.h"

namespace engine {

namespace {

struct TypeName {
    WidgetDesc::Type type;
    const char* name;
};

// Serves both directions, name to type in readWidget() and type to name in widgetTypeName(). A new
// type needs a row here as well as a case in readWidget() and one where the widget is made.
constexpr TypeName kTypeNames[] = {
    {WidgetDesc::Type::Widget, "Widget"},
    {WidgetDesc::Type::Layout, "Layout"},
    {WidgetDesc::Type::Button, "Button"},
    {WidgetDesc::Type::ImageView, "ImageView"},
    {WidgetDesc::Type::Text, "Text"},
    {WidgetDesc::Type::TextAtlas, "TextAtlas"},
    {WidgetDesc::Type::LoadingBar, "LoadingBar"},
};

// A path of names from the root, so a message points at the widget in a large file.
std::string placeOf(const std::string& parentPlace, const Json::Value& object, size_t index) {
    // A child may be a number or a string, so isObject() comes before the lookup by name. An
    // unnamed third child of "Panel" becomes "Panel/#2", and an unnamed root "#0".
    std::string name;
    if (object.isObject() && object["name"].isString()) name = object["name"].asString();
    if (name.empty()) name = "#" + std::to_string(index);
    return parentPlace.empty() ? name : parentPlace + "/" + name;
}

void readTextureType(JsonFields& f, WidgetDesc& d) {
    std::string type;
    f.string("textureType", type);
    if (type.empty() || type == "file")
        d.textureType = TextureResType::LOCAL;
    else if (type == "frame")
        d.textureType = TextureResType::PLIST;
    else
        f.fail("\"textureType\" must be \"file\" or \"frame\"");
}

void readScale9(JsonFields& f, WidgetDesc& d) {
    f.boolean("scale9", d.scale9);
    f.rect("capInsets", d.capInsets);
}

void readFont(JsonFields& f, WidgetDesc& d) {
    f.string("text", d.text);
    f.string("fontName", d.fontName);
    f.number("fontSize", d.fontSize, 0, 1000);
    f.color4("textColor", d.textColor);
}

// On false, error is set and d may be partly filled, so the caller must not use it.
bool readWidget(const Json::Value& object, const std::string& place, WidgetDesc& d, std::string& error) {
    JsonFields f(object, "widget \"" + place + "\"");
    std::string type;
    f.string("type", type);
    bool known = false;
    for (const TypeName& t : kTypeNames) {
        if (type == t.name) {
            d.type = t.type;
            known = true;
        }
    }
    // Asked only while f is ok, so a fault already found is not followed by a complaint about the
    // type.
    if (f.ok() && !known) {
        f.fail(type.empty() ? std::string("has no \"type\"") : "unknown type \"" + type + "\"");
    }

    f.string("name", d.name);
    f.integer("tag", d.tag);
    f.vec2("position", d.position);
    // Whether the field was given is kept apart from its value, since the code that builds the
    // widget must tell an absent size from one that equals the default.
    d.hasSize = f.has("size");
    f.size("size", d.size);
    d.hasAnchor = f.has("anchor");
    f.vec2("anchor", d.anchor);
    f.boolean("visible", d.visible);
    f.integer("zOrder", d.zOrder);
    f.byte("opacity", d.opacity);
    f.color3("color", d.color);
    // One number scales both axes, so 0.5 becomes (0.5, 0.5); anything else is read as a pair.
    if (f.raw("scale").isNumeric()) {
        float s = 1;
        f.number("scale", s);
        d.scale = Vec2(s, s);
    } else {
        f.vec2("scale", d.scale);
    }
    f.number("rotation", d.rotation);
    f.boolean("enabled", d.enabled);
    f.boolean("bright", d.bright);
    d.hasTouchEnabled = f.has("touchEnabled");
    f.boolean("touchEnabled", d.touchEnabled);
    f.boolean("cascadeOpacity", d.cascadeOpacity);
    f.boolean("cascadeColor", d.cascadeColor);

    switch (d.type) {
        case WidgetDesc::Type::Widget: break;
        case WidgetDesc::Type::Layout:
            d.hasBackgroundColor = f.has("backgroundColor");
            f.color3("backgroundColor", d.backgroundColor);
            f.byte("backgroundOpacity", d.backgroundOpacity);
            f.string("backgroundImage", d.backgroundImage);
            readTextureType(f, d);
            readScale9(f, d);
            f.boolean("clipping", d.clipping);
            break;
        case WidgetDesc::Type::Button:
            f.string("normal", d.normal);
            f.string("pressed", d.pressed);
            f.string("disabled", d.disabled);
            readTextureType(f, d);
            readScale9(f, d);
            readFont(f, d);
            break;
        case WidgetDesc::Type::ImageView:
            f.string("image", d.image);
            readTextureType(f, d);
            readScale9(f, d);
            break;
        case WidgetDesc::Type::Text: {
            readFont(f, d);
            std::string h, v;
            f.string("hAlign", h);
            f.string("vAlign", v);
            if (h.empty() || h == "left")
                d.hAlign = WidgetDesc::HAlign::Left;
            else if (h == "center")
                d.hAlign = WidgetDesc::HAlign::Center;
            else if (h == "right")
                d.hAlign = WidgetDesc::HAlign::Right;
            else
                f.fail("\"hAlign\" must be \"left\", \"center\" or \"right\"");
            if (v.empty() || v == "top")
                d.vAlign = WidgetDesc::VAlign::Top;
            else if (v == "center")
                d.vAlign = WidgetDesc::VAlign::Center;
            else if (v == "bottom")
                d.vAlign = WidgetDesc::VAlign::Bottom;
            else
                f.fail("\"vAlign\" must be \"top\", \"center\" or \"bottom\"");
            break;
        }
        case WidgetDesc::Type::TextAtlas: {
            f.string("text", d.text);
            f.string("charMap", d.charMap);
            f.integer("itemWidth", d.itemWidth, 1, 4096);
            f.integer("itemHeight", d.itemHeight, 1, 4096);
            std::string start = "0";
            f.string("startChar", start);
            // A size given in the file must lie in 1 to 4096, so 0 here means it was left out.
            if (f.ok() && (d.charMap.empty() || d.itemWidth == 0 || d.itemHeight == 0))
                f.fail("a TextAtlas needs \"charMap\", \"itemWidth\" and \"itemHeight\"");
            // size() counts bytes: "A" passes, while a character such as "é", two bytes in UTF-8,
            // is refused. A missing field keeps the "0" set above.
            if (start.size() != 1)
                f.fail("\"startChar\" must be one character");
            else
                d.startChar = start[0];
            break;
        }
        case WidgetDesc::Type::LoadingBar: {
            f.string("image", d.image);
            readTextureType(f, d);
            readScale9(f, d);
            f.number("percent", d.percent, 0, 100);
            std::string direction;
            f.string("direction", direction);
            if (direction.empty() || direction == "left")
                d.fromRight = false;
            else if (direction == "right")
                d.fromRight = true;
            else
                f.fail("\"direction\" must be \"left\" or \"right\"");
            break;
        }
    }
    const Json::Value& children = f.raw("children");
    if (!f.finish()) {
        error = f.error();
        return false;
    }
    // Null means no list was given, which is a widget without children: size() is then 0 and the
    // loop does not run. An object also has a size, so it has to be stopped here.
    if (!children.isNull() && !children.isArray()) {
        error = "widget \"" + place + "\": \"children\" must be a list";
        return false;
    }
    // Sized once before the loop, so the vector does not move while readWidget() holds a reference
    // to an element.
    d.children.resize(children.size());
    for (Json::ArrayIndex i = 0; i < children.size(); ++i) {
        if (!readWidget(children[i], placeOf(place, children[i], i), d.children[i], error)) return false;
    }
    return true;
}

}  // namespace

const char* widgetTypeName(WidgetDesc::Type type) {
    for (const TypeName& t : kTypeNames)
        if (t.type == type) return t.name;
    return "Widget";
}

std::unique_ptr<WidgetDesc> parseLayout(const std::string& text, std::string& error) {
    Json::Value root;
    if (!JsonFields::parse(text, root, error)) return nullptr;
    JsonFields f(root, "layout file");
    std::string format;
    // Zero makes a missing "version" fail the test for 1 below.
    int version = 0;
    f.string("format", format);
    f.integer("version", version);
    const Json::Value& top = f.raw("root");
    // Each test runs while f is still ok, so the earliest fault is the one reported: a wrong
    // format hides a wrong version.
    if (f.ok() && format != "layout") f.fail("\"format\" must be \"layout\"");
    if (f.ok() && version != 1) f.fail("\"version\" must be 1");
    if (f.ok() && top.isNull()) f.fail("has no \"root\" widget");
    if (!f.finish()) {
        error = f.error();
        return nullptr;
    }
    auto desc = std::make_unique<WidgetDesc>();
    if (!readWidget(top, placeOf("", top, 0), *desc, error)) return nullptr;
    return desc;
}

}  // namespace engine
