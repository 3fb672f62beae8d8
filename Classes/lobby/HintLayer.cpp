/*
 * Builds a pop-up from a type number by way of two tables: one gives the pictures, buttons, focus
 * and BACK button of a type, the other ties button names to handlers. createLayer stores its
 * arguments and runs init, which loads the layout, wires the buttons and lets layOut show what the
 * type needs. Apart from the quit path, the handlers end the pop-up through close, and the closing
 * flag makes later presses do nothing. Calls back to the opener go through liveOwner, so a
 * destroyed screen is not reached.
 */
#include "HintLayer.h"

#include <cstdio>

#include "Area.h"
#include "AudioManager.h"
#include "HintLayerOwner.h"
#include "PopupLayer.h"
#include "QPKClient.h"
#include "RoleControlData.h"
#include "SystemControlData.h"
#include "Wait.h"
#include "base/Log.h"
#include "scene/Director.h"
#include "ui/Button.h"
#include "ui/GUIReader.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"

namespace {

constexpr const char* kLayoutFile = "HintUI/HintUI.json";
constexpr const char* kTitle = "Image_hite_title";
constexpr const char* kHint1 = "Image_hint_1";
constexpr const char* kHint2 = "Image_hint_2";
constexpr const char* kHint3 = "Image_hint_3";
constexpr const char* kIconTitle = "hint/hint_icon.png";
constexpr const char* kPrizeTitle = "hint/hint_gongxi.png";
// The focus moves over the whole design area, left and right.
const engine::Rect kFocusArea(10, 10, 1260, 700);

// What a type shows: its fixed content pictures (content by formula for types 2 and 8), its
// buttons, the focused one and the one BACK presses.
struct TypeLayout {
    // A null picture means layOut leaves that image as the layout file has it.
    const char* hint1;
    const char* hint2;
    const char* hint3;
    // Null in the second place when the type has a single button, as in types 2 and 8.
    const char* buttons[2];
    const char* focus;
    // Null binds no button to BACK.
    const char* back;
};

// Rows are found by position, type minus one, so their order must follow the enum: HINT_PRIZE (8)
// reads index 7. A new type needs its row at the matching place and a wider range check in layOut.
const TypeLayout kLayouts[] = {
    /* 1 */ {"hint/win_money.png",
             "hint/hint_1_0.png",
             nullptr,
             {"Btn_give_up", "Btn_goto_recharge"},
             "Btn_goto_recharge",
             nullptr},
    /* 2 */ {nullptr, nullptr, nullptr, {"Btn_sure", nullptr}, "Btn_sure", nullptr},
    /* 3 */ {nullptr, nullptr, "hint/hint_3_0.png", {"Btn_exit", "Btn_close"}, "Btn_close", "Btn_close"},
    /* 4 */ {nullptr, nullptr, "hint/hint_4_0.png", {"Btn_link", "Btn_close_link"}, "Btn_link", "Btn_close_link"},
    /* 5 */ {nullptr, nullptr, "hint/hint_4_0.png", {"Btn_link", "Btn_close_link"}, "Btn_link", "Btn_close_link"},
    /* 6 */ {nullptr, nullptr, "hint/hint_outgame.png", {"Btn_exit", "Btn_close"}, "Btn_close", "Btn_close"},
    /* 7 */ {nullptr, nullptr, "hint/hint_buy.png", {"Btn_sure_buy", "Btn_close"}, "Btn_sure_buy", "Btn_close"},
    /* 8 */ {nullptr, nullptr, nullptr, {"Btn_sure", nullptr}, "Btn_sure", nullptr},
    /* 9 */ {nullptr, nullptr, "hint/hint_danji.png", {"Btn_exit", "Btn_close"}, "Btn_close", "Btn_close"},
    /* 10 */
    {nullptr, nullptr, "hint/hint_contiuegmae.png", {"Btn_sure_buy", "Btn_close"}, "Btn_sure_buy", "Btn_close"},
};

struct ButtonRoute {
    const char* name;
    void (HintLayer::*handler)(engine::Widget*);
};

// init wires these buttons for whatever type is shown, and several types share a button:
// "Btn_exit" serves types 3, 6 and 9, "Btn_sure_buy" types 7 and 10. The handlers therefore tell
// the cases apart by value or shownType.
const ButtonRoute kButtons[] = {
    {"Btn_give_up", &HintLayer::close_recharge},    {"Btn_goto_recharge", &HintLayer::goto_recharge},
    {"Btn_sure", &HintLayer::btn_SendClose},        {"Btn_exit", &HintLayer::btn_exit},
    {"Btn_close", &HintLayer::btn_close},           {"Btn_link", &HintLayer::btn_link},
    {"Btn_close_link", &HintLayer::btn_Close_link}, {"Btn_sure_buy", &HintLayer::btn_SendBuy},
};

void setMarker(int type) { SystemControlData::GetInstance()->hintLayerType = type; }

}  // namespace

