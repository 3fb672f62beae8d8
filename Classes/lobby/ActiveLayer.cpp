/*
 * Fills and runs the activity pop-up, and supplies the text, picture and tree helpers in
 * activityScreen. make or open leads through createScene to a panel around a layout tree that is
 * kept between openings, and init then puts the tree back into a fresh state and fills it from
 * RoleControlData. One timer counts the remaining seconds down, and join refuses entry near the
 * end. There are two sets of focus: focus_ for the panel and ruleFocus_ for the rules shown over
 * it.
 */
#include "ActiveLayer.h"

#include <algorithm>
#include <cstdio>

#include "Area.h"
#include "AudioManager.h"
#include "ChineseWord.h"
#include "HallScene.h"
#include "LabelMultiLineMixture.h"
#include "NoticeTip.h"
#include "PopupLayer.h"
#include "QPKClient.h"
#include "RoleControlData.h"
#include "TextMixtureColor.h"
#include "Wait.h"
#include "base/Log.h"
#include "parseJsonData.h"
#include "ui/Button.h"
#include "ui/GUIReader.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

using activityScreen::colourOf;
using featureScreen::child;
using featureScreen::childAs;

// What the panel adds to the kept tree (with the rule text), removed again at the next opening.
constexpr const char* kScoreLineName = "ActiveLayer::scoreRule";
constexpr float kScoreLineStep = 27;

void setText(engine::Text* label, const std::string& text) {
    if (label) label->setString(text);
}

// getChildByName gives one child per call, so the search repeats until none is left. Several score
// lines share one name.
void removeChildrenNamed(engine::Node* parent, const std::string& name) {
    if (!parent) return;
    while (engine::Node* added = parent->getChildByName(name)) added->removeFromParentAndCleanup(true);
}

// Returns a reference, so an index outside the table needs a string that outlives the call, hence
// the static empty one. loadPicture skips an empty name, and the picture in the layout stays.
const std::string& eventCell(const std::array<std::string, parseJsonData::eventCapacity>& column, int activity) {
    static const std::string none;
    if (activity < 0 || activity >= parseJsonData::eventCapacity) return none;
    return column[static_cast<size_t>(activity)];
}

