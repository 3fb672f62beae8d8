/*
 * Fills two pop-ups from what RoleControlData holds and moves the HintOrder queue on when they
 * finish. Each is opened in two steps: the panel is built and its widgets are looked up, then the
 * stored data is written into them. The invitation only reads its notice, while the results panel
 * removes each entry as it shows it and keeps just the rank and id that the later claim needs.
 * Leaving switches the buttons off, and a pop-up that is already closing ignores further presses.
 */
#include "ActivePopups.h"

#include "AchieveCheck.h"
#include "ActiveLayer.h"
#include "Area.h"
#include "AudioManager.h"
#include "GameAction.h"
#include "HintOrder.h"
#include "QPKClient.h"
#include "RoleControlData.h"
#include "armature/Armature.h"
#include "armature/ArmatureAnimation.h"
#include "base/Log.h"
#include "scene/Director.h"
#include "ui/Button.h"
#include "ui/GUIReader.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

using activityScreen::colourOf;
using featureScreen::child;
using featureScreen::childAs;

// The finished entry is popped first, so that the check that follows sees the queue without it.
void showNextPopup() {
    HintOrder::GetInstance()->popPrior();
    HintOrder::GetInstance()->checkNullPrior();
}

// Entry i of the list, or an empty run in black.
NoticeData runAt(const std::vector<NoticeData>& runs, size_t i) { return i < runs.size() ? runs[i] : NoticeData{}; }

// An empty list gives a value-initialised T (0 for a number, empty text for a string), so a list
// shorter than its siblings yields a blank field instead of undefined behaviour. The element is
// copied before pop_back, which would leave a reference to it dangling.
template <class T>
T takeLast(std::vector<T>& list) {
    if (list.empty()) return T{};
    T last = list.back();
    list.pop_back();
    return last;
}

