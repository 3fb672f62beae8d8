/*
 * Builds the lobby screen from a layout file and turns presses, focus moves and timers into server
 * requests, whose answers return through handlers routed by message number. A room press or quick
 * start leaves its choice in RoleControlData and asks whether the player may enter;
 * hall_isPlayer_Fc settles the room and asks for a seat, and is_creatHome_Fc opens the table.
 * After a lost connection, loadingOnline, checkLine, logInAgain, getLineEnterHall, is_online_Fc
 * and checkPassRight run in that order. The steps share state through the RoleControlData and
 * SystemControlData singletons, so a value must be set there before the request that depends on it
 * is sent.
 */
#include "HallScene.h"

#include <algorithm>
#include <cstdio>

#include "AchievementBox.h"
#include "AchievementLayer.h"
#include "Area.h"
#include "AudioManager.h"
#include "BreakConnectLayer.h"
#include "ChineseWord.h"
#include "CodeTrans.h"
#include "CommandRoute.h"
#include "GameAction.h"
#include "HallScreens.h"
#include "HintLayer.h"
#include "HintOrder.h"
#include "LineUp.h"
#include "NoticeTip.h"
#include "OtherControl.h"
#include "PzLogin.h"
#include "PzTable.h"
#include "QPKClient.h"
#include "RoleControlData.h"
#include "RollNotice.h"
#include "SceneSkipManage.h"
#include "SessionRoad.h"
#include "SystemControlData.h"
#include "TextMixtureColor.h"
#include "Wait.h"
#include "actions/CompositeActions.h"
#include "actions/InstantActions.h"
#include "actions/IntervalActions.h"
#include "armature/Armature.h"
#include "armature/ArmatureAnimation.h"
#include "audio/SimpleAudioEngine.h"
#include "base/Log.h"
#include "base/NotificationCenter.h"
#include "parseJsonData.h"
#include "platform/UserDefault.h"
#include "qpkConfiguration.h"
#include "qpkUpgrade.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/GUIReader.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

