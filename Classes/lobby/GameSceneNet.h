#pragma once
// GameSceneNet: the online table. The game server deals, decides the bidding and relays every
// bid, double, play, pass, chat and seat change; this table only shows them. The own player's
// decisions (the table's btn hooks) go out as requests and take effect when the server's notice
// for the own seat comes back.
//
// Entered with GameSceneNet::enterTable() (the hall's room entry and the first table of a new
// role); leaving goes back to the hall. What the server sends is checked before use: the
// parsers refuse malformed messages whole, and a deal whose counts cannot be right is treated as
// a lost connection (disconnect, then the table's own connection-lost notice). A refused ready
// is asked again after readyRetrySeconds, at most readyRetries times; then the table leaves.
// A notice that comes before its stage (a double answer or a play while the bottom cards are
// still shown) is kept and applied when the stage starts; the server's first play ends the double
// stage and its wait, so the turn follows the server and one play clock runs at a time.
//
// At the end of a hand the result panel's rows show each seat's amount, bombs and landlord mark,
// the own row the multiple, the daily task and, in activity rooms, the total score and rank; the
// amounts are applied to the seats, the achievement checks run and reached achievements are
// announced. Then the next hand, another table (the same scene) or the hall. Routes, observers
// and timers end with the table (scoped registrations).
//
// A lost connection opens the connection-lost pop-up; its reconnect button starts the
// reconnection loop (GameSceneNetRestore.cpp): behind the reconnection overlay the table tries
// the login server once a second, at most reconnectTries times, then logs in, moves to the logic
// server, resumes the session and asks for the running hand, which is checked whole and restored
// as the server has it (cards, turn, multiple, clocks); a table whose hand has not begun is
// cleared and readies, a hand the server ended goes on to its result or the next hand. A refused
// or impossible hand, no hand left for the player, or a loop that never reached the server leads
// back to the hall; a road that stops answering for rejoinSeconds counts as a lost connection
// again. Stage timers stop with the connection.
//
// Owned by the engine like every node; main thread only.
//
//   GameSceneNet::enterTable();   // after a successful enter-room answer

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "GameResult.h"
#include "HintLayerOwner.h"
#include "base/Subscription.h"

class BreakConnectLayer;
class Message;
class ResultRow;
namespace engine {
class Ref;
}

class GameSceneNet : public GameResult, public HintLayerOwner {
public:
    static constexpr const char* kName = "GameSceneNet";  // the scene's name
    static constexpr const char* readyRetryKey = "GameSceneNet::readyRetry";
    static constexpr float readyRetrySeconds = 1.0f;
    static constexpr int readyRetries = 10;
    static constexpr float achieveCheckSeconds = 1.0f;
    static constexpr float rollNoticeDelay = 3.0f;
    static constexpr float roomInfoDelay = 2.0f;  // after entering another table
    static constexpr int rollNoticeTag = 22;
    static constexpr int reliefHintZ = 1000010;

    static GameSceneNet* create();
    static engine::Scene* createScene();
    // Opens the table from the running scene, inside the session's scene transition.
    static void enterTable();

    bool init() override;
    void onEnterTransitionDidFinish() override;

    // Hooks of the table.
    int getSeatNumber() const override;
    void initPokers(std::deque<poker>& deck) const override;
    bool checkNetDeal() override;
    void onEndDeal() override;
    void onAllNoRobLandlord() override;
    void btnRobLandlord() override;
    void btnNoRob() override;
    void btnOutCard(LandlordPokerSet* set, LandlordPokerSet::TYPE type) override;
    void btnNoOut() override;
    void onDouble() override;
    void onNoDouble() override;
    void onChangeTrusteeshipState(bool on) override;
    void btnShowFace(int n) override;
    void btnShowChat(int n) override;
    void onEnterDoubleStage() override;

    // Hooks of the result layer.
    void showUI_1() override;
    void showUI_2() override;
    void showUI_3() override;
    void showUI_Active_1() override;
    void showUI_Active_2() override;
    void showUI_Active_3() override;
    void changeOtherGame() override;
    void overReStart() override;
    void updateMoney() override;
    void checkgameTimes() override;
    void checkspriceTimes() override;
    void checkbombTimes() override;
    void checkwinTimes() override;
    void checklianShengTimes() override;
    void checkhuanLeJuan() override;
    void checklianLoseTimes() override;
    void checkTask_one() override;
    void checkTask_two() override;
    void checkTask_three() override;
    void checkTask_four() override;
    void checkachieve() override;
    void showHintLayer() override;
    void backToHall() override;
    void gameOutHall() override { backToHall(); }

    void initGameData();
    void checkActivityMessage();
    void checkAchieve(float dt);
    void startRollNotice();

    // Server messages.
    void is_gameBegin_Fc(Message* message, void*);
    void is_otherRole_Fc(Message* message, void*);
    void is_gropHost_Fc(Message* message, void*);
    void is_outCards_Fc(Message* message, void*);
    void is_chat_Fc(Message* message, void*);
    void is_state_Fc(Message* message, void*);
    void is_creatHome_Fc(Message* message, void*);
    void getGameIsReady_Fc(Message* message, void*);
    void redouble(Message* message, void*);
    void is_activitygame_over_FC(Message* message, void*);
    void sendMoney_Fc(Message* message, void*);

    // Notifications.
    void updateActiveTimeOver(engine::Ref*);
    void updateMoney_G(engine::Ref*);
    // In an activity room while the player may play on: the power banner slides in.
    void updateActivePower(engine::Ref*);

