/*
 * Runs the hall's queue of pop-ups one at a time and implements two of them. addShowLayerPrior
 * supplies the hall and starts checkNullPrior, which turns the code reported by checkPrior into a
 * layer on the hall. The code stays queued while its layer is open; closing the layer goes through
 * showNext, which drops the code and runs the dispatcher again. This repeats until the code is 0,
 * when the hall is told through popupsFinished. A layer whose layout or button is missing fails in
 * init, and the dispatcher then moves on to the next code.
 */
#include "HallPopups.h"

#include <string>

#include "HallScene.h"
#include "HallScreens.h"
#include "HintOrder.h"
#include "PopupLayer.h"
#include "QPKClient.h"
#include "RoleControlData.h"
#include "armature/Armature.h"
#include "armature/ArmatureAnimation.h"
#include "armature/ArmatureDataManager.h"
#include "base/Log.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/GUIReader.h"
#include "ui/Helper.h"

namespace {

using TouchType = engine::Widget::TouchEventType;

constexpr int kPopupZ = 5000;
constexpr int kCompetitionTag = 18;
constexpr const char* kStampFile = "vexo_action/yqd/yqd.ExportJson";
constexpr const char* kGlowFile = "vexo_action/mrqd/mrqd.ExportJson";
constexpr const char* kStampPicture = "sign_in/sign_in/sign_in_lj.png";
constexpr const char* kTodayPicture = "sign_in/sign_in/sign_in_select.png";
const engine::Vec2 kAnimationAt(74, 121);

// Centres a picture in the item's own coordinates: an item of 148 by 242 gets it at (74, 121). A
// picture that cannot be loaded adds nothing.
void addCentred(engine::Widget* item, const char* picture, int z, int tag = -1) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite) return;
    sprite->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
    item->addChild(sprite, z, tag);
}

// Starts the first movement at once. The result is null when the animation cannot be created, so
// callers must check it before using it.
engine::Armature* addAnimation(engine::Widget* item, const char* name, int z, int tag = -1) {
    engine::Armature* made = engine::Armature::create(name);
    if (!made) return nullptr;
    made->setPosition(kAnimationAt);
    item->addChild(made, z, tag);
    made->getAnimation()->playWithIndex(0);
    return made;
}

// The layout's root with its first child opened as a pop-up, or null (logged) when it is missing.
engine::Widget* loadPopupLayout(engine::Node* owner, const char* file) {
    engine::Widget* root = engine::GUIReader::getInstance()->widgetFromJsonFile(file);
    if (!root) {
        ENGINE_LOGE("the layout %s is missing", file);
        return nullptr;
    }
    // From here the owner holds the tree, so an init that fails later needs no clean-up of its
    // own.
    owner->addChild(root);
    if (!root->getChildren().empty()) openPopup(root->getChildren().front());
    return root;
}

