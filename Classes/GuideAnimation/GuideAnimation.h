#pragma once
// A play guide: a panel ("other/guide_bj.png") with a miniature hand in which a pretend remote
// moves the focus and presses OK, so that the smart selection fills in the rest of a hand type,
// while a recorded voice explains it. The guides come from the "GuideAnimation" list of the
// configuration file; loadGuideAnimationAndPlayVoice builds the one of a hand type, plays its
// voice and lowers the effects volume to three quarters while the guide lasts.
//
// The actions run one after another from a queue: -1 a left key, -2 a right key, -3 an OK key
// (each taking no time), any other value a wait of that many seconds. When the queue runs empty
// the end callback runs. The lowered volume is given back exactly once on every way out: the
// guide's end, its removal from the screen before the end, or its destruction.
//
// The panel owns its hand. Main thread only.
//
//   if (GuideAnimation* guide = GuideAnimation::loadGuideAnimationAndPlayVoice(type)) {
//       guide->setPosition(1140, 170);
//       table->addChild(guide, 10000);
//       guide->startAnimation();
//   }

#include <deque>
#include <functional>

#include "LandlordPokerSet.h"
#include "PokerHeapGuide.h"
#include "scene/Sprite.h"

class GuideAnimation : public engine::Sprite {
public:
    static constexpr const char* panelPicture = "other/guide_bj.png";
    static constexpr float kVolumeFactor = 0.75f;

    // The guide of the first configured entry of the type, its voice playing and the effects
    // volume lowered; null (nothing played, nothing lowered) when the type has none.
    static GuideAnimation* loadGuideAnimationAndPlayVoice(LandlordPokerSet::TYPE type);
    static GuideAnimation* create();

    // Runs the queued actions; ignored while running.
    void startAnimation();
    void setEndCallbackFunc(const std::function<void(GuideAnimation*)>& callback);

    // Appending is ignored while running. A wait should be positive; another is logged and queued.
    void pushDelay(float seconds);
    void pushLeftMove();
    void pushRightMove();
    void pushAlterSelectState();
    void pushLeftMoveAndDelay(float seconds);
    void pushRightMoveAndDelay(float seconds);
    void pushAlterSelectStateAndDelay(float seconds);

    PokerHeapGuide* getHand() const { return hand; }
    bool isRunning() const { return running; }
    const std::deque<float>& getActions() const { return actions; }

    static constexpr float kLeftKey = -1;
    static constexpr float kRightKey = -2;
    static constexpr float kOkKey = -3;

protected:
    GuideAnimation() = default;
    ~GuideAnimation() override;
    bool init() override;
    void onExit() override;
    const char* typeName() const override { return "GuideAnimation"; }

private:
    void executeOneAction();
    void push(float action);
    // Lowers the effects volume for the guide's lifetime; restoreVolume gives it back once.
    void lowerVolume();
    void restoreVolume();

    PokerHeapGuide* hand = nullptr;  // a child
    bool running = false;
    std::deque<float> actions;
    std::function<void(GuideAnimation*)> endCallback;
    bool volumeLowered = false;
};
