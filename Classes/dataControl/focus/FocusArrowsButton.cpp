#include "FocusArrowsButton.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "actions/CompositeActions.h"
#include "actions/IntervalActions.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/LabelAtlas.h"
#include "scene/Sprite.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

const char* const kArrowPicture = "other/focus_arrows.png";
// Drawn over everything else of the scene.
constexpr float kArrowGlobalZ = 1000;
constexpr float kBobDistance = 20;
constexpr float kBobSeconds = 0.5f;
// An arrow beside a node reaches this far into the node's edge and bobs further in, never out:
// rows of buttons leave only narrow gaps, and a caption rarely starts this close to the edge.
constexpr float kSideInset = 10;
constexpr float kSideBob = 10;

// One way of showing the arrow: its rotation, where its tip sits in the node's space, how far it
// bobs, and the region it sweeps while bobbing (node space).
struct Placement {
    float rotation;
    Vec2 tip;
    Vec2 bob;
    Rect swept;
};

Rect span(float x0, float y0, float x1, float y1) {
    return Rect(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0));
}

// The node-space rectangle in world coordinates (the box of its four corners).
Rect toWorld(const Node* node, const Rect& r) {
    const Vec2 corners[] = {node->convertToWorldSpace(Vec2(r.getMinX(), r.getMinY())),
                            node->convertToWorldSpace(Vec2(r.getMaxX(), r.getMinY())),
                            node->convertToWorldSpace(Vec2(r.getMinX(), r.getMaxY())),
                            node->convertToWorldSpace(Vec2(r.getMaxX(), r.getMaxY()))};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return span(x0, y0, x1, y1);
}

Rect worldBox(const Node* node) {
    const engine::Size& size = node->getContentSize();
    return toWorld(node, Rect(0, 0, size.width, size.height));
}

// Overlap of some area; touching edges do not count. NaN compares false and overlaps nothing.
bool overlaps(const Rect& a, const Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

// Outside the visible area by more than rounding; NaN is never outside.
bool leavesScreen(const Rect& r, const engine::Size& visible) {
    return r.getMinX() < 0 || r.getMinY() < 0 || r.getMaxX() > visible.width || r.getMaxY() > visible.height;
}

bool isText(const Node* node) {
    return dynamic_cast<const engine::Label*>(node) || dynamic_cast<const engine::LabelAtlas*>(node) ||
           dynamic_cast<const engine::Text*>(node) || dynamic_cast<const engine::TextAtlas*>(node);
}

// The shown texts of the tree, outside the focused node (its own captions may lie under its
// arrow).
void collectTexts(const Node* node, const Node* focused, std::vector<const Node*>* texts) {
    if (!node->isVisible() || node == focused) return;
    if (isText(node) && node->getContentSize().width > 0 && node->getContentSize().height > 0) texts->push_back(node);
    for (const Node* child : node->getChildren()) collectTexts(child, focused, texts);
}

bool related(const Node* a, const Node* b) {
    for (const Node* n = a; n; n = n->getParent())
        if (n == b) return true;
    for (const Node* n = b; n; n = n->getParent())
        if (n == a) return true;
    return false;
}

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
    const float w = size.width, h = size.height;
    // The picture points down with its tip at the anchor; turned, the body lies on the far side.
    const float aw = arrow->getContentSize().width, ah = arrow->getContentSize().height;
    const float B = kBobDistance;
    const Placement placements[] = {
        // Standing on the top edge, bobbing upward.
        {0, Vec2(w / 2, h), Vec2(0, B), span(w / 2 - aw / 2, h, w / 2 + aw / 2, h + ah + B)},
        // Hanging below the bottom edge, pointing up, bobbing downward.
        {180, Vec2(w / 2, 0), Vec2(0, -B), span(w / 2 - aw / 2, 0, w / 2 + aw / 2, -ah - B)},
        // Left of the node pointing right, bobbing into the node.
        {270, Vec2(kSideInset, h / 2), Vec2(kSideBob, 0),
         span(kSideInset - ah, h / 2 - aw / 2, kSideInset + kSideBob, h / 2 + aw / 2)},
        // Right of the node pointing left, bobbing into the node.
        {90, Vec2(w - kSideInset, h / 2), Vec2(-kSideBob, 0),
         span(w - kSideInset + ah, h / 2 - aw / 2, w - kSideInset - kSideBob, h / 2 + aw / 2)},
    };
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    // The first way that stays on the screen and lies over no other node of the focus list (the
    // arrow would seem to mark a neighbour) and no shown text (it would hide it). When none is free, the first two keep
    // their old rule: above, or below when the top of the screen leaves no room.
    std::vector<const Node*> obstacles;
    for (const Node* other : getFocusList())
        if (!related(other, node) && isVisible(other)) obstacles.push_back(other);
    const Node* root = node;
    while (root->getParent()) root = root->getParent();
    collectTexts(root, node, &obstacles);

    const Placement* chosen = nullptr;
    for (const Placement& p : placements) {
        const Rect swept = toWorld(node, p.swept);
        if (leavesScreen(swept, visible)) continue;
        bool free = true;
        for (const Node* other : obstacles) {
            if (overlaps(swept, worldBox(other))) {
                free = false;
                break;
            }
        }
        if (free) {
            chosen = &p;
            break;
        }
    }
    if (!chosen) {
        // A NaN position compares false both ways and keeps the arrow upright.
        const float arrowTop = node->convertToWorldSpace(Vec2(w / 2, h)).y + ah;
        chosen = arrowTop > visible.height ? &placements[1] : &placements[0];
    }
    arrow->setRotation(chosen->rotation);
    arrow->setPosition(chosen->tip);
    bob_ = chosen->bob;
}

void FocusArrowsButton::onGotFocus(Node* node) {
    FocusButton::onGotFocus(node);
    arrow->removeFromParentAndCleanup(true);
    setArrowsState(arrow, node);
    node->addChild(arrow);
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kBobSeconds, bob_), engine::MoveBy::create(kBobSeconds, Vec2(0, 0) - bob_))));
}

void FocusArrowsButton::onLostFocus(Node* node) {
    FocusButton::onLostFocus(node);
    if (arrow->getParent() == node) arrow->removeFromParentAndCleanup(true);
}
