#include "Sweepstake.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "AudioManager.h"
#include "CodeTrans.h"
#include "CommandRoute.h"
#include "FeatureScreen.h"
#include "HintLayer.h"
#include "JsonInfo.h"
#include "NoticeTip.h"
#include "NumberLabel.h"
#include "PopupLayer.h"
#include "PzLogin.h"
#include "QPKClient.h"
#include "RoleControlData.h"
#include "TextMixtureColor.h"
#include "actions/CompositeActions.h"
#include "actions/InstantActions.h"
#include "actions/IntervalActions.h"
#include "base/Log.h"
#include "getJsonData.h"
#include "ui/Button.h"
#include "ui/GUIReader.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

using featureScreen::child;

constexpr int kDrawAnswerCmd = 193;
constexpr int kAccelerateSteps = 4;
constexpr int kFullSpeedSteps = 50;
constexpr int kSlowSteps = 7;
constexpr float kFirstWait = 1.05f;
constexpr float kFullSpeedWait = 0.05f;
constexpr int kSpinActionTag = 0x5157;
const char* const kClockKey = "Sweepstake::timer";
const char* const kAnswerKey = "Sweepstake::drawAnswer";

// The accelerating and slowing waits: 10 / (counter × 10) + 0.05 s.
float stepWait(int counter) { return 10.0f / static_cast<float>(counter * 10) + kFullSpeedWait; }

// The server's free-draw countdown in whole seconds: an int holds up to about 68 years, so a
// longer time waits that long, and a negative or undefined (NaN) one counts as none.
int countdownSeconds(double seconds) {
    return static_cast<int>(std::max(0.0, std::min(seconds, static_cast<double>(std::numeric_limits<int>::max()))));
}

engine::Widget* layoutTree() {
    static engine::Widget* tree = nullptr;
    if (!tree) {
        tree = engine::GUIReader::getInstance()->widgetFromJsonFile(Sweepstake::kLayoutFile);
        if (tree) tree->retain();  // kept for the process, shown by every later wheel
    }
    return tree;
}

}  // namespace

Sweepstake* Sweepstake::make() {
    Sweepstake* wheel = create();
    if (!wheel) return nullptr;
    const RoleControlData* role = RoleControlData::GetInstance();
    wheel->setFreeFrequency(role->lotteryFreeNum);
    wheel->setConsumeMoney(role->lotteryGoldCost);
    wheel->setResidueTime(countdownSeconds(role->lotteryFreeCdTime));
    return wheel;
}

Sweepstake* Sweepstake::open(engine::Node* parent) {
    if (!parent || parent->getChildByTag(kTag)) return nullptr;
    Sweepstake* wheel = make();
    if (wheel) parent->addChild(wheel, kZOrder, kTag);
    return wheel;
}

engine::Widget* Sweepstake::prestrain() { return layoutTree(); }

Sweepstake::Sweepstake() { route(kDrawAnswerCmd, &Sweepstake::lotteyCode_Fc); }

Sweepstake::~Sweepstake() {
    unschedule(kClockKey);
    unschedule(kAnswerKey);
}

