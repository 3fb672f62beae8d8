#pragma once
// LandlordsScene: the card table every game runs on. It owns the table's widgets (from
// "GameUI/GameUI.json"), the ten card heaps, the three seat clocks and the state of the running
// hand, and it carries out every table operation: reset, deal, bid, double, play, pass, end of
// hand and the restore of a running hand. Where a move comes from (the server, the computer
// players, the own player's buttons) is its subclasses' business: the scene asks through the
// virtual hooks below and acts when the subclass calls back.
//
// Seats are absolute numbers 0, 1, 2 in play order; the own seat is getSeatNumber(). Per-seat
// widgets are indexed by SEAT_VIEW (up, own, down), the double flags by LANDLORD_SIDE.
//
// Everything that comes from outside (the deck, played sets, seats, the restore record) is
// checked before use; a malformed value is refused whole with one log line and the table keeps
// its state. A clock or a delayed own move belongs to the turn that started it and is cancelled
// when that turn ends, when auto-play is switched off or when the table leaves.
//
// Owned by the engine like every node; main thread only.
//
//   class Table : public GameResult { int getSeatNumber() const override { return 0; } ... };
//   table->startDeal();                    // ... onEndDeal() -> table->startRobLandlord(seat)

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "FocusNodeCallbacks.h"
#include "KeyPokerHeap.h"
#include "LandlordPokerSet.h"
#include "PokerHeap.h"
#include "SoundManage.h"

namespace engine {
class Armature;
class Button;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class ImageView;
class Layout;
class Sprite;
class Text;
class TextAtlas;
class Widget;
}  // namespace engine

class LandlordsScene : public SoundManage {
public:
    enum GAME_STATE : int32_t {
        GAME_FRONT = 0,
        GAME_DEAL = 1,
        GAME_ROB_LANDLORD = 2,
        GAME_DOUBLE = 3,
        GAME_PLAY_HAND = 4,
        GAME_END = 5,
    };
    // (seat - own seat + 4) mod 3
    enum SEAT_VIEW : int32_t { VIEW_UP = 0, VIEW_OWN = 1, VIEW_DOWN = 2 };
    // (seat - landlord seat + 4) mod 3
    enum LANDLORD_SIDE : int32_t { LANDLORD_LAST = 0, LANDLORD_SELF = 1, LANDLORD_NEXT = 2 };

    // A running hand to restore after a reconnection.
    struct allInfo {
        int gameState = GAME_FRONT;
        std::vector<poker> upPokers, upOutPokers, ownPokers, ownOutPokers, downPokers, downOutPokers, bottomPokers;
        int upBombCount = 0, ownBombCount = 0, downBombCount = 0;
        int currentSeat = 0;
        int clockTime = 0;
        int landlordSeat = 0;
        int stepCount = 0;  // bidding: seats that declined (0 to 2); playing: the landlord's plays
        bool upTrusteeship = false, downTrusteeship = false;
        bool doubleDecided[3] = {false, false, false};
        bool doubled[3] = {false, false, false};
    };

    static constexpr const char* layoutFile = "GameUI/GameUI.json";
    static constexpr const char* chatLayoutFile = "ChatFace/ChatFace.json";
    static constexpr const char* clockKeyPrefix = "LandlordsScene::clock_";
    static constexpr const char* ownMoveKey = "LandlordsScene::ownMove";
    static constexpr const char* stageKey = "LandlordsScene::stage";
    static constexpr const char* endKey = "LandlordsScene::endEffects";
    static constexpr const char* dealerName = "LandlordsScene::dealer";  // the dealing animation
    static constexpr int bidSeconds = 10;
    static constexpr int turnSeconds = 25;
    static constexpr int shortTurnSeconds = 15;
    static constexpr int moneyCap = 9999999;
    // The height of a seat panel's money icon and amount (panel space).
    static constexpr float kMoneyPairY = 20;
    static constexpr int faceCount = 12;
    static constexpr int chatCount = 9;
    static constexpr float ownMoveDelay = 1.0f;
    static constexpr float doubleEndDelay = 1.0f;

    bool init() override;
    void onEnter() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

    // The table leaves: whatever it has going stops at once and for good (the clocks and their
    // alarms, the delayed own and computer moves, the stage timer, the dealing, the end effects,
    // the result countdown, every timer and action of the table and of what it holds), so no
    // hand goes on while the fade to the next screen runs. The tables call it when they leave;
    // it also runs when the table's exit transition starts, whichever way the table was left.
    void leaveTable();
    bool hasLeft() const { return tableLeft; }

    void setPokerBackGround();
    // Restores a running hand; a malformed record is refused whole (false, logged, nothing changed).
    bool setAllInfo(allInfo* info);

