/*
 * Scrolls queued notices with two timers that take turns through ready_. The check timer, started
 * by init, fills the text line when ready_ is true and a notice is queued, clears ready_ and
 * starts the move timer. The move timer shifts the line until it has left the window, then empties
 * it, stops itself and sets ready_ again.
 */
#include "RollNotice.h"

#include <cmath>

#include "SystemControlData.h"
#include "TextMixtureColor.h"
#include "qpkConfiguration.h"
#include "scene/ClippingNode.h"
#include "scene/Director.h"
#include "scene/DrawNode.h"
#include "scene/Sprite.h"

// The layer comes back autoreleased, so the caller must add it to a node to keep it; a failed init
// gives null.
RollNotice* RollNotice::createLayer(engine::Node* owner) {
    RollNotice* banner = new RollNotice();
    banner->owner_ = owner;
    if (!banner->init()) {
        banner->release();
        return nullptr;
    }
    banner->autorelease();
    return banner;
}

RollNotice::~RollNotice() {
    unschedule(kCheckKey);
    unschedule(kMoveKey);
}

bool RollNotice::init() {
    if (!RegistLayer::init()) return false;
    visibleSize_ = engine::Director::getInstance()->getVisibleSize();
    ready_ = true;
    background_ = engine::Sprite::create(kBackground);
    if (!background_) return false;
    background_->setVisible(false);
    background_->setPosition(visibleSize_.width * 0.5f, visibleSize_.height - 17);
    addChild(background_, 10);
    textLine_ = TextMixtureColor::create();
    const float w = std::trunc(background_->getContentSize().width);
    const float h = std::trunc(background_->getContentSize().height);
    engine::DrawNode* stencil = engine::DrawNode::create();
    const engine::Vec2 corners[] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    stencil->drawPolygon(corners, 4, engine::Color4F(1, 1, 1, 1), 0, engine::Color4F(1, 1, 1, 1));
    clip_ = engine::ClippingNode::create(stencil);
    clip_->setAnchorPoint(engine::Vec2(0, 0.5f));
    addChild(clip_, 20);
    clip_->addChild(textLine_);
    schedule([this](float dt) { checkNotice(dt); }, 0.5f, kCheckKey);
    return true;
}

void RollNotice::checkNotice(float) {
    if (!ready_) return;
    SystemControlData* session = SystemControlData::GetInstance();
    if (session->rollNoticeCount() == 0) {
        background_->setVisible(false);
        return;
    }
    unschedule(kMoveKey);
    ready_ = false;
    for (const RollNoticeData& run : session->showRollNotice())
        textLine_->addText(run.text, "Arial", 28,
                           engine::Color3B(static_cast<uint8_t>(run.red), static_cast<uint8_t>(run.green),
                                           static_cast<uint8_t>(run.blue)),
                           0);
    const float width = background_->getContentSize().width;
    // The text's position is relative to the window, whose left edge lies on the background's:
    // with a view 1280 wide and a background 800 wide the window stands at 240 and the text starts
    // at 800, just past the right edge.
    textLine_->setPosition(width, 0);
    background_->setVisible(true);
    clip_->setPosition(visibleSize_.width * 0.5f - width * 0.5f,
                       visibleSize_.height - textLine_->getContentSize().height);
    schedule([this](float dt) { moveNotice(dt); }, 0.01f, kMoveKey);
}

void RollNotice::moveNotice(float) {
    if (!textLine_) {
        unschedule(kMoveKey);
        return;
    }
    const float configured = qpkConfiguration::getInstance()->rollTime;
    const float step = configured > 0 ? configured : kDefaultRollTime;
    const float next = std::trunc(textLine_->getPositionX() - step);
    if (next > -textLine_->getContentSize().width) {
        textLine_->setPositionX(next);
        return;
    }
    if (SystemControlData::GetInstance()->rollNoticeCount() == 0) background_->setVisible(false);
    // checkNotice appends its runs, so text left here would scroll again together with the next
    // notice.
    textLine_->clear();
    unschedule(kMoveKey);
    ready_ = true;
}