bool Sweepstake::init() {
    if (!RegistLayer::init()) return false;
    engine::Widget* root = prestrain();
    if (!root || root->getChildren().empty()) return false;
    root->removeFromParentAndCleanup(false);  // an earlier wheel's
    root->setVisible(true);
    addChild(root);
    openPopup(root->getChildren().front());

    current_ = 0;
    freeDraws_ = 0;
    residueSeconds_ = 0;
    for (int i = 0; i < kCells; ++i) {
        cells_[i] = dynamic_cast<engine::ImageView*>(child(root, "Image_item_" + std::to_string(i + 1)));
        if (cells_[i]) cells_[i]->loadTexture(i == 0 ? kHighlightFrame : kNormalFrame);
    }
    consume_ = dynamic_cast<engine::Text*>(child(root, "Label_consume"));
    if (engine::Widget* wheel = child(root, "Image_1")) {
        line_ = TextMixtureColor::create();
        line_->setPosition(wheel->getContentSize().width / 2, 215);
        line_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        wheel->addChild(line_);
    }
    start_ = dynamic_cast<engine::Button*>(child(root, "Button_start"));
    return_ = dynamic_cast<engine::Button*>(child(root, "Button_225"));
    featureScreen::onTouchEnd(start_, [this](engine::Widget* sender) { onBtnStart(sender); });
    featureScreen::onTouchEnd(return_, [this](engine::Widget* sender) { onBrnReturn(sender); });
    for (engine::Button* button : {start_, return_}) {
        if (!button) continue;
        button->setTouchEnabled(true);
        button->setEnabled(true);
    }

    focus_.findButtonAndPush(this);
    if (return_) focus_.bindButtonAndReturn(return_);
    if (start_) focus_.setFocus(start_);
    focus_.bindNode(this, 0);

    std::array<int, kCells> rows{};
    for (int i = 0; i < kCells; ++i) rows[i] = i + 1;
    setAwardItem(rows);
    return true;
}

void Sweepstake::setAwardItem(const std::array<int, kCells>& rows) {
    for (int i = 0; i < kCells; ++i) {
        JsonInfo info;
        getJsonData::parseSweepstakeJSON(rows[i], &info);
        awards_[i] = {info.sweepstake.id, info.sweepstake.image1, info.sweepstake.image2};
        if (auto* image = dynamic_cast<engine::ImageView*>(child(cells_[i], "image")))
            image->loadTexture(awards_[i].image1);
    }
}

void Sweepstake::setFreeFrequency(int n) {
    freeDraws_ = n;
    if (n == 0 || !consume_) return;
    char text[64];
    std::snprintf(text, sizeof text, CodeTrans::gbk2utf8("\xC3\xE2\xB7\xD1%d\xB4\xCE").c_str(), n);
    consume_->setString(text);
}

void Sweepstake::setConsumeMoney(int cost) {
    if (freeDraws_ != 0) return;
    cost_ = cost;
    if (consume_) consume_->setString(std::to_string(cost));
}

void Sweepstake::setResidueTime(int seconds) {
    residueSeconds_ = seconds < 0 ? 0 : seconds;
    if (!line_) return;
    line_->clear();
    line_->addText(
        CodeTrans::gbk2utf8("\xBE\xE0\xCF\xC2\xD2\xBB\xB4\xCE\xC3\xE2\xB7\xD1\xB3\xE9\xBD\xB1\xBB\xB9\xD3\xD0"),
        "Arial", 20, engine::Color3B(249, 243, 183), 0);
    // Made with its text: the clock is always eight cells wide, so the line keeps its layout.
    clock_ = NumberLabel::create(clockText(), kClockFont, 12, 20, "0");
    if (clock_) line_->addSprite(clock_, 0);
    schedule([this](float dt) { timer(dt); }, 1.0f, kClockKey);
}

void Sweepstake::setTimeText() {
    if (clock_) clock_->setString(clockText().c_str());
}

std::string Sweepstake::clockText() const {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", residueSeconds_ / 3600, residueSeconds_ / 60 % 60,
                  residueSeconds_ % 60);
    return text;
}

void Sweepstake::timer(float) {
    if (!line_) {
        unschedule(kClockKey);
    } else if (residueSeconds_ != 0) {
        --residueSeconds_;
        setTimeText();
    } else {
        line_->clear();
        clock_ = nullptr;
        unschedule(kClockKey);
        setFreeFrequency(freeDraws_ + 1);
    }
}

void Sweepstake::onBtnStart(engine::Widget*) {
    AudioManager::GetInstance()->btnSound();
    if (spinning_ || !start_ || !start_->isEnabled()) return;
    if (freeDraws_ < 1 && RoleControlData::GetInstance()->setPayer_Money() < cost_) {
        showNoticeTip(kNoMoneyToast);
        return;
    }
    start_->setEnabled(false);
    scheduleOnce([this](float) { drawFailed(); }, kDrawAnswerSeconds, kAnswerKey);
    QPKClient::GetInstance()->Client_CallMethod_SendLottery();
}