void loadPicture(engine::ImageView* image, const std::string& picture) {
    if (image && !picture.empty()) image->loadTexture(picture);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shared by the activity screens

namespace activityScreen {

// The file matters only while the slot is empty: once a tree is kept, later calls return it
// whatever file they name. A failed load leaves the slot null, so the next call tries again.
engine::Widget* keptTree(engine::Widget*& slot, const std::string& file) {
    if (!slot) {
        slot = engine::GUIReader::getInstance()->widgetFromJsonFile(file);
        if (!slot) return nullptr;
        slot->retain();  // kept for the process, shown by every later pop-up
    }
    // A kept tree that canCarry turns down gives null for this call but stays in the slot for
    // later ones.
    return FeaturePopup::canCarry(slot) ? slot : nullptr;
}

// The tree may still hang on an earlier pop-up, and a node can have one parent at a time. It is
// detached without cleanup because it will be used again.
void adopt(engine::Node* popup, engine::Widget* tree) {
    if (tree->getParent()) tree->removeFromParentAndCleanup(false);
    popup->addChild(tree);
}

engine::Color3B colourOf(const NoticeData& run) {
    // The casts keep the low eight bits, so components are expected in 0 to 255: 256 would turn
    // into 0.
    return engine::Color3B(static_cast<uint8_t>(run.red), static_cast<uint8_t>(run.green),
                           static_cast<uint8_t>(run.blue));
}

void showRun(engine::Text* label, const NoticeData& run) {
    if (!label) return;
    label->setString(run.text);
    label->setTextColor(engine::Color4B(colourOf(run), 255));
    // A size of 0 or less means the run names none, and the label keeps the font size it has.
    if (run.size > 0) label->setFontSize(static_cast<float>(run.size));
}

void showRun(engine::Text* label, const ActivityResultData& run) {
    showRun(label, NoticeData{run.text, run.red, run.green, run.blue, run.size});
}

std::string eventIconOf(int activity) { return eventCell(parseJsonData::GetInstance()->eventIcon, activity); }

std::string eventTitleOf(int activity) { return eventCell(parseJsonData::GetInstance()->eventTitlePic, activity); }

}  // namespace activityScreen

// ---------------------------------------------------------------------------------------------
// Making the panel

engine::Widget* ActiveLayer::node = nullptr;

// Allows one panel per parent, recognised by kTag. The panel is returned without being added, so a
// caller that adds it must use the same tag, as open does, for the next call to notice it.
ActiveLayer* ActiveLayer::make(engine::Node* parent) {
    if (!parent || parent->getChildByTag(kTag)) return nullptr;
    return createScene(nullptr, parent);
}

ActiveLayer* ActiveLayer::open(engine::Node* parent) {
    ActiveLayer* panel = make(parent);
    if (panel) parent->addChild(panel, kZOrder, kTag);
    return panel;
}

// A given widget replaces the kept tree for this and later openings. With null, or with the tree
// already kept, node stays as it is and loadJson loads the layout only if there is none.
ActiveLayer* ActiveLayer::createScene(engine::Widget* widget, engine::Node* parent) {
    if (widget && widget != node) {
        // The new tree is retained before the old one is released, so it survives even if the old
        // one held it.
        widget->retain();
        if (node) node->release();
        node = widget;
    }
    return makeFeaturePopup<ActiveLayer>(loadJson(kLayoutFile), parent);
}

engine::Widget* ActiveLayer::loadJson(const std::string& file) { return activityScreen::keptTree(node, file); }

// The leading colons reach the global function. Without them the method would call itself without
// end.
std::string ActiveLayer::ChineseWord(const std::string& key) { return ::ChineseWord(key); }

std::string ActiveLayer::timeText(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    // For 3725 seconds this gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, so "01:02:05".
    // Hours are not wrapped at 24 and may take more than two digits.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

ActiveLayer::ActiveLayer(engine::Widget* widget, engine::Node* parent) : FeaturePopup(widget, parent) {}

ActiveLayer::~ActiveLayer() {
    unschedule(kTimerKey);
    // The rule panel belongs to the kept tree, which outlives the panel: no animation of it may
    // call back into a panel that is gone.
    if (rulePanel_) rulePanel_->stopActionByTag(popupActionTag);
}

// Looks the value up on each call, so join sees the current state and not the one at opening. It
// depends on activityIndex, which closeActive sets to 0.
int ActiveLayer::power() {
    const RoleControlData* role = RoleControlData::GetInstance();
    return role->activitySpAt(role->activityIndex);
}

bool ActiveLayer::init() {
    if (!engine::Layer::init()) return false;
    activityScreen::adopt(this, widget_);
    showLayout([this] { focus_.updatePosition(); });

    rulePanel_ = dynamic_cast<engine::Widget*>(widget_->getChildByName("Panel_active_hint"));
    // The kept tree may come back with the rules still showing from the previous opening, so they
    // are hidden at the start.
    if (rulePanel_) rulePanel_->setVisible(false);
    joinButton_ = childAs<engine::Button>(widget_, "Button_join");
    inJoinButton_ = childAs<engine::Button>(widget_, "Button_Injoin");
    closeButton_ = childAs<engine::Button>(widget_, "Button_close");
    featureScreen::onTouchEnd(joinButton_, [this](engine::Widget* sender) { joinActive(sender); });
    featureScreen::onTouchEnd(inJoinButton_, [this](engine::Widget* sender) { joinInActive(sender); });
    featureScreen::onTouchEnd(closeButton_, [this](engine::Widget* sender) { closeActive(sender); });
    featureScreen::onTouchEnd(child(widget_, "Button_rule"), [this](engine::Widget* sender) { loolRule(sender); });
    engine::Widget* sure = child(rulePanel_, "Button_sure");
    featureScreen::onTouchEnd(sure, [this](engine::Widget* sender) { loolRuleclose(sender); });
    // closeActive switches touch off on this button, and the button lives on in the kept tree.
    // Without this line a reopened panel could not be closed by touch.
    if (closeButton_) closeButton_->setTouchEnabled(true);
    background_ = childAs<engine::ImageView>(widget_, "Image_show_acitiveBg");
    ticketLabel_ = childAs<engine::Text>(widget_, "Label_condition");
    timeLabel_ = childAs<engine::Text>(widget_, "Label_time");
    costLabel_ = childAs<engine::Text>(widget_, "Label_tiaojian");

    const RoleControlData* role = RoleControlData::GetInstance();
    setText(ticketLabel_, std::to_string(role->tiketNum) + ChineseWord("zhangyishaijuan"));
    // Name and score labels are found by consecutive tags: row r has the first tag plus r.
    for (int r = 0; r < kRankRows; ++r) {
        rankNames_[r] = dynamic_cast<engine::Text*>(engine::Helper::seekWidgetByTag(widget_, kFirstNameTag + r));
        rankScores_[r] = dynamic_cast<engine::Text*>(engine::Helper::seekWidgetByTag(widget_, kFirstScoreTag + r));
    }
    showAwards();
    for (int h = 0; h < kHearts; ++h) {
        hearts_[h] = childAs<engine::ImageView>(widget_, "Image_power_" + std::to_string(h + 1));
        if (hearts_[h]) hearts_[h]->setVisible(true);
    }
    // Read once and passed on, so the cost text, the hearts and the choice of buttons rest on the
    // same value.
    const int own = power();
    showCost(own);
    showPower(own);
    showRules();
    loadPicture(childAs<engine::ImageView>(widget_, "Image_active_title"),
                activityScreen::eventTitleOf(role->activityIndex));
    loadPicture(childAs<engine::ImageView>(widget_, "Image_active_gg_icon"),
                activityScreen::eventIconOf(role->activityIndex));
    showScoreRules();
    setText(childAs<engine::Text>(widget_, "Label_my_score"), std::to_string(role->activitySelfScore));
    setText(childAs<engine::Text>(widget_, "Label_my_rank"), std::to_string(role->activitySelfRank));
    // The end time is a double and is clamped before the cast, since converting a value outside
    // the int range is undefined. For example -5 becomes 0 and 3000000000 becomes 2147483647.
    seconds_ = static_cast<int>(std::max(0.0, std::min(role->activityEndTime, 2147483647.0)));
    setTimeText();
    schedule([this](float dt) { timer(dt); }, 1.0f, kTimerKey);
    updateRankMessage(role->activityRankRows);

    focus_.findButtonAndPush(this);
    if (closeButton_) focus_.bindButtonAndReturn(closeButton_);
    focus_.bindNode(this, 0);
    // The rules get a focus set of their own with the one button. It stays switched off until
    // loolRule opens them.
    if (auto* sureButton = dynamic_cast<engine::Button*>(sure)) {
        ruleFocus_.push(sureButton);
        ruleFocus_.bindButtonAndReturn(sureButton);
        ruleFocus_.setFocus(sureButton);
        ruleFocus_.bindNode(sureButton, 0);
    }
    ruleFocus_.setCanActivity(false);
    // Comes after the buttons have been pushed, because it also moves the focus to the join button
    // that is visible.
    chooseButtons(own);
    buildAreas();
    return true;
}

// Lines beyond the end of either list get a default run, whose empty text wipes what the previous
// opening left in the kept labels.
void ActiveLayer::showAwards() {
    const RoleControlData* role = RoleControlData::GetInstance();
    for (int i = 0; i < kAwardLines; ++i) {
        const std::string n = std::to_string(i + 1);
        awardRanks_[i] = childAs<engine::Text>(widget_, "Label_activeAward_" + n);
        awardTexts_[i] = childAs<engine::Text>(widget_, "Label_activeAward_" + n + "_0");
        const size_t at = static_cast<size_t>(i);
        activityScreen::showRun(awardRanks_[i],
                                at < role->activityBonusRankDes.size() ? role->activityBonusRankDes[at] : NoticeData{});
        activityScreen::showRun(awardTexts_[i],
                                at < role->activityBonusDes.size() ? role->activityBonusDes[at] : NoticeData{});
    }
}

// Picks one of three texts. A non-zero own comes first, then enough tickets, then the gold price:
// with own 0 and a ticket price of 2, 3 tickets give the ticket text and 1 ticket gives the gold
// text with the amount.
void ActiveLayer::showCost(int own) {
    const RoleControlData* role = RoleControlData::GetInstance();
    std::string cost;
    if (own != 0)
        cost = ChineseWord("lijicanyu");
    else if (role->tiketNum >= role->activitySpTiketPrice)
        cost = ChineseWord("xiaohaobishaijuan");
    else
        cost = ChineseWord("huafei") + std::to_string(role->activitySpGoldPrice) + ChineseWord("huanglejuan");
    setText(costLabel_, cost);
}

void ActiveLayer::showRules() {
    // The text of the previous opening is still in the kept tree, and a second copy would be drawn
    // over it. The name set below is what this search relies on.
    removeChildrenNamed(rulePanel_, ActiveLayer::kRuleTextName);
    if (!rulePanel_) return;
    LabelMultiLineMixture* rules = LabelMultiLineMixture::create();
    rules->setName(ActiveLayer::kRuleTextName);
    rules->setMaxWidth(600);
    rules->setPosition(70, 430);
    // The anchor is the top left corner, so the text grows downwards from its position as rules
    // are added.
    rules->setAnchorPoint(engine::Vec2(0, 1));
    for (const NoticeData& rule : RoleControlData::GetInstance()->activityRuleDes)
        rules->addText(rule.text + "\n", "Arial", 20, colourOf(rule), 0);
    rulePanel_->addChild(rules);
}

void ActiveLayer::showScoreRules() {
    engine::Widget* panel = child(widget_, "Image_active_gg");
    engine::Widget* marker = child(panel, "Label_getJF");
    // Comes before the test for the marker, so old lines go even when no new ones can be placed.
    removeChildrenNamed(panel, kScoreLineName);
    if (!panel || !marker) return;
    const RoleControlData* role = RoleControlData::GetInstance();
    // Takes the smallest of the announced number, the entries held and the room on the panel, so
    // the index below stays inside the list. A negative number gives no lines.
    const int count =
        std::min({role->activityScoreInfoNum, static_cast<int>(role->activityScoreInfos.size()), kScoreRules});
    for (int k = 0; k < count; ++k) {
        const ActivityUpdateNotice& rule = role->activityScoreInfos[static_cast<size_t>(k)];
        TextMixtureColor* line = TextMixtureColor::create();
        line->setName(kScoreLineName);
        // A rule is put together from up to three runs on one line, taking the first entry of each
        // list. Empty lists are skipped, as front needs an element.
        for (const std::vector<NoticeData>* runs : {&rule.first, &rule.second, &rule.third})
            if (!runs->empty()) line->addText(runs->front().text, "Arial", 18, colourOf(runs->front()), 0);
        line->setAnchorPoint(engine::Vec2(0, 0.5f));
        // Lines step down from the marker by 27 units: the first is level with it, the third is 54
        // below.
        line->setPosition(marker->getPositionX(), marker->getPositionY() - kScoreLineStep * static_cast<float>(k));
        panel->addChild(line);
    }
}

// Shows either the button for a player who has already paid or the join button with its ticket and
// cost labels. Both sides are set each time, because the kept tree still has the state of the last
// opening.
void ActiveLayer::chooseButtons(int own) {
    const bool paid = own >= 1;
    if (inJoinButton_) inJoinButton_->setVisible(paid);
    // The casts give the pointers one common type, which the braced list needs for the loop.
    for (engine::Widget* unpaid :
         {static_cast<engine::Widget*>(joinButton_), static_cast<engine::Widget*>(ticketLabel_),
          static_cast<engine::Widget*>(costLabel_)})
        if (unpaid) unpaid->setVisible(!paid);
    if (background_) background_->loadTexture(paid ? kPaidBackground : kUnpaidBackground);
    // The focus follows the visible button, so the keys do not start on a hidden one.
    engine::Button* focused = paid ? inJoinButton_ : joinButton_;
    if (focused) focus_.setFocus(focused);
}

// Two rows inside one vertical area: the rows span y 260 to 360 and y 90 to 190, both x 200 to
// 1100, and so lie within the outer rectangle.
void ActiveLayer::buildAreas() {
    Area* area = Area::createVerticalArea(engine::Rect(10, 10, 1260, 700));
    area->addChildArea(Area::createHorizontalArea(engine::Rect(200, 260, 900, 100)));
    area->addChildArea(Area::createHorizontalArea(engine::Rect(200, 90, 900, 100)));
    focus_.setArea(area);
}

// ---------------------------------------------------------------------------------------------
// What the panel shows over time

void ActiveLayer::showPower(int p) {
    // A negative value leaves the hearts as they are.
    if (p < 0) return;
    // Hearts below p are full: p = 2 fills hearts 0 and 1 and empties the rest. A p above the
    // number of hearts fills them all.
    for (int h = 0; h < kHearts; ++h)
        if (hearts_[h]) hearts_[h]->loadTexture(h < p ? kFullHeart : kEmptyHeart);
}

// Goes through all the rows of the panel, not just those received, so a shorter list also clears
// names, scores and place pictures of a longer one.
void ActiveLayer::updateRankMessage(const std::vector<ActiveRankData>& rows) {
    for (int r = 0; r < kRankRows; ++r) {
        const bool shown = static_cast<size_t>(r) < rows.size();
        setText(rankNames_[r], shown ? rows[static_cast<size_t>(r)].name : "");
        setText(rankScores_[r], shown ? std::to_string(rows[static_cast<size_t>(r)].score) : "");
        // These pictures are numbered from 0, unlike the hearts and award lines, whose names start
        // at 1.
        if (engine::Widget* place = child(widget_, "Image_active_num_" + std::to_string(r))) place->setVisible(shown);
    }
}

void ActiveLayer::setTimeText() { setText(timeLabel_, timeText(seconds_)); }

void ActiveLayer::timer(float) {
    // Zero stays on display for one tick before the timer takes itself off: from 2 the ticks show
    // 1, then 0, and the third one stops it.
    if (seconds_ <= 0) {
        seconds_ = 0;
        unschedule(kTimerKey);
        return;
    }
    --seconds_;
    setTimeText();
}

void ActiveLayer::setResidueTime(int seconds) {
    seconds_ = std::max(seconds, 0);
    setTimeText();
    // Scheduled again because the timer may already have reached zero and taken itself off. The
    // shared key lets the destructor and timer remove it.
    schedule([this](float dt) { timer(dt); }, 1.0f, kTimerKey);
}

// ---------------------------------------------------------------------------------------------
// Buttons

void ActiveLayer::joinActive(engine::Widget*) { join(); }

// Both join buttons end in the same method, which tells the cases apart by power().
void ActiveLayer::joinInActive(engine::Widget*) { join(); }

// Checks go from cheap to final: a closing panel, too little time left, then the means to pay. The
// request goes out only when all are passed.
void ActiveLayer::join() {
    if (isClosing()) return;
    AudioManager::GetInstance()->btnSound();
    if (seconds_ <= kEndingSeconds) {
        showNoticeTip(kEndingToast);
        return;
    }
    // One of three means is enough: a power of at least 1, one ticket, or the gold price. With
    // power 0, no ticket and 500 gold against a price of 600, the hall is asked instead and no
    // request is sent.
    const RoleControlData* role = RoleControlData::GetInstance();
    // The join asks for one ticket, whatever the cost label compares with.
    if (power() < 1 && role->tiketNum < 1 && role->setPayer_Money() < role->activitySpGoldPrice) {
        if (auto* hall = dynamic_cast<HallScene*>(parent_))
            hall->activityCallBack();
        else
            ENGINE_LOGI("ActiveLayer: the activity cannot be joined and no hall is there to offer the shop");
        return;
    }
    // The wait layer goes up before the request is made, so the screen is covered from the moment
    // of sending.
    Wait::addWaitLayer(Wait::offlineSeconds);
    QPKClient::GetInstance()->Client_CallMethod_CanEnter();
}

void ActiveLayer::closeActive(engine::Widget*) {
    // A second tap while the panel closes must not start the closing again. The touch switch below
    // covers the button itself.
    if (isClosing()) return;
    if (closeButton_) closeButton_->setTouchEnabled(false);
    AudioManager::GetInstance()->btnSound();
    // From here on power() reads the entry for index 0, so code that needs the chosen activity
    // must run before this.
    RoleControlData::GetInstance()->activityIndex = 0;
    ruleFocus_.setCanActivity(false);
    closeLayout();
}

void ActiveLayer::loolRule(engine::Widget*) {
    if (!rulePanel_ || isClosing()) return;
    AudioManager::GetInstance()->btnSound();
    rulePanel_->setVisible(true);
    openPopup(rulePanel_);
    // Besides enabling the key focus, this flag records that the rules are open. loolRuleclose
    // tests it and does nothing otherwise.
    ruleFocus_.setCanActivity(true);
}

void ActiveLayer::loolRuleclose(engine::Widget*) {
    if (!rulePanel_ || !ruleFocus_.isCanActivity()) return;
    AudioManager::GetInstance()->btnSound();
    // The keys go back to the panel at once, so a second OK cannot close the rules twice.
    ruleFocus_.setCanActivity(false);
    // The rules are hidden in the callback, not at once, so that closePopup still has a visible
    // panel to work on. The callback uses this object, which is why the destructor stops the
    // pop-up action.
    closePopup(rulePanel_, [this] { rulePanel_->setVisible(false); });
}