    // The hooks (slot order).
    virtual int getSeatNumber() const = 0;
    virtual void initPokers(std::deque<poker>& deck) const = 0;
    virtual void leaveUp();
    virtual void leaveDown();
    virtual void initGameFront();
    virtual int getUpSeatNumber() const { return (getSeatNumber() + 2) % 3; }
    virtual int getDownSeatNumber() const { return (getSeatNumber() + 1) % 3; }
    virtual void startDeal();
    virtual void startDoubleStage();
    virtual void startRobLandlord(int seat);
    virtual void startPlayHand(int seat);
    virtual void onChangeTrusteeshipState(bool) {}
    virtual void onEndOutPoker(bool) {}
    virtual void startOutCards() {}
    virtual void onEndDeal() = 0;
    virtual void onAllNoRobLandlord() = 0;
    virtual void btnRobLandlord() = 0;
    virtual void btnNoRob() = 0;
    virtual void btnOutCard(LandlordPokerSet* set, LandlordPokerSet::TYPE type) = 0;
    virtual void btnNoOut() = 0;
    virtual void onOneOutPoker(int seat);
    virtual void onNoOneOutPoker(int seat, int lastSeat, LandlordPokerSet& set, LandlordPokerSet::TYPE type);
    virtual void onStartRobLandlord(int) {}
    virtual void onEnterDoubleStage() {}
    virtual void onDouble() {}
    virtual void onNoDouble() {}
    virtual void btnReturn() {}
    virtual void btnShowFace(int) {}
    virtual void btnShowChat(int) {}
    virtual void onTimeOut(int seat);
    virtual void landlordWin(bool) {}
    virtual void peasantWin(bool) {}
    virtual bool checkNetDeal() { return false; }
    virtual void robLandlord(int seat);

    // Bidding and doubling.
    void nextRobLandlord();
    void noRobLandlord(int seat);
    // The seat is the landlord; an out-of-range seat is refused (logged).
    void endRobLandlord(int seat);
    void Double(int seat);
    void NoDouble(int seat);
    void setDoubleEnable(bool enable) { doubleEnable = enable; }

    // Clocks: seat -1 means all three.
    void startTime(int seat, int seconds);
    void stopTime(int seat);
    void clock(float dt, int seat);
    void showClockAction(int view);

    // Turns and plays. outPoker refuses (logged) a bad seat or a set of malformed or repeated
    // cards, or an own set the own hand does not hold.
    void onePlayHand(int seat);
    void noOnePlayHand(int seat, const LandlordPokerSet& set, LandlordPokerSet::TYPE type);
    void outPoker(int seat, const LandlordPokerSet& set, LandlordPokerSet::TYPE type);
    void noOutPoker(int seat);
    void capacityLiftPoker();
    void setOwnTrusteeshipState(bool on);
    void setUpTrusteeshipState(bool on);
    void setDownTrusteeshipState(bool on);

    // The card count shown beside an opponent's hand (the count or the one-or-two warning), or
    // null when none shows.
    engine::TextAtlas* shownCardCount(int view) const;

    // End of the hand, multiple, seats.
    void endGame(bool landlordWon);
    void endEffects(float dt);
    void exhibition();
    void updateGameMultiple();
    void setGameMultiple(int multiple);
    int getLandlordLastMultiple() const;
    int getLandlordNextMultiple() const;
    void setCardinal(int n);
    int getCardinal() const;
    void setUpPlayerInfo(const char* name, int isMan, int headId, int money) {
        setPlayerInfo(VIEW_UP, name, isMan, headId, money);
    }
    void setOwnPlayerInfo(const char* name, int isMan, int headId, int money) {
        setPlayerInfo(VIEW_OWN, name, isMan, headId, money);
    }
    void setDownPlayerInfo(const char* name, int isMan, int headId, int money) {
        setPlayerInfo(VIEW_DOWN, name, isMan, headId, money);
    }
    void setUpMoney(int m) { setMoney(VIEW_UP, m); }
    void setOwnMoney(int m) { setMoney(VIEW_OWN, m); }
    void setDownMoney(int m) { setMoney(VIEW_DOWN, m); }
    void setUpBombCount(int n) { setBombCount(VIEW_UP, n); }
    void setOwnBombCount(int n) { setBombCount(VIEW_OWN, n); }
    void setDownBombCount(int n) { setBombCount(VIEW_DOWN, n); }
    void updateShowPokerCount(int view);
    void closeGameScene();
    void playMoneyAnimation(const engine::Vec2& position, int amount);
    void upPlayMoneyAnimation(int amount) { seatMoneyAnimation(VIEW_UP, amount); }
    void ownPlayMoneyAnimation(int amount) { seatMoneyAnimation(VIEW_OWN, amount); }
    void downPlayMoneyAnimation(int amount) { seatMoneyAnimation(VIEW_DOWN, amount); }
    void onAddStartAction();
    void onRemoveStartAction();
    void showChat(int seat, int n);
    void showFace(int seat, int n);
    void showChatPlane();
    // The chat handler's focus points: every button's position once the panel has opened.
    void updateChatFocusPoints();