void Sweepstake::lotteyCode_Fc(Message* message, void*) {
    unschedule(kAnswerKey);
    PzLotteryAwardInfor answer;
    answer.receiveParse(message);
    if (spinning_) return;  // a late second answer changes nothing while a spin runs
    if (!answer.ok || answer.prizeCode < 0 || answer.prizeCode >= kCells) {
        if (answer.ok) ENGINE_LOGE("lottery: prize cell %d is not on the wheel; the draw failed", answer.prizeCode);
        if (start_) start_->setEnabled(true);
        return;
    }
    run(answer.prizeCode);
}

void Sweepstake::drawFailed() {
    ENGINE_LOGE("lottery: no answer to the draw");
    showNoticeTip(kNetworkToast);
    if (start_ && !spinning_) start_->setEnabled(true);
}

void Sweepstake::after(float seconds, void (Sweepstake::*next)()) {
    engine::Action* step = engine::Sequence::create(
        engine::DelayTime::create(seconds), engine::CallFunc::create([this, next] { (this->*next)(); }), nullptr);
    step->setTag(kSpinActionTag);
    runAction(step);
}

void Sweepstake::moveNext() {
    if (cells_[current_]) cells_[current_]->loadTexture(kNormalFrame);
    current_ = (current_ + 1) % kCells;
    if (cells_[current_]) cells_[current_]->loadTexture(kHighlightFrame);
}

void Sweepstake::run(int prizeCell) {
    spinning_ = true;
    prize_ = prizeCell;
    moveNext();
    counter_ = 1;
    after(kFirstWait, &Sweepstake::timerAccelerate);
}

void Sweepstake::timerAccelerate() {
    moveNext();
    if (counter_ == kAccelerateSteps) {
        counter_ = 1;
        after(kFullSpeedWait, &Sweepstake::timerConstantSpeed);
    } else {
        ++counter_;
        after(stepWait(counter_), &Sweepstake::timerAccelerate);
    }
}

void Sweepstake::timerConstantSpeed() {
    moveNext();
    if (counter_ != kFullSpeedSteps) {
        ++counter_;
        after(kFullSpeedWait, &Sweepstake::timerConstantSpeed);
    } else if ((current_ + kSlowSteps) % kCells == prize_) {
        counter_ = kSlowSteps;
        after(stepWait(counter_), &Sweepstake::timerSpeedCut);
    } else {
        after(kFullSpeedWait, &Sweepstake::timerConstantSpeed);
    }
}

void Sweepstake::timerSpeedCut() {
    moveNext();
    --counter_;
    if (counter_ != 0)
        after(stepWait(counter_), &Sweepstake::timerSpeedCut);
    else
        endOfSpin();
}

void Sweepstake::endOfSpin() {
    spinning_ = false;
    if (HintLayer* prize = HintLayer::createLayer(HintLayer::HINT_PRIZE, 0, this, awards_[prize_].image2))
        addChild(prize, kPrizeZOrder);
    const RoleControlData* role = RoleControlData::GetInstance();
    setFreeFrequency(role->lotteryFreeNum);
    setConsumeMoney(role->lotteryGoldCost);
    setResidueTime(countdownSeconds(role->lotteryFreeCdTime));
    for (engine::Button* button : {start_, return_})
        if (button) button->setEnabled(true);
}

void Sweepstake::onBrnReturn(engine::Widget*) {
    if (!line_ && !return_->isTouchEnabled()) return;  // already closing
    AudioManager::GetInstance()->btnSound();
    if (line_) line_->removeFromParent();
    line_ = nullptr;
    clock_ = nullptr;
    return_->setTouchEnabled(false);
    focus_.setEnable(false);
    stopAllActionsByTag(kSpinActionTag);  // closing ends the spin
    unschedule(kAnswerKey);
    engine::Widget* root = prestrain();
    closePopup(root->getChildren().front(), [this] { removeFromParentAndCleanup(true); });
}
