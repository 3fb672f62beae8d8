#pragma once
// RollNotice: the one-line banner near the top of the hall and of the online table that scrolls
// the server's system messages (SystemControlData's scrolling-notice queue) from right to left,
// one notice at a time, through a window the size of its background picture. Every 0.5 s it
// looks for a queued notice while none runs; a running notice moves rollTime design pixels
// every 0.01 s (kDefaultRollTime when the configuration gives none, so a notice always leaves)
// and is done when its right end has passed the window's left edge. The background shows while
// a notice runs and stays up between notices while more are queued.
//
// Owned by the engine; the caller adds it to its scene. Main thread only (the queue has its own
// lock).
//
//   hall->addChild(RollNotice::createLayer(hall), 20000, 23);

#include "RegistLayer.h"

class TextMixtureColor;

namespace engine {
class ClippingNode;
class Sprite;
}  // namespace engine

class RollNotice : public RegistLayer {
public:
    static constexpr const char* kBackground = "other/roll_notice.png";
    static constexpr float kDefaultRollTime = 2;
    static constexpr const char* kCheckKey = "RollNotice::checkNotice";
    static constexpr const char* kMoveKey = "RollNotice::moveNotice";

    static RollNotice* createLayer(engine::Node* owner);
    ~RollNotice() override;
    bool init() override;

    void checkNotice(float dt);
    void moveNotice(float dt);

    bool isReady() const { return ready_; }
    engine::Sprite* background() const { return background_; }
    TextMixtureColor* textLine() const { return textLine_; }
    engine::ClippingNode* window() const { return clip_; }

protected:
    RollNotice() = default;
    const char* typeName() const override { return "RollNotice"; }

private:
    engine::Node* owner_ = nullptr;
    engine::Size visibleSize_;
    bool ready_ = true;
    engine::Sprite* background_ = nullptr;
    TextMixtureColor* textLine_ = nullptr;
    engine::ClippingNode* clip_ = nullptr;
};