// The order matters: without popPrior first, the dispatcher would find the same code and open the
// closed pop-up again.
void showNext() {
    HintOrder::GetInstance()->popPrior();
    HintOrder::GetInstance()->checkNullPrior();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The queue's dispatcher

void HintOrder::addShowLayerPrior(HallScene* hall) {
    hall_ = hall;
    checkNullPrior();
}

// Loops until a pop-up opens, the queue is empty or there is no hall. It does not check whether a
// pop-up is already open, so call it only when the previous one is done.
void HintOrder::checkNullPrior() {
    while (true) {
        const int code = checkPrior();
        if (code == 0) {
            codes_.clear();
            if (hall_) hall_->popupsFinished();
            return;
        }
        engine::Node* popup = nullptr;
        int tag = -1;
        HallScreens& screens = HallScreens::get();
        if (!hall_) return;  // the next hall shows what waits
        if (code == PRIOR_SIGN_IN) {
            if (SignIn* board = SignIn::create()) {
                // The board covers one week: 9 signed days give 9 % 7 = 2 stamps with day 3 as
                // today, and 7 days give an empty board.
                board->setYetSignIn(static_cast<unsigned>(RoleControlData::GetInstance()->signDays % 7));
                popup = board;
            }
        } else if (code > PRIOR_ACTIVITY && code < PRIOR_ACTIVITY + 24) {
            // Both bounds are exclusive, so the hint receives a number from 1 to 23.
            popup = screens.competitionHint ? screens.competitionHint(hall_, code - PRIOR_ACTIVITY) : nullptr;
            tag = kCompetitionTag;
        } else if (code == PRIOR_QR_CODE) {
            popup = TwoDimensionCode::create();
        } else if (code == PRIOR_NOTICE) {
            popup = HallScreens::open(screens.noticeBoard, hall_, "the notice board");
        } else if (code == PRIOR_ACTIVITY_RESULT && RoleControlData::GetInstance()->activityResultPending) {
            popup = HallScreens::open(screens.activityResult, hall_, "the activity result");
        }
        // The hall becomes the layer's owner, and the dispatcher rests until that layer calls
        // showNext.
        if (popup) {
            hall_->addChild(popup, kPopupZ, tag);
            return;
        }
        ENGINE_LOGE("HintOrder: pop-up code %d shows nothing, dropped", code);
        // Dropping a code that shows nothing keeps it from blocking those behind it and lets the
        // loop end.
        popPrior();
    }
}

// ---------------------------------------------------------------------------------------------
// Sign-in board

SignIn::SignIn() {
    // Both animation files must be registered before addAnimation creates "yqd" or "mrqd"; the
    // destructor unregisters them.
    engine::ArmatureDataManager* data = engine::ArmatureDataManager::getInstance();
    data->addArmatureFileInfo(kStampFile);
    data->addArmatureFileInfo(kGlowFile);
}

SignIn::~SignIn() {
    engine::ArmatureDataManager* data = engine::ArmatureDataManager::getInstance();
    data->removeArmatureFileInfo(kStampFile);
    data->removeArmatureFileInfo(kGlowFile);
}

bool SignIn::init() {
    if (!Layer::init()) return false;
    root_ = loadPopupLayout(this, kLayoutFile);
    if (!root_) return false;
    button_ = dynamic_cast<engine::Button*>(engine::Helper::seekWidgetByName(root_, "Button_get"));
    // The board can only be closed through this button, so it is not created without it.
    if (!button_) {
        ENGINE_LOGE("SignIn: Button_get is missing");
        return false;
    }
    button_->addTouchEventListener([this](engine::Ref* sender, TouchType type) { onBtnGet(sender, type); });
    focus_.push(button_);
    focus_.setFocus(button_);
    focus_.bindNode(this, 0);
    return true;
}

// Gives null outside 1 to 7, so callers can pass days_ + 1 or days_ + 2 without checking the
// week's end.
engine::Widget* SignIn::dayItem(int day) const {
    if (day < 1 || day > kDays) return nullptr;
    return engine::Helper::seekWidgetByName(root_, "Image_item" + std::to_string(day));
}

void SignIn::setYetSignIn(unsigned days) {
    // Clamped while still unsigned, so a huge value becomes 7 and not a negative number.
    days_ = static_cast<int>(days > static_cast<unsigned>(kDays) ? kDays : days);
    for (int day = 1; day <= days_; ++day) {
        engine::Widget* item = dayItem(day);
        if (!item) continue;
        addCentred(item, kStampPicture, 1000);
        // Past days show their stamp paused instead of playing it.
        if (engine::Armature* stamp = addAnimation(item, "yqd", 1001))
            stamp->getAnimation()->gotoAndPause(stamp->getAnimation()->getMovementCount() - 1);
    }
    // With all seven days stamped there is no today to highlight.
    if (days_ >= kDays) return;
    if (engine::Widget* today = dayItem(days_ + 1)) {
        addCentred(today, kTodayPicture, 1000, kTodayMarkTag);
        addAnimation(today, "mrqd", 0, kTodayGlowTag);
    }
}

void SignIn::onBtnGet(engine::Ref*, TouchType type) {
    // days_ is -1 until setYetSignIn has run, so the button does nothing before that.
    if (type != TouchType::ENDED || days_ < 0 || signSent_) return;
    signSent_ = true;  // one request per board
    QPKClient::GetInstance()->Client_CallMethod_SendSign();
    button_->loadTextures("sign_in/sign_in/return1.png", "sign_in/sign_in/return2.png", "");
    // From now on the same button closes the board, but it stays disabled until stampDone enables
    // it.
    button_->addTouchEventListener([this](engine::Ref* sender, TouchType t) { onBtnReturn(sender, t); });
    button_->setTouchEnabled(false);
    engine::Widget* today = dayItem(days_ + 1);
    // Without an item for today there is no animation to wait for, so the button comes back at
    // once.
    if (!today) {
        stampDone();
        return;
    }
    today->removeChildByTag(kTodayGlowTag);
    today->removeChildByTag(kTodayMarkTag);
    // The stamp takes over the mark's tag, which the removal above has just freed.
    engine::Armature* stamp = addAnimation(today, "yqd", 1001, kTodayMarkTag);
    if (!stamp) {
        stampDone();
        return;
    }
    stamp->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature*, engine::MovementEventType event, const std::string&) {
            if (event == engine::MovementEventType::COMPLETE) stampDone();
        });
    // An animation that never reports its end (a faulty file, a looping movement) must not keep
    // the board's only button disabled.
    scheduleOnce([this](float) { stampDone(); }, kStampWaitSeconds, kStampWaitKey);
}

