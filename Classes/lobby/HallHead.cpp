// The hall's head-portrait panel (eight portraits a page, their lock state and voice, the unlock
// and change requests) and the announcement of a newly unlocked portrait.
#include <string>

#include "AudioManager.h"
#include "HallScene.h"
#include "HallScreens.h"
#include "NoticeTip.h"
#include "PzLogin.h"
#include "QPKClient.h"
#include "RoleControlData.h"
#include "SystemControlData.h"
#include "actions/CompositeActions.h"
#include "actions/InstantActions.h"
#include "base/Log.h"
#include "parseJsonData.h"
#include "ui/Button.h"
#include "ui/GUIReader.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

namespace {

using TouchType = engine::Widget::TouchEventType;

constexpr const char* kLockLayout = "LockHeadUI/LockHeadUI.json";
constexpr int kTipTooLittleMoney = 15;
constexpr int kToastUnlockRefused = 4;

// Shown on the hall while the panel is closed; hidden while it is open.
const char* const kHallWidgets[] = {"Btn_help",        "Btn_exit", "Btn_quick_start", "Btn_normal", "Btn_notice",
                                    "Btn_achievement", "Btn_rank", "Image_task_bg",   "Btn_danji"};
const char* const kPanelWidgets[] = {"Panel_head", "Btn_back", "Btn_next", "Image_page_1", "Image_page_2", "Image_84"};
// The page buttons stand where these two stand: they hide while the panel is open, so the focus
// never rests on a button the player cannot see.
const char* const kCoveredByPages[] = {"Btn_change_head", "Btn_seach"};

bool released(TouchType type) { return type == TouchType::ENDED; }

// An index from a slot, a tag or the server goes through this check before it is used to read the
// per-portrait data.
bool validHead(int head) { return head >= 0 && head < parseJsonData::GetInstance()->headCount; }

}  // namespace

// Swaps the hall's widgets for the panel's and back; a name that finds no widget is skipped.
// Focus, BACK and the page's content are left to hall_head_btn and close_head.
void HallScene::showHeadPanel(bool show) {
    for (const char* name : kHallWidgets)
        if (engine::Widget* w = widget(name)) w->setVisible(!show);
    for (const char* name : kPanelWidgets)
        if (engine::Widget* w = widget(name)) w->setVisible(show);
    for (const char* name : kCoveredByPages)
        if (engine::Widget* w = widget(name)) w->setVisible(!show);
    // Closing the panel brings Btn_event back only if there is an activity to show.
    const bool activities = SystemControlData::GetInstance()->activityCount > 0;
    if (engine::Widget* events = widget("Btn_event")) events->setVisible(!show && activities);
    if (show) {
        for (const char* name : {"Btn_award", "Btn_shop"})
            if (engine::Widget* w = widget(name)) w->setVisible(false);
        hideNormal(false);
        hideEvent(false);
    } else {
        // roomList decides what returns: 1 passes true to hideNormal alone, 2 to hideEvent alone,
        // and any other value to neither.
        hideNormal(roomList == 1);
        hideEvent(roomList == 2);
    }
}

// Works as a toggle: with the panel visible it closes it without a change, otherwise it opens it
// on the current headPage.
void HallScene::hall_head_btn(engine::Ref*, TouchType type) {
    if (!released(type)) return;
    // No portrait has index -1, so the first one focused after this speaks even if it was also the
    // last to speak.
    lastVoicedHead = -1;
    AudioManager::GetInstance()->btnSound();
    if (widget("Panel_head") && widget("Panel_head")->isVisible()) {
        // Must be cleared before close_head, which would otherwise apply chosenHead and send the
        // change request.
        headPanelOpen = false;
        close_head();
        return;
    }
    if (engine::Widget* back = widget("Btn_choose_head")) focus.bindButtonAndReturn(back);
    focus.setArea(headArea_);
    showHeadPanel(true);
    headPanelOpen = true;
    // The choice starts from the portrait the player already has.
    chosenHead = RoleControlData::GetInstance()->headIcon;
    if (auto* points = dynamic_cast<engine::TextAtlas*>(widget("Atla_achieve")))
        points->setString(std::to_string(RoleControlData::GetInstance()->canUseAchievement));
    updateHead();
    // Focus moves only after updateHead has filled the slots for the current page.
    if (headSlots_[0]) focus.setFocus(headSlots_[0]);
}

