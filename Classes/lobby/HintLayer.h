#pragma once
// HintLayer: the one confirmation and message pop-up of the hall, the tables, the voucher store
// and the lottery, over the layout "HintUI/HintUI.json". Its type (1 to 10) chooses the title and
// content pictures, which of the eight buttons show, which one has the focus and which one BACK
// presses; the buttons close the pop-up (0.2 s, then it removes itself) and may call back into
// the screen that opened it, its owner (HintLayerOwner), or send a request.
//
// SystemControlData::hintLayerType holds the type of the pop-up on the screen (0 when none): the
// pop-up sets it when made, and each closing button clears it, except the reconnect button, so
// the online table opens no second connection-lost pop-up while its reconnection runs.
//
// A pop-up acts once: after its first closing button (or the quit button) further presses do
// nothing, so the confirmation of a running game sends its request once however often OK is
// pressed. A type outside 1 to 10 is refused (logged): the layout shows without buttons, the
// marker is left alone and the keys stay with the screen beneath.
//
// The pop-up owns its widget tree and its focus handler; the owner is not owned and is only called
// while it lives. The caller adds the pop-up with its own Z order and tag (the constants below).
// Main thread only.
//
//   addChild(HintLayer::createLayer(HintLayer::HINT_LEAVE_TABLE, 0, this, ""), HintLayer::leaveZOrder);

#include <memory>
#include <string>

#include "FocusArrowsButton.h"
#include "scene/Layer.h"

class HintLayerOwner;
namespace engine {
class Button;
class ImageView;
class Widget;
}  // namespace engine

class HintLayer : public engine::Layer {
public:
    enum {
        HINT_RECHARGE = 1,
        HINT_RELIEF_MONEY = 2,
        HINT_LEAVE_TABLE = 3,
        HINT_TABLE_OFFLINE = 4,
        HINT_HALL_OFFLINE = 5,
        HINT_QUIT_GAME = 6,
        HINT_CONFIRM_EXCHANGE = 7,
        HINT_PRIZE = 8,
        HINT_LEAVE_SINGLE = 9,
        HINT_CONTINUE_GAME = 10,
    };

    // Where the screens put each kind: Z order and tag (-1 none).
    static constexpr int hallReliefZOrder = 10, hallReliefTag = 20;
    static constexpr int tableReliefZOrder = 1000010;
    static constexpr int leaveZOrder = 18000;  // leaving a table, the hall's loss, the running game
    static constexpr int tableOfflineZOrder = 1000003, tableOfflineTag = 21;
    static constexpr int hallOfflineTag = 19;
    static constexpr int quitZOrder = 80000;
    static constexpr int exchangeZOrder = 100;
    static constexpr int prizeZOrder = 1000;
    // The quit confirmation's value: its exit button ends the application.
    static constexpr int quitValue = 2;
    static constexpr int freeReliefValue = 1000;

    static HintLayer* createLayer(int type, int value, HintLayerOwner* owner, const std::string& text);

    bool init() override;
    void onEnter() override;

    // Button handlers, called on the end of a touch (or of the remote's OK) on their button.
    void close_recharge(engine::Widget* pressed);  // "Btn_give_up"
    void goto_recharge(engine::Widget* pressed);   // "Btn_goto_recharge"
    void btn_SendClose(engine::Widget* pressed);   // "Btn_sure"
    void btn_exit(engine::Widget* pressed);        // "Btn_exit"
    void btn_close(engine::Widget* pressed);       // "Btn_close"
    void btn_link(engine::Widget* pressed);        // "Btn_link"
    void btn_Close_link(engine::Widget* pressed);  // "Btn_close_link"
    void btn_SendBuy(engine::Widget* pressed);     // "Btn_sure_buy"

    int getType() const { return type; }
    int getValue() const { return value; }
    int getShownType() const { return shownType; }
    const std::string& getText() const { return text; }
    // The layout's first child, which opens and closes with the pop-up animation.
    engine::Node* getPanel() const;
    engine::Widget* getLayoutRoot() const { return root; }
    FocusArrowsButton& getFocusHandler() { return focus; }
    bool isClosing() const { return closing; }

protected:
    HintLayer() = default;
    const char* typeName() const override { return "HintLayer"; }

private:
    using Handler = void (HintLayer::*)(engine::Widget*);

    void layOut();
    void showContent(const char* name, const std::string& picture);
    engine::Button* button(const char* name) const;
    // Starts the close: button sound, the pressed button made untouchable (unless kept), the
    // marker cleared when asked, the close animation and then the removal. False when the pop-up
    // is closing already.
    bool close(engine::Widget* pressed, bool clearMarker, bool keepPressedEnabled = false);
    // The owner while it lives, else null.
    HintLayerOwner* liveOwner() const;

    engine::Widget* root = nullptr;  // a child
    HintLayerOwner* owner = nullptr;
    std::weak_ptr<const int> ownerLife;
    int type = 0;
    int value = 0;
    int shownType = 0;
    std::string text;
    FocusArrowsButton focus;
    bool closing = false;
};