    // Button handlers (touch end only).
    void showCallHost();
    void showNoCallHost();
    void onBtnDouble();
    void onBtnNoDouble();
    void onbtnOutCard();
    void btn_not_out_card();
    void btn_hint_card();
    void back_hall();
    void btnHidePlacePoker();
    void btnChatPlane(int n);
    void btnFacePlane(int n);

    // Read access for the subclasses and for tests.
    GAME_STATE getTableState() const { return tableState; }
    int getCurrentSeat() const { return currentSeat; }
    int getLandlordSeat() const { return landlordSeat; }
    int getGameMultiple() const { return gameMultiple; }
    bool isOwnTrusteeship() const { return ownTrusteeship; }
    int getOwnTimeOutCount() const { return ownTimeOutCount; }
    bool isSpringHand() const { return isSpring; }
    bool hasLandlordWon() const { return landlordWon; }
    int getSeatMoney(int view) const { return seatMoney[view]; }
    int getBombCount(int view) const { return bombCount[view]; }
    // Seconds the seat's clock shows, -1 when it is hidden.
    int getClockSeconds(int seat) const;
    const LandlordPokerSet& getLastOutPokers() const { return lastOutPokers; }
    const std::vector<LandlordPokerSet>& getHintSets() const { return hintSets; }
    PokerHeap* getHandHeap(int view) const;
    PokerHeap* getOutHeap(int view) const;
    PokerHeap* getBottomHeap() const { return bottomHeap; }
    KeyPokerHeap* getOwnHandHeap() const { return ownHandHeap; }
    engine::Button* getButton(const std::string& name) const;
    // The table layout chosen by the table kind when the table was initialised.
    const std::string& getLayoutFile() const { return tableLayoutFile; }
    engine::Node* getLayoutRoot() const { return layoutRoot; }

    int viewOfSeat(int seat) const { return (seat - getSeatNumber() + 4) % 3; }
    int seatOfView(int view) const { return (getSeatNumber() + view + 2) % 3; }
    int sideOfSeat(int seat) const { return (seat - landlordSeat + 4) % 3; }
    static bool isSeat(int seat) { return seat >= 0 && seat <= 2; }
    // Every card a valid card of the deck, none twice, at most limit cards.
    static bool isCardList(const std::vector<poker>& cards, size_t limit);
    static bool isDeckCard(const poker& card);

protected:
    LandlordsScene();
    ~LandlordsScene() override;
    const char* typeName() const override { return "LandlordsScene"; }

    // Runs the action on the end of a touch (or the remote's OK) on the widget.
    void onTouchEnd(engine::Widget* widget, std::function<void()> action);
    // One frame of an own delayed move, belonging to the turn it was made for.
    void scheduleOwnMove(bool lead);
    void cancelOwnMove();
    // The lowest card of the own hand as a set, empty for an empty hand.
    LandlordPokerSet lowestOwnCard() const;
    void focusLowestCard();
    void hideActionButtons();
    void setStatusPicture(int view, const std::string& picture);
    void playSeatVoice(int seat, const char* manFile, const char* womanFile);
    void refreshOpponentCounts();
    // After an answer of the double stage: the play starts 1 s after the last clock is hidden.
    void checkDoubleEnd();
    // The double stage is over: the double buttons go and the landlord's turn begins.
    void endDoubleStage();
    // Stops a deal under way: its cards in flight go, its end (onEndDeal) never comes.
    void cancelDeal();

    void setPlayerInfo(int view, const char* name, int isMan, int headId, int money);
    void setMoney(int view, int money);
    void setBombCount(int view, int n);
    void seatMoneyAnimation(int view, int amount);
    void leaveSeat(int view);
    void clearSeat(int view);
    void removeAlarm(int view);
    void removeFace(int view);
    void clearHeaps();
    void hideCardCounts();