namespace {

using engine::Widget;
using TouchType = engine::Widget::TouchEventType;

// Timer keys: unschedule finds a timer by this exact string, so the code that starts one and the
// code that stops it must share the constant.
constexpr const char* kOnlineTimer = "updaeOnline";
constexpr const char* kLineTimer = "checkLine";
constexpr const char* kPassTimer = "checkPassRight";
constexpr const char* kHighlightName = "focus";
constexpr float kWaitSeconds = 10;

// The kToast values are one-based positions in kToastKeys, since showCannotEnterHome reads
// kToastKeys[code - 1]: code 3 picks "checknet". The kTip values are a separate numbering that
// goes to showNoticeTip.
constexpr int kToastRoomRefused = 1;
constexpr int kToastReconnectFailed = 3;
constexpr int kToastActivityRefused = 5;
constexpr int kToastCannotJoinActivity = 6;
constexpr int kToastLotteryRefused = 7;
constexpr int kToastRejoinRefused = 8;
// A child tag, not a toast code. It shares its number with kTipRecharge without a clash, because
// tags and tips are never looked up in the same place.
constexpr int kLotteryTag = 15;
constexpr int kToastGameNotRestored = 9;
constexpr int kTipNetworkError = 13;
constexpr int kTipRecharge = 15;
constexpr int kTipRechargeDone = 16;

// The order is fixed by the toast codes above. A new key goes at the end, and the 1 to 9 range
// check in showCannotEnterHome has to grow with it.
const char* const kToastKeys[] = {"cannotenterhome", "ispalying",         "checknet",
                                  "chieveisnot",     "eventHot",          "cannotactivity",
                                  "bunengchoujiang", "jingrufangjshibai", "youxiyijingjiesu"};

const engine::Color3B kTaskColour(233, 147, 0);

// Touch handlers act on release. Code that wants a button's effect without a press calls the
// handler with ENDED, which passes this same test.
bool released(TouchType type) { return type == TouchType::ENDED; }

std::string onlineText(int count) { return std::to_string(count) + CodeTrans::gbk2utf8(HallScene::kOnlineSuffixGbk); }

// The anchor at the middle of the mark's left edge, placed at the button's full width, puts the
// mark just outside the right side and vertically centred. The mark carries kHighlightName because
// the lost-focus handlers remove it by that name.
void addFocusMark(engine::Button* button, const char* picture) {
    engine::Sprite* mark = engine::Sprite::create(picture);
    if (!mark) return;
    mark->setName(kHighlightName);
    mark->setAnchorPoint(engine::Vec2(0, 0.5f));
    mark->setPosition(button->getContentSize().width, button->getContentSize().height / 2);
    button->addChild(mark);
}

// A decoration: the named animation playing its first movement at a point of the widget.
void decorate(engine::Widget* on, const char* name, float x, float y) {
    // A null widget is accepted, so callers can pass the result of widget() straight in even when
    // the layout lacks the name.
    if (!on) return;
    engine::Armature* made = achievementArt::armature(name);
    if (!made) return;
    made->setPosition(x, y);
    made->setScale(0.4f);  // a sparkle, not a cover: the sheet's picture is larger than the widgets
    on->addChild(made);
    made->getAnimation()->playWithIndex(0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation and the screen

engine::Scene* HallScene::createScene() {
    // The tables, whose library lies below the lobby's, go back to the hall that opened them.
    SceneSkipManage::getInstance()->setHallScene(&HallScene::createScene);
    // When no hall can be made, for instance because init fails, the caller still gets a named
    // scene, just without a hall in it.
    engine::Scene* scene = engine::Scene::create();
    scene->setName(kName);
    if (HallScene* hall = HallScene::create()) scene->addChild(hall);
    return scene;
}

// Routes and observers are set here, before init runs, so the handlers must cope with widgets that
// are not there yet. That is why most widget pointers are tested for null before use.
HallScene::HallScene() : animations_(&focus) {
    route(27, &HallScene::hall_isPlayer_Fc);
    route(37, &HallScene::hall_sendMoney_Fc);
    route(9, &HallScene::is_creatHome_Fc);
    // A value left at HINT_HALL_OFFLINE by an earlier hall would make is_offline_Fc return at
    // once, and a lost connection would bring up no hint.
    SystemControlData::GetInstance()->hintLayerType = 0;
    route(520, &HallScene::is_offline_Fc);
    route(39, &HallScene::is_online_Fc);
    route(162, &HallScene::hall_isCanEnterActivity_Fc);
    route(164, &HallScene::hall_activeMessage_Fc);
    route(146, &HallScene::hall_unlockHead_Fc);
    route(196, &HallScene::hall_LettorEnter_Fc);
    route(257, &HallScene::hall_gmMessage_Fc);
    route(33, &HallScene::hall_checkCanReconnetEnter_Fc);
    route(42, &HallScene::hall_updateOnlinePerson_Fc);
    route(40967, &HallScene::getLineEnterHall);
    route(40966, &HallScene::getLineUp_Fc);
    route(51, &HallScene::getRechargeResult);

    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    observers_.add(centre->observe("updateTask", [this](engine::Ref*) { checkUpdateTask(); }));
    // Ends the activity for this player. With activityIndex back at 0, hall_isPlayer_Fc asks for
    // roomIndex again, and with lastActivityRoom at 0, a card press goes to the card's own
    // activity instead of the remembered one.
    observers_.add(centre->observe("updateActiveTimeOver_H", [this](engine::Ref*) {
        RoleControlData* role = RoleControlData::GetInstance();
        role->lastActivityRoom = 0;
        role->activityIndex = 0;
        removeChildByTag(kActivityTag);
        removeChildByTag(18);
    }));
    observers_.add(centre->observe("updateActivity", [this](engine::Ref*) { updateActivityMessage(); }));
    observers_.add(centre->observe("showActivityAward", [this](engine::Ref*) {
        const bool noticeSeen = engine::UserDefault::getInstance()->getIntegerForKey("NoticeCode", 0) != 0;
        // One pop-up run at a time, and none while a return to an activity is remembered.
        // popupsRunning stays set until checkHintOrder finds nothing to start or popupsFinished is
        // called.
        if (popupsRunning || RoleControlData::GetInstance()->lastActivityRoom != 0) return;
        popupsRunning = true;
        if (!noticeSeen) {
            // A null sender is fine here because hall_Notice ignores it. The call also stores
            // NoticeCode, so the next award takes the other branch.
            hall_Notice(nullptr, TouchType::ENDED);
        } else {
            checkHintOrder();
        }
    }));
    // The notification carries no amount: the gold must already be updated in RoleControlData when
    // it is posted.
    observers_.add(centre->observe("updateOwnMoney",
                                   [this](engine::Ref*) { hall_chargeMoney(RoleControlData::GetInstance()->gold); }));
}

HallScene::~HallScene() {
    observers_.clear();  // first: nothing reaches the hall while it goes
    unschedule(kOnlineTimer);
    unschedule(kLineTimer);
    unschedule(kPassTimer);
    // Balances the retain each area got in buildAreas. Both pointers may still be null if init
    // returned early.
    if (hallArea_) hallArea_->release();
    if (headArea_) headArea_->release();
    // The comparison matters when a newer hall has already registered itself in its own init: that
    // registration must survive the end of this one.
    if (HintOrder::GetInstance()->showLayer() == this) HintOrder::GetInstance()->setShowLayer(nullptr);
}

void HallScene::onEnterTransitionDidFinish() {
    SoundManage::onEnterTransitionDidFinish();
    engine::SimpleAudioEngine::getInstance()->playBackgroundMusic(kMusic, true);
}

// One row of the attachButtons table. A null handler means the common loop skips the button, and
// its listener, if it has one, is attached separately further down.
struct HallScene::ButtonSpec {
    const char* name;
    Handler handler;
};

// Returns null both before the layout is loaded and for a name the layout lacks, so one test at
// the caller covers both cases.
engine::Widget* HallScene::widget(const std::string& name) const {
    return root_ ? engine::Helper::seekWidgetByName(root_, name) : nullptr;
}

// Also gives null when the named widget exists but is not a button.
engine::Button* HallScene::button(const char* name) const { return dynamic_cast<engine::Button*>(widget(name)); }

// The order of steps matters: the layout comes first, then the cached widgets, then the data that
// fills them, then focus and areas. It returns false if the base class fails or the layout cannot
// be loaded.
bool HallScene::init() {
    if (!SoundManage::init()) return false;
    HintOrder::GetInstance()->setShowLayer(this);
    RoleControlData* role = RoleControlData::GetInstance();
    SystemControlData* session = SystemControlData::GetInstance();
    role->roleInfoChanged = false;
    role->activityIndex = 0;
    // Rearmed for each hall, so that checkHintOrder can hand the pop-up queue over once during
    // this stay.
    role->hintOrderPending = true;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // A missing key and a stored 0 read alike, so a balance that has dropped to 0 is also set to
    // 300 when the hall opens.
    if (settings->getIntegerForKey("MyRobotMoney", 0) == 0) {
        settings->setIntegerForKey("MyRobotMoney", 300);
        settings->flush();
    }
    currentHead = markedHead = role->headIcon;

    root_ = engine::GUIReader::getInstance()->widgetFromJsonFile(kLayoutFile);
    if (!root_) {
        ENGINE_LOGE("HallScene: the layout %s is missing", kLayoutFile);
        return false;
    }
    addChild(root_, 5);
    // Needs root_: without it button() returns null and no listener would be attached.
    attachButtons();
    if (Widget* mark = widget("Image_acheive_new")) mark->setVisible(role->achievementChanged);
    // The task widgets must be cached before hall_loadServer, because its checkUpdateTask returns
    // at once without a background. In the same way money_ must be set before hall_chargeMoney.
    taskBackground_ = widget("Image_task_bg");
    taskLabel_ = widget("Label_task");
    money_ = dynamic_cast<engine::TextAtlas*>(widget("Atlas_money"));

    loadHallJson();
    hall_loadServer();
    hall_chargeMoney(role->gold);
    // roomList is 1 while the room cards show and 2 while the activity cards show. The activity
    // cards were just built hidden, so 1 matches the screen.
    roomList = 1;
    setListButtons(true);
    if (Widget* events = widget("Btn_event")) events->setVisible(session->activityCount >= 1);

    if (auto* pages = dynamic_cast<engine::TextAtlas*>(widget("Image_page_2")))
        pages->setString(std::to_string(headPageCount(parseJsonData::GetInstance()->headCount)));
    if (auto* page = dynamic_cast<engine::TextAtlas*>(widget("Image_page_1"))) page->setString("1");
    // The layout counts from 1 and the array from 0: slot 0 is "Image_head_1". A slot the layout
    // lacks stays null and gets neither touch nor focus.
    for (int s = 0; s < kHeadsPerPage; ++s) {
        headSlots_[s] = widget("Image_head_" + std::to_string(s + 1));
        if (!headSlots_[s]) continue;
        headSlots_[s]->setTouchEnabled(true);
        headSlots_[s]->addTouchEventListener(
            [this](engine::Ref* sender, TouchType type) { hall_control_head(sender, type); });
        focus.push(headSlots_[s]);
        headSlots_[s]->setVisible(true);
        focus.addGotFocus(headSlots_[s], [this, s] { chargeHead(s); });
        focus.addLostFocus(headSlots_[s], [this, s] {
            if (auto* slot = dynamic_cast<engine::ImageView*>(headSlots_[s]))
                slot->loadTexture("head/head_no_choose.png");
        });
    }

    // Zero means there is nothing to show; any other value is handed on to the hall's own
    // showHeadLock.
    if (const int unlocked = role->showHeadLock()) showHeadLock(unlocked);

    // The two buttons beside the portrait show a mark on their right while focused.
    if (engine::Button* changeHead = button("Btn_change_head")) {
        focus.addGotFocus(changeHead, [changeHead] {
            addFocusMark(changeHead, "other/changehead2.png");
            changeHead->loadTexturePressed("HallUI/qpk_Resources/changehead2.png");
        });
        focus.addLostFocus(changeHead, [changeHead] {
            changeHead->loadTexturePressed("HallUI/qpk_Resources/changehead1.png");
            changeHead->removeChildByName(kHighlightName);
        });
    }
    if (engine::Button* search = button("Btn_seach")) {
        focus.addGotFocus(search, [search] { addFocusMark(search, "other/search2.png"); });
        focus.addLostFocus(search, [search] { search->removeChildByName(kHighlightName); });
    }
    if (engine::Button* quit = button("Btn_exit")) focus.bindButtonAndReturn(quit);

    const struct {
        const char* button;
        const char* picture;
        const char* animation;
    } animated[] = {{"Btn_rank", "HallUI/qpk_Resources/rank.png", "phb02"},
                    {"Btn_achievement", "HallUI/qpk_Resources/achievement.png", "cj"},
                    {"Btn_quick_start", "HallUI/qpk_Resources/quick_start.png", "ksks"},
                    {"Btn_notice", "HallUI/qpk_Resources/notice.png", "gg"},
                    {"Btn_danji", "HallUI/qpk_Resources/danji1.png", "lxc"}};
    for (const auto& a : animated)
        if (engine::Button* b = button(a.button)) animations_.addButtonAnimation(b, a.picture, a.animation);

    // The flag is set elsewhere and lives in the session, so it is cleared after the toast;
    // otherwise the next hall would show the message again.
    if (session->reconnectGameFailed) {
        showCannotEnterHome(kToastGameNotRestored);
        session->reconnectGameFailed = false;
    }
    focus.findButtonAndPush(root_);
    // The GM mark is a picture outside the focus regions: for a GM the remote's 0 presses it. It
    // is not focusable, so the focus stays where it was and comes back there when the panel goes.
    if (role->gmLv >= 1)
        if (Widget* gm = widget("Image_gm")) focus.bindButtonAndNumber(gm, kGmDigit);

    // A remembered activity of 3 or more is re-entered after two seconds. The handler takes its
    // number from lastActivityRoom, so the null sender is never looked at: with 4 stored, it sends
    // EnterActivity(4). Smaller values are dropped and set to 0.
    if (role->lastActivityRoom >= 3) {
        activityReturnPending = true;
        scheduleOnce([this](float) { hall_control_Actve_model_btn(nullptr, TouchType::ENDED); }, 2.0f,
                     "checkCurrentActivity");
    } else {
        role->lastActivityRoom = 0;
        activityReturnPending = false;
    }
    // Must follow the block above, since checkNoticeShow holds the notice back while
    // activityReturnPending is set.
    checkNoticeShow();
    openCheckOnlineNumber();

    decorate(widget("Image_10_0"), "sg", 53, 42);
    decorate(widget("Btn_shop"), "sg", 90, 72);
    decorate(taskBackground_, "sg", 48, 43);
    decorate(widget("Image_achieve"), "sg", 53, 42);
    decorate(widget("Image_head_lable"), "lb-tx", 100, 10);

    if (engine::Button* quick = button("Btn_quick_start")) focus.setFocus(quick);
    focus.bindNode(this, 0);
    lockFocus.setCanActivity(false);
    lockFocus.bindNode(this, 1);

    // Besides the banner, this delayed call reports the pending recharges.
    scheduleOnce([this](float) { startRollNotice(); }, 3.0f, "hall_startRollNotice");
    // The areas must exist before setArea receives one. They are built once and kept for the
    // hall's whole life.
    buildAreas();
    focus.setArea(hallArea_);
    // By now checkNoticeShow has had its chance to queue the notice. If nothing is queued, this
    // call goes straight on to the relief money check.
    scheduleOnce([this](float) { checkHintOrder(); }, 3.0f, "checkPiror");
    return true;
}

void HallScene::attachButtons() {
    // Buttons listed with a null handler need extra arguments, a tag check or a different action
    // on release, and are handled after the loop.
    static const ButtonSpec specs[] = {
        {"Btn_help", nullptr},
        {"Btn_recharge", nullptr},
        {"Btn_change_head", &HallScene::hall_head_btn},
        {"Btn_quick_start", &HallScene::hall_quick_start},
        {"Btn_notice", nullptr},
        {"Btn_achievement", nullptr},
        {"Btn_rank", nullptr},
        {"Btn_danji", &HallScene::hall_DanJi},
        {"Btn_award", nullptr},
        {"Btn_shop", nullptr},
        {"Btn_normal", &HallScene::hall_btn_normal},
        {"Btn_event", &HallScene::hall_btn_event},
        {"Btn_exit", nullptr},
        {"Btn_seach", nullptr},
        {"Btn_choose_head", &HallScene::hall_save_head},
        {"Btn_back", &HallScene::hallbackPage},
        {"Btn_next", &HallScene::hallnextPage},
    };
    for (const ButtonSpec& spec : specs) {
        engine::Button* b = button(spec.name);
        if (!b || !spec.handler) continue;
        const Handler handler = spec.handler;
        b->addTouchEventListener(
            [this, handler](engine::Ref* sender, TouchType type) { (this->*handler)(sender, type); });
    }
    // The feature pop-ups: the hall adds what their openers make, once per tag.
    const struct {
        const char* name;
        HallScreens::Popup HallScreens::*opener;
        const char* screen;
        int z;
        int tag;
    } popups[] = {{"Btn_help", &HallScreens::help, "the help screen", 10, 10},
                  {"Btn_rank", &HallScreens::ranking, "the ranking list", 10, 13},
                  {"Btn_shop", &HallScreens::voucherStore, "the voucher store", 20, 14}};
    for (const auto& p : popups) {
        engine::Button* b = button(p.name);
        if (!b) continue;
        // The values are copied into locals because popups ends with this function, while the
        // listeners that capture them live on with their buttons.
        const auto opener = p.opener;
        const char* screen = p.screen;
        const int z = p.z;
        const int tag = p.tag;
        b->addTouchEventListener([this, opener, screen, z, tag](engine::Ref*, TouchType type) {
            // While the screen with this tag is still a child of the hall, further presses are
            // ignored without a sound.
            if (!released(type) || !popupTagFree(tag)) return;
            AudioManager::GetInstance()->btnSound();
            addPopup(HallScreens::open(HallScreens::get().*opener, this, screen), z, tag);
        });
    }
    if (engine::Button* b = button("Btn_recharge"))
        b->addTouchEventListener([this](engine::Ref*, TouchType type) {
            // No sound and no tag check here: loadRecharge does both, as it is also called from
            // activityCallBack.
            if (released(type)) loadRecharge();
        });
    if (engine::Button* b = button("Btn_notice"))
        b->addTouchEventListener([this](engine::Ref* sender, TouchType type) { hall_Notice(sender, type); });
    if (engine::Button* b = button("Btn_achievement"))
        b->addTouchEventListener([this](engine::Ref*, TouchType type) {
            if (!released(type) || !popupTagFree(12)) return;
            AudioManager::GetInstance()->btnSound();
            // Clearing the flag as well as hiding the mark keeps init from showing the mark again
            // in the next hall.
            RoleControlData::GetInstance()->achievementChanged = false;
            if (Widget* mark = widget("Image_acheive_new")) mark->setVisible(false);
            addPopup(AchievementLayer::create(), 10, 12);
        });
    // The press only asks the server. The lottery itself is opened by hall_LettorEnter_Fc when the
    // answer allows it.
    if (engine::Button* b = button("Btn_award")) {
        b->addTouchEventListener([](engine::Ref*, TouchType type) {
            if (!released(type)) return;
            AudioManager::GetInstance()->btnSound();
            QPKClient::GetInstance()->Client_CallMethod_SendCanEnterLottery();
        });
        b->setVisible(false);
    }
    if (Widget* b = button("Btn_shop")) b->setVisible(false);
    if (engine::Button* b = button("Btn_exit"))
        b->addTouchEventListener([this](engine::Ref*, TouchType type) {
            if (!released(type)) return;
            AudioManager::GetInstance()->btnSound();
            // The order of 80000 puts the quit question above everything else the hall adds,
            // including the reconnect overlay at 20001.
            addPopup(HintLayer::createLayer(HintLayer::HINT_QUIT_GAME, 2, this, ""), 80000, -1);
        });
    if (engine::Button* b = button("Btn_seach"))
        b->addTouchEventListener([this](engine::Ref*, TouchType type) {
            if (!released(type) || !popupTagFree(16)) return;
            AudioManager::GetInstance()->btnSound();
            // enterBuyMessage opens the same screen with mode 1, so each way in must set the mode
            // before the opener runs.
            RoleControlData::GetInstance()->exchangeMode = 0;
            addPopup(HallScreens::open(HallScreens::get().profile, this, "the profile"), 10, 16);
        });
}

bool HallScene::popupTagFree(int tag) const { return getChildByTag(tag) == nullptr; }

// A null node, from an opener or a create call that made nothing, leaves the hall as it was.
// Callers pass -1 for pop-ups that are not guarded by popupTagFree.
void HallScene::addPopup(engine::Node* node, int z, int tag) {
    if (!node) return;
    addChild(node, z, tag);
}

// hall_sendMoney_Fc adds the same shop under the same tag, so whichever comes first keeps the
// other from adding a second one.
void HallScene::loadRecharge() {
    if (!popupTagFree(kRechargeTag)) return;
    AudioManager::GetInstance()->btnSound();
    addPopup(HallScreens::open(HallScreens::get().rechargeShop, this, "the recharge shop"), 50, kRechargeTag);
}

void HallScene::enterBuyMessage() {
    RoleControlData::GetInstance()->exchangeMode = 1;
    addPopup(HallScreens::open(HallScreens::get().profile, this, "the profile"), 10, -1);
}

// The toast is added at order 3000 and the shop at 50, so the message stays readable on top of the
// shop.
void HallScene::activityCallBack() {
    showCannotEnterHome(kToastCannotJoinActivity);
    loadRecharge();
}

// ---------------------------------------------------------------------------------------------
// Player panel, money, task line, toast

std::string HallScene::intToString(long long n) {
    const bool negative = n < 0;
    // The sign is removed in unsigned arithmetic, because the smallest long long has no positive
    // counterpart and negating it directly would overflow.
    unsigned long long v = negative ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    std::string out;
    // The loop body runs at least once, so 0 gives "0" and not an empty string.
    do {
        const unsigned group = static_cast<unsigned>(v % 1000);
        v /= 1000;
        char digits[8];
        // v has already been divided here, so a non-zero v means a higher group follows and this
        // one needs its leading zeros. 1234005 gives "005", then "234", then "1" without padding,
        // joined as "1:234:005".
        std::snprintf(digits, sizeof digits, v ? "%03u" : "%u", group);
        out = out.empty() ? std::string(digits) : std::string(digits) + ":" + out;
    } while (v);
    return negative ? "-" + out : out;
}

// Rounds up, so one head more than a full page opens a second page. With no heads it still answers
// 1, which keeps the page display from reading 0.
int HallScene::headPageCount(int headCount) {
    if (headCount <= 0) return 1;
    return (headCount + kHeadsPerPage - 1) / kHeadsPerPage;
}

void HallScene::hall_chargeMoney(int money) {
    if (money_) money_->setString(intToString(money));
}

// The icon number indexes headPic, so it is checked against the array's capacity first. A number
// out of range or an empty path leaves the present picture in place.
void HallScene::hall_chargeHead() {
    const parseJsonData* data = parseJsonData::GetInstance();
    const int head = RoleControlData::GetInstance()->headIcon;
    auto* picture = dynamic_cast<engine::ImageView*>(widget("Image_head_pic"));
    if (picture && head >= 0 && head < parseJsonData::headCapacity && !data->headPic[head].empty())
        picture->loadTexture(data->headPic[head]);
}

// Fills the player panel from RoleControlData. A widget the layout lacks, or one of another type,
// is passed over, so one gap does not stop the rest.
void HallScene::hall_loadServer() {
    const RoleControlData* role = RoleControlData::GetInstance();
    if (auto* name = dynamic_cast<engine::Text*>(widget("Label_name"))) name->setString(role->name);
    if (Widget* gm = widget("Image_gm")) {
        const bool isGm = role->gmLv >= 1;
        gm->setVisible(isGm);
        // Visibility and touch follow the same flag, so an ordinary player's hidden mark takes no
        // presses. The listener itself is attached just for a GM.
        gm->setTouchEnabled(isGm);
        if (isGm)
            gm->addTouchEventListener([this](engine::Ref*, TouchType type) {
                if (released(type))
                    addPopup(HallScreens::open(HallScreens::get().gmPanel, this, "the GM panel"), 100, -1);
            });
    }
    if (auto* title = dynamic_cast<engine::ImageView*>(widget("Image_title_ch"))) {
        const std::string picture = parseJsonData::GetInstance()->showCurrentTitle(role->title);
        // An empty path means there is no picture for this title; the one from the layout then
        // stays.
        if (!picture.empty()) title->loadTexture(picture);
    }
    const std::pair<const char*, int> numbers[] = {
        {"Atl_win_sl", role->winRate},          {"Atl_max_win", role->maximumWinning},
        {"Atl_game_number", role->playTime},    {"Atl_win_number", role->victoryTime},
        {"Atl_lose_number", role->failureTime}, {"Atl_spring_number", role->springTime}};
    for (const auto& [name, value] : numbers)
        if (auto* atlas = dynamic_cast<engine::TextAtlas*>(widget(name))) atlas->setString(intToString(value));
    hall_chargeHead();
    checkUpdateTask();
}

// Rebuilds the whole line on each call, since its parts are appended one after another. The old
// line goes first, or the two would overlap.
void HallScene::checkUpdateTask() {
    if (!taskBackground_) return;
    if (taskLine_) taskLine_->removeFromParent();
    taskLine_ = TextMixtureColor::create();
    taskLine_->setAnchorPoint(engine::Vec2(0, 0.5f));
    // Without the label in the layout, a fixed point near the background's left edge is used.
    const engine::Vec2 at = taskLabel_ ? taskLabel_->getPosition() : engine::Vec2(0, 25);
    taskLine_->setPosition(at.x + 15, at.y - 5);
    taskBackground_->addChild(taskLine_, 5);
    const RoleControlData* role = RoleControlData::GetInstance();
    // A target of 0 or less stands for a finished task. Otherwise, with current 2, target 5 and
    // bonus 300, the line reads: first word, "2/5", second word, "300".
    if (role->taskTarget > 0) {
        char progress[32];
        // Two ints need at most 11 characters each, so with the slash and the terminator 24 of the
        // 32 bytes are enough.
        std::snprintf(progress, sizeof progress, "%d/%d", role->taskCurrent, role->taskTarget);
        taskLine_->addText(ChineseWord("liansheng"), "Arial", 20, kTaskColour, 0);
        taskLine_->addText(progress, "Arial", 20, engine::Color3B::WHITE, 3);
        taskLine_->addText(ChineseWord("ju"), "Arial", 20, kTaskColour, 3);
        taskLine_->addText(std::to_string(role->taskBonusGold), "Arial", 20, kTaskColour, 3);
    } else {
        taskLine_->addText(ChineseWord("jingrirenwuyijingwanc"), "Arial", 20, engine::Color3B::WHITE, 0);
    }
}

// Shows a message in the middle of the screen that removes itself after three seconds. Nothing is
// shown if the plate picture cannot be loaded.
void HallScene::showCannotEnterHome(int code) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* plate = engine::Sprite::create("other/notice_logo.png");
    if (!plate) return;
    plate->setPosition(visible.width / 2, visible.height / 2);
    plate->setName(kToastName);
    addChild(plate, 3000);
    // A code outside the table shows the plate without text instead of reading past the array.
    if (code >= 1 && code <= 9) {
        TextMixtureColor* text = TextMixtureColor::create();
        text->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        text->addText(ChineseWord(kToastKeys[code - 1]), "Arial", 35, engine::Color3B::WHITE, 0);
        text->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
        plate->addChild(text);
        // The text fades on its own and removes itself after 2.9 seconds, just before the plate
        // goes at 3 seconds and takes its children with it.
        text->runAction(engine::Sequence::create(engine::DelayTime::create(2), engine::FadeOut::create(0.9f),
                                                 engine::RemoveSelf::create(), nullptr));
    }
    plate->runAction(engine::Sequence::create(engine::DelayTime::create(2), engine::FadeOut::create(1),
                                              engine::RemoveSelf::create(), nullptr));
}

// Works out the number a card displays, not the plain player count. Type 0 reads the room tables
// and any other type the activity tables; an index outside the tables gives 0.
int HallScene::checkOnlinePerson(int type, int index) const {
    const parseJsonData* data = parseJsonData::GetInstance();
    const RoleControlData* role = RoleControlData::GetInstance();
    int lo = 0, hi = 0, time = 0, most = 0, real = 0;
    if (type == 0) {
        if (index < 0 || index >= parseJsonData::hallCapacity) return 0;
        lo = data->hallVirtulMin[index];
        hi = data->hallVirtulMax[index];
        time = data->hallVirtulTime[index];
        most = data->hallVirtulMaxNumber[index];
        real = role->roomPlayerNum[index];
    } else {
        if (index < 0 || index >= parseJsonData::eventCapacity) return 0;
        lo = data->eventVirtulMin[index];
        hi = data->eventVirtulMax[index];
        time = data->eventVirtulTime[index];
        most = data->eventVirtulMaxNumber[index];
        real = role->eventRoomPlayerNum[index];
    }
    // The sum is widened before the multiplication, so large table values cannot overflow int.
    // With 20 from rand_min_max, 5 real players and time 3 the result is 75; a most of 60 caps it
    // to 60, a most of 100 leaves it.
    const long long v = (static_cast<long long>(OtherControl::rand_min_max(lo, hi)) + real) * time;
    return v < most ? static_cast<int>(v) : most;
}

// ---------------------------------------------------------------------------------------------
// Room and activity cards

engine::ImageView* HallScene::roomCard(int room) const { return room >= 0 && room < 3 ? rooms_[room] : nullptr; }

// Takes a position in the list of built cards, whereas activityOnlineLabel takes the activity's
// own index. The two differ as soon as the server's list is not 0, 1, 2 in order.
engine::ImageView* HallScene::activityCard(int position) const {
    return position >= 0 && position < static_cast<int>(activities_.size()) ? activities_[position] : nullptr;
}

engine::Label* HallScene::onlineLabel(int room) const { return room >= 0 && room < 3 ? roomOnline_[room] : nullptr; }

engine::Label* HallScene::activityOnlineLabel(int activity) const {
    // Uses find and not operator[], which would insert a null label that updateOnlinePerson would
    // then call.
    auto it = activityOnline_.find(activity);
    return it == activityOnline_.end() ? nullptr : it->second;
}

engine::Widget* HallScene::headSlot(int slot) const {
    return slot >= 0 && slot < kHeadsPerPage ? headSlots_[slot] : nullptr;
}

namespace {

void addPicture(engine::Node* card, const std::string& picture, float x, float y) {
    // Empty paths are expected for optional pictures. An image that fails to load is likewise left
    // out and the card is still built.
    if (picture.empty()) return;
    if (engine::Sprite* sprite = engine::Sprite::create(picture)) {
        sprite->setPosition(x, y);
        card->addChild(sprite);
    }
}

engine::Label* addOnlineLabel(engine::Node* card, const std::string& text, float x, float y, int size,
                              const engine::Color3B& colour) {
    engine::Label* label = engine::Label::createWithSystemFont(text, "Arial", static_cast<float>(size));
    label->setColor(colour);
    label->setPosition(x, y);
    card->addChild(label, 10);
    return label;
}

}  // namespace

// Fills at most three cards, the size of the rooms_, roomOnline_ and roomHighlight_ arrays. With
// fewer rooms the remaining entries stay null, which the other methods test for.
void HallScene::loadHallJson() {
    const parseJsonData* data = parseJsonData::GetInstance();
    const int rooms = std::min(data->hallCount, 3);
    for (int r = 0; r < rooms; ++r) {
        engine::ImageView* card = engine::ImageView::create("hall/normal_bg.png");
        // The cards stand at x 500, 780 and 1060.
        card->setPosition(engine::Vec2(500.0f + 280.0f * r, 345));
        card->setTouchEnabled(true);
        card->addTouchEventListener(
            [this](engine::Ref* sender, TouchType type) { hall_control_model_btn(sender, type); });
        // The tag carries the room number: hall_control_model_btn subtracts kRoomCardTag to get it
        // back.
        root_->addChild(card, 20, kRoomCardTag + r);
        addPicture(card, data->hallImageModelTitle[r], 128, 424);
        addPicture(card, data->hallImageModelPic[r], 128, 269);
        addPicture(card, data->hallImageModelScore[r], 128, 119);
        roomOnline_[r] =
            addOnlineLabel(card, onlineText(checkOnlinePerson(0, r)), 128, 82, 22, engine::Color3B(255, 90, 0));
        addPicture(card, data->hallImageModelLimit[r], 128, 57);
        // The stars sit in a row along the card's top edge.
        const int stars = std::clamp(data->hallImageStarNumber[r], 0, 5);
        // Centres the row on x 128 for any count: three stars land on 92, 128 and 164, two on 110
        // and 146. Dividing by 2.0f keeps the half step that an even count needs.
        for (int i = 0; i < stars; ++i)
            addPicture(card, data->hallImageStarPic[r], 128 + 36 * (i - (stars - 1) / 2.0f), 392);
        rooms_[r] = card;
        addCardFocus(card, false, r);
    }
    buildActivityCards();
}

// Expects the lists to be empty: on a rebuild clearActivityCards must run first, or new cards
// would be added behind the old ones.
void HallScene::buildActivityCards() {
    const SystemControlData* session = SystemControlData::GetInstance();
    const parseJsonData* data = parseJsonData::GetInstance();
    shownActivityCount = std::max(session->activityCount, 0);
    // The announced count and the list are separate values, so the smaller one bounds the loop.
    const int cards = std::min(shownActivityCount, static_cast<int>(session->activityInfos.size()));
    for (int p = 0; p < cards; ++p) {
        const SystemControlData::ActivityInfo& info = session->activityInfos[p];
        // p is the place in the server's list, while k is the activity's index in the picture and
        // count tables. Tag and online label use k; position and focus use the place among the
        // built cards.
        const int k = info.index;
        if (k < 0 || k >= parseJsonData::eventCapacity) {
            ENGINE_LOGE("HallScene: activity index %d out of range", k);
            continue;
        }
        engine::ImageView* card = engine::ImageView::create("hall/event_bg.png");
        // Built hidden because the room list may be showing; hideEvent(true) brings the cards up.
        card->setVisible(false);
        // A single card stands at x 780. Otherwise they start at 576 and step by 390, so the
        // second is at 966. Counting built cards and not p means a skipped record leaves no gap.
        card->setPosition(engine::Vec2(cards == 1 ? 780.0f : 576.0f + 390.0f * activities_.size(), 345));
        card->setTouchEnabled(true);
        card->addTouchEventListener(
            [this](engine::Ref* sender, TouchType type) { hall_control_Actve_model_btn(sender, type); });
        root_->addChild(card, 20, kActivityCardTag + k);
        addPicture(card, data->eventImageTitle[k], 155, 373);
        addPicture(card, data->eventImagePic[k], 155, 211);
        const engine::Color3B colour(static_cast<uint8_t>(info.red), static_cast<uint8_t>(info.green),
                                     static_cast<uint8_t>(info.blue));
        const int size = info.size > 0 ? info.size : 20;
        activityOnline_[k] = addOnlineLabel(card, onlineText(checkOnlinePerson(1, k)), 155, 65, size, colour);
        addOnlineLabel(card, info.showTime, 155, 45, size, colour);
        activities_.push_back(card);
        // Each card needs its own entry here, since the focus handlers and hideEvent use the same
        // position in both lists.
        activityHighlights_.push_back(nullptr);
        // Only the cards inside the design space take the focus.
        if (activities_.size() <= 2) addCardFocus(card, true, static_cast<int>(activities_.size()) - 1);
    }
}

// The focus entries go first, because their handlers hold the raw card pointer and an index into
// activityHighlights_. Highlights and online labels are children of the cards and go with them, so
// the lists pointing to them must be emptied too.
void HallScene::clearActivityCards() {
    for (engine::ImageView* card : activities_) {
        focus.remove(card);
        focus.removeGotFocus(card);
        focus.removeLostFocus(card);
        card->removeFromParent();
    }
    activities_.clear();
    activityHighlights_.clear();
    activityOnline_.clear();
}

void HallScene::setCardLook(engine::ImageView* card, bool focused, bool activity) {
    if (activity)
        card->loadTexture(focused ? "hall/event_e_bg.png" : "hall/event_bg.png");
    else
        card->loadTexture(focused ? "hall/normal_e2_bg.png" : "hall/normal_bg.png");
}

// key is the room number for a room card and the position in activities_ for an activity card; it
// selects the highlight entry that belongs to this card.
void HallScene::addCardFocus(engine::ImageView* card, bool activity, int key) {
    focus.push(card);
    focus.addGotFocus(card, [this, card, activity, key] {
        // The entry is looked up anew on each call. A reference kept from registration could
        // dangle, since activityHighlights_ may move its storage when another card is added.
        engine::Node*& highlight = activity ? activityHighlights_[key] : roomHighlight_[key];
        if (highlight) highlight->removeFromParent();
        setCardLook(card, true, activity);
        highlight =
            activity ? GameAction::GetInstance()->showEventAction() : GameAction::GetInstance()->showNormalAction();
        if (highlight) {
            // The cast is unchecked: both GameAction calls have to return an Armature.
            static_cast<engine::Armature*>(highlight)->getAnimation()->playWithIndex(0);
            highlight->setPosition(card->getContentSize().width / 2, card->getContentSize().height / 2);
            // A glow round the card: drawn before the card, so it never hides the card's captions.
            card->addChild(highlight, kCardHighlightZ);
        }
    });
    focus.addLostFocus(card, [this, card, activity, key] {
        engine::Node*& highlight = activity ? activityHighlights_[key] : roomHighlight_[key];
        if (highlight) highlight->removeFromParent();
        // Resetting the entry keeps the next focus change and the hide methods from removing a
        // node that has already gone.
        highlight = nullptr;
        setCardLook(card, false, activity);
    });
}

// Despite the name, true shows the cards and false hides them. Hiding also drops the glow, so it
// is not still there when the cards come back.
void HallScene::hideNormal(bool show) {
    for (int r = 0; r < 3; ++r) {
        if (!rooms_[r]) continue;
        rooms_[r]->setVisible(show);
        if (!show && roomHighlight_[r]) {
            roomHighlight_[r]->removeFromParent();
            roomHighlight_[r] = nullptr;
        }
    }
}

// Here too true means show. The glows are removed in both directions, so the activity list appears
// without one until a card gains focus.
void HallScene::hideEvent(bool show) {
    for (size_t p = 0; p < activities_.size(); ++p) {
        activities_[p]->setVisible(show);
        if (activityHighlights_[p]) {
            activityHighlights_[p]->removeFromParent();
            activityHighlights_[p] = nullptr;
        }
    }
}

// Changes just the look of the two list buttons. The caller swaps the cards and updates roomList.
void HallScene::setListButtons(bool rooms) {
    if (engine::Button* normal = button("Btn_normal"))
        normal->loadTextures(rooms ? "other/normal_e.png" : "other/normal.png",
                             rooms ? "other/normal_e_2.png" : "other/normal_2.png", "");
    if (engine::Button* events = button("Btn_event"))
        events->loadTextures(rooms ? "other/event.png" : "other/event_e.png",
                             rooms ? "other/event_2.png" : "other/event_e_2.png", "");
}

void HallScene::hall_btn_normal(engine::Ref*, TouchType type) {
    if (!released(type)) return;
    AudioManager::GetInstance()->btnSound();
    setListButtons(true);
    // Pressing the button of the list already on screen leaves the cards and their highlights
    // alone.
    if (roomList == 2) {
        hideEvent(false);
        hideNormal(true);
    }
    roomList = 1;
}

void HallScene::hall_btn_event(engine::Ref*, TouchType type) {
    if (!released(type)) return;
    AudioManager::GetInstance()->btnSound();
    setListButtons(false);
    if (roomList == 1) {
        // hideEvent removes the glow but not the focused background, so the plain background is
        // put back on each card before the list appears.
        for (engine::ImageView* card : activities_) setCardLook(card, false, true);
        hideNormal(false);
        hideEvent(true);
    }
    roomList = 2;
}

void HallScene::updateActivityMessage() {
    // The head panel is closed first, so the lists are rebuilt and switched with the hall itself
    // showing.
    headPanelOpen = false;
    close_head();
    clearActivityCards();
    Widget* events = widget("Btn_event");
    if (SystemControlData::GetInstance()->activityCount >= 1) {
        if (events) events->setVisible(true);
        buildActivityCards();
        // Pretends the room list is showing, so hall_btn_event sees a change and reveals the new
        // cards, which were built hidden. With 2 left here it would skip the swap.
        roomList = 1;
        hall_btn_event(nullptr, TouchType::ENDED);
    } else {
        if (events) events->setVisible(false);
        shownActivityCount = 0;
        // The same device the other way round: 2 makes hall_btn_normal bring the room cards back
        // even if they were showing already.
        roomList = 2;
        hall_btn_normal(nullptr, TouchType::ENDED);
    }
}

// Builds two trees of screen regions of the same shape, one for the hall and one for the head
// panel: a top strip, a middle part with the list buttons beside two rows, and a bottom strip.
void HallScene::buildAreas() {
    auto rect = [](float x, float y, float w, float h) { return engine::Rect(x, y, w, h); };
    auto build = [&](float listY, float listH, float buttonsY, float gridX, float gridW, float upperY, float upperH,
                     float lowerY, float lowerH) {
        Area* root = Area::createVerticalArea(rect(10, 10, 1260, 700));
        root->addChildArea(Area::createHorizontalArea(rect(700, 650, 700, 100)));
        Area* middle = Area::createHorizontalArea(rect(200, 110, 1000, 540));
        middle->addChildArea(Area::createVerticalArea(rect(220, buttonsY, 70, 130)));
        Area* right = Area::createVerticalArea(rect(gridX, listY, 900, listH));
        right->addChildArea(Area::createHorizontalArea(rect(300, upperY, gridW, upperH)));
        right->addChildArea(Area::createHorizontalArea(rect(300, lowerY, gridW, lowerH)));
        middle->addChildArea(right);
        root->addChildArea(middle);
        root->addChildArea(Area::createHorizontalArea(rect(20, 20, 1260, 80)));
        // The trees hang on no node, so the hall holds its own reference until the destructor
        // releases it.
        root->retain();
        return root;
    };
    // In the hall the upper row spans y 580 to 650 and the lower row 110 to 580, which takes in
    // the cards at y 345. The head panel below splits its space at about 400 instead, with rows of
    // 230 and 270.
    hallArea_ = build(110, 540, 370, 290, 880, 580, 70, 110, 470);
    headArea_ = build(120, 530, 380, 300, 900, 410, 230, 120, 270);
}

// ---------------------------------------------------------------------------------------------
// Room entry, quick start, relief money

void HallScene::hall_control_model_btn(engine::Ref* sender, TouchType type) {
    if (!released(type)) return;
    auto* card = dynamic_cast<engine::Node*>(sender);
    if (!card) return;
    AudioManager::GetInstance()->btnSound();
    const int room = card->getTag() - kRoomCardTag;
    if (room < 0 || room > 2) return;
    RoleControlData* role = RoleControlData::GetInstance();
    const parseJsonData* data = parseJsonData::GetInstance();
    // Stored even when the money check below fails, since checkQuickBegin falls back on the last
    // room touched.
    role->roomIndex = room;
    // A player with exactly the minimum may enter. With less, no entry is requested; the relief
    // request goes out instead and its answer decides what is shown.
    if (data->hallMinMoney[room] > role->setPayer_Money()) {
        QPKClient::GetInstance()->Client_CallMethod_HaveNoMoney();
        return;
    }
    SystemControlData* session = SystemControlData::GetInstance();
    session->baseScore = data->hallLowestScore[room];
    session->multiple = session->roomMultiple = data->hallGameMultiple[room];
    // Must be 0 for a room: hall_isPlayer_Fc sends activityIndex in place of roomIndex whenever it
    // is not 0.
    role->activityIndex = 0;
    Wait::addWaitLayer(kWaitSeconds);
    QPKClient::GetInstance()->Client_CallMethod_CanEnter();
    // Makes checkQuickBegin return 1 at once, so the room the player chose is not replaced by one
    // picked from the money.
    quickStartPending = false;
}

// Picks no room yet. The flag set here makes checkQuickBegin choose one when the may-enter answer
// arrives.
void HallScene::hall_quick_start(engine::Ref*, TouchType type) {
    if (!released(type)) return;
    Wait::addWaitLayer(kWaitSeconds);
    AudioManager::GetInstance()->btnSound();
    QPKClient::GetInstance()->Client_CallMethod_CanEnter();
    quickStartPending = true;
}

// Returns 1 when entry may go on and 0 when no room fits. After a card press it changes nothing;
// after a quick start it writes the room, base score and multiple that the card handler would have
// written.
int HallScene::checkQuickBegin() {
    if (!quickStartPending) return 1;
    RoleControlData* role = RoleControlData::GetInstance();
    const parseJsonData* data = parseJsonData::GetInstance();
    const int m = role->setPayer_Money();
    const auto& min = data->hallMinMoney;
    int room = -1;
    // Picks the highest room the money reaches, given minimums in rising order. With 1000, 5000
    // and 20000, a player with 7000 gets room 1, one with exactly 20000 room 2, and one with 800
    // none.
    if (m >= min[0] && m < min[1])
        room = 0;
    else if (m >= min[1] && m < min[2])
        room = 1;
    else if (m >= min[2])
        room = 2;
    if (room < 0) {
        // roomIndex may be -1 after a single-player game, so anything outside 0 to 2 counts as
        // room 0 before it is used as an index.
        const int current = role->roomIndex >= 0 && role->roomIndex <= 2 ? role->roomIndex : 0;
        if (m < min[current]) QPKClient::GetInstance()->Client_CallMethod_HaveNoMoney();
        return 0;
    }
    role->roomIndex = room;
    // With an activity chosen, the room's base score and multiple are not written over the
    // session's values.
    if (role->activityIndex != 0) return 1;
    SystemControlData* session = SystemControlData::GetInstance();
    session->baseScore = data->hallLowestScore[room];
    session->multiple = session->roomMultiple = data->hallGameMultiple[room];
    role->activityIndex = 0;
    return 1;
}

void HallScene::hall_isPlayer_Fc(Message* message, void*) {
    PzIsPlaying answer;
    answer.receiveParse(message);
    SystemControlData* session = SystemControlData::GetInstance();
    if (!answer.isCanEnter) {
        // The refusal means a hand is still open. Noting it here lets the table resume that hand,
        // and the hint asks the player whether to go on.
        session->reconnectPending = true;
        Wait::removeWaitLayer();
        addPopup(HintLayer::createLayer(HintLayer::HINT_CONTINUE_GAME, 0, this, ""), 18000, -1);
        return;
    }
    if (checkQuickBegin() != 1) {
        // No room fits the money: the overlay goes, the relief answer decides what follows.
        Wait::removeWaitLayer();
        return;
    }
    const RoleControlData* role = RoleControlData::GetInstance();
    // A non-zero activityIndex wins over the room. 0 is reserved for "no activity".
    QPKClient::GetInstance()->Client_CallMethod_InHome(role->activityIndex != 0 ? role->activityIndex
                                                                                : role->roomIndex);
    session->reconnectPending = false;
}

void HallScene::is_creatHome_Fc(Message* message, void*) {
    PzHome answer;
    answer.receiveParse(message);
    Wait::removeWaitLayer();
    if (answer.isSuccess) {
        // The table is opened from a timer tick a moment later, so the scene change does not
        // happen inside this message handler.
        scheduleOnce([this](float) { openTable(); }, 0.01f, "checkEnerToHome");
        return;
    }
    showCannotEnterHome(RoleControlData::GetInstance()->activityIndex != 0 ? kToastActivityRefused : kToastRoomRefused);
}

void HallScene::openTable() {
    // One table per stay in the hall, whichever answer opened it.
    if (tableOpening) return;
    tableOpening = true;
    // Stops a second quick start while the hall is on its way out.
    if (Widget* quick = widget("Btn_quick_start")) quick->setTouchEnabled(false);
    engine::Scene* table = HallScreens::open(HallScreens::get().onlineTable, "the online table");
    if (table) SessionRoad::openWithDiamonds(table, qpkConfiguration::getInstance()->outTime);
}

void HallScene::hall_DanJi(engine::Ref*, TouchType type) {
    if (!released(type)) return;
    AudioManager::GetInstance()->btnSound();
    engine::Scene* table = HallScreens::open(HallScreens::get().singleTable, "the single-player table");
    // Tested before anything is changed, so if no table can be made the buttons and the stored
    // room stay as they were.
    if (!table) return;
    for (const char* name : {"Btn_danji", "Btn_quick_start"})
        if (Widget* w = widget(name)) w->setTouchEnabled(false);
    RoleControlData* role = RoleControlData::GetInstance();
    role->lastActivityRoom = 0;
    role->activityIndex = 0;
    // No online room is chosen any more. checkQuickBegin allows for the -1.
    role->roomIndex = -1;
    SessionRoad::openWithDiamonds(table, qpkConfiguration::getInstance()->outTime);
}

// Handles the answer to the relief request. A grant shows the relief hint, a refusal leads to the
// recharge shop, and neither is laid over an open activity screen.
void HallScene::hall_sendMoney_Fc(Message* message, void*) {
    PzGetSendMoney answer;
    answer.receiveParse(message);
    if (answer.ok) {
        if (!popupTagFree(kActivityTag)) {
            Wait::removeWaitLayer();
            return;
        }
        addPopup(HintLayer::createLayer(HintLayer::HINT_RELIEF_MONEY, answer.num + 1, this, ""), 10, kReliefHintTag);
        Wait::removeWaitLayer();
        return;
    }
    // A relief hint, activity screen or shop already on screen is enough: no tip and no second
    // shop are added.
    if (!popupTagFree(kReliefHintTag) || !popupTagFree(kActivityTag) || !popupTagFree(kRechargeTag)) return;
    showNoticeTip(kTipRecharge);
    addPopup(HallScreens::open(HallScreens::get().rechargeShop, this, "the recharge shop"), 10, kRechargeTag);
    Wait::removeWaitLayer();
}

// Asks just when the money is strictly below the configured limit; the answer arrives in
// hall_sendMoney_Fc.
void HallScene::checkSendMoney() {
    if (RoleControlData::GetInstance()->setPayer_Money() < qpkConfiguration::getInstance()->sendMoney)
        QPKClient::GetInstance()->Client_CallMethod_HaveNoMoney();
}

void HallScene::hall_checkCanReconnetEnter_Fc(Message* message, void*) {
    PzCheckOnline answer;
    answer.receiveParse(message);
    // The answer ends the wait the confirmation began.
    Wait::removeWaitLayer();
    if (!answer.iSucceed) {
        showCannotEnterHome(kToastRejoinRefused);
        return;
    }
    // Back to the running hand: the table finds it noted (reconnectPending, set by the may-enter
    // answer) and asks the server for it instead of readying.
    SystemControlData::GetInstance()->reconnectPending = true;
    openTable();
}

void HallScene::hall_LettorEnter_Fc(Message* message, void*) {
    PzLotterEnter answer;
    answer.receiveParse(message);
    if (!answer.ok) {
        showCannotEnterHome(kToastLotteryRefused);
        return;
    }
    // The wheel reads its free draws, price and waiting time from RoleControlData.
    if (popupTagFree(kLotteryTag))
        addPopup(HallScreens::open(HallScreens::get().lottery, this, "the lottery"), 20, kLotteryTag);
}

void HallScene::hall_gmMessage_Fc(Message*, void*) {
    // The GM panel's command is answered with nothing the hall shows.
}

// ---------------------------------------------------------------------------------------------
// Activities

void HallScene::hall_control_Actve_model_btn(engine::Ref* sender, TouchType type) {
    if (!released(type)) return;
    RoleControlData* role = RoleControlData::GetInstance();
    // Comes before the sender is looked at, because init calls this with a null sender. While an
    // activity is remembered, a press on any activity card leads back to that one.
    if (role->lastActivityRoom >= 3) {
        QPKClient::GetInstance()->Client_CallMethod_EnterActivity(role->lastActivityRoom);
        return;
    }
    auto* card = dynamic_cast<engine::Node*>(sender);
    if (!card) return;
    // The tag gives back the activity's own index, not its place on screen, and that index is what
    // the server is sent.
    const int activity = card->getTag() - kActivityCardTag;
    if (activity < 0 || activity >= parseJsonData::eventCapacity) return;
    Wait::addWaitLayer(kWaitSeconds);
    QPKClient::GetInstance()->Client_CallMethod_EnterActivity(activity);
}

void HallScene::hall_isCanEnterActivity_Fc(Message* message, void*) {
    PzEnterActivity answer;
    answer.receiveParse(message);
    // Success needs no action here; the activity screen is opened by hall_activeMessage_Fc.
    if (!answer.isSucceed) showCannotEnterHome(kToastActivityRefused);
}

void HallScene::hall_activeMessage_Fc(Message* message, void*) {
    PzActiveRole answer;
    answer.receiveParse(message);
    Wait::removeWaitLayer();
    // A repeated answer while the screen is open changes nothing, but the wait overlay has been
    // taken down by then in any case.
    if (!answer.isSuccess || !popupTagFree(kActivityTag)) return;
    AudioManager::GetInstance()->btnSound();
    addPopup(HallScreens::open(HallScreens::get().activity, this, "the activity screen"), 10, kActivityTag);
}

// ---------------------------------------------------------------------------------------------
// Pop-ups, online counts, banner, recharge reports

void HallScene::checkNoticeShow() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // The board comes up by itself just once, while NoticeCode is still 0, and not during another
    // pop-up run or a return to an activity.
    if (settings->getIntegerForKey("NoticeCode", 0) != 0 || popupsRunning || activityReturnPending) return;
    popupsRunning = true;
    HintOrder::GetInstance()->pushPrior(HintOrder::PRIOR_NOTICE);
    // Set before the board is on screen, since it is merely queued here. Until the flag is
    // cleared, the notice button cannot open a second board.
    noticeOpen = true;
    settings->setIntegerForKey("NoticeCode", 1);
}

void HallScene::checkHintOrder() {
    HintOrder* order = HintOrder::GetInstance();
    RoleControlData* role = RoleControlData::GetInstance();
    // Something is queued and this hall has not handed the queue over yet. popupsRunning is left
    // as it is on this path; popupsFinished ends the run later.
    if (order->checkPrior() != 0 && role->hintOrderPending) {
        role->hintOrderPending = false;
        order->addShowLayerPrior(this);
        return;
    }
    // Nothing to show, so the run ends here and the relief check that otherwise follows the last
    // pop-up is made at once.
    popupsRunning = false;
    checkSendMoney();
}

// The notice button, and the activity award's way to the board: the board counts as seen from
// here on, and one board at a time.
void HallScene::hall_Notice(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!released(type) || noticeOpen) return;
    AudioManager::GetInstance()->btnSound();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    if (settings->getIntegerForKey("NoticeCode", 0) == 0) {
        settings->setIntegerForKey("NoticeCode", 1);
        settings->flush();
    }
    addPopup(HallScreens::open(HallScreens::get().noticeBoard, this, "the notice board"), 5000, -1);
    noticeOpen = true;
}

