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
// A notice that comes before its stage (a double answer while the bottom cards are still shown)
// is kept and applied when the stage starts.
//
// Owned by the engine like every node; main thread only.
//
//   GameSceneNet::enterTable();   // after a successful enter-room answer

#include <deque>
#include <utility>
#include <vector>

#include "HintLayerOwner.h"
#include "GameResult.h"

class Message;

class GameSceneNet : public GameResult, public HintLayerOwner {
public:
    static constexpr const char* readyRetryKey = "GameSceneNet::readyRetry";
    static constexpr float readyRetrySeconds = 1.0f;
    static constexpr int readyRetries = 10;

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
    void overReStart() override;
    void showHintLayer() override;
    void backToHall() override;
    void gameOutHall() override { backToHall(); }

    void initGameData();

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

    bool hasLeftTable() const { return leftTable; }
    bool isUpInfoShown() const { return upInfoShown; }
    bool isDownInfoShown() const { return downInfoShown; }
    int getReadyRefusals() const { return readyRefusals; }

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
    void sendReady();

    bool upInfoShown = false;
    bool downInfoShown = false;
    bool canContinue = true;
    int taskProgress = 0;
    int taskGoal = 0;
    int taskReward = 0;
    bool leftTable = false;
    int readyRefusals = 0;  // refused readies of this hand
    // Double answers that came before the double stage started, applied when it starts.
    std::vector<std::pair<int, bool>> earlyDoubles;
};