// A null label is skipped, which lets a layout lack a text without stopping the pop-up.
void setLine(engine::Text* label, const std::string& text, const engine::Color3B& colour) {
    if (!label) return;
    label->setString(text);
    label->setTextColor(engine::Color4B(colour, 255));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The invitation

CompetitionHint* CompetitionHint::create() {
    engine::Widget* tree = engine::GUIReader::getInstance()->widgetFromJsonFile(kLayoutFile);
    if (!tree) {
        ENGINE_LOGE("CompetitionHint: the layout %s is missing", kLayoutFile);
        return nullptr;
    }
    return makeFeaturePopup<CompetitionHint>(tree, nullptr);
}

// The slot is checked here because initUI uses it as an unchecked index into activityNotices.
CompetitionHint* CompetitionHint::open(int slot) {
    if (slot < 0 || slot >= RoleControlData::activitySlotCount) {
        ENGINE_LOGE("CompetitionHint: activity slot %d out of range", slot);
        return nullptr;
    }
    CompetitionHint* hint = create();
    if (!hint) return nullptr;
    // The slot must be set before initUI, which would otherwise show the notice of the default
    // slot 1.
    hint->setSlot(slot);
    hint->initUI();
    hint->setAdvertisementImage(activityScreen::eventIconOf(slot));
    return hint;
}

CompetitionHint::CompetitionHint(engine::Widget* widget, engine::Node* parent) : FeaturePopup(widget, parent) {}

bool CompetitionHint::init() {
    if (!engine::Layer::init()) return false;
    addChild(widget_);
    check_ = childAs<engine::Button>(widget_, "Button_check");
    cancel_ = childAs<engine::Button>(widget_, "Button_cancel");
    // Only the two buttons are required, since leave() uses them without a null test. The picture
    // and the texts looked up below may be null, and their setters skip them.
    if (!check_ || !cancel_) {
        ENGINE_LOGE("CompetitionHint: a button is missing");
        return false;
    }
    featureScreen::onTouchEnd(check_, [this](engine::Widget* sender) { onBtnCheck(sender); });
    featureScreen::onTouchEnd(cancel_, [this](engine::Widget* sender) { onBtnCancel(sender); });
    advertisement_ = childAs<engine::ImageView>(widget_, "Image_advertisement");
    title_ = childAs<engine::Text>(widget_, "Label_title");
    for (int i = 0; i < kLines; ++i) {
        const std::string n = std::to_string(i + 1);
        ranks_[i] = childAs<engine::Text>(widget_, "Label_ranking_" + n);
        awards_[i] = childAs<engine::Text>(widget_, "Label_award_" + n);
    }
    showLayout();

    focus_.push(check_);
    focus_.push(cancel_);
    // BACK acts as cancel although the focus starts on check, so leaving by the remote never
    // enters the activity.
    focus_.bindButtonAndReturn(cancel_);
    focus_.setFocus(check_);
    focus_.bindNode(this, 0);
    focus_.setArea(Area::createHorizontalArea(engine::Rect(100, 100, 1080, 560)));
    return true;
}

// Writes all lines even when the notice has fewer runs: with two ranks, the third ranking line
// gets an empty text, so nothing the layout held there stays visible. Of several title runs only
// the last is shown.
void CompetitionHint::initUI() {
    const ActivityBeginNotice& notice = RoleControlData::GetInstance()->activityNotices[static_cast<size_t>(slot_)];
    const NoticeData title = notice.title.empty() ? NoticeData{} : notice.title.back();
    setTitle(title.text, colourOf(title));
    std::string rankTexts[kLines], awardTexts[kLines];
    engine::Color3B rankColours[kLines], awardColours[kLines];
    for (int i = 0; i < kLines; ++i) {
        const NoticeData rank = runAt(notice.ranks, static_cast<size_t>(i));
        const NoticeData award = runAt(notice.bonus, static_cast<size_t>(i));
        rankTexts[i] = rank.text;
        rankColours[i] = colourOf(rank);
        awardTexts[i] = award.text;
        awardColours[i] = colourOf(award);
    }
    setShowInfo(rankTexts, rankColours, awardTexts, awardColours);
}

void CompetitionHint::setTitle(const std::string& text, const engine::Color3B& colour) {
    setLine(title_, text, colour);
}

void CompetitionHint::setShowInfo(const std::string rankTexts[kLines], const engine::Color3B rankColours[kLines],
                                  const std::string awardTexts[kLines], const engine::Color3B awardColours[kLines]) {
    for (int i = 0; i < kLines; ++i) {
        setLine(ranks_[i], rankTexts[i], rankColours[i]);
        setLine(awards_[i], awardTexts[i], awardColours[i]);
    }
}

void CompetitionHint::setAdvertisementImage(const std::string& path) {
    // An empty path, as an activity without a picture gives, leaves the image of the layout in
    // place.
    if (advertisement_ && !path.empty()) advertisement_->loadTexture(path);
}

// Returns false when the pop-up is already closing. Both button handlers go on only after true, so
// a second press sends no second request and does not touch the queue again.
bool CompetitionHint::leave() {
    if (isClosing()) return false;
    check_->setTouchEnabled(false);
    cancel_->setTouchEnabled(false);
    return closeLayout();
}

void CompetitionHint::onBtnCheck(engine::Widget*) {
    // The slot is copied while the pop-up is certainly still open, so nothing after leave()
    // depends on its members.
    const int slot = slot_;
    if (!leave()) return;
    // Check ends the hall's whole pop-up sequence; the empty queue tells the hall it is over.
    HintOrder::GetInstance()->clearPrior();
    QPKClient::GetInstance()->Client_CallMethod_EnterActivity(slot);
    HintOrder::GetInstance()->checkNullPrior();
}

void CompetitionHint::onBtnCancel(engine::Widget*) {
    if (leave()) showNextPopup();
}

// ---------------------------------------------------------------------------------------------
// The results

engine::Widget* ActiveResult::node = nullptr;

ActiveResult* ActiveResult::create() {
    engine::Widget* tree = activityScreen::keptTree(node, kLayoutFile);
    if (!tree) {
        ENGINE_LOGE("ActiveResult: the layout %s cannot be built", kLayoutFile);
        return nullptr;
    }
    return makeFeaturePopup<ActiveResult>(tree, nullptr);
}

ActiveResult* ActiveResult::open() {
    // Tested before anything is built, because updateActiveResult on empty lists would take the
    // closing path and advance the queue.
    if (RoleControlData::GetInstance()->activityBonusIds.empty()) return nullptr;
    ActiveResult* result = create();
    if (result) result->initUI();
    return result;
}

ActiveResult::ActiveResult(engine::Widget* widget, engine::Node* parent) : FeaturePopup(widget, parent) {}

bool ActiveResult::init() {
    if (!engine::Layer::init()) return false;
    activityScreen::adopt(this, widget_);
    showLayout();
    title_ = childAs<engine::Text>(widget_, "Label_title");
    rankLine_ = childAs<engine::Text>(widget_, "Label_rank");
    award_ = childAs<engine::Text>(widget_, "Label_award");
    time_ = childAs<engine::Text>(widget_, "Label_time");
    sure_ = childAs<engine::Button>(widget_, "Button_sure");
    if (!sure_) {
        ENGINE_LOGE("ActiveResult: Button_sure is missing");
        return false;
    }
    featureScreen::onTouchEnd(sure_, [this](engine::Widget* sender) { closeActive(sender); });
    // The tree outlives the pop-up, and the previous one switched this button off when it ran out
    // of results. Without this line the next results panel could not be pressed.
    sure_->setTouchEnabled(true);

    while (engine::Node* earlier = widget_->getChildByName(kAnimationName)) earlier->removeFromParentAndCleanup(true);
    // The new glow goes into the kept tree too, which is why those of earlier openings were
    // removed by name just above; otherwise they would pile up.
    if (engine::Armature* glow = GameAction::GetInstance()->showAwardAction()) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        glow->setName(kAnimationName);
        glow->setPosition(window.width / 2, window.height / 2);
        glow->getAnimation()->playWithIndex(0);
        widget_->addChild(glow, kAnimationZOrder);
    }
    focus_.push(sure_);
    focus_.setFocus(sure_);
    // Its one button is also BACK's, so the remote's way out of a pop-up works here too.
    focus_.bindButtonAndReturn(sure_);
    focus_.bindNode(this, 0);
    return true;
}

