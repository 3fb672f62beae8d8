// The hint and confirmation pop-up of all ten kinds over the packaged layout: what each shows,
// which button has the focus and which one BACK presses, what every button does or asks of the
// owner, the marker, acting once, and the reconnection overlay that blocks the remote.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BreakConnectLayer.h"
#include "LobbyScreens.h"
#include "RoleControlData.h"
#include "Wait.h"
#include "ui/ImageView.h"

namespace {

using lobbyTest::OwnerScreen;
using Names = std::vector<std::string>;

// shownButtons returns names in this order and the cases compare whole lists, so expected buttons
// must be written in it as well. The exchange pop-up is listed as Btn_close, Btn_sure_buy although
// Btn_sure_buy stands to the left on screen. A button of the layout that is missing here would go
// unchecked.
const char* const kButtonNames[] = {"Btn_give_up", "Btn_goto_recharge", "Btn_sure",       "Btn_exit",
                                    "Btn_close",   "Btn_link",          "Btn_close_link", "Btn_sure_buy"};
const char* const kContentNames[] = {"Image_hint_1", "Image_hint_2", "Image_hint_3"};
constexpr int kPopupTag = 77;

class HintLayerTest : public lobbyTest::LobbyTest {
protected:
    // Runs a single frame, so the opening animation is still under way on return; a test that
    // needs the pop-up fully open has to advance further. A failed creation is recorded without
    // ending the test, since a function that returns a value cannot use ASSERT.
    HintLayer* open(int type, int value, const std::string& text = "") {
        HintLayer* hint = HintLayer::createLayer(type, value, owner, text);
        EXPECT_NE(hint, nullptr);
        if (hint) owner->addChild(hint, 10, kPopupTag);
        step();
        return hint;
    }
    // Looks among the owner's children only. A pop-up added straight to the scene has to be looked
    // up there.
    bool popupShown() const { return owner->getChildByTag(kPopupTag) != nullptr; }
    // Uses each lookup without a null test, so every name in kButtonNames has to be a button of
    // the packaged layout, whichever kind is open.
    static Names shownButtons(HintLayer* hint) {
        Names names;
        for (const char* name : kButtonNames)
            if (buttonOf(hint, name)->isVisible()) names.push_back(name);
        return names;
    }
    // Shown content pictures: widget name to picture.
    static std::map<std::string, std::string> shownContent(HintLayer* hint) {
        std::map<std::string, std::string> shown;
        for (const char* name : kContentNames) {
            auto* image =
                dynamic_cast<engine::ImageView*>(engine::Helper::seekWidgetByName(hint->getLayoutRoot(), name));
            if (image->isVisible()) shown[name] = image->getPicture().getName();
        }
        return shown;
    }
    static std::string focusName(HintLayer* hint) {
        engine::Node* focus = hint->getFocusHandler().getFocus();
        return focus ? focus->getName() : "none";
    }
    // Presses a button the remote's way: focus on it, then OK.
    void press(HintLayer* hint, const std::string& name) {
        // Setting the focus directly makes the press independent of the arrows and of the kind's
        // default focus. The OK key then takes the real key path, unlike the tests that call the
        // btn_ methods themselves.
        hint->getFocusHandler().setFocus(buttonOf(hint, name));
        tapKey(engine::KeyCode::KEY_ENTER);
    }
};

// --- what each kind shows --------------------------------------------------------------------

struct LayoutCase {
    const char* name;
    int type;
    // Its meaning depends on the type. For type 2 it picks the picture: 3 shows hint_2_3.png, 1000
    // shows hint_free_money.png.
    int value;
    // Also read by type: a goods code for the exchange, and for the prize the very picture that
    // Image_hint_3 then shows.
    const char* text;
    const char* title;
    // Widget name to picture name. The comparison is exact, so a content widget left out here must
    // be hidden.
    std::map<std::string, std::string> content;
    Names buttons;
    const char* focus;
    const char* back;  // nullptr: BACK does nothing
};

TEST_F(HintLayerTest, EachKindShowsItsPicturesButtonsFocusAndBack) {
    const LayoutCase cases[] = {
        {"recharge",
         1,
         0,
         "",
         "hint/hint_icon.png",
         {{"Image_hint_1", "hint/win_money.png"}, {"Image_hint_2", "hint/hint_1_0.png"}},
         {"Btn_give_up", "Btn_goto_recharge"},
         "Btn_goto_recharge",
         nullptr},
        {"reliefCount",
         2,
         3,
         "",
         "hint/hint_icon.png",
         {{"Image_hint_2", "hint/hint_2_3.png"}},
         {"Btn_sure"},
         "Btn_sure",
         nullptr},
        {"reliefFree",
         2,
         1000,
         "",
         "hint/hint_icon.png",
         {{"Image_hint_2", "hint/hint_free_money.png"}},
         {"Btn_sure"},
         "Btn_sure",
         nullptr},
        {"leaveTable",
         3,
         0,
         "",
         "hint/hint_icon.png",
         {{"Image_hint_3", "hint/hint_3_0.png"}},
         {"Btn_exit", "Btn_close"},
         "Btn_close",
         "Btn_close"},
        {"tableOffline",
         4,
         0,
         "",
         "hint/hint_icon.png",
         {{"Image_hint_3", "hint/hint_4_0.png"}},
         {"Btn_link", "Btn_close_link"},
         "Btn_link",
         "Btn_close_link"},
        {"hallOffline",
         5,
         0,
         "",
         "hint/hint_icon.png",
         {{"Image_hint_3", "hint/hint_4_0.png"}},
         {"Btn_link", "Btn_close_link"},
         "Btn_link",
         "Btn_close_link"},
        {"quit",
         6,
         2,
         "",
         "hint/hint_icon.png",
         {{"Image_hint_3", "hint/hint_outgame.png"}},
         {"Btn_exit", "Btn_close"},
         "Btn_close",
         "Btn_close"},
        {"exchange",
         7,
         0,
         "goods_7",
         "hint/hint_icon.png",
         {{"Image_hint_3", "hint/hint_buy.png"}},
         {"Btn_close", "Btn_sure_buy"},
         "Btn_sure_buy",
         "Btn_close"},
        {"prize",
         8,
         0,
         "sweepstake/award_3.png",
         "hint/hint_gongxi.png",
         {{"Image_hint_3", "sweepstake/award_3.png"}},
         {"Btn_sure"},
         "Btn_sure",
         nullptr},
        {"leaveSingle",
         9,
         1,
         "",
         "hint/hint_icon.png",
         {{"Image_hint_3", "hint/hint_danji.png"}},
         {"Btn_exit", "Btn_close"},
         "Btn_close",
         "Btn_close"},
        {"continueGame",
         10,
         0,
         "",
         "hint/hint_icon.png",
         {{"Image_hint_3", "hint/hint_contiuegmae.png"}},
         {"Btn_close", "Btn_sure_buy"},
         "Btn_sure_buy",
         "Btn_close"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one owner and one global marker. Types 2 and 2 follow each other, so a
        // marker left over from the first could pass for one set by the second; starting from 0
        // shows that this opening wrote it.
        SystemControlData::GetInstance()->hintLayerType = 0;
        HintLayer* hint = open(c.type, c.value, c.text);
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(marker(), c.type);
        EXPECT_EQ(hint->getShownType(), c.type);
        auto* title = dynamic_cast<engine::ImageView*>(
            engine::Helper::seekWidgetByName(hint->getLayoutRoot(), "Image_hite_title"));
        EXPECT_EQ(title->getPicture().getName(), c.title);
        EXPECT_EQ(shownContent(hint), c.content);
        EXPECT_EQ(shownButtons(hint), c.buttons);
        EXPECT_EQ(focusName(hint), c.focus);
        // The owner's screen beneath has given up the keys to the pop-up.
        EXPECT_FALSE(owner->isEnable());

        tapKey(engine::KeyCode::KEY_BACK);
        if (c.back) {
            EXPECT_TRUE(hint->isClosing());
            // A button that closes the pop-up turns off its own touch, which tells which one BACK
            // pressed.
            EXPECT_FALSE(buttonOf(hint, c.back)->isTouchEnabled()) << "BACK pressed another button";
            advance(0.25f);
            EXPECT_FALSE(popupShown());
        } else {
            EXPECT_FALSE(hint->isClosing());
            EXPECT_EQ(marker(), c.type);
            // BACK left this pop-up open, so it is taken away by hand. Otherwise the next case
            // would open on top of it, with two children under the same tag.
            hint->removeFromParentAndCleanup(true);
        }
        step();
        EXPECT_TRUE(owner->isEnable()) << "the screen beneath did not get the keys back";
        EXPECT_TRUE(okReachesOwner());
        owner->calls.clear();
        // Guards the quit case above all: BACK there has to press Btn_close, as Btn_exit would end
        // the application.
        EXPECT_FALSE(director()->isEnded());
    }
}

TEST_F(HintLayerTest, OpensWithTheSharedAnimationAndTheExchangeCode) {
    // Built without open(), whose frame would already move the animation on. The start values,
    // scale 0.8 and opacity 0, can be seen only before the first frame.
    HintLayer* hint = HintLayer::createLayer(HintLayer::HINT_CONFIRM_EXCHANGE, 0, owner, "goods_7");
    owner->addChild(hint, HintLayer::exchangeZOrder, kPopupTag);
    EXPECT_FLOAT_EQ(hint->getPanel()->getScaleX(), 0.8f);
    EXPECT_EQ(hint->getPanel()->getOpacity(), 0);
    EXPECT_EQ(RoleControlData::GetInstance()->exchangeGoodsCode, "goods_7");
    advance(0.2f);
    EXPECT_FLOAT_EQ(hint->getPanel()->getScaleX(), 1.0f);
    EXPECT_EQ(hint->getPanel()->getOpacity(), 255);
    // The hall's loss pop-up stops the hall's online count as it opens.
    open(HintLayer::HINT_HALL_OFFLINE, 0);
    // The exchange pop-up is still up and shares this journal, so the exact match also shows that
    // opening it asked nothing of the owner.
    EXPECT_EQ(owner->calls, (Names{"closeCheckOnlineNumber"}));
}

// --- what each button does -------------------------------------------------------------------

struct PressCase {
    const char* name;
    int type;
    int value;
    const char* button;
    Names calls;      // asked of the owner by the press
    // The two Btn_link cases expect -1: asking for a reconnection closes the pop-up but leaves the
    // marker at 4 or 5, where the other closing presses set it to 0.
    int markerAfter;  // -1: the type itself
    bool closes;
    bool waits;  // puts up the waiting overlay
};

TEST_F(HintLayerTest, EveryButtonOfEveryKindDoesWhatItSays) {
    // Btn_exit of the quit pop-up is absent because it ends the application, and has a test of its
    // own. The exit button also depends on the value: type 3 with value 0 calls backToHall, with
    // value 5 it just closes.
    const PressCase cases[] = {
        {"rechargeGiveUp", 1, 0, "Btn_give_up", {}, 0, true, false},
        {"rechargeGoTo", 1, 0, "Btn_goto_recharge", {"loadRecharge"}, 0, true, false},
        {"reliefSure", 2, 3, "Btn_sure", {}, 0, true, false},
        {"leaveTableExit", 3, 0, "Btn_exit", {"backToHall"}, 0, true, false},
        {"leaveTableStay", 3, 0, "Btn_close", {}, 0, true, false},
        {"tableOfflineLink", 4, 0, "Btn_link", {"loadingOnline"}, -1, true, false},
        {"tableOfflineToHall", 4, 0, "Btn_close_link", {"gameOutHall"}, 0, true, false},
        {"hallOfflineLink", 5, 0, "Btn_link", {"loadingOnline"}, -1, true, false},
        {"hallOfflineClose", 5, 0, "Btn_close_link", {}, 0, true, false},
        {"quitStay", 6, 2, "Btn_close", {}, 0, true, false},
        {"exchangeConfirm", 7, 0, "Btn_sure_buy", {"enterBuyMessage"}, 0, true, false},
        {"exchangeCancel", 7, 0, "Btn_close", {}, 0, true, false},
        {"prizeSure", 8, 0, "Btn_sure", {}, 0, true, false},
        {"leaveSingleExit", 9, 1, "Btn_exit", {"backToHall"}, 0, true, false},
        {"leaveSingleStay", 9, 1, "Btn_close", {}, 0, true, false},
        {"exitWithOtherValueOnlyCloses", 3, 5, "Btn_exit", {}, 0, true, false},
        {"continueGameConfirm", 10, 0, "Btn_sure_buy", {}, 0, true, true},
        {"continueGameCancel", 10, 0, "Btn_close", {}, 0, true, false},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        RoleControlData::GetInstance()->exchangeMode = 0;
        HintLayer* hint = open(c.type, c.value, "goods_1");
        // Cleared after opening, so that the journal holds the press alone. Type 5 records
        // closeCheckOnlineNumber as it opens, which would otherwise stand before loadingOnline in
        // the hallOfflineLink case.
        owner->calls.clear();
        press(hint, c.button);
        EXPECT_EQ(owner->calls, c.calls);
        EXPECT_EQ(marker(), c.markerAfter < 0 ? c.type : c.markerAfter);
        EXPECT_FALSE(director()->isEnded());
        EXPECT_EQ(runningScene()->getChildByTag(Wait::waitTag) != nullptr, c.waits);
        if (c.type == HintLayer::HINT_CONFIRM_EXCHANGE) {
            // Confirming the exchange is the case with an owner call and sets the mode to 1;
            // cancelling has none and leaves the 0 set before opening.
            EXPECT_EQ(RoleControlData::GetInstance()->exchangeMode, c.calls.empty() ? 0 : 1);
        }
        advance(0.25f);
        EXPECT_EQ(!popupShown(), c.closes);
        // The continueGame confirmation leaves the waiting overlay up with input disabled. Without
        // this removal the inputOn check would fail and the next case's OK would reach nothing.
        Wait::removeWaitLayer();
        step();
        EXPECT_TRUE(inputOn());
    }
}

TEST_F(HintLayerTest, QuitConfirmationEndsTheApplicationAtOnce) {
    HintLayer* hint = open(HintLayer::HINT_QUIT_GAME, HintLayer::quitValue);
    advance(0.2f);  // fully open
    press(hint, "Btn_exit");
    EXPECT_TRUE(director()->isEnded());
    // The 0.2 s spent above let the opening animation finish, so an action still running here
    // could only be a closing one. The pop-up and its marker stay as they were because quitting
    // skips the close altogether.
    EXPECT_FALSE(hint->getPanel()->getNumberOfRunningActions() > 0) << "no close animation";
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(marker(), HintLayer::HINT_QUIT_GAME);
    EXPECT_TRUE(owner->calls.empty());
}

// Left and right move between the shown buttons only; the hidden ones at the same places never
// take the focus.
TEST_F(HintLayerTest, ArrowsMoveBetweenTheShownButtons) {
    struct Row {
        int type;
        const char* left;
        const char* right;
    };
    for (const Row& row : {Row{3, "Btn_exit", "Btn_close"}, Row{4, "Btn_link", "Btn_close_link"},
                           Row{7, "Btn_sure_buy", "Btn_close"}, Row{1, "Btn_give_up", "Btn_goto_recharge"}}) {
        SCOPED_TRACE(row.type);
        HintLayer* hint = open(row.type, 0, "goods_1");
        // The default focus is on the right for types 3 and 1 but on the left for 4 and 7, so each
        // row first puts it on the right button.
        hint->getFocusHandler().setFocus(buttonOf(hint, row.right));
        tapKey(engine::KeyCode::KEY_LEFT_ARROW);
        EXPECT_EQ(focusName(hint), row.left);
        // A second press at the left end must leave the focus where it is: the row does not wrap
        // round to the right button.
        tapKey(engine::KeyCode::KEY_LEFT_ARROW);
        EXPECT_EQ(focusName(hint), row.left);
        tapKey(engine::KeyCode::KEY_RIGHT_ARROW);
        EXPECT_EQ(focusName(hint), row.right);
        hint->removeFromParentAndCleanup(true);
        step();
    }
}

TEST_F(HintLayerTest, ClosingButtonsPlayTheButtonSound) {
    HintLayer* hint = open(HintLayer::HINT_LEAVE_TABLE, 0);
    // Counted after opening, so a sound played by the opening itself would not be taken for the
    // button's.
    const size_t before = playedEffects().size();
    press(hint, "Btn_close");
    EXPECT_EQ(playedEffects().size(), before + 1);
}

// --- acting once, owners that went, unknown kinds --------------------------------------------

TEST_F(HintLayerTest, APopupActsOnceHoweverOftenItIsPressed) {
    HintLayer* leave = open(HintLayer::HINT_LEAVE_TABLE, 0);
    engine::Button* exit = buttonOf(leave, "Btn_exit");
    // Direct calls get past the disabled touch and the key handling, so the pop-up's own guard is
    // what is tested. The first exit acts; the second exit and the close after it must add nothing
    // to the journal.
    leave->btn_exit(exit);
    leave->btn_exit(exit);
    leave->btn_close(buttonOf(leave, "Btn_close"));
    EXPECT_EQ(owner->calls, (Names{"backToHall"}));
    advance(0.25f);
    EXPECT_FALSE(popupShown());

    // The running-game confirmation stays pressable, yet sends and waits once.
    HintLayer* resume = open(HintLayer::HINT_CONTINUE_GAME, 0);
    engine::Button* sure = buttonOf(resume, "Btn_sure_buy");
    resume->btn_SendBuy(sure);
    EXPECT_TRUE(sure->isTouchEnabled());
    resume->btn_SendBuy(sure);
    sure->pressFromRemote();
    sure->releaseFromRemote();
    // Three presses have come in by now, two direct and one through the remote, which the still
    // enabled button lets through. The dispatcher counts how often input was disabled, so 1 means
    // a single press put up the overlay.
    EXPECT_EQ(director()->getEventDispatcher()->getDisabledCount(), 1);
    size_t overlays = 0;
    for (engine::Node* child : runningScene()->getChildren()) overlays += child->getTag() == Wait::waitTag;
    EXPECT_EQ(overlays, 1u);
    Wait::removeWaitLayer();
}

TEST_F(HintLayerTest, AnOwnerThatWentIsNotCalled) {
    OwnerScreen* gone = OwnerScreen::create();
    scene->addChild(gone);
    HintLayer* hint = HintLayer::createLayer(HintLayer::HINT_LEAVE_TABLE, 0, gone, "");
    // Added to the scene and not to its owner, because a child of gone would be removed along with
    // it and there would be no pop-up left to press.
    scene->addChild(hint, HintLayer::leaveZOrder, kPopupTag);
    step();
    gone->removeFromParentAndCleanup(true);
    step();
    // The owner may be freed by now, so the pop-up has to notice that by itself and not call
    // through the old pointer. It still closes as usual and resets the marker.
    hint->btn_exit(buttonOf(hint, "Btn_exit"));
    EXPECT_TRUE(hint->isClosing());
    advance(0.25f);
    EXPECT_EQ(scene->getChildByTag(kPopupTag), nullptr);
    EXPECT_EQ(marker(), 0);
}

TEST_F(HintLayerTest, OwnerWithoutTheOperationLogsACheck) {
    // Overrides nothing, so the recharge button ends in the base class's own loadRecharge, which
    // logs the name of the function.
    struct Plain : HintLayerOwner {};
    Plain plain;
    HintLayer* hint = HintLayer::createLayer(HintLayer::HINT_RECHARGE, 0, &plain, "");
    scene->addChild(hint, 10, kPopupTag);
    step();
    hint->goto_recharge(buttonOf(hint, "Btn_goto_recharge"));
    EXPECT_TRUE(log().contains("HintLayerOwner function:loadRecharge"));
    // plain lives on the stack, so the pop-up that refers to it is removed at once, before plain
    // goes out of scope, and not left to its closing animation.
    hint->removeFromParentAndCleanup(true);
}

TEST_F(HintLayerTest, UnknownKindShowsNothingAndLeavesTheKeysBeneath) {
    // 0 and 11 lie just outside the known kinds 1 to 10, and -4 stands for the negative ones.
    for (int type : {0, 11, -4}) {
        SCOPED_TRACE(type);
        // Set to a real kind beforehand, so that an unknown type that overwrote the marker or
        // cleared it to 0 would be noticed.
        SystemControlData::GetInstance()->hintLayerType = HintLayer::HINT_TABLE_OFFLINE;
        HintLayer* hint = open(type, 0);
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->getShownType(), 0);
        EXPECT_EQ(marker(), HintLayer::HINT_TABLE_OFFLINE);
        EXPECT_TRUE(shownButtons(hint).empty());
        EXPECT_TRUE(okReachesOwner());
        hint->removeFromParentAndCleanup(true);
    }
    EXPECT_TRUE(log().contains("HintLayer: unknown type 11"));
}

// --- the reconnection overlay ----------------------------------------------------------------

TEST_F(HintLayerTest, ReconnectionOverlayBlocksTheRemoteWhileItIsUp) {
    ASSERT_TRUE(okReachesOwner());
    BreakConnectLayer* overlay = BreakConnectLayer::create();
    scene->addChild(overlay, BreakConnectLayer::zOrder);
    EXPECT_EQ(overlay->getOpacity(), BusyOverlay::darkness);
    EXPECT_EQ(overlay->getChildrenCount(), 1u);
    for (engine::KeyCode key : {engine::KeyCode::KEY_ENTER, engine::KeyCode::KEY_BACK, engine::KeyCode::KEY_LEFT_ARROW})
        tapKey(key);
    EXPECT_FALSE(okReachesOwner());
    // The one click is from the check made before the overlay went up. The ENTER tapped in the
    // loop and the OK tried by okReachesOwner must both have been swallowed.
    EXPECT_EQ(owner->clicks, 1);
    overlay->removeFromParentAndCleanup(true);
    // No frame runs between the removal and this check, so taking the overlay away has to give the
    // input back by itself.
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(okReachesOwner());
}

}  // namespace
