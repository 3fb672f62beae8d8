/*
 * Turns a layout into live widgets in two stages: the text is parsed whole into a WidgetDesc tree,
 * then build() walks that tree and makes a widget for each description. The public loaders chain
 * into one another, from file to string to description, so a fault in reading or parsing ends the
 * load before a widget exists. makeOfType() applies what belongs to one kind of widget, and
 * build() then applies the settings shared by all kinds.
 */
#include "ui/GUIReader.h"

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LayoutData.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

namespace engine {

namespace {

TextHAlignment toHAlignment(WidgetDesc::HAlign a) {
    switch (a) {
        case WidgetDesc::HAlign::Center: return TextHAlignment::CENTER;
        case WidgetDesc::HAlign::Right: return TextHAlignment::RIGHT;
        case WidgetDesc::HAlign::Left: break;
    }
    return TextHAlignment::LEFT;
}

TextVAlignment toVAlignment(WidgetDesc::VAlign a) {
    switch (a) {
        case WidgetDesc::VAlign::Center: return TextVAlignment::CENTER;
        case WidgetDesc::VAlign::Bottom: return TextVAlignment::BOTTOM;
        case WidgetDesc::VAlign::Top: break;
    }
    return TextVAlignment::TOP;
}

Widget* makeOfType(const WidgetDesc& d) {
    switch (d.type) {
        case WidgetDesc::Type::Widget: return Widget::create();
        case WidgetDesc::Type::Layout: {
            Layout* panel = Layout::create();
            if (d.hasBackgroundColor) {
                panel->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
                panel->setBackGroundColor(d.backgroundColor);
            }
            panel->setBackGroundColorOpacity(d.backgroundOpacity);
            panel->setBackGroundImageScale9Enabled(d.scale9);
            panel->setBackGroundImageCapInsets(d.capInsets);
            if (!d.backgroundImage.empty()) panel->setBackGroundImage(d.backgroundImage, d.textureType);
            panel->setClippingEnabled(d.clipping);
            return panel;
        }
        case WidgetDesc::Type::Button: {
            Button* button = Button::create();
            button->setScale9Enabled(d.scale9);
            button->setCapInsets(d.capInsets);
            button->loadTextures(d.normal, d.pressed, d.disabled, d.textureType);
            button->setTitleText(d.text);
            // An empty font name is skipped so that the button keeps its own default, Arial.
            if (!d.fontName.empty()) button->setTitleFontName(d.fontName);
            button->setTitleFontSize(d.fontSize);
            // A title colour has no alpha, so that of textColor is dropped here.
            button->setTitleColor(Color3B(d.textColor.r, d.textColor.g, d.textColor.b));
            return button;
        }
        case WidgetDesc::Type::ImageView: {
            ImageView* view = ImageView::create();
            view->setScale9Enabled(d.scale9);
            view->setCapInsets(d.capInsets);
            view->loadTexture(d.image, d.textureType);
            return view;
        }
        case WidgetDesc::Type::Text: {
            Text* text = Text::create();
            if (!d.fontName.empty()) text->setFontName(d.fontName);
            text->setFontSize(d.fontSize);
            text->setTextColor(d.textColor);
            text->setTextHorizontalAlignment(toHAlignment(d.hAlign));
            text->setTextVerticalAlignment(toVAlignment(d.vAlign));
            text->setString(d.text);
            return text;
        }
        case WidgetDesc::Type::TextAtlas:
            return TextAtlas::create(d.text, d.charMap, d.itemWidth, d.itemHeight, std::string(1, d.startChar));
        case WidgetDesc::Type::LoadingBar: {
            LoadingBar* bar = LoadingBar::create();
            bar->setScale9Enabled(d.scale9);
            bar->setCapInsets(d.capInsets);
            bar->loadTexture(d.image, d.textureType);
            bar->setPercent(d.percent);
            bar->setDirection(d.fromRight ? LoadingBar::Direction::RIGHT : LoadingBar::Direction::LEFT);
            return bar;
        }
    }
    // Reached just for a type value outside the enumeration, so the result is still a widget.
    return Widget::create();
}

Widget* build(const WidgetDesc& d) {
    Widget* w = makeOfType(d);
    w->setName(d.name);
    w->setTag(d.tag);
    // Set only when the file gives it: a Layout anchors itself at its lower-left corner in init(),
    // and a default here would overwrite that.
    if (d.hasAnchor) w->setAnchorPoint(d.anchor);
    // Comes after the pictures are loaded, so a size in the file has the last word over theirs.
    if (d.hasSize) w->setContentSize(d.size);
    w->setPosition(d.position);
    w->setVisible(d.visible);
    w->setOpacity(d.opacity);
    w->setColor(d.color);
    w->setScale(d.scale.x, d.scale.y);
    w->setRotation(d.rotation);
    w->setEnabled(d.enabled);
    // A disabled widget is not left bright: bright true with enabled false gives false, which lets
    // a Button show its disabled picture.
    w->setBright(d.bright && d.enabled);
    // A Button takes touches from the start, so a file that says nothing about them must not
    // switch them off.
    if (d.hasTouchEnabled) w->setTouchEnabled(d.touchEnabled);
    w->setCascadeOpacityEnabled(d.cascadeOpacity);
    w->setCascadeColorEnabled(d.cascadeColor);
    // Depth first: a child comes back with its whole subtree before it is added. Its z-order goes
    // in through addChild().
    for (const WidgetDesc& child : d.children) w->addChild(build(child), child.zOrder);
    return w;
}

}  // namespace

GUIReader* GUIReader::getInstance() {
    static GUIReader* instance = new GUIReader();  // lives to the end of the process
    return instance;
}

Widget* GUIReader::widgetFromDesc(const WidgetDesc& desc) {
    Widget* root = build(desc);
    // build() applies z-order just to children as it adds them, so the root's is set here.
    root->setLocalZOrder(desc.zOrder);
    return root;
}

Widget* GUIReader::widgetFromJsonString(const std::string& text, const std::string& source) {
    std::string error;
    std::unique_ptr<WidgetDesc> desc = parseLayout(text, error);
    if (!desc) {
        ENGINE_LOGE("GUIReader: layout file [%s] has an error: %s", source.c_str(), error.c_str());
        return nullptr;
    }
    return widgetFromDesc(*desc);
}

Widget* GUIReader::widgetFromJsonFile(const std::string& path) {
    auto* fu = FileUtils::getInstance();
    // Checked first so that a missing file gets its own message instead of a parse error.
    if (!fu->isFileExist(path)) {
        ENGINE_LOGE("GUIReader: layout file [%s] is not exist!", path.c_str());
        return nullptr;
    }
    return widgetFromJsonString(fu->getStringFromFile(path), path);
}

}  // namespace engine
