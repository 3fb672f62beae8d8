/*
 * Shows the help pictures on the parent's kept tree and holds back input while the panel opens.
 * init wires the buttons, draws the first page, starts the opening and switches the event
 * dispatcher off; timerKeyEffect then checks each frame whether to switch it on again. inputOff_
 * records that this pop-up owes the dispatcher one enable, which inputBack pays exactly once.
 */
#include "GameHelp.h"

#include <string>

#include "Area.h"
#include "AudioManager.h"
#include "input/EventDispatcher.h"
#include "scene/Director.h"
#include "ui/ImageView.h"

namespace {

const char* const kOpenKey = "GameHelp::timerKeyEffect";

void setPicture(engine::ImageView* image, const std::string& picture) {
    if (image) image->loadTexture(picture);
}

}  // namespace

namespace {
const FeaturePopup::Placement kPlacement = {GameHelp::kLayoutFile, GameHelp::kLayoutName, GameHelp::kLayoutZOrder,
                                            GameHelp::kZOrder, GameHelp::kTag};
}

GameHelp* GameHelp::make(engine::Node* parent) { return FeaturePopup::make<GameHelp>(parent, kPlacement); }

GameHelp* GameHelp::open(engine::Node* parent) { return FeaturePopup::open<GameHelp>(parent, kPlacement); }

GameHelp* GameHelp::createScene(engine::Widget* widget, engine::Node* parent) {
    return makeFeaturePopup<GameHelp>(widget, parent);
}

// Covers a pop-up destroyed before its timer has fired; without it the dispatcher would stay off
// for the whole game. After a normal opening this does nothing.
GameHelp::~GameHelp() { inputBack(); }

bool GameHelp::init() {
    if (!engine::Layer::init()) return false;
    // front() relies on makeFeaturePopup having checked canCarry. The tree is reused, so the scale
    // is set here and not taken over from the last use.
    widget_->getChildren().front()->setScale(1);
    engine::Widget* iknow = featureScreen::child(widget_, "Btn_iknow");
    featureScreen::onTouchEnd(iknow, [this](engine::Widget* sender) { closeHelp(sender); });
    if (iknow) iknow->setTouchEnabled(true);
    featureScreen::onTouchEnd(featureScreen::child(widget_, "Btn_back_0"), [this](engine::Widget* s) { backPage(s); });
    featureScreen::onTouchEnd(featureScreen::child(widget_, "Btn_next_0"), [this](engine::Widget* s) { nextPage(s); });
    picture_ = dynamic_cast<engine::ImageView*>(featureScreen::child(widget_, "Image_help_pic"));
    indicator_ = dynamic_cast<engine::ImageView*>(featureScreen::child(widget_, "Image_page_1_0"));
    // The page total, which stays the same while indicator_ changes with the page.
    setPicture(dynamic_cast<engine::ImageView*>(featureScreen::child(widget_, "Image_page_2_0")),
               "other/page_" + std::to_string(kPages) + ".png");
    page_ = 0;
    pageHelp(0);

    focus_.findButtonAndPush(widget_);
    if (iknow) focus_.bindButtonAndReturn(iknow);
    // Key focus stays inactive until timerKeyEffect turns it on together with the dispatcher.
    focus_.setCanActivity(false);
    if (iknow) focus_.setFocus(iknow);
    focus_.bindNode(this, 0);
    Area* area = Area::createVerticalArea(engine::Rect(10, 10, 1260, 700));
    area->addChildArea(Area::createHorizontalArea(engine::Rect(800, 570, 500, 100)));
    area->addChildArea(Area::createHorizontalArea(engine::Rect(400, 30, 800, 200)));
    focus_.setArea(area);

    showLayout();
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(false);
    inputOff_ = true;
    schedule([this](float dt) { timerKeyEffect(dt); }, kOpenKey);
    return true;
}

void GameHelp::timerKeyEffect(float dt) {
    opening_ += dt;
    // Waits while the panel is below full size, but only up to the limit: scale 0.8 after 0.5 s
    // keeps waiting, scale 0.8 after 1 s goes on, so a stalled animation cannot lock the input.
    if (widget_->getChildren().front()->getScale() < 1 && opening_ < kOpenLimitSeconds) return;
    inputBack();
    focus_.setCanActivity(true);
    unschedule(kOpenKey);
}

void GameHelp::inputBack() {
    if (!inputOff_) return;
    inputOff_ = false;
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
}

// Pages count from 0 and picture files from 1: page 0 loads help_pic_1, page 3 loads help_pic_4.
// The number is neither checked nor stored here; backPage and nextPage keep page_ within 0 to
// kPages - 1.
void GameHelp::pageHelp(int page) {
    const std::string number = std::to_string(page + 1);
    setPicture(picture_, "help/help_pic_" + number + ".png");
    setPicture(indicator_, "other/page_" + number + ".png");
}

void GameHelp::backPage(engine::Widget*) {
    AudioManager::GetInstance()->btnSound();
    if (page_ == 0) return;
    pageHelp(--page_);
}

void GameHelp::nextPage(engine::Widget*) {
    AudioManager::GetInstance()->btnSound();
    // The last page does not wrap to the first, though the click is still heard.
    if (page_ == kPages - 1) return;
    pageHelp(++page_);
}

void GameHelp::closeHelp(engine::Widget* sender) {
    // A second press during the closing animation stops here, before it touches the button.
    if (isClosing()) return;
    if (sender) sender->setTouchEnabled(false);
    closeLayout();
}