    engine::EventListenerKeyboard* trusteeshipKeyListener = nullptr;
    engine::EventListenerTouchOneByOne* trusteeshipTouchListener = nullptr;
    int gameMultiple = 1;
    bool ownWin = false;
    bool startActionShown = false;
    std::array<int, 3> seatMoney{};
    std::array<int, 3> seatIsMan{};
    std::array<int, 3> seatVoiceType{};
    std::array<int, 3> bombCount{};
    std::array<engine::ImageView*, 3> headImage{};
    std::array<engine::TextAtlas*, 3> moneyLabel{};
    std::array<engine::TextAtlas*, 3> bombLabel{};
    std::array<engine::Text*, 3> nameLabel{};
    std::array<engine::ImageView*, 3> emptySeatImage{};
    engine::Button* chatButton = nullptr;
    std::array<engine::ImageView*, 3> bombFrame{};
    int currentSeat = -1;
    int landlordSeat = 0;
    int noRobCount = 0;
    int landlordOutCount = 0;
    bool isSpring = false;
    bool landlordWon = false;
    engine::Widget* chatPanel = nullptr;
    engine::TextAtlas* baseScoreLabel = nullptr;
    engine::TextAtlas* multipleLabel = nullptr;
    std::array<engine::TextAtlas*, 2> cardCountLabel{};
    std::array<engine::TextAtlas*, 2> cardWarnLabel{};
    std::array<engine::ImageView*, 3> landlordIcon{};
    std::array<engine::ImageView*, 3> chatBubble{};
    std::array<engine::ImageView*, 3> faceImage{};
    std::array<engine::Armature*, 3> faceArmature{};
    std::array<engine::ImageView*, 3> clockImage{};
    engine::ImageView* ownOutImage = nullptr;
    engine::Sprite* upTrusteeshipMarker = nullptr;
    engine::Sprite* downTrusteeshipMarker = nullptr;
    engine::Sprite* ownTrusteeshipBanner = nullptr;
    engine::Button* callButton = nullptr;
    engine::Button* noCallButton = nullptr;
    engine::Button* outCardButton = nullptr;
    engine::Button* cannotOutButton = nullptr;
    engine::Button* passButton = nullptr;
    engine::Button* hintButton = nullptr;
    engine::Button* backButton = nullptr;
    engine::Button* doubleButton = nullptr;
    engine::Button* noDoubleButton = nullptr;
    GAME_STATE tableState = GAME_FRONT;
    std::vector<LandlordPokerSet> hintSets;
    size_t hintCursor = 0;  // hintSets.size(): none shown yet
    std::array<float, 3> clockElapsed{};
    std::array<engine::Button*, faceCount> faceButtons{};
    std::array<engine::Button*, chatCount> chatButtons{};
    std::array<engine::Armature*, 3> clockAlarm{};
    engine::Armature* startArmature = nullptr;
    PokerHeap* upShowHeap = nullptr;
    PokerHeap* downShowHeap = nullptr;
    PokerHeap* ownShowHeap = nullptr;
    FocusSpecialDispose chatFocus;
    engine::Widget* multiplePanel = nullptr;
    std::array<bool, 3> doubleFlags{};
    bool springFlag = false;
    bool ownTrusteeship = false;
    int ownTimeOutCount = 0;
    bool doubleEnable = false;
    PokerHeap* upHandHeap = nullptr;
    PokerHeap* upOutHeap = nullptr;
    KeyPokerHeap* ownHandHeap = nullptr;
    PokerHeap* ownOutHeap = nullptr;
    PokerHeap* downHandHeap = nullptr;
    PokerHeap* downOutHeap = nullptr;
    // Where each seat's played row rests (by view): a fly-in always ends here, even when the
    // next play of the seat comes before the last fly-in ended.
    std::array<engine::Vec2, 3> playedRowPlace{};
    PokerHeap* bottomHeap = nullptr;
    LandlordPokerSet lastOutPokers;
    LandlordPokerSet::TYPE lastOutType = LandlordPokerSet::UNKNOWN_TYPE;
    std::array<engine::ImageView*, 3> statusImage{};
    engine::ImageView* ownReadyImage = nullptr;
    engine::ImageView* gameBackground = nullptr;
    std::array<engine::ImageView*, 3> moneyIcon{};

    engine::Node* layoutRoot = nullptr;
    std::string tableLayoutFile;
    engine::Button* hiddenBackButton = nullptr;
    bool listenersRegistered = false;
    bool tableLeft = false;
    unsigned turnSerial = 0;  // numbers the turns; a delayed own move acts only on its own turn

private:
    void loadWidgets();
    void attachHandlers();
    void setUpHeaps();
    // A single or a pair flies in from beside the seat's hand card backs, twice its size.
    void flyInPlayedRow(int view);
    void setUpFocus();
    void setUpListeners();
    void restoreBidding(const allInfo& info);
};