// Returns null when the layout cannot be loaded, so the result needs a check before it is used.
// The fields are filled before init because layOut, called from there, reads type, value, text and
// the owner.
HintLayer* HintLayer::createLayer(int type, int value, HintLayerOwner* owner, const std::string& text) {
    auto* layer = new HintLayer();
    layer->type = type;
    layer->value = value;
    layer->owner = owner;
    // Without an owner the token stays empty, which counts as expired, so liveOwner gives null in
    // that case too.
    if (owner) layer->ownerLife = owner->hintOwnerToken();
    layer->text = text;
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool HintLayer::init() {
    if (!engine::Layer::init()) return false;
    root = engine::GUIReader::getInstance()->widgetFromJsonFile(kLayoutFile);
    // The first child is the panel that the opening and closing animations work on, so a layout
    // without children is refused here.
    if (!root || root->getChildrenCount() == 0) {
        ENGINE_LOGE("HintLayer: %s cannot be shown", kLayoutFile);
        return false;
    }
    openPopup(getPanel());
    addChild(root);

    for (const ButtonRoute& route : kButtons) {
        engine::Button* b = button(route.name);
        if (!b) {
            ENGINE_LOGE("HintLayer: %s lacks %s", kLayoutFile, route.name);
            // A missing button costs only its own function; the others are still wired.
            continue;
        }
        const Handler handler = route.handler;
        b->addTouchEventListener([this, handler](engine::Ref* sender, engine::Widget::TouchEventType phase) {
            if (phase != engine::Widget::TouchEventType::ENDED) return;
            // The owner's call may remove the pop-up: it stays alive until the handler returns.
            engine::RefGuard guard(this);
            (this->*handler)(static_cast<engine::Widget*>(sender));
        });
        b->setTouchEnabled(true);
    }
    // Comes before layOut, which sets the focused button and the BACK button on this same handler.
    focus.findButtonAndPush(root);

    layOut();

    focus.setArea(Area::createHorizontalArea(kFocusArea));
    // shownType is still 0 only when layOut refused the type.
    if (shownType == 0) focus.setCanActivity(false);
    return true;
}

void HintLayer::onEnter() {
    engine::Layer::onEnter();
    // Joins the focus manager once it is in a scene, so a pop-up that is never shown holds no
    // reference on itself through its handler.
    focus.bindNode(this, 0);
}

engine::Node* HintLayer::getPanel() const {
    return root && root->getChildrenCount() > 0 ? root->getChildren().at(0) : nullptr;
}

// Null both when the name is not found and when the widget found is not a button.
engine::Button* HintLayer::button(const char* name) const {
    return dynamic_cast<engine::Button*>(engine::Helper::seekWidgetByName(root, name));
}

void HintLayer::showContent(const char* name, const std::string& picture) {
    auto* image = dynamic_cast<engine::ImageView*>(engine::Helper::seekWidgetByName(root, name));
    if (!image) {
        ENGINE_LOGE("HintLayer: %s lacks %s", kLayoutFile, name);
        return;
    }
    image->setVisible(true);
    image->loadTexture(picture);
}

// The type check must come first: type 0 or 11 would index outside kLayouts, and returning before
// setMarker keeps the marker of whatever is shown already.
void HintLayer::layOut() {
    if (type < HINT_RECHARGE || type > HINT_CONTINUE_GAME) {
        ENGINE_LOGE("HintLayer: unknown type %d", type);
        return;
    }
    const TypeLayout& layout = kLayouts[type - 1];
    setMarker(type);
    if (auto* title = dynamic_cast<engine::ImageView*>(engine::Helper::seekWidgetByName(root, kTitle)))
        title->loadTexture(type == HINT_PRIZE ? kPrizeTitle : kIconTitle);

    if (layout.hint1) showContent(kHint1, layout.hint1);
    if (layout.hint2) showContent(kHint2, layout.hint2);
    if (layout.hint3) showContent(kHint3, layout.hint3);
    // The picture follows from value: 1000 gives the free-money picture, while 3 gives
    // "hint/hint_2_3.png". Even the longest int needs only 28 bytes with the terminator, so 48 are
    // enough.
    if (type == HINT_RELIEF_MONEY) {
        char picture[48];
        if (value == freeReliefValue)
            std::snprintf(picture, sizeof picture, "hint/hint_free_money.png");
        else
            std::snprintf(picture, sizeof picture, "hint/hint_2_%d.png", value);
        showContent(kHint2, picture);
    }
    // For a prize, text is the path of the picture to load, not words to display.
    if (type == HINT_PRIZE) showContent(kHint3, text);

    for (const char* name : layout.buttons)
        if (engine::Button* b = name ? button(name) : nullptr) b->setVisible(true);
    if (engine::Button* b = button(layout.focus)) focus.setFocus(b);
    if (engine::Button* b = layout.back ? button(layout.back) : nullptr) focus.bindButtonAndReturn(b);

    // This runs inside createLayer, so the owner is called before it has received the pointer to
    // the new pop-up.
    if (type == HINT_HALL_OFFLINE) {
        if (HintLayerOwner* o = liveOwner()) o->closeCheckOnlineNumber();
    }
    // For an exchange, text carries the goods code. It is stored on opening, so it is in place
    // before btn_SendBuy calls enterBuyMessage, which takes no arguments.
    if (type == HINT_CONFIRM_EXCHANGE) RoleControlData::GetInstance()->exchangeGoodsCode = text;
    // Set last, so a non-zero value means the layout was completed; the handlers test this rather
    // than type.
    shownType = type;
}

HintLayerOwner* HintLayer::liveOwner() const { return ownerLife.expired() ? nullptr : owner; }

bool HintLayer::close(engine::Widget* pressed, bool clearMarker, bool keepPressedEnabled) {
    if (closing) return false;
    // Set before the animation starts. Only the pressed button loses its touch, so this flag is
    // what stops the other buttons while the panel closes.
    closing = true;
    AudioManager::GetInstance()->btnSound();
    if (pressed && !keepPressedEnabled) pressed->setTouchEnabled(false);
    if (clearMarker) setMarker(0);
    closePopup(getPanel(), [this] { removeFromParentAndCleanup(true); });
    return true;
}

void HintLayer::close_recharge(engine::Widget* pressed) { close(pressed, true); }

void HintLayer::goto_recharge(engine::Widget* pressed) {
    // close has the same check, but the owner is called before it, so without this line a second
    // press would call loadRecharge again.
    if (closing) return;
    if (HintLayerOwner* o = liveOwner()) o->loadRecharge();
    close(pressed, true);
}

void HintLayer::btn_SendClose(engine::Widget* pressed) { close(pressed, true); }

void HintLayer::btn_close(engine::Widget* pressed) { close(pressed, true); }

void HintLayer::btn_exit(engine::Widget* pressed) {
    if (closing) return;
    // Value 2 ends the application without a closing animation, so the flag is set here instead of
    // in close. Values 0 and 1 take the owner back to the hall and then close; other values only
    // close.
    if (value == quitValue) {
        closing = true;
        engine::Director::getInstance()->end();
        return;
    }
    if (value == 0 || value == 1) {
        if (HintLayerOwner* o = liveOwner()) o->backToHall();
    }
    close(pressed, true);
}

void HintLayer::btn_link(engine::Widget* pressed) {
    if (closing) return;
    if (shownType != HINT_HALL_OFFLINE && shownType != HINT_TABLE_OFFLINE) {
        AudioManager::GetInstance()->btnSound();
        return;
    }
    // The marker keeps 4 or 5 while the owner reconnects, and the pop-up is already closing when
    // loadingOnline runs.
    close(pressed, false);
    if (HintLayerOwner* o = liveOwner()) o->loadingOnline();
}

void HintLayer::btn_Close_link(engine::Widget* pressed) {
    if (closing) return;
    if (shownType == HINT_HALL_OFFLINE || shownType == HINT_TABLE_OFFLINE) {
        // The marker is not cleared by close here but at the end of the method, after gameOutHall
        // has run for a table (type 4).
        close(pressed, false);
        if (shownType == HINT_TABLE_OFFLINE) {
            if (HintLayerOwner* o = liveOwner()) o->gameOutHall();
        }
    }
    setMarker(0);
}

void HintLayer::btn_SendBuy(engine::Widget* pressed) {
    if (closing) return;
    if (shownType == HINT_CONTINUE_GAME) {
        // The button stays touchable in this case; the closing flag alone keeps the request from
        // being sent twice.
        Wait::addWaitLayer(Wait::offlineSeconds);
        QPKClient::GetInstance()->Client_CallMethod_SendReconnetEnter();
        close(pressed, true, true);
        return;
    }
    pressed->setTouchEnabled(false);
    // The mode is set before the owner is called, so it already holds when enterBuyMessage runs.
    RoleControlData::GetInstance()->exchangeMode = 1;
    if (HintLayerOwner* o = liveOwner()) o->enterBuyMessage();
    close(pressed, true);
}
