#pragma once
// A layout file read into plain data: one description per widget, children in file order. The
// format is documented in docs/formats.md; GUIReader turns a description
// into widgets. Parsing checks every value (kinds, ranges, unknown keys), so a description that
// parses can be built without further checks. No engine state is touched: any thread.
//
//   std::string error;
//   std::unique_ptr<WidgetDesc> root = parseLayout(text, error);
//   if (!root) ENGINE_LOGE("layout: %s", error.c_str());

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Types.h"
#include "ui/TextureResType.h"

namespace engine {

struct WidgetDesc {
    enum class Type { Widget, Layout, Button, ImageView, Text, TextAtlas, LoadingBar };
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Center, Bottom };

    Type type = Type::Widget;
    std::string name;
    int tag = -1;
    Vec2 position;
    bool hasSize = false;  // false: the widget's own size (its picture's or its text's)
    Size size;
    bool hasAnchor = false;  // false: the type's default anchor
    Vec2 anchor;
    bool visible = true;
    int zOrder = 0;
    uint8_t opacity = 255;
    Color3B color;
    Vec2 scale{1, 1};
    float rotation = 0;
    bool enabled = true;
    bool bright = true;
    bool hasTouchEnabled = false;  // false: the type's default (buttons take touches, others not)
    bool touchEnabled = false;
    bool cascadeOpacity = true;
    bool cascadeColor = false;

    // Pictures (Button, ImageView, LoadingBar, Layout background).
    TextureResType textureType = TextureResType::LOCAL;
    std::string normal, pressed, disabled;  // Button
    std::string image;                      // ImageView, LoadingBar
    bool scale9 = false;
    Rect capInsets;

    // Text; Button title.
    std::string text;
    std::string fontName;
    float fontSize = 20;
    Color4B textColor = Color4B::WHITE;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;

    // TextAtlas.
    std::string charMap;
    int itemWidth = 0;
    int itemHeight = 0;
    char startChar = '0';

    // LoadingBar.
    float percent = 100;
    bool fromRight = false;

    // Layout.
    bool hasBackgroundColor = false;
    Color3B backgroundColor;
    uint8_t backgroundOpacity = 255;
    std::string backgroundImage;
    bool clipping = false;

    std::vector<WidgetDesc> children;
};

// The root widget of a layout file's text, or nullptr with a message naming the place of the
// first fault.
std::unique_ptr<WidgetDesc> parseLayout(const std::string& text, std::string& error);

const char* widgetTypeName(WidgetDesc::Type type);

}  // namespace engine