void ActiveResult::initUI() { updateActiveResult(); }

// Serves both the first display and each step after a claim. With ids A and B pending, opening
// shows B and leaves A; the first press claims B and shows A; the second claims A, finds the list
// empty and closes.
void ActiveResult::updateActiveResult() {
    RoleControlData* role = RoleControlData::GetInstance();
    // The id list alone decides whether a result is left.
    if (role->activityBonusIds.empty()) {
        role->activityResultPending = false;
        if (isClosing()) return;
        sure_->setTouchEnabled(false);
        AudioManager::GetInstance()->btnSound();
        showNextPopup();
        closeLayout();
        return;
    }
    // One entry comes off the end of each of the six lists in the same pass, which keeps them
    // aligned. Skipping one would pair later results with the wrong texts.
    rank_ = takeLast(role->activityBonusRanks);
    bonusId_ = takeLast(role->activityBonusIds);
    activityScreen::showRun(title_, takeLast(role->activityBonusTitles));
    activityScreen::showRun(rankLine_, takeLast(role->activityBonusRankTexts));
    activityScreen::showRun(award_, takeLast(role->activityBonusTexts));
    if (time_) time_->setString(takeLast(role->activityBonusDates));
}

void ActiveResult::closeActive(engine::Widget*) {
    if (isClosing()) return;
    // Rank and id must be used before updateActiveResult, which overwrites both with those of the
    // next result.
    AchieveCheck::GetInstance()->checkRanking(rank_);
    QPKClient::GetInstance()->Client_CallMethod_GetAwardResult(bonusId_);
    updateActiveResult();
}