void HallScene::popupsFinished() {
    popupsRunning = false;
    checkSendMoney();
}

void HallScene::openCheckOnlineNumber() {
    // Makes the call repeatable: is_online_Fc runs it again after a reconnection, and the old
    // timer is replaced instead of doubled.
    unschedule(kOnlineTimer);
    const float interval = qpkConfiguration::getInstance()->updateOnlineTime;
    // An interval of 0 or less switches the regular update off.
    if (interval <= 0) return;
    schedule([](float) { QPKClient::GetInstance()->Client_CallMethod_SendUpdateOnline(); }, interval, kOnlineTimer);
}

void HallScene::closeCheckOnlineNumber() { unschedule(kOnlineTimer); }

void HallScene::hall_updateOnlinePerson_Fc(Message* message, void*) {
    PzUpdateOnline answer;
    answer.receiveParse(message);
    if (answer.isSuccess) updateOnlinePerson();
}

void HallScene::updateOnlinePerson() {
    for (int r = 0; r < 3; ++r)
        if (roomOnline_[r]) roomOnline_[r]->setString(onlineText(checkOnlinePerson(0, r)));
    // The map is keyed by the activity's own index, which is what checkOnlinePerson expects for
    // type 1.
    for (const auto& [activity, label] : activityOnline_) label->setString(onlineText(checkOnlinePerson(1, activity)));
}

