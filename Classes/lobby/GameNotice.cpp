/*
 * Shows the notices held by RoleControlData on a board with a fixed number of text lines, paged
 * when they do not all fit. The board loads its own tree and carries it as a child, so both go
 * together. Pages count from 1, and updateNotice redraws the lines after each change of page_.
 * Both ways out, the animated closeNotice and the immediate close, end in onClosed, which moves
 * the hint queue on.
 */
#include "GameNotice.h"

#include <string>
#include <utility>

#include "AudioManager.h"
#include "HintOrder.h"
#include "RoleControlData.h"
#include "ui/GUIReader.h"
#include "ui/Helper.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

using featureScreen::child;

GameNotice* GameNotice::create() {
    // A failed load gives null, which makeFeaturePopup turns into a null board. The parent is
    // passed as null because create does not know it yet.
    return makeFeaturePopup<GameNotice>(engine::GUIReader::getInstance()->widgetFromJsonFile(kLayoutFile), nullptr);
}

GameNotice* GameNotice::open(engine::Node* parent) {
    if (!parent) return nullptr;
    GameNotice* board = create();
    if (board) parent->addChild(board, kZOrder);
    return board;
}

bool GameNotice::init() {
    if (!engine::Layer::init()) return false;
    addChild(widget_);
    showLayout();
    ok_ = child(widget_, "Btn_OK");
    featureScreen::onTouchEnd(ok_, [this](engine::Widget* sender) { closeNotice(sender); });
    if (ok_) ok_->setTouchEnabled(true);
    engine::Widget* last = child(widget_, "Btn_last");
    engine::Widget* next = child(widget_, "Btn_next");
    engine::Widget* frame = child(widget_, "Image_18");
    current_ = dynamic_cast<engine::TextAtlas*>(child(widget_, "Atla_current"));
    total_ = dynamic_cast<engine::TextAtlas*>(child(widget_, "Atla_total"));
    for (int i = 0; i < kLines; ++i)
        lines_[i] = dynamic_cast<engine::Text*>(engine::Helper::seekWidgetByTag(widget_, kFirstLineTag + i));

    const size_t count = RoleControlData::GetInstance()->notices.size();
    const bool paged = count > static_cast<size_t>(kLines);
    for (engine::Widget* control :
         {last, next, frame, static_cast<engine::Widget*>(current_), static_cast<engine::Widget*>(total_)}) {
        if (control) control->setVisible(paged);
    }
    for (engine::Widget* arrow : {last, next}) {
        if (arrow) arrow->setEnabled(paged);
    }
    page_ = 1;
    // Rounds up, so a partly filled last page counts: 2 * kLines + 1 notices make 3 pages, 2 *
    // kLines make 2. An empty list still has one page, with blank lines.
    pages_ = paged ? static_cast<int>((count + kLines - 1) / kLines) : 1;
    if (paged) {
        featureScreen::onTouchEnd(last, [this](engine::Widget* sender) { lastNotice(sender); });
        featureScreen::onTouchEnd(next, [this](engine::Widget* sender) { nextNotice(sender); });
        if (total_) total_->setString(std::to_string(pages_));
    }
    updateNotice();

    focus_.findButtonAndPush(widget_);
    if (ok_) {
        focus_.bindButtonAndReturn(ok_);
        focus_.setFocus(ok_);
    }
    focus_.bindNode(this, 0);
    return true;
}

// REQUIRES: the line's widget exists and notice is below the list size; updateNotice checks both
// before calling.
void GameNotice::showLine(int line, size_t notice) {
    const NoticeData& data = RoleControlData::GetInstance()->notices[notice];
    lines_[line]->setTextColor(engine::Color4B(static_cast<uint8_t>(data.red), static_cast<uint8_t>(data.green),
                                               static_cast<uint8_t>(data.blue), 255));
    lines_[line]->setString(data.text);
    lines_[line]->setVisible(true);
}

void GameNotice::updateNotice() {
    if (current_) current_->setString(std::to_string(page_));
    // The size is read again on each call while pages_ stays as init set it, so a list that has
    // become shorter leaves blank lines instead of being read past its end.
    const size_t count = RoleControlData::GetInstance()->notices.size();
    for (int k = 0; k < kLines; ++k) {
        if (!lines_[k]) continue;
        // Every line is emptied first, or a short last page would keep texts of the page before.
        lines_[k]->setString("");
        // Page 1 starts at notice 0 and page 2 at notice kLines.
        const size_t at = static_cast<size_t>(page_ - 1) * kLines + static_cast<size_t>(k);
        if (at < count) showLine(k, at);
    }
}

void GameNotice::lastNotice(engine::Widget*) {
    AudioManager::GetInstance()->btnSound();
    if (page_ < 2) return;
    --page_;
    updateNotice();
}

void GameNotice::nextNotice(engine::Widget*) {
    AudioManager::GetInstance()->btnSound();
    if (page_ >= pages_) return;
    ++page_;
    updateNotice();
}

void GameNotice::closeNotice(engine::Widget* sender) {
    // Tested before the sound, so repeated presses while closing stay silent.
    if (isClosing()) return;
    AudioManager::GetInstance()->btnSound();
    if (sender) sender->setTouchEnabled(false);
    closeLayout();
}

// Leaves at once, without the animation. The extra retain keeps the board alive through onClosed,
// since the parent may have held the last reference. A board without a parent, such as one already
// closed, is left alone, so onClosed does not run again.
void GameNotice::close() {
    if (getParent()) {
        retain();
        removeFromParentAndCleanup(true);
        onClosed();
        release();
    }
}

void GameNotice::onClosed() {
    HintOrder* queue = HintOrder::GetInstance();
    // Pops only when a notice is at the head, so a board opened outside the queue does not remove
    // another hint's turn. The hook runs afterwards and sees the queue already moved on.
    if (queue->checkPrior() == HintOrder::PRIOR_NOTICE) queue->popPrior();
    if (closingHook_) closingHook_();
}
