#pragma once
// HallScene: the screen an online player stays on between tables. It shows the player panel
// (name, portrait, title, statistics, money, daily task), the cards of the three stake rooms and
// of the running activities, and the buttons of every feature screen (opened through
// HallScreens); the remote moves the focus over them through a tree of regions.
//
// Its conversation with the logic server: a room card or quick start asks whether the player may
// enter (under the 10-s waiting overlay), then enters the room and switches to the online table;
// too little money asks for relief money, and a refused relief opens the recharge shop. Every
// updateOnlineTime seconds it asks for the players per room. 3 s after it starts it adds the
// scrolling notice banner, re-sends the pending recharge reports (in order-key order) and starts
// the pop-up queue (HintOrder), which ends in the relief-money check. A lost connection shows the
// connection-lost hint, whose reconnect button runs the reconnection loop: the login server is
// tried once a second (5 tries, then toast 3), a forced update pending ends it in the
// out-of-service hint; the hand-over leads to the logic server and the session resume.
//
// Recharge answers carry no order key: each confirmation clears the oldest report sent on this
// connection, after which its record leaves "recharge.xml"; unconfirmed reports stay stored and
// go out again after a reconnection.
//
// Owned by the engine; its routes and observers live as long as it. Main thread only.

#include <deque>
#include <map>
#include <string>

#include "ButtonAnimation.h"
#include "FocusNodeCallbacks.h"
#include "HintLayerOwner.h"
#include "RechargeReports.h"
#include "SoundManage.h"
#include "base/Subscription.h"
#include "ui/Widget.h"

class Area;
class Message;
class TextMixtureColor;

namespace engine {
class Armature;
class Button;
class ImageView;
class Label;
class Scene;
class Text;
class TextAtlas;
}  // namespace engine

class HallScene : public SoundManage, public HintLayerOwner {
public:
    static constexpr const char* kName = "HallScene";  // the name of the hall's scene
    static constexpr const char* kToastName = "HallScene::toast";
    static constexpr const char* kLayoutFile = "HallUI/HallUI.json";
    static constexpr const char* kMusic = "music/background/MusicEx_Exciting.mp3";
    static constexpr int kRoomCardTag = 9000;
    static constexpr int kActivityCardTag = 9100;
    // The focused card's glow lies under the card (negative z draws before its parent).
    static constexpr int kCardHighlightZ = -1;
    static constexpr int kHeadSlotTag = 8000;
    static constexpr int kRollNoticeTag = 23;
    static constexpr int kOfflineHintTag = 19;
    static constexpr int kReliefHintTag = 20;
    static constexpr int kRechargeTag = 11;
    static constexpr unsigned kGmDigit = 0;  // the remote's digit that presses the GM mark
    static constexpr int kActivityTag = 17;
    static constexpr int kReconnectTries = 5;
    static constexpr int kResumeTicksBeforeHint = 15;
    static constexpr int kHeadsPerPage = 8;
    static constexpr const char* kOnlineSuffixGbk = "\xC8\xCB\xD4\xDA\xCF\xDF";  // "人在线"

    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(HallScene)
    ~HallScene() override;

    void onEnterTransitionDidFinish() override;
    bool init() override;

    // Other screens' calls.
    void loadRecharge() override;
    void enterBuyMessage() override;
    void loadingOnline() override;
    void closeCheckOnlineNumber() override;
    void activityCallBack();
    void checkSendMoney();
    void showCannotEnterHome(int code);
    int checkOnlinePerson(int type, int index) const;
    // "1:005:000" for 1005000: groups of three from the right joined by ':'.
    static std::string intToString(long long n);
    // The head panel's page count for a head count: the pages that hold at least one head.
    static int headPageCount(int headCount);

    // The pop-up queue ran empty.
    void popupsFinished();

    // Button handlers (each acts on the release).
    void hall_quick_start(engine::Ref* sender, engine::Widget::TouchEventType type);
    void hall_control_model_btn(engine::Ref* sender, engine::Widget::TouchEventType type);
    void hall_control_Actve_model_btn(engine::Ref* sender, engine::Widget::TouchEventType type);
    void hall_btn_normal(engine::Ref* sender, engine::Widget::TouchEventType type);
    void hall_btn_event(engine::Ref* sender, engine::Widget::TouchEventType type);
    void hall_DanJi(engine::Ref* sender, engine::Widget::TouchEventType type);
    void hall_head_btn(engine::Ref* sender, engine::Widget::TouchEventType type);
    void hall_save_head(engine::Ref* sender, engine::Widget::TouchEventType type);
    void hallbackPage(engine::Ref* sender, engine::Widget::TouchEventType type);
    void hallnextPage(engine::Ref* sender, engine::Widget::TouchEventType type);
    void hall_control_head(engine::Ref* sender, engine::Widget::TouchEventType type);
    void hall_close_lockHead(engine::Ref* sender, engine::Widget::TouchEventType type);
    void hall_Notice(engine::Ref* sender, engine::Widget::TouchEventType type);