// Reached from the animation's end, from the timer or directly. The first call wins; stamped_
// stops a second stamp and the timer is cancelled.
void SignIn::stampDone() {
    if (stamped_) return;
    stamped_ = true;
    unschedule(kStampWaitKey);
    if (engine::Widget* today = dayItem(days_ + 1)) addCentred(today, kStampPicture, 1000);
    button_->setTouchEnabled(true);
    focus_.bindButtonAndReturn(button_);
    // days_ still holds the count before today: with 2, today is day 3 and the glow moves to day
    // 4. With 6, today is day 7 and nothing follows.
    if (days_ <= 5)
        if (engine::Widget* next = dayItem(days_ + 2)) addAnimation(next, "mrqd", 0, kTodayGlowTag);
}

void SignIn::onBtnReturn(engine::Ref*, TouchType type) {
    if (type != TouchType::ENDED) return;
    // Button and keys are blocked first, since a second press would drop another code from the
    // queue.
    button_->setTouchEnabled(false);
    focus_.setCanActivity(false);
    if (!root_->getChildren().empty())
        closePopup(root_->getChildren().front(), [this] { removeFromParent(); });
    else
        removeFromParent();
    // Runs while the board may still be closing, so the next pop-up can open over it. It uses no
    // member, because the board may already be destroyed here.
    showNext();
}

// ---------------------------------------------------------------------------------------------
// QR-code pop-up

bool TwoDimensionCode::init() {
    if (!Layer::init()) return false;
    root_ = loadPopupLayout(this, kLayoutFile);
    if (!root_) return false;
    button_ = dynamic_cast<engine::Button*>(engine::Helper::seekWidgetByName(root_, "Button_IKnow"));
    if (!button_) {
        ENGINE_LOGE("TwoDimensionCode: Button_IKnow is missing");
        return false;
    }
    button_->addTouchEventListener([this](engine::Ref* sender, TouchType type) { onBtnClose(sender, type); });
    focus_.push(button_);
    focus_.setFocus(button_);
    focus_.bindNode(this, 0);
    return true;
}

void TwoDimensionCode::onBtnClose(engine::Ref*, TouchType type) {
    if (type != TouchType::ENDED) return;
    button_->setTouchEnabled(false);
    focus_.setCanActivity(false);
    // The extra reference keeps this layer alive after removeFromParent, until showNext has
    // returned and release is called.
    auto finish = [this] {
        retain();
        removeFromParent();
        showNext();
        release();
    };
    // A layout without children has nothing to animate, so the steps run directly.
    if (root_->getChildren().empty()) {
        finish();
        return;
    }
    // The code is dropped only when the animation ends, so the next pop-up waits until this one is
    // gone.
    closePopup(root_->getChildren().front(), finish);
}
