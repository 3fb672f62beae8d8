/*
 * Writes values into the named child widgets of one result row, which is found once at
 * construction while its children are looked up on each call.
 */
#include "ResultRow.h"

#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

ResultRow::ResultRow(engine::Node* panel, const char* name)
    : row_(panel ? engine::Helper::seekWidgetByName(panel, name) : nullptr) {}

void ResultRow::text(const char* child, const std::string& value) const {
    // The image-font label is tried first; a plain text label is looked for only when that search
    // finds nothing.
    if (auto* atlas = engine::Helper::seekWidgetByNameAs<engine::TextAtlas>(row_, child))
        atlas->setString(value);
    else if (auto* label = engine::Helper::seekWidgetByNameAs<engine::Text>(row_, child))
        label->setString(value);
}

void ResultRow::picture(const char* child, const std::string& file) const {
    if (auto* image = engine::Helper::seekWidgetByNameAs<engine::ImageView>(row_, child)) image->loadTexture(file);
}

void ResultRow::show(const char* child, bool shown) const {
    if (auto* widget = engine::Helper::seekWidgetByNameAs<engine::Widget>(row_, child)) widget->setVisible(shown);
}