void HallScene::startRollNotice() {
    if (RollNotice* banner = RollNotice::createLayer(this)) addChild(banner, 20000, kRollNoticeTag);
    sendPendingRecharges();
}

// Every pending record not yet waiting for an answer on this connection is reported, in key
// order: all of them on a new connection, none twice when the hall starts again on the same one.
// The shop's reports go through the same list.
void HallScene::sendPendingRecharges() { RechargeReports::sendPending(); }

void HallScene::getRechargeResult(Message* message, void*) {
    PzShowRechargeResult answer;
    answer.receiveParse(message);
    // The report is confirmed for a refusal as well, so this must stay ahead of the early return.
    RechargeReports::confirm(answer.isSucceed);
    if (!answer.isSucceed) return;
    showNoticeTip(kTipRechargeDone);
    engine::NotificationCenter::getInstance()->postNotification("updateRechargeMoney");
}

// ---------------------------------------------------------------------------------------------
// Connection loss and reconnection

void HallScene::is_offline_Fc(Message*, void*) {
    // Three reasons to stay quiet: the offline hint is recorded as showing, one is still a child
    // of the hall, or the connection is already back by the time this message is handled.
    if (SystemControlData::GetInstance()->hintLayerType == HintLayer::HINT_HALL_OFFLINE) return;
    if (!popupTagFree(kOfflineHintTag)) return;
    if (QPKClient::GetInstance()->getConnectState() == Connected) return;
    QPKClient::GetInstance()->changeHeartState(false);
    addPopup(HintLayer::createLayer(HintLayer::HINT_HALL_OFFLINE, 0, this, ""), 18000, kOfflineHintTag);
    // The answer the overlay was waiting for cannot arrive over the lost connection.
    Wait::removeWaitLayer();
}

