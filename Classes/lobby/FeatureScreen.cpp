/*
 * Gives the hall's screens null-tolerant widget helpers and two ways to reuse a loaded layout
 * tree. keptLayout leaves the tree as a hidden child of its parent, found again by name, while
 * processLayout holds it in a process-wide map, from which showKeptTree moves it between screens.
 */
#include "FeatureScreen.h"

#include <map>
#include <utility>

#include "PopupLayer.h"
#include "TablePictures.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "scene/Node.h"
#include "ui/GUIReader.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/Widget.h"

namespace featureScreen {

engine::Widget* child(engine::Node* root, const std::string& name) {
    return root ? engine::Helper::seekWidgetByName(root, name) : nullptr;
}

void onTouchEnd(engine::Widget* widget, std::function<void(engine::Widget*)> action) {
    if (!widget) return;
    widget->addTouchEventListener(
        [action = std::move(action)](engine::Ref* sender, engine::Widget::TouchEventType type) {
            if (type == engine::Widget::TouchEventType::ENDED) action(static_cast<engine::Widget*>(sender));
        });
}

std::string groupedAmount(long long amount) {
    if (amount < 0) return "0";
    std::string digits = std::to_string(amount);
    std::string text;
    text.reserve(digits.size() + digits.size() / 3);
    // The first group takes the digits left over by threes, or a full three when none are, so the
    // text never starts with a separator. 1234567 has 7 digits: lead is 1, then "234" and "567"
    // follow; 123456 has lead 3 and gives "123:456".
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
    // A child with this name that is not a widget does not count, and the file is loaded.
    if (auto* kept = dynamic_cast<engine::Widget*>(parent->getChildByName(rootName))) return kept;
    engine::Widget* loaded = engine::GUIReader::getInstance()->widgetFromJsonFile(file);
    if (!loaded) return nullptr;
    loaded->setName(rootName);
    loaded->setVisible(false);
    parent->addChild(loaded, zOrder);
    return loaded;
}

engine::Widget* processLayout(const std::string& file) {
    // Retained for the process and never destroyed: the trees outlive every screen, also the
    // ones torn down at exit after this function's statics would be.
    static auto* trees = new std::map<std::string, engine::Widget*>();
    // A reference into the map, so the assignment below fills the entry itself. A failed load
    // leaves null there, which makes the next call load again.
    engine::Widget*& tree = (*trees)[file];
    if (!tree) {
        tree = engine::GUIReader::getInstance()->widgetFromJsonFile(file);
        if (tree) tree->retain();
    }
    return tree;
}

bool showKeptTree(engine::Node* screen, engine::Widget* tree) {
    if (!screen || !tree || tree->getChildren().empty()) return false;
    // Taking the tree from a running screen would empty that screen, so the request is refused
    // before anything changes.
    if (tree->getParent() && tree->getParent()->isRunning()) {
        ENGINE_LOGE("%s is shown by an open screen already", tree->getName().c_str());
        return false;
    }
    // The reference held by processLayout keeps the tree alive while it has no parent.
    tree->removeFromParentAndCleanup(false);  // the screen that showed it last
    tree->setVisible(true);
    screen->addChild(tree);
    openPopup(tree->getChildren().front());
    return true;
}

void showPicture(engine::ImageView* image, const std::string& file) {
    if (!image) return;
    // The lookup comes first so that a missing file ends in the placeholder and a log line instead
    // of a failed load.
    if (engine::FileUtils::getInstance()->fullPathForFilename(file).empty()) {
        ENGINE_LOGE("picture [%s] is missing, showing the placeholder", file.c_str());
        image->loadTexture(table::kPlaceholderPicture);
        return;
    }
    image->loadTexture(file);
}

}  // namespace featureScreen