// Leaves the portrait as it is: with headPanelOpen cleared first, close_head skips the change
// request.
void HallScene::hall_save_head(engine::Ref*, TouchType type) {
    if (!released(type)) return;
    headPanelOpen = false;
    close_head();
}

// Closes the panel and applies chosenHead only while headPanelOpen is set, which is how callers
// tell a choice from a cancel. It may also run with the panel already closed, when an unlock
// answer arrives late; the focus then stays where it is.
void HallScene::close_head() {
    const bool wasOpen = widget("Panel_head") && widget("Panel_head")->isVisible();
    if (wasOpen) showHeadPanel(false);
    if (auto* page = dynamic_cast<engine::TextAtlas*>(widget("Image_page_1")))
        page->setString(std::to_string(headPage));
    if (headPanelOpen && validHead(chosenHead)) {
        RoleControlData::GetInstance()->headIcon = chosenHead;
        hall_chargeHead();
        // updateHead compares against currentHead to place the "Image_head_current" mark.
        currentHead = chosenHead;
        QPKClient::GetInstance()->Client_CallMethod(chosenHead);
    }
    headPanelOpen = false;
    // BACK belongs to the exit button again; hall_head_btn had bound it to Btn_choose_head.
    if (engine::Button* quit = button("Btn_exit")) focus.bindButtonAndReturn(quit);
    focus.setArea(hallArea_);
    // Back to the button that opened the panel, so the next OK does not start a game unasked.
    if (wasOpen)
        if (engine::Button* change = button("Btn_change_head")) focus.setFocus(change);
}

// Redraws the slots for headPage. It must run after each page change, because the slots' tags,
// pictures and lock state all depend on the page.
void HallScene::updateHead() {
    const parseJsonData* data = parseJsonData::GetInstance();
    const RoleControlData* role = RoleControlData::GetInstance();
    for (int s = 0; s < kHeadsPerPage; ++s) {
        auto* slot = dynamic_cast<engine::ImageView*>(headSlots_[s]);
        if (!slot) continue;
        // Pages count from 1 and portraits from 0: with eight a page, slot 3 on page 2 is portrait
        // 8 * 1 + 3 = 11. Slots past the last portrait are hidden.
        const int h = kHeadsPerPage * (headPage - 1) + s;
        if (!validHead(h)) {
            slot->setVisible(false);
            continue;
        }
        slot->setVisible(true);
        // The tag carries the portrait's index, which hall_control_head gets back by subtracting
        // kHeadSlotTag.
        slot->setTag(kHeadSlotTag + h);
        if (auto* icon = dynamic_cast<engine::ImageView*>(engine::Helper::seekWidgetByName(slot, "Image_head_icon")))
            icon->loadTexture(data->headPic[h]);
        if (engine::Widget* mark = engine::Helper::seekWidgetByName(slot, "Image_head_current"))
            mark->setVisible(h == currentHead);
        // The marked portrait's slot keeps the frame it has, and drawing it makes that portrait
        // the chosen one again.
        if (h != markedHead)
            slot->loadTexture("head/head_no_choose.png");
        else
            chosenHead = h;
        engine::Widget* gray = engine::Helper::seekWidgetByName(slot, "Image_head_gray");
        if (!gray) continue;
        const int lock = data->headLockType[h];
        // Lock type 0 is free from the start; any other type stays locked until headUnlocked is
        // non-zero.
        const bool locked = lock != 0 && role->headUnlocked[h] == 0;
        gray->setVisible(locked);
        if (!locked) continue;
        if (auto* need =
                dynamic_cast<engine::ImageView*>(engine::Helper::seekWidgetByName(gray, "Image_head_need_pic")))
            need->loadTexture(data->headLockTypePic[h]);
        // Type 1 shows its price as a number, the other locked types their description text.
        if (auto* label = dynamic_cast<engine::Text*>(engine::Helper::seekWidgetByName(gray, "Label_need")))
            label->setString(lock == 1 ? std::to_string(data->headNeedMoney[h]) : data->headLockDescrible[h]);
    }
}