// Starts the reconnection: a connection attempt each second in checkLine, with an overlay in
// front. Does nothing when already connected.
void HallScene::loadingOnline() {
    QPKClient* client = QPKClient::GetInstance();
    if (client->getConnectState() == Connected) return;
    // Whatever was queued for the old connection is dropped, so it does not go out ahead of the
    // new login.
    client->clearSendBuffers();
    reconnectTicks = 0;
    // Must be false before the login starts, or checkPassRight would take an answer from an
    // earlier reconnection for the new one.
    reconnectAnswered = false;
    unschedule(kLineTimer);
    schedule([this](float dt) { checkLine(dt); }, 1.0f, kLineTimer);
    removeReconnectOverlay();
    reconnectOverlay = BreakConnectLayer::create();
    if (reconnectOverlay) addChild(reconnectOverlay, 20001);
}

// Can be called with no overlay up; the reset pointer makes a second call harmless.
void HallScene::removeReconnectOverlay() {
    if (reconnectOverlay) reconnectOverlay->removeFromParent();
    reconnectOverlay = nullptr;
}

void HallScene::checkLine(float) {
    QPKClient* client = QPKClient::GetInstance();
    SystemControlData* session = SystemControlData::GetInstance();
    // A result of 1 means the connection stands. The timer is stopped right away, or the next tick
    // would connect again during the version check.
    if (client->setHost(parseJsonData::GetInstance()->serverAddress) == 1) {
        unschedule(kLineTimer);
        // The answer may come after the hall has gone: it is kept until then.
        retain();
        qpkUpgrade::getInstance()->checkReconnection([this](bool allowed) {
            // Without a parent the hall has left its scene, and the answer is ignored apart from
            // the release.
            if (getParent()) {
                if (allowed) {
                    logInAgain();
                } else {
                    removeReconnectOverlay();
                    showVersionHint();
                }
            }
            // Pairs with the retain above and has to come last, as it may destroy the hall.
            release();
        });
        return;
    }
    // Counts failed attempts. The one that reaches kReconnectTries gives up, shows the toast and
    // stops the timer.
    if (++reconnectTicks < kReconnectTries) return;
    reconnectTicks = 0;
    // Lets is_offline_Fc show its hint again after this attempt has failed.
    session->hintLayerType = 0;
    removeReconnectOverlay();
    showCannotEnterHome(kToastReconnectFailed);
    unschedule(kLineTimer);
}