    // Routes.
    void hall_isPlayer_Fc(Message* message, void* screen);               // 27
    void hall_sendMoney_Fc(Message* message, void* screen);              // 37
    void is_creatHome_Fc(Message* message, void* screen);                // 9
    void is_offline_Fc(Message* message, void* screen);                  // 520
    void is_online_Fc(Message* message, void* screen);                   // 39
    void hall_isCanEnterActivity_Fc(Message* message, void* screen);     // 162
    void hall_activeMessage_Fc(Message* message, void* screen);          // 164
    void hall_unlockHead_Fc(Message* message, void* screen);             // 146
    void hall_LettorEnter_Fc(Message* message, void* screen);            // 196
    void hall_gmMessage_Fc(Message* message, void* screen);              // 257
    void hall_checkCanReconnetEnter_Fc(Message* message, void* screen);  // 33
    void hall_updateOnlinePerson_Fc(Message* message, void* screen);     // 42
    void getLineEnterHall(Message* message, void* screen);               // 40967
    void getLineUp_Fc(Message* message, void* screen);                   // 40966
    void getRechargeResult(Message* message, void* screen);              // 51

    int checkQuickBegin();
    void openCheckOnlineNumber();
    void checkNoticeShow();
    void checkHintOrder();
    void updateActivityMessage();
    void updateOnlinePerson();
    void checkUpdateTask();
    void hall_chargeMoney(int money);
    void hall_loadServer();
    void close_head();
    void updateHead();
    void showHeadLock(int head);

    // State (read by tests and the other screens).
    bool noticeOpen = false;
    bool popupsRunning = false;
    bool activityReturnPending = false;
    int roomList = 1;
    int headPage = 1;
    int currentHead = 0;
    int markedHead = 0;
    int chosenHead = 0;
    bool headPanelOpen = false;
    bool quickStartPending = false;
    bool tableOpening = false;  // the online table is on its way in
    int shownActivityCount = 0;
    int reconnectTicks = 0;
    bool reconnectAnswered = false;
    engine::Node* reconnectOverlay = nullptr;
    FocusSpecialDispose focus;
    FocusArrowsButton lockFocus;
    int lastVoicedHead = -1;

    engine::Widget* layoutRoot() const { return root_; }
    engine::Widget* widget(const std::string& name) const;
    engine::ImageView* roomCard(int room) const;
    engine::ImageView* activityCard(int position) const;
    engine::Label* onlineLabel(int room) const;
    engine::Label* activityOnlineLabel(int activity) const;
    engine::Widget* headSlot(int slot) const;
    // Recharge reports sent on this connection and not yet confirmed, oldest first.
    const std::deque<std::string>& reportsAwaitingAnswer() const { return RechargeReports::waiting(); }

protected:
    HallScene();
    const char* typeName() const override { return "HallScene"; }

private:
    using Handler = void (HallScene::*)(engine::Ref*, engine::Widget::TouchEventType);
    struct ButtonSpec;

    engine::Button* button(const char* name) const;
    void attachButtons();
    bool popupTagFree(int tag) const;
    void addPopup(engine::Node* node, int z, int tag);
    void enterRoomRequest();
    void openTable();
    void sendPendingRecharges();
    void startRollNotice();
    void loadHallJson();
    void buildActivityCards();
    void clearActivityCards();
    void hideNormal(bool show);
    void hideEvent(bool show);
    void setCardLook(engine::ImageView* card, bool focused, bool activity);
    void addCardFocus(engine::ImageView* card, bool activity, int key);
    void setListButtons(bool rooms);
    void buildAreas();
    void hall_chargeHead();
    void showHeadPanel(bool show);
    void checkCloseHead(int head);
    void chargeHead(int slot);
    void close_lockhead();
    void checkLine(float dt);
    void checkPassRight(float dt);
    // The login server reached again and no forced update pending: the account login again.
    void logInAgain();
    void stopReconnect();
    void removeReconnectOverlay();

    engine::Widget* root_ = nullptr;
    engine::TextAtlas* money_ = nullptr;
    engine::Widget* taskBackground_ = nullptr;
    engine::Widget* taskLabel_ = nullptr;
    TextMixtureColor* taskLine_ = nullptr;
    engine::Widget* lockPanel_ = nullptr;
    ButtonAnimation animations_;
    engine::ImageView* rooms_[3] = {nullptr, nullptr, nullptr};
    engine::Label* roomOnline_[3] = {nullptr, nullptr, nullptr};
    engine::Node* roomHighlight_[3] = {nullptr, nullptr, nullptr};
    std::vector<engine::ImageView*> activities_;
    std::vector<engine::Node*> activityHighlights_;
    std::map<int, engine::Label*> activityOnline_;  // by activity index
    engine::Widget* headSlots_[kHeadsPerPage] = {};
    Area* hallArea_ = nullptr;
    Area* headArea_ = nullptr;
    std::string sessionId_;            // a secret: never logged
    engine::Subscriptions observers_;  // last: ends before what the observers use
};
