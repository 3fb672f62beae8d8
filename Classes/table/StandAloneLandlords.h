#pragma once
// StandAloneLandlords: the single-player table. The same table and result panel as online, with
// the up and down seats played by two computer players; it shuffles and deals itself, decides
// for the computer players after short random delays (a bid 1 to 5 whole seconds after its turn
// starts, a play or pass 1 s after), settles each hand with fixed stakes (300 x the table
// multiple; the landlord wins or loses two stakes, each farmer one) and keeps the player's
// single-player money in the stored setting "MyRobotMoney". It sends nothing to any server.
//
// A hand's money is settled and stored once, when the hand's result is known, before the end
// effects run: auto-play leaving for the hall or BACK during the effects changes none of it. A
// computer move belongs to the turn it was decided for and never acts on a later one (a new deal
// or the table leaving cancels it).
//
// Owned by the engine like every node; main thread only.
//
//   SceneSkipManage::getInstance()->replaceScene(qxTransitionScene::createStandard(
//       StandAloneLandlords::createScene()));

#include <string>

#include "GameResult.h"
#include "HintLayerOwner.h"
#include "LandlordsAI.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

class StandAloneLandlords : public GameResult, public HintLayerOwner {
public:
    static constexpr const char* moneyKey = "MyRobotMoney";
    static constexpr const char* robotMoveKey = "StandAloneLandlords::robotMove";
    static constexpr const char* firstDealKey = "StandAloneLandlords::firstDeal";
    static constexpr int baseScore = 300;
    static constexpr int startMoney = 300;  // the money of a player whose stored money reads 0
    static constexpr float firstDealDelay = 3.0f;
    static constexpr float robotPlayDelay = 1.0f;
    static constexpr int robotBidMaxSeconds = 5;

    static StandAloneLandlords* create();
    static engine::Scene* createScene();

    // The stored single-player money, first set to the starting money when it reads 0.
    static int preparedMoney();
    // What leaving costs in the table state, with the own seat landlord or not.
    static int leavingCost(GAME_STATE state, bool ownLandlord);

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    int getSeatNumber() const override { return 1; }
    void initPokers(std::deque<poker>& deck) const override;
    void initGameFront() override;
    void onEndOutPoker(bool landlordWon) override;
    void startOutCards() override;
    void onEndDeal() override;
    void onAllNoRobLandlord() override;
    void btnRobLandlord() override;
    void btnNoRob() override;
    void btnOutCard(LandlordPokerSet* set, LandlordPokerSet::TYPE type) override;
    void btnNoOut() override;
    void onOneOutPoker(int seat) override;
    void onNoOneOutPoker(int seat, int lastSeat, LandlordPokerSet& set, LandlordPokerSet::TYPE type) override;
    void onStartRobLandlord(int seat) override;
    void btnShowFace(int n) override;
    void btnShowChat(int n) override;
    bool checkNetDeal() override { return false; }

    void showUI_1() override;
    void showUI_2() override;
    void showUI_3() override;
    void overReStart() override;
    void showHintLayer() override;
    void backToHall() override;
    void updateMoney() override;
    void updateOwnMoney(int n) override;
    void saveOwnMoney(int n) override;
    int checkGameOverMoney(int seat, int, int landlordSeat, bool) override;

    // The money a seat's side moves in the hand just ended (signed), as stored.
    int handAmount(int seat) const { return isSeat(seat) ? seatScore[seat] : 0; }
    int getRobotRow(int view) const { return view == VIEW_UP ? upRow : downRow; }

protected:
    StandAloneLandlords() = default;
    ~StandAloneLandlords() override;
    const char* typeName() const override { return "StandAloneLandlords"; }

private:
    LandlordsAI& robotOf(int seat) { return seat == 0 ? upRobot : downRobot; }
    // Runs move after delay for the seat, only if the same turn of that seat is still running.
    void scheduleRobotMove(int seat, GAME_STATE state, float delay, void (StandAloneLandlords::*move)(int));
    void cancelRobotMove();
    void robotBid(int seat);
    void robotPlay(int seat);
    void robotPass(int seat);
    // Tells both computer players who the landlord is and hands them the bottom cards.
    void announceLandlord(int seat);
    void setUpRobot(int view, int row);
    // Fills what every result row shows (head, money picture, signed amount, bombs, landlord
    // mark) for the seat of view; the row, or null when the layout lacks it.
    engine::Node* fillResultRow(const char* rowName, int view, const std::string& headPicture,
                                const char* moneyPicture);
    void showRobotRow(int view, const char* rowName);
    // The stake of the hand just ended: base x room multiple x table multiple, in 64 bits.
    int64_t stake() const;

    LandlordsAI upRobot;
    LandlordsAI downRobot;
    LandlordPokerSet robotOut;
    int upRow = 0;
    int downRow = 0;
    unsigned robotMoveSerial = 0;  // numbers the computer moves; a stale one does nothing
    bool handSettled = false;
};