    // Restore of a running hand and the reconnection loop.
    static constexpr int reconnectTries = 20;
    static constexpr float reconnectTickSeconds = 1.0f;
    static constexpr float rejoinSeconds = 15.0f;
    void loadingOnline() override;
    int checkNet();
    int checkGameNet(const std::string& address);
    // Shows the running hand the server sent; false (logged, nothing shown) when it cannot be
    // this table's hand.
    bool contiuneGameInfo();
    void is_offline_Fc(Message* message, void*);
    void hall_continueGame_Fc(Message* message, void*);
    void is_online_Fc(Message* message, void*);
    void is_isPlayer_Fc(Message* message, void*);
    void getLineEnterHall(Message* message, void*);
    void getLineUp_Fc(Message* message, void*);
    bool isReconnecting() const { return reconnectTimer.active(); }
    bool isRejoining() const { return rejoinTimer.active(); }
    int getReconnectTicks() const { return reconnectTicks; }
    BreakConnectLayer* getReconnectOverlay() const { return reconnectOverlay; }
    // Whether the up or down seat shows the auto-play marker.
    bool isAutoPlayMarkerShown(int view) const;

    bool hasLeftTable() const { return leftTable; }
    bool isUpInfoShown() const { return upInfoShown; }
    bool isDownInfoShown() const { return downInfoShown; }
    int getReadyRefusals() const { return readyRefusals; }
    bool mayContinue() const { return canContinue; }
    bool isAchieveCheckRunning() const { return achieveTimer.active(); }
    int getTaskProgress() const { return taskProgress; }
    engine::Widget* getResultPanel() const { return resultPanel; }
    int getSeatScore(int seat) const { return isSeat(seat) ? seatScore[static_cast<size_t>(seat)] : 0; }

protected:
    GameSceneNet();
    ~GameSceneNet() override;
    const char* typeName() const override { return "GameSceneNet"; }

private:
    // Shows a seat's player from the stores (name, sex of the portrait, portrait, money).
    void showSeat(int view);
    // The dealt or bid-over heaps hold impossible counts: the connection is treated as lost.
    bool checkHeapCounts();
    void dropConnection(const char* why);
    // One seat's bid: the next seat's turn, or the landlord known.
    void applyBid(bool landlordDecided);
    // A seat's play or pass as the server told it.
    struct ServerMove {
        int seat = -1;
        bool pass = false;
        LandlordPokerSet cards;
        LandlordPokerSet::TYPE type = LandlordPokerSet::ERROR_TYPE;
    };
    void applyMove(const ServerMove& move);
    // Nothing the server sent before a new hand or a lost connection is applied after it.
    void forgetEarlyNotices();
    void sendReady();
    void subscribeRestoreRoutes();
    void checkupdate(float dt);
    // The login server reached again and no forced update pending: the account login again.
    void logInAgain();
    void removeReconnectOverlay();
    void showRestoredRoom(int room);
    // The restored room has no running hand (not begun or ended).
    void goOnWithoutHand(int roomState);
    // The stake, background and room kind of the table entered (ordinary or activity room).
    void enterRoomKind();
    void playRoomMusic();
    // The row of "json_data/Hall.json" of the room the player sits in, or -1 outside the tiers.
    static int hallRow();
    // The row of "json_data/event.json" of the activity room, or -1 outside activity rooms.
    static int eventRow();
    // Routes a server message to a handler for as long as the table lives.
    void route(int cmd, void (GameSceneNet::*handler)(Message*, void*));
    // The routes and observers of the end of a hand, activity rooms and relief money.
    void subscribeResults();
    // The up or down row: head, amount (kept in seatScore), bombs, landlord mark, name.
    void showOpponentRow(int view, const char* moneyPicture);
    // The own row's win or lose picture, multiple, bombs, landlord mark and head.
    void showOwnRowCommon(ResultRow& row, const char* moneyPicture);
    // The daily-task line with the given progress.
    void showTaskLine(int progress);
    void taskWon();
    void taskLost();
    void stopAchieveCheck();
    // The achievement announcements and the change of table's room-information request.
    void stopResultTimers();
    // The room kind's limits allow another hand (ordinary rooms: the money within the room's
    // bounds; activity rooms: power left).
    bool mayPlayOn() const;

    bool upInfoShown = false;
    bool downInfoShown = false;
    bool canContinue = true;
    int taskProgress = 0;
    int taskGoal = 0;
    int taskReward = 0;
    bool leftTable = false;
    int readyRefusals = 0;  // refused readies of this hand
    int dealtFirstBidder = 0;
    std::vector<bool> earlyBids;  // bids that came during the dealing, applied when bidding starts
    // Double answers that came before the double stage started, applied when it starts.
    std::vector<std::pair<int, bool>> earlyDoubles;
    // Plays and passes that came before the play began (the bottom cards still shown), applied
    // when it begins.
    std::vector<ServerMove> earlyMoves;
    int reconnectTicks = 0;                         // failed ticks of the reconnection loop
    BreakConnectLayer* reconnectOverlay = nullptr;  // a child while the loop runs
    engine::Subscription reconnectTimer;
    engine::Subscription rejoinTimer;  // from the login to the restored hand
    engine::Subscription readyRetry;
    engine::Subscription achieveTimer;
    engine::Subscription roomInfoTimer;
    engine::Subscription rollNoticeTimer;
    // Last: ended first, before anything the callbacks use.
    engine::Subscriptions restoreRoutes;
    engine::Subscriptions subscriptions;
};
