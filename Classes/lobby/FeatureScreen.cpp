#include "lobby/FeatureScreen.h"

#include <utility>

#include "scene/Node.h"
#include "ui/GUIReader.h"
#include "ui/Helper.h"
#include "ui/Widget.h"

namespace featureScreen {

engine::Widget* child(engine::Node* root, const std::string& name) {
    return root ? engine::Helper::seekWidgetByName(root, name) : nullptr;
}

void onTouchEnd(engine::Widget* widget, std::function<void(engine::Widget*)> action) {
    if (!widget) return;
    widget->addTouchEventListener([action = std::move(action)](engine::Ref* sender, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::ENDED) action(static_cast<engine::Widget*>(sender));
    });
}

std::string groupedAmount(long long amount) {
    if (amount < 0) return "0";
    std::string digits = std::to_string(amount);
    std::string text;
    text.reserve(digits.size() + digits.size() / 3);
    const size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    text.append(digits, 0, lead);
    for (size_t at = lead; at < digits.size(); at += 3) {
        text += ':';
        text.append(digits, at, 3);
    }
    return text;
}

engine::Widget* keptLayout(engine::Node* parent, const std::string& file, const std::string& rootName, int zOrder) {
    if (!parent) return nullptr;
    if (auto* kept = dynamic_cast<engine::Widget*>(parent->getChildByName(rootName))) return kept;
    engine::Widget* loaded = engine::GUIReader::getInstance()->widgetFromJsonFile(file);
    if (!loaded) return nullptr;
    loaded->setName(rootName);
    loaded->setVisible(false);
    parent->addChild(loaded, zOrder);
    return loaded;
}

}  // namespace featureScreen