void HallScene::logInAgain() {
    SystemControlData::GetInstance()->hintLayerType = 0;
    // The counter now serves checkPassRight, which counts seconds without an answer and no longer
    // connection attempts.
    reconnectTicks = 0;
    schedule([this](float dt) { checkPassRight(dt); }, 1.0f, kPassTimer);
    const RoleControlData* role = RoleControlData::GetInstance();
    QPKClient::GetInstance()->Client_CallMethodAccount(role->account, role->getPass());
}

void HallScene::getLineUp_Fc(Message* message, void*) {
    PzLoginLineUp queue;
    queue.receiveParse(message);
    if (!queue.ok) return;
    QPKClient::GetInstance()->clearSendBuffers();
    // The player has to wait in the login queue, so the queue scene takes the hall's place.
    SceneSkipManage::getInstance()->replaceScene(LineUp::createScene());
}

void HallScene::getLineEnterHall(Message* message, void*) {
    PzLoginIp handOver;
    handOver.receiveParse(message);
    QPKClient* client = QPKClient::GetInstance();
    // The login server has done its part. Its connection is closed before setHost opens one to the
    // server named in the message.
    client->Disconnect();
    std::string address;
    // With no usable address, setHost is not tried at all, and both failures end in the same
    // network tip below.
    if (SessionRoad::logicServerOf(handOver, &address) && client->setHost(address) == 1) {
        removeChildByTag(kOfflineHintTag);
        client->clearSendBuffers();
        sessionId_ = handOver.sessionId;
        // The answer to this request comes to is_online_Fc, which lets checkPassRight finish the
        // reconnection.
        client->Client_CallMethod_OffLine(sessionId_, RoleControlData::GetInstance()->name);
        return;
    }
    showNoticeTip(kTipNetworkError);
    client->clearSendBuffers();
}

void HallScene::is_online_Fc(Message* message, void*) {
    // Done before the answer is read: a new connection is reason enough to report the pending
    // recharges, whatever the answer says.
    sendPendingRecharges();
    PzOffLine answer;
    answer.receiveParse(message);
    openCheckOnlineNumber();
    reconnectAnswered = answer.ok;
}

// Runs each second after logInAgain until is_online_Fc has accepted the session, then asks for the
// player's data and takes the overlay away.
void HallScene::checkPassRight(float) {
    if (reconnectAnswered) {
        reconnectTicks = 0;
        unschedule(kPassTimer);
        QPKClient::GetInstance()->Client_CallMethod_Player(RoleControlData::GetInstance()->name);
        removeReconnectOverlay();
        return;
    }
    // The equality makes the toast appear once, on that exact tick. The timer keeps running, so an
    // answer that comes later still completes the reconnection.
    if (++reconnectTicks == kResumeTicksBeforeHint) {
        removeReconnectOverlay();
        showCannotEnterHome(kToastReconnectFailed);
    }
}