void HallScene::hallbackPage(engine::Ref*, TouchType type) {
    if (!released(type)) return;
    AudioManager::GetInstance()->btnSound();
    // Page 1 is the lowest; the press still clicks but changes nothing.
    if (headPage < 2) return;
    --headPage;
    if (auto* page = dynamic_cast<engine::TextAtlas*>(widget("Image_page_1")))
        page->setString(std::to_string(headPage));
    updateHead();
}

void HallScene::hallnextPage(engine::Ref*, TouchType type) {
    if (!released(type)) return;
    AudioManager::GetInstance()->btnSound();
    // The last page follows from headCount, so a page without portraits is never reached.
    if (headPage >= headPageCount(parseJsonData::GetInstance()->headCount)) return;
    ++headPage;
    if (auto* page = dynamic_cast<engine::TextAtlas*>(widget("Image_page_1")))
        page->setString(std::to_string(headPage));
    updateHead();
}

// Highlights a slot of the current page and plays its portrait's voice. The slot number is not
// checked, so it must be a valid index into headSlots_.
void HallScene::chargeHead(int slot) {
    auto* picture = dynamic_cast<engine::ImageView*>(headSlots_[slot]);
    if (!picture) return;
    picture->loadTexture("head/head_choose.png");
    const int h = kHeadsPerPage * (headPage - 1) + slot;
    if (!validHead(h)) return;
    const parseJsonData* data = parseJsonData::GetInstance();
    if (auto* voice = dynamic_cast<engine::Text*>(widget("Label_voice"))) voice->setString(data->headVoiceLable[h]);
    // Records the portrait chosen so far, not the one highlighted now; updateHead reads it.
    markedHead = chosenHead;
    // Highlighting the same portrait again does not repeat its voice.
    if (h != lastVoicedHead) {
        lastVoicedHead = h;
        AudioManager::GetInstance()->playHeadSound(data->headVoice[h], false);
    }
}

void HallScene::hall_control_head(engine::Ref* sender, TouchType type) {
    if (!released(type)) return;
    auto* slot = dynamic_cast<engine::Node*>(sender);
    if (!slot) return;
    // Reverses the tag set in updateHead: kHeadSlotTag + 11 gives portrait 11. A foreign tag falls
    // outside the range and is ignored.
    const int h = slot->getTag() - kHeadSlotTag;
    if (!validHead(h)) return;
    AudioManager::GetInstance()->btnSound();
    chosenHead = h;
    checkCloseHead(h);
}

// Decides by lock type whether portrait h is applied, requested from the server or answered with
// the recharge shop. h must already be valid, as hall_control_head ensures.
void HallScene::checkCloseHead(int h) {
    AudioManager::GetInstance()->btnSound();
    // Lets close_head apply chosenHead, both in the direct calls below and when the unlock answer
    // arrives later.
    headPanelOpen = true;
    const parseJsonData* data = parseJsonData::GetInstance();
    const RoleControlData* role = RoleControlData::GetInstance();
    const bool unlocked = role->headUnlocked[h] != 0;
    switch (data->headLockType[h]) {
        case 0: close_head(); break;
        case 1:
            if (unlocked) {
                close_head();
            } else if (role->setPayer_Money() < data->headNeedMoney[h]) {
                // Checked before the toast, so pressing again while the tag is taken shows neither
                // a second toast nor a second shop.
                if (!popupTagFree(kRechargeTag)) break;
                showNoticeTip(kTipTooLittleMoney);
                addPopup(HallScreens::open(HallScreens::get().rechargeShop, this, "the recharge shop"), 10,
                         kRechargeTag);
            } else {
                // Money equal to the price is enough: with 5000 and a price of 5000 the request is
                // sent. The panel stays open until hall_unlockHead_Fc handles the answer.
                QPKClient::GetInstance()->Client_CallMethod_HeadLock(h);
            }
            break;
        case 3:
            if (unlocked)
                close_head();
            else
                QPKClient::GetInstance()->Client_CallMethod_HeadLock(h);
            break;
        // Other lock types send nothing and leave the panel open.
        default: break;
    }
}

