#include "FocusArrowsButton.h"

#include <string>

#include "actions/CompositeActions.h"
#include "actions/IntervalActions.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

using engine::Node;
using engine::Vec2;

namespace {

const char* const kArrowPicture = "other/focus_arrows.png";
// Drawn over everything else of the scene.
constexpr float kArrowGlobalZ = 1000;
constexpr float kBobDistance = 20;
constexpr float kBobSeconds = 0.5f;

// The arrow stands on the focused node and fades with whatever holds that node (a pop-up
// opening or closing), but not with the node's own opacity: an edit box draws no background
// (its look is the frame beneath it) and a transparent hit area shows nothing of itself, and
// the player must still see where the focus is.
class FocusMarker : public engine::Sprite {
public:
    static FocusMarker* create(const char* picture) {
        auto* marker = new FocusMarker();
        marker->init();
        marker->autorelease();
        marker->setTexture(std::string(picture));
        return marker;
    }

    void updateDisplayedOpacity(uint8_t parentOpacity) override {
        const Node* node = getParent();
        const Node* holder = node ? node->getParent() : nullptr;
        if (node && node->isCascadeOpacityEnabled())
            parentOpacity = holder && holder->isCascadeOpacityEnabled() ? holder->getDisplayedOpacity() : 255;
        Sprite::updateDisplayedOpacity(parentOpacity);
    }
};

}  // namespace

FocusArrowsButton::FocusArrowsButton() {
    arrow = FocusMarker::create(kArrowPicture);
    arrow->retain();
    arrow->setAnchorPoint(Vec2(0.5f, 0));
    arrow->setGlobalZOrder(kArrowGlobalZ);
}

FocusArrowsButton::~FocusArrowsButton() {
    FocusArrowsButton::clear();
    arrow->removeFromParentAndCleanup(true);
    arrow->release();
}

void FocusArrowsButton::setArrowsState(engine::Sprite* arrow, Node* node) {
    const engine::Size& size = node->getContentSize();
    const Vec2 topCentre = node->convertToWorldSpace(Vec2(size.width / 2, size.height));
    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    const float arrowTop = topCentre.y + arrow->getContentSize().height;
    // A NaN position compares false both ways and keeps the arrow upright.
    if (!(arrowTop > visibleHeight)) {
        arrow->setRotation(0);
        arrow->setPosition(size.width / 2, size.height);
    } else {
        arrow->setRotation(180);
        arrow->setPosition(size.width / 2, 0);
    }
}

void FocusArrowsButton::onGotFocus(Node* node) {
    FocusButton::onGotFocus(node);
    arrow->removeFromParentAndCleanup(true);
    setArrowsState(arrow, node);
    node->addChild(arrow);
    const float rise = arrow->getRotation() == 0 ? kBobDistance : -kBobDistance;
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kBobSeconds, Vec2(0, rise)), engine::MoveBy::create(kBobSeconds, Vec2(0, -rise)))));
}

void FocusArrowsButton::onLostFocus(Node* node) {
    FocusButton::onLostFocus(node);
    if (arrow->getParent() == node) arrow->removeFromParentAndCleanup(true);
}
