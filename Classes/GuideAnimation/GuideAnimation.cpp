/*
 * Builds a configured guide and plays its queue of floats, in which three codes press a key on the
 * miniature hand and other values are waits. Loading fills the hand and the queue, sets an end
 * callback and lowers the effects volume; the queue starts only with startAnimation. The end
 * callback, onExit and the destructor share the volumeLowered flag, so the first to come raises
 * the volume and later ones do nothing.
 */
#include "GuideAnimation.h"

#include "AssertLog.h"
#include "AudioManager.h"
#include "NodeCreation.h"
#include "TablePictures.h"
#include "actions/CompositeActions.h"
#include "actions/InstantActions.h"
#include "actions/IntervalActions.h"
#include "audio/SimpleAudioEngine.h"
#include "qpkConfiguration.h"

namespace {

const char* const kSource = "jni/../../Classes/GuideAnimation/GuideAnimation";
constexpr int kDelayCheckLine = 191;

constexpr float kHandScale = 0.4f;

}  // namespace

GuideAnimation* GuideAnimation::create() {
    auto* guide = new GuideAnimation();
    return table::autoreleasedIf(guide, guide->init());
}

GuideAnimation::~GuideAnimation() { restoreVolume(); }

bool GuideAnimation::init() {
    if (!Sprite::init()) return false;
    table::showPicture(this, panelPicture);
    hand = PokerHeapGuide::create();
    if (!hand) return false;
    hand->setScale(kHandScale);
    const engine::Size size = getContentSize();
    hand->setPosition(size.width * 0.5f, size.height * 0.35f);
    addChild(hand);
    return true;
}

void GuideAnimation::onExit() {
    Sprite::onExit();
    restoreVolume();
}

GuideAnimation* GuideAnimation::loadGuideAnimationAndPlayVoice(LandlordPokerSet::TYPE type) {
    const qpkConfiguration::GuideAnimationInfo* info = nullptr;
    for (const auto& entry : qpkConfiguration::getInstance()->guideAnimations) {
        if (entry.type == type) {
            info = &entry;
            break;
        }
    }
    if (!info) return nullptr;
    GuideAnimation* guide = create();
    if (!guide) return nullptr;
    for (const poker& card : info->poker) guide->hand->addPoker(card);
    // Each key needs a focus, and index 0 exists only when the hand has a card.
    if (guide->hand->getQuantity() > 0) guide->hand->setFocusFromIndex(0);

    int keys = 0;
    for (float action : info->action) keys += action < 0;
    // The time is split over the gaps before, between and after the keys: with time 6 and two
    // keys, step is 6 / 3 = 2, and actions -1, -3 are queued as 2, -1, 2, -3, 2. Configured waits
    // come on top of it.
    const float step = info->time / static_cast<float>(keys + 1);
    guide->push(step);
    for (float action : info->action) {
        guide->push(action);
        if (action < 0) guide->push(step);
    }

    if (!info->voice.empty()) AudioManager::GetInstance()->playSound(info->voice, false);
    guide->lowerVolume();
    guide->setEndCallbackFunc([](GuideAnimation* ended) {
        ended->restoreVolume();
        ended->removeFromParentAndCleanup(true);
    });
    return guide;
}

void GuideAnimation::lowerVolume() {
    if (volumeLowered) return;
    engine::SimpleAudioEngine* audio = engine::SimpleAudioEngine::getInstance();
    audio->setEffectsVolume(audio->getEffectsVolume() * kVolumeFactor);
    volumeLowered = true;
}

void GuideAnimation::restoreVolume() {
    if (!volumeLowered) return;
    volumeLowered = false;
    engine::SimpleAudioEngine* audio = engine::SimpleAudioEngine::getInstance();
    // Dividing the current volume, with no saved value, lets two overlapping guides end in either
    // order: 0.8 falls to 0.6 and 0.45, then rises to 0.6 and 0.8.
    audio->setEffectsVolume(audio->getEffectsVolume() / kVolumeFactor);
}

void GuideAnimation::startAnimation() {
    if (running) return;
    running = true;
    executeOneAction();
}

void GuideAnimation::setEndCallbackFunc(const std::function<void(GuideAnimation*)>& callback) {
    endCallback = callback;
}

void GuideAnimation::push(float action) {
    if (!running) actions.push_back(action);
}

void GuideAnimation::pushDelay(float seconds) {
    if (!(seconds > 0)) logAssertion(kSource, "pushDelay", kDelayCheckLine);
    push(seconds);
}

void GuideAnimation::pushLeftMove() { push(kLeftKey); }

void GuideAnimation::pushRightMove() { push(kRightKey); }

void GuideAnimation::pushAlterSelectState() { push(kOkKey); }

void GuideAnimation::pushLeftMoveAndDelay(float seconds) {
    pushLeftMove();
    pushDelay(seconds);
}

void GuideAnimation::pushRightMoveAndDelay(float seconds) {
    pushRightMove();
    pushDelay(seconds);
}

void GuideAnimation::pushAlterSelectStateAndDelay(float seconds) {
    pushAlterSelectState();
    pushDelay(seconds);
}

void GuideAnimation::executeOneAction() {
    while (!actions.empty()) {
        const float action = actions.front();
        actions.pop_front();
        if (action == kLeftKey) {
            hand->moveLeftFocus();
        } else if (action == kRightKey) {
            hand->moveRightFocus();
        } else if (action == kOkKey) {
            hand->alterFocusSelectState();
        } else {
            // A wait leaves the loop, and the sequence enters this method again once it is over.
            runAction(engine::Sequence::create(engine::DelayTime::create(action),
                                               engine::CallFunc::create([this] { executeOneAction(); })));
            return;
        }
    }
    // Cleared before the callback, which may therefore queue new actions and start again.
    running = false;
    if (endCallback) {
        // The callback may drop the last reference to the guide or set another callback; the guard
        // keeps the object alive and the copy keeps the running function intact.
        engine::RefGuard alive(this);
        std::function<void(GuideAnimation*)> callback = endCallback;
        callback(this);
    }
}