// The server's answer to an unlock request. Success announces the portrait and closes the panel,
// which also applies chosenHead if the panel was still open for a choice.
void HallScene::hall_unlockHead_Fc(Message* message, void*) {
    PzUnlockHead answer;
    answer.receiveParse(message);
    // An index out of range is treated like a refusal, before it can reach the portrait data.
    if (!answer.ok || !validHead(answer.index)) {
        showCannotEnterHome(kToastUnlockRefused);
        return;
    }
    showHeadLock(answer.index);
    close_head();
}

// Announces an unlocked portrait in a panel of its own, reports it to the server and records it
// locally. close_lockhead calls it again for the next one waiting.
void HallScene::showHeadLock(int head) {
    if (!validHead(head)) {
        ENGINE_LOGE("HallScene: unlocked portrait %d out of range", head);
        return;
    }
    // The old panel's button must leave the focus list before that panel is removed below.
    lockFocus.clear();
    engine::Widget* panel = engine::GUIReader::getInstance()->widgetFromJsonFile(kLockLayout);
    if (!panel) {
        ENGINE_LOGE("HallScene: the layout %s is missing", kLockLayout);
        return;
    }
    // At most one announcement is on the hall; a newer one replaces it.
    if (lockPanel_) lockPanel_->removeFromParent();
    lockPanel_ = panel;
    addChild(panel, 5);
    const parseJsonData* data = parseJsonData::GetInstance();
    if (auto* picture = dynamic_cast<engine::ImageView*>(engine::Helper::seekWidgetByName(panel, "Image_head_pic")))
        picture->loadTexture(data->headPic[head]);
    if (auto* ok = dynamic_cast<engine::Button*>(engine::Helper::seekWidgetByName(panel, "Button_ok"))) {
        ok->addTouchEventListener([this](engine::Ref* sender, TouchType type) { hall_close_lockHead(sender, type); });
        lockFocus.push(ok);
        lockFocus.setFocus(ok);
        lockFocus.bindButtonAndReturn(ok);
    }
    // Undoes the block that hall_close_lockHead puts on the keys when a panel closes.
    lockFocus.setCanActivity(true);
    QPKClient::GetInstance()->Client_CallMethod_HeadLockOver(head);
    RoleControlData* role = RoleControlData::GetInstance();
    role->setHeadLock(head);
    // The points are read after setHeadLock, so a change it makes to them is displayed.
    if (data->headLockType[head] == 3)
        if (auto* points = dynamic_cast<engine::TextAtlas*>(widget("Atla_achieve")))
            points->setString(std::to_string(role->canUseAchievement));
}

void HallScene::hall_close_lockHead(engine::Ref* sender, TouchType type) {
    if (!released(type) || !lockPanel_) return;
    AudioManager::GetInstance()->btnSound();
    // The button and the keys are both blocked, so a second press cannot queue another close.
    if (auto* ok = dynamic_cast<engine::Widget*>(sender)) ok->setTouchEnabled(false);
    lockFocus.setCanActivity(false);
    // Removal runs as an action, so the panel is not destroyed inside its own button's touch
    // callback.
    lockPanel_->runAction(engine::Sequence::create(engine::Hide::create(),
                                                   engine::CallFunc::create([this] { close_lockhead(); }), nullptr));
}

void HallScene::close_lockhead() {
    if (lockPanel_) lockPanel_->removeFromParent();
    lockPanel_ = nullptr;
    lockFocus.clear();
    // 0 means nothing more is waiting; any other value opens the next announcement at once.
    if (const int next = RoleControlData::GetInstance()->showHeadLock()) showHeadLock(next);
}
