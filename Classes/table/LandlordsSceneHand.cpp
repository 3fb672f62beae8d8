// The table scene's hand: reset, dealing, bidding, doubling, clocks, turns, plays and passes,
// time-outs and auto-play.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "AudioManager.h"
#include "DistributePoker.h"
#include "GameAction.h"
#include "GuideAnimation.h"
#include "LandlordsScene.h"
#include "OtherControl.h"
#include "RoleControlData.h"
#include "SpecialEffectsManage.h"
#include "TableTuning.h"
#include "actions/CompositeActions.h"
#include "actions/InstantActions.h"
#include "actions/IntervalActions.h"
#include "armature/Armature.h"
#include "armature/ArmatureAnimation.h"
#include "base/Log.h"
#include "input/EventDispatcher.h"
#include "input/EventListenerKeyboard.h"
#include "input/EventListenerTouchOneByOne.h"
#include "parseJsonData.h"
#include "qpkConfiguration.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextAtlas.h"

namespace {

// The box of a heap's cards in its parent's space, the heap drawn at `at` with `scale` (a heap's
// own size is empty: its cards lie around its origin). No cards: an empty box at `at`.
engine::Rect cardsBox(const engine::Node* heap, float scale, const engine::Vec2& at) {
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const engine::Node* card : heap->getChildren()) {
        // Hidden cards take no room. The first visible card seeds the four bounds, so the zeros
        // above never stretch a box that lies wholly to one side of the origin.
        if (!card->isVisible()) continue;
        const engine::Rect box = card->getBoundingBox();
        minX = any ? std::min(minX, box.getMinX()) : box.getMinX();
        minY = any ? std::min(minY, box.getMinY()) : box.getMinY();
        maxX = any ? std::max(maxX, box.getMaxX()) : box.getMaxX();
        maxY = any ? std::max(maxY, box.getMaxY()) : box.getMaxY();
        any = true;
    }
    // Card boxes are relative to the heap's origin, so they are scaled about that origin and then
    // shifted. A card from x -50 to 50 in a heap drawn at x 300 with scale 2 covers 200 to 400.
    return engine::Rect(at.x + scale * minX, at.y + scale * minY, scale * (maxX - minX), scale * (maxY - minY));
}

constexpr const char* kClockLabel = "AtlasLabel_649";
constexpr const char* kClockFont = "number_tag/GameDPNumber.png";
constexpr const char* kClockWarnFont = "number_tag/GameDPNumberred.png";

// The cast gives null when the child is absent or is not a TextAtlas, which is why the callers
// here test the result before using it.
engine::TextAtlas* clockLabel(engine::Node* clock) {
    return dynamic_cast<engine::TextAtlas*>(clock->getChildByName(kClockLabel));
}

}  // namespace

// ---- reset and dealing ----

void LandlordsScene::clearHeaps() {
    // The own hand is a KeyPokerHeap. The cast gives the braced list a single element type,
    // without which the loop would not compile.
    for (PokerHeap* heap : {upHandHeap, upShowHeap, upOutHeap, static_cast<PokerHeap*>(ownHandHeap), downShowHeap,
                            ownOutHeap, downHandHeap, downOutHeap, bottomHeap, ownShowHeap})
        heap->clear();
}

// Does nothing when no dealer is on the table, so the reset and a new deal can both call it
// without asking whether cards are being dealt.
void LandlordsScene::cancelDeal() {
    auto* dealer = dynamic_cast<DistributePoker*>(getChildByName(dealerName));
    if (!dealer) return;
    // The stop callback is what calls onEndDeal. It is detached before anything is removed, so
    // tearing down the dealer cannot report a finished deal.
    dealer->setStopCallback(nullptr);
    // Cards still in flight are the table's children until they land: they go with the deal.
    const int z = dealer->getLocalZOrder();
    // The cards are gathered in a list first because removing a child changes the very container
    // the loop walks. A flying card is recognised by its type and by sharing the dealer's z order,
    // so another child put at that order must not be a PokerSprite.
    std::vector<engine::Node*> flying;
    for (engine::Node* child : getChildren())
        if (child->getLocalZOrder() == z && dynamic_cast<PokerSprite*>(child)) flying.push_back(child);
    for (engine::Node* card : flying) card->removeFromParentAndCleanup(true);
    dealer->removeFromParentAndCleanup(true);
}

void LandlordsScene::initGameFront() {
    // A deal under way belongs to the hand being reset: none of its cards lands afterwards.
    cancelDeal();
    clearHeaps();
    bottomHeap->setReverseState(true);
    bottomHeap->setVisible(false);
    // Card selection stays off from here until the play begins; it is switched on after the
    // bidding when there is no doubling, otherwise at the end of the double stage.
    ownHandHeap->setSelectState(false);
    tableState = GAME_FRONT;
    doubleFlags = {};
    springFlag = false;
    setUpBombCount(0);
    setOwnBombCount(0);
    setDownBombCount(0);
    hideCardCounts();
    for (int view = 0; view < 3; ++view) {
        statusImage[view]->setVisible(true);
        landlordIcon[view]->setVisible(false);
    }
    upTrusteeshipMarker->setVisible(false);
    downTrusteeshipMarker->setVisible(false);
    // Own auto-play itself is not switched off by a reset; just the count of time-outs that leads
    // to it starts again.
    ownTimeOutCount = 0;
    stopTime(-1);
    hideActionButtons();
    callButton->setVisible(false);
    noCallButton->setVisible(false);
    doubleButton->setVisible(false);
    noDoubleButton->setVisible(false);
    cancelOwnMove();
    // A stage timer still waiting after the bidding or the doubling would otherwise start a turn
    // on the freshly reset table.
    unschedule(stageKey);
    gameMultiple = 1;
}

void LandlordsScene::startDeal() {
    onRemoveStartAction();
    // True means the subclass takes care of the deal itself, so no local deck is made and the
    // heaps are left as they are.
    if (checkNetDeal()) return;
    std::deque<poker> deck;
    initPokers(deck);
    std::vector<poker> cards(deck.begin(), deck.end());
    // With 54 entries, each a valid card and none repeated, the list must be the whole deck. The
    // test comes before the heaps, clocks and state are touched, so a refused deck leaves them as
    // they were.
    if (cards.size() != 54 || !isCardList(cards, 54)) {
        ENGINE_LOGE("LandlordsScene: refused a deck of %zu cards that is not the 54 distinct cards", cards.size());
        return;
    }
    // A redeal starts from empty heaps (the focus leaves the old cards with them).
    cancelDeal();
    unschedule(stageKey);
    stopTime(-1);
    clearHeaps();
    tableState = GAME_DEAL;
    for (engine::ImageView* status : statusImage) status->setVisible(false);
    ownReadyImage->setVisible(false);

    engine::Vector<PokerHeap*> heaps;
    // The dealer gets the hands in absolute seat order, whichever seat is the own one. With own
    // seat 1, seats 0, 1 and 2 map to the up, own and down views: (0 - 1 + 4) % 3 = 0, and so on.
    for (int seat = 0; seat < 3; ++seat) heaps.pushBack(getHandHeap(viewOfSeat(seat)));
    DistributePoker1* dealer = DistributePoker1::create(PokerSprite::BIG, 400, 50);
    dealer->setPokerHeap(heaps);
    const int activity = RoleControlData::GetInstance()->activityIndex;
    const int room = RoleControlData::GetInstance()->roomIndex;
    parseJsonData* tables = parseJsonData::GetInstance();
    // The room and activity numbers index the picture tables, so they are range-checked first. A
    // number outside the ranges sets no picture and the dealer keeps the one it has.
    if (activity == -100)
        dealer->setReverseImage("pokerbg/big/big_1.png");
    else if (activity == 0 && room >= 0 && room < parseJsonData::hallCapacity)
        dealer->setReverseImage(tables->hallGamePokerBig[room]);
    else if (activity > 0 && activity < parseJsonData::eventCapacity)
        dealer->setReverseImage(tables->eventGamePokerBig[activity]);
    dealer->setPosition(640, 100);
    dealer->setName(dealerName);
    // cancelDeal finds the dealer again by this name and tells its flying cards by this z order,
    // so the two functions must stay in step.
    addChild(dealer, 10);
    // Cards 0 to 50 go to the dealer for the three hands, and the last three, 51 to 53, lie on the
    // table as the bottom cards.
    for (size_t i = 0; i < 51; ++i) dealer->addPoker(cards[i]);
    for (size_t i = 51; i < 54; ++i) bottomHeap->addPoker(cards[i]);
    bottomHeap->setVisible(true);
    // Set before run, so the end of the deal cannot be missed. The own hand is laid out before
    // onEndDeal, because the subclass may start the bidding from there.
    dealer->setStopCallback([this](DistributePoker*) {
        ownHandHeap->updatePosition();
        startActionShown = false;
        onEndDeal();
    });
    dealer->run(0.1f);

    // The bottom cards spread out from the highest one.
    PokerSprite* c0 = bottomHeap->getPokerSpriteFromIndex(0);
    PokerSprite* c1 = bottomHeap->getPokerSpriteFromIndex(1);
    PokerSprite* c2 = bottomHeap->getPokerSpriteFromIndex(2);
    // All three cards start at the place of the last one. The middle card slides to its own place
    // in 0.4 s, while the first passes through the middle place and arrives after 0.8 s.
    if (c0 && c1 && c2) {
        const engine::Vec2 p0 = c0->getPosition(), p1 = c1->getPosition(), p2 = c2->getPosition();
        c1->setPosition(p2);
        c1->runAction(engine::MoveTo::create(0.4f, p1));
        c0->setPosition(p2);
        c0->runAction(
            engine::Sequence::create(engine::MoveTo::create(0.4f, p1), engine::MoveTo::create(0.4f, p0), nullptr));
    }
    // No seat has the turn while cards are dealt; startRobLandlord or startPlayHand sets the next
    // one.
    currentSeat = -1;
}

// ---- bidding ----

void LandlordsScene::startRobLandlord(int seat) {
    if (!isSeat(seat)) {
        ENGINE_LOGE("LandlordsScene: refused bidding from seat %d", seat);
        return;
    }
    // Time-outs are counted from the start of the bidding, so one missed bid still counts when the
    // play begins.
    ownTimeOutCount = 0;
    noRobCount = 0;
    currentSeat = seat;
    nextRobLandlord();
}

// Called once to open the bidding and again after each refusal. The opening call finds another
// table state and just asks currentSeat; later calls book that seat's refusal and move on.
// Starting at seat 1, the seats asked are 1, 2 and 0, and the fourth call brings noRobCount to 3
// and reports that nobody bid.
void LandlordsScene::nextRobLandlord() {
    if (tableState == GAME_ROB_LANDLORD) {
        // The refusal is booked before currentSeat moves, since it belongs to the seat that was
        // just asked.
        noRobLandlord(currentSeat);
        currentSeat = (currentSeat + 1) % 3;
    } else {
        tableState = GAME_ROB_LANDLORD;
    }
    if (noRobCount >= 3)
        onAllNoRobLandlord();
    else
        robLandlord(currentSeat);
}

void LandlordsScene::robLandlord(int seat) {
    if (!isSeat(seat)) return;
    startTime(seat, bidSeconds);
    if (seat == getSeatNumber()) {
        callButton->setVisible(true);
        noCallButton->setVisible(true);
        ownHandHeap->setFocus(callButton);
    }
    // Called for the own seat as well as for the opponents, after the clock and buttons are ready,
    // so a subclass may answer for a computer seat from inside this hook.
    onStartRobLandlord(seat);
}

void LandlordsScene::noRobLandlord(int seat) {
    if (!isSeat(seat)) return;
    stopTime(seat);
    // Three refusals end the bidding in nextRobLandlord; this method only counts and shows one and
    // does not pass the turn on.
    ++noRobCount;
    setStatusPicture(viewOfSeat(seat), "other/no_call.png");
    playSeatVoice(seat, "music/voice_man/Man_NoOrder.mp3", "music/voice_woman/Woman_NoOrder.mp3");
}

void LandlordsScene::showCallHost() {
    AudioManager::GetInstance()->btnSound();
    // The buttons go and the clock stops before the subclass hears of the bid, so neither a second
    // press nor a time-out can answer for the same turn again. The focus is moved afterwards
    // because it may still rest on a hidden button.
    callButton->setVisible(false);
    noCallButton->setVisible(false);
    stopTime(getSeatNumber());
    btnRobLandlord();
    focusLowestCard();
}

void LandlordsScene::showNoCallHost() {
    AudioManager::GetInstance()->btnSound();
    callButton->setVisible(false);
    noCallButton->setVisible(false);
    stopTime(getSeatNumber());
    btnNoRob();
    focusLowestCard();
}

void LandlordsScene::endRobLandlord(int seat) {
    if (!isSeat(seat)) {
        ENGINE_LOGE("LandlordsScene: refused landlord seat %d", seat);
        return;
    }
    stopTime(seat);
    // Set before anything that depends on it: the double flags are placed relative to this seat,
    // and the first turn goes to it.
    landlordSeat = seat;
    const int view = viewOfSeat(seat);
    landlordIcon[view]->setVisible(true);
    getHandHeap(view)->addPokers(bottomHeap);
    // The hand is laid out at once with its 20 cards, so the positions read below are the final
    // places that the new cards return to.
    if (view == VIEW_OWN) ownHandHeap->updatePosition();
    landlordOutCount = 0;
    bottomHeap->runTurnAction(0.5f);
    playSeatVoice(seat, "music/voice_man/Man_Order.mp3", "music/voice_woman/Woman_Order.mp3");
    const PokerExercise* motion = PokerExercise::getInstance();
    if (view == VIEW_OWN) {
        // The bottom heap still holds its three cards here. Each is looked up in the own hand,
        // raised by 33, held for freezeTime and then lowered into its place, which shows the
        // player what was gained.
        for (unsigned i = 0; i < bottomHeap->getQuantity(); ++i) {
            PokerSprite* bottom = bottomHeap->getPokerSpriteFromIndex(i);
            PokerSprite* mine = ownHandHeap->getPokerSprite(bottom->getPoker());
            if (!mine) continue;
            const engine::Vec2 place = mine->getPosition();
            mine->setPosition(place + engine::Vec2(0, 33));
            mine->runAction(engine::Sequence::create(engine::DelayTime::create(motion->freezeTime),
                                                     engine::MoveTo::create(motion->landlordPokerTime, place),
                                                     nullptr));
        }
    }
    // The wait is exactly as long as the raise and fall of the new cards. It runs under stageKey,
    // so a reset, a new deal or the start of a turn drops it.
    scheduleOnce(
        [this](float) {
            ownHandHeap->updatePosition();
            refreshOpponentCounts();
            startOutCards();
            if (doubleEnable) {
                startDoubleStage();
            } else {
                // With doubling enabled the cards stay unselectable for now; endDoubleStage makes
                // them selectable just before the first turn.
                ownHandHeap->setSelectState(true);
                startPlayHand(landlordSeat);
            }
        },
        motion->freezeTime + motion->landlordPokerTime, stageKey);
}

// ---- doubling ----

void LandlordsScene::startDoubleStage() {
    tableState = GAME_DOUBLE;
    for (engine::ImageView* status : statusImage) status->setVisible(false);
    doubleButton->setVisible(true);
    noDoubleButton->setVisible(true);
    ownHandHeap->setFocus(doubleButton);
    // Cleared on entry, so NoDouble has no flag to write: a seat that declines simply keeps false.
    doubleFlags = {};
    // The three seats answer at the same time, each against its own clock. A visible clock stands
    // for an answer still owed, and checkDoubleEnd relies on that.
    startTime(-1, static_cast<int>(qpkConfiguration::getInstance()->doubleTime));
    onEnterDoubleStage();
}

void LandlordsScene::Double(int seat) {
    if (!isSeat(seat)) return;
    // The clock must be hidden before checkDoubleEnd runs, or this seat would still look undecided
    // and the stage would not end.
    stopTime(seat);
    playSeatVoice(seat, "music/voice_man/Man_jiabei.mp3", "music/voice_woman/Woman_jiabei.mp3");
    setStatusPicture(viewOfSeat(seat), "other/double.png");
    // Flags are kept by position relative to the landlord, not by seat or view. With the landlord
    // at seat 2, seat 0 gives (0 - 2 + 4) % 3 = 2, LANDLORD_NEXT.
    doubleFlags[sideOfSeat(seat)] = true;
    updateGameMultiple();
    checkDoubleEnd();
}

void LandlordsScene::NoDouble(int seat) {
    if (!isSeat(seat)) return;
    stopTime(seat);
    playSeatVoice(seat, "music/voice_man/Man_bujiabei.mp3", "music/voice_woman/Woman_bujiabei.mp3");
    setStatusPicture(viewOfSeat(seat), "other/no_double.png");
    checkDoubleEnd();
}

void LandlordsScene::checkDoubleEnd() {
    // Only the stage itself waits for its last answer: a turn already begun is not moved back.
    if (tableState != GAME_DOUBLE) return;
    // One clock still showing means one seat has not answered, and its own answer will bring the
    // check back here.
    for (engine::ImageView* clock : clockImage)
        if (clock->isVisible()) return;
    scheduleOnce(
        [this](float) {
            // The state is tested again when the delay is over, because the table may have left
            // the double stage in the meantime.
            if (tableState == GAME_DOUBLE) endDoubleStage();
        },
        doubleEndDelay, stageKey);
}

void LandlordsScene::endDoubleStage() {
    doubleButton->setVisible(false);
    noDoubleButton->setVisible(false);
    // Selection is enabled before the turn starts, since a landlord at the own seat may have the
    // whole hand lifted as a selection inside startPlayHand.
    ownHandHeap->setSelectState(true);
    startPlayHand(landlordSeat);
}

void LandlordsScene::onBtnDouble() {
    doubleButton->setVisible(false);
    noDoubleButton->setVisible(false);
    // The own clock is not stopped here. That happens in Double, which the subclass calls once the
    // answer counts, and the stage goes on waiting until then.
    onDouble();
    focusLowestCard();
}

void LandlordsScene::onBtnNoDouble() {
    doubleButton->setVisible(false);
    noDoubleButton->setVisible(false);
    onNoDouble();
    focusLowestCard();
}

// ---- clocks ----

int LandlordsScene::getClockSeconds(int seat) const {
    if (!isSeat(seat)) return -1;
    engine::ImageView* image = clockImage[viewOfSeat(seat)];
    engine::TextAtlas* label = clockLabel(image);
    // The label's text is the counter itself; no separate number of remaining seconds is kept. A
    // hidden clock gives -1 even if old digits are still in the label.
    return image->isVisible() && label ? std::atoi(label->getString().c_str()) : -1;
}

void LandlordsScene::startTime(int seat, int seconds) {
    if (seat == -1) {
        for (int s = 0; s < 3; ++s) startTime(s, seconds);
        return;
    }
    if (!isSeat(seat)) return;
    // Restarting a running clock drops its old timer and alarm first, so one seat never has two
    // ticking timers.
    stopTime(seat);
    // Elapsed time is indexed by absolute seat, while the images, labels and alarms are indexed by
    // view. Mixing them up goes unnoticed as long as the own seat is 1, where both numbers agree.
    clockElapsed[seat] = 0;
    const int view = viewOfSeat(seat);
    clockImage[view]->setVisible(true);
    if (engine::TextAtlas* label = clockLabel(clockImage[view]))
        label->setProperty(std::to_string(seconds), kClockFont, 16, 20, "0");
    // The last seconds of an earlier countdown may have left the red digits and the other clock
    // picture, so both are set back on each start.
    clockImage[view]->loadTexture("other/clock_icon.png");
    for (int v = 0; v < 3; ++v) removeAlarm(v);
    // The key carries the seat number, which lets three clocks run side by side in the double
    // stage and be stopped one by one.
    schedule([this, seat](float dt) { clock(dt, seat); }, clockKeyPrefix + std::to_string(seat));
}

void LandlordsScene::stopTime(int seat) {
    if (seat == -1) {
        for (int s = 0; s < 3; ++s) stopTime(s);
        return;
    }
    if (!isSeat(seat)) return;
    const int view = viewOfSeat(seat);
    clockImage[view]->setVisible(false);
    removeAlarm(view);
    unschedule(clockKeyPrefix + std::to_string(seat));
}

void LandlordsScene::removeAlarm(int view) {
    // Null means no alarm is showing, so repeated calls are harmless. That matters because an
    // alarm can end by its own delay, by stopTime or by the start of another clock.
    if (!clockAlarm[view]) return;
    clockAlarm[view]->stopAllActions();
    clockAlarm[view]->removeFromParentAndCleanup(true);
    // Gives back the reference taken in showClockAction. It comes last because that reference
    // keeps the armature alive while it is stopped and detached.
    clockAlarm[view]->release();
    clockAlarm[view] = nullptr;
}

void LandlordsScene::clock(float dt, int seat) {
    clockElapsed[seat] += dt;
    if (clockElapsed[seat] < 1.0f) return;
    // The remainder is carried over so the clock does not drift: frames of 0.6 s and 0.6 s make
    // one tick and leave 0.2 s. After a long stall of 3.5 s, 2.5 s would remain, so the next line
    // drops it and just one second is taken off.
    clockElapsed[seat] -= 1.0f;
    if (clockElapsed[seat] >= 1.0f) clockElapsed[seat] = 0;  // one tick per frame at most
    const int view = viewOfSeat(seat);
    engine::TextAtlas* label = clockLabel(clockImage[view]);
    if (!label) return;
    // The label shows the seconds still left. A clock of 10 shows 9 down to 1 on its first nine
    // ticks and times out on the tenth, after 10 seconds.
    const int n = std::atoi(label->getString().c_str()) - 1;
    // A clock started at 0 seconds (a restored one) times out on its first tick.
    if (n <= 0) {
        // The clock is stopped before the time-out is reported. The handler may start the next
        // turn and its clock, and stopping afterwards could take down a clock that had just been
        // started.
        stopTime(seat);
        onTimeOut(seat);
        return;
    }
    // The red digits and the alarm are set on the first tick within the warning time. Later ticks
    // find the alarm and just change the number; if no armature could be made, the next tick tries
    // again.
    if (!clockAlarm[view]) {
        const int warn = parseJsonData::GetInstance()->clockWarnSeconds;
        if (n <= warn) {
            label->setProperty(std::to_string(n), kClockWarnFont, 16, 20, "0");
            showClockAction(view);
        }
    }
    label->setString(std::to_string(n));
}

void LandlordsScene::showClockAction(int view) {
    clockImage[view]->loadTexture("other/clock_lucency.png");
    removeAlarm(view);
    engine::Armature* alarm = GameAction::GetInstance()->showClockAction();
    if (!alarm) return;  // logged by the maker
    // Held with an own reference, so the stored pointer stays valid until removeAlarm releases it,
    // even if the node is detached from the table earlier.
    alarm->retain();
    clockAlarm[view] = alarm;
    alarm->setPosition(clockImage[view]->getPosition());
    alarm->getAnimation()->playWithIndex(0);
    addChild(alarm, 10000);
    alarm->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(parseJsonData::GetInstance()->clockWarnSeconds)),
        engine::CallFunc::create([this, view] { removeAlarm(view); }), nullptr));
}

// ---- turns ----

void LandlordsScene::startPlayHand(int seat) {
    if (!isSeat(seat)) {
        ENGINE_LOGE("LandlordsScene: refused a turn of seat %d", seat);
        return;
    }
    // A delayed own move remembers the number of its turn; raising it here makes moves left from
    // earlier turns do nothing.
    ++turnSerial;
    cancelOwnMove();
    // A turn ends every wait of the stages before it and every other seat's clock: one play
    // clock runs at a time.
    unschedule(stageKey);
    stopTime(-1);
    tableState = GAME_PLAY_HAND;
    const bool own = seat == getSeatNumber();
    // After one missed turn the own seat gets 15 seconds instead of 25. A second miss switches
    // auto-play on, so no longer count is needed here.
    startTime(seat, own && ownTimeOutCount == 1 ? shortTurnSeconds : turnSeconds);
    currentSeat = seat;
    lastOutPokers.clear();
    const LandlordPokerSet none;
    ownHandHeap->setLastPokers(&none, LandlordPokerSet::UNKNOWN_TYPE);
    int lastSeat = -1;
    // The play to beat is read from the rows on the table: the previous seat is (seat + 2) % 3,
    // the one before it (seat + 1) % 3. For seat 0 these are 2, then 1. A row is cleared when its
    // seat's turn begins, so a seat that passed has an empty one. If both are empty, the other two
    // passed or the hand has just begun, and the seat leads.
    for (int back : {2, 1}) {
        const int candidate = (seat + back) % 3;
        PokerHeap* row = getOutHeap(viewOfSeat(candidate));
        if (row->getQuantity() == 0) continue;
        for (const auto& entry : row->getPokers()) lastOutPokers.addPoker(entry.first->getPoker());
        lastSeat = candidate;
        break;
    }
    if (lastSeat < 0) {
        onePlayHand(seat);
    } else {
        // lastOutType still comes from the last real play, since a pass does not change it. The
        // scene sets up hints and buttons before the subclass hook runs, because that hook may act
        // on the turn at once.
        noOnePlayHand(seat, lastOutPokers, lastOutType);
        onNoOneOutPoker(seat, lastSeat, lastOutPokers, lastOutType);
    }
}

void LandlordsScene::onePlayHand(int seat) {
    // A new round starts: the leader's own earlier row is still lying there, and it must go as
    // well.
    upOutHeap->clear();
    ownOutHeap->clear();
    downOutHeap->clear();
    lastOutType = LandlordPokerSet::UNKNOWN_TYPE;
    statusImage[viewOfSeat(seat)]->setVisible(false);
    if (seat == getSeatNumber()) {
        const LandlordPokerSet none;
        ownHandHeap->setLastPokers(&none, LandlordPokerSet::UNKNOWN_TYPE);
        hintSets.clear();
        ownHandHeap->getHandPoker().oneOutPokerHint(hintSets);
        // A cursor at the end means no hint has been shown, so the first press of the hint button
        // wraps to entry 0.
        hintCursor = hintSets.size();
        if (!ownTrusteeship) {
            // The leader has to play something, so just the play and hint buttons appear and no
            // pass button.
            outCardButton->setPosition(engine::Vec2(720, 270));
            hintButton->setPosition(engine::Vec2(520, 270));
            outCardButton->setVisible(true);
            hintButton->setVisible(true);
        }
    }
    // Kept as the last step: the hook may rearrange the buttons placed above, or play the last
    // card and so move the table on from inside this call.
    onOneOutPoker(seat);
}

void LandlordsScene::noOnePlayHand(int seat, const LandlordPokerSet& set, LandlordPokerSet::TYPE type) {
    const int view = viewOfSeat(seat);
    // The seat's row from the previous round goes before it acts. If it then passes, the empty row
    // lets startPlayHand look past it to the older play.
    getOutHeap(view)->clear();
    statusImage[view]->setVisible(false);
    if (seat != getSeatNumber()) return;
    ownHandHeap->setLastPokers(&set, type);
    hintSets.clear();
    ownHandHeap->findGreaterThanPoker(&lastOutPokers, hintSets, lastOutType);
    hintCursor = hintSets.size();
    // Auto-play needs no buttons; its move comes from onNoOneOutPoker after this method returns.
    if (ownTrusteeship) return;
    // With nothing in the hand that beats the last play, passing is the one choice left, so a
    // single button is offered and takes the focus.
    if (hintSets.empty()) {
        cannotOutButton->setVisible(true);
        ownHandHeap->setFocus(cannotOutButton);
    } else {
        outCardButton->setPosition(engine::Vec2(640, 270));
        hintButton->setPosition(engine::Vec2(464, 270));
        outCardButton->setVisible(true);
        passButton->setVisible(true);
        hintButton->setVisible(true);
        ownHandHeap->setFocus(hintButton);
    }
}

void LandlordsScene::onOneOutPoker(int seat) {
    if (seat != getSeatNumber()) return;
    if (ownTrusteeship)
        scheduleOwnMove(true);
    else
        capacityLiftPoker();
}

void LandlordsScene::onNoOneOutPoker(int seat, int, LandlordPokerSet&, LandlordPokerSet::TYPE) {
    // Under auto-play the own seat passes whenever there is a play to beat, even if the hand could
    // beat it. It plays a card only when it leads.
    if (seat == getSeatNumber() && ownTrusteeship) scheduleOwnMove(false);
}

void LandlordsScene::scheduleOwnMove(bool lead) {
    // Copied into the callback, so the comparison after the delay is with the number of the turn
    // that asked for the move.
    const unsigned turn = turnSerial;
    scheduleOnce(
        [this, lead, turn](float) {
            // Only for the turn it was made for, and only while auto-play is still on.
            if (turn != turnSerial || !ownTrusteeship || currentSeat != getSeatNumber() || tableState != GAME_PLAY_HAND)
                return;
            if (lead) {
                LandlordPokerSet lowest = lowestOwnCard();
                if (lowest.size() > 0) btnOutCard(&lowest, LandlordPokerSet::SINGLE);
            } else {
                btnNoOut();
            }
        },
        ownMoveDelay, ownMoveKey);
}

void LandlordsScene::cancelOwnMove() { unschedule(ownMoveKey); }

LandlordPokerSet LandlordsScene::lowestOwnCard() const {
    LandlordPokerSet lowest;
    // Relies on the hand heap keeping its lowest card at index 0. An empty hand gives an empty
    // set, which the callers test before playing it.
    if (PokerSprite* card = ownHandHeap->getPokerSpriteFromIndex(0)) lowest.addPoker(card->getPoker());
    return lowest;
}

void LandlordsScene::focusLowestCard() {
    if (PokerSprite* card = ownHandHeap->getPokerSpriteFromIndex(0))
        ownHandHeap->setFocus(card);
    else
        ownHandHeap->moveNextFocus();
}

void LandlordsScene::hideActionButtons() {
    for (engine::Button* button : {outCardButton, cannotOutButton, passButton, hintButton}) button->setVisible(false);
}

void LandlordsScene::capacityLiftPoker() {
    // Called when the own seat leads. If the whole hand forms a single play it is selected in
    // advance, so one press ends the hand; in the other cases the selection is left to the player.
    const unsigned n = ownHandHeap->getQuantity();
    if (n == 0) return;
    LandlordPokerSet whole;
    for (const auto& entry : ownHandHeap->getPokers()) whole.addPoker(entry.first->getPoker());
    // A last single card leaves no choice, so it is played at once without waiting for a button.
    if (n == 1) {
        outCardButton->setVisible(false);
        hintButton->setVisible(false);
        btnOutCard(&whole, whole.getType(0));
        return;
    }
    int counts[16] = {};
    for (const auto& entry : ownHandHeap->getPokers()) ++counts[entry.first->getPoker().count];
    // Four of a kind within a larger hand is a bomb the player may prefer to keep apart. Four
    // sevens with two single cards are therefore not lifted as one play, while a hand of just the
    // four sevens is.
    if (n > 4)
        for (int c = poker::COUNT_A; c <= poker::COUNT_K; ++c)
            if (counts[c] == 4) return;
    // The pair of jokers is treated like a bomb: lifted when it is the whole hand, left alone when
    // other cards are with it.
    if (n > 2 && counts[poker::SMALL_JOKER] && counts[poker::BIG_JOKER]) return;
    const LandlordPokerSet::TYPE type = whole.getType(0);
    if (type == LandlordPokerSet::ERROR_TYPE) return;
    ownHandHeap->setSelectPokers(&whole);
    ownHandHeap->setFocus(outCardButton);
    // outPoker compares this with the type actually played and skips the guide animation when they
    // match.
    ownHandHeap->capacityType = type;
    hintButton->setVisible(false);
    outCardButton->setPosition(engine::Vec2(640, 270));
}

// ---- own buttons ----

void LandlordsScene::onbtnOutCard() {
    // Pressing a button shows that the player is there, so missed turns must follow one another to
    // lead to auto-play.
    ownTimeOutCount = 0;
    AudioManager::GetInstance()->btnSound();
    LandlordPokerSet selected;
    ownHandHeap->getSelectLandlordPokerSet(selected);
    const bool lead = lastOutPokers.size() == 0;
    LandlordPokerSet::TYPE type = LandlordPokerSet::ERROR_TYPE;
    // A leader may play any valid combination. Otherwise the selection must beat the last play,
    // and its type is read in relation to that play's type, since the same cards may allow more
    // than one reading. If neither applies, type stays ERROR_TYPE.
    if (lead) {
        type = selected.getType(0);
    } else if (selected.isGreaterThan(&lastOutPokers, lastOutType) == LandlordPokerSet::GREATER) {
        type = selected.getType(lastOutType);
    }
    if (type == LandlordPokerSet::ERROR_TYPE || type == LandlordPokerSet::MISMATCH_TYPE) {
        // A selection that cannot be played is just dropped. The buttons stay and the clock runs
        // on, so the player can choose again within the same turn.
        ownHandHeap->allNoSelect();
        return;
    }
    hideActionButtons();
    stopTime(getSeatNumber());
    focusLowestCard();
    // The set is a local variable, so the pointer is good only during this call; a subclass that
    // sends or plays it later has to copy it.
    btnOutCard(&selected, type);
}

void LandlordsScene::btn_not_out_card() {
    ownTimeOutCount = 0;
    AudioManager::GetInstance()->btnSound();
    hideActionButtons();
    stopTime(getSeatNumber());
    focusLowestCard();
    btnNoOut();
}

void LandlordsScene::btn_hint_card() {
    AudioManager::GetInstance()->btnSound();
    if (hintSets.empty()) return;
    // Steps through the hints in a circle. With three hints the cursor starts at 3, and presses
    // show 0, 1, 2 and then 0 again.
    hintCursor = hintCursor + 1 >= hintSets.size() ? 0 : hintCursor + 1;
    if (hintCursor >= hintSets.size()) hintCursor = 0;
    const LandlordPokerSet& hint = hintSets[hintCursor];
    ownHandHeap->setSelectPokers(&hint);
    // Stored so that playing the hinted combination as a lead does not bring up the guide
    // animation in outPoker.
    ownHandHeap->capacityType = hint.getType(lastOutType);
}

void LandlordsScene::back_hall() { btnReturn(); }

void LandlordsScene::btnHidePlacePoker() {
    // The way out when there is nothing left to decline, deselect or pass.
    auto toHall = [this] {
        ownHandHeap->setFocus(backButton);
        btnReturn();
    };
    // While an own answer is due in the doubling or the bidding, back means no. Once the button is
    // gone the answer has been given, and back leaves the table.
    if (tableState == GAME_DOUBLE) {
        if (noDoubleButton->isVisible())
            onBtnNoDouble();
        else
            toHall();
        return;
    }
    if (tableState == GAME_ROB_LANDLORD) {
        if (noCallButton->isVisible())
            showNoCallHost();
        else
            toHall();
        return;
    }
    LandlordPokerSet selected;
    ownHandHeap->getSelectLandlordPokerSet(selected);
    // In a turn, back undoes one step at a time: a first press drops the selection, the next one
    // passes if passing is possible. A leader has no pass button, so for a leader without a
    // selection it leads to the hall.
    if (selected.size() > 0)
        ownHandHeap->allNoSelect();
    else if (passButton->isVisible() || cannotOutButton->isVisible())
        btn_not_out_card();
    else
        toHall();
}

// ---- plays and passes ----

void LandlordsScene::outPoker(int seat, const LandlordPokerSet& set, LandlordPokerSet::TYPE type) {
    std::vector<poker> cards(set.begin(), set.end());
    // viewOfSeat is used only for a checked seat. The -1 makes held false below, so a bad seat is
    // refused before any array is indexed with it.
    const int view = isSeat(seat) ? viewOfSeat(seat) : -1;
    bool held = view >= 0 && !cards.empty();
    if (held && view == VIEW_OWN)
        for (const poker& card : cards) held = held && ownHandHeap->getPokerSprite(card) != nullptr;
    // Twenty is the largest hand possible, the landlord's 17 dealt cards plus the 3 bottom ones. A
    // type outside SINGLE to BOMB, such as an error value, is refused too, before the clock or the
    // heaps are touched.
    if (!held || !isCardList(cards, 20) || type < LandlordPokerSet::SINGLE || type > LandlordPokerSet::BOMB) {
        ENGINE_LOGE("LandlordsScene: refused a play of %zu cards by seat %d", cards.size(), seat);
        return;
    }
    stopTime(seat);
    cancelOwnMove();
    const bool lead = lastOutPokers.size() == 0;
    // The guide plays for an own lead whose type differs from the one noted when the cards were
    // lifted or hinted.
    if (lead && view == VIEW_OWN && ownHandHeap->capacityType != type) {
        if (GuideAnimation* guide = GuideAnimation::loadGuideAnimationAndPlayVoice(type)) {
            guide->setPosition(1140, 170);
            addChild(guide, 10000);
            guide->startAnimation();
        }
    }
    const msg::data::CardType wireType = OtherControl::cts_TypeChange(&set, type);
    const bool male = seatIsMan[view] != 0;
    AudioManager::GetInstance()->chuPaiSound(wireType, lead, male, set);
    if (type == LandlordPokerSet::BOMB) setBombCount(view, bombCount[view] + 1);
    // Kept for the next turn: startPlayHand collects the cards to beat from the rows, but their
    // type is remembered only here.
    lastOutType = type;
    PokerHeap* hand = getHandHeap(view);
    PokerHeap* row = getOutHeap(view);
    if (view == VIEW_OWN) {
        ownOutHeap->clear();
        // Own cards move from the hand to the row. For an opponent the row is filled from the
        // played set instead and the hand is reduced afterwards.
        ownHandHeap->movePokers(ownOutHeap, &set);
        ownHandHeap->updatePosition();
    } else {
        row->clear();
        row->addPokers(&set);
        // Done before the cards leave the hand, because the starting point is measured from the
        // card backs as they lie at this moment.
        if (type == LandlordPokerSet::SINGLE || type == LandlordPokerSet::PAIR) flyInPlayedRow(view);
        hand->removePokers(&set);
        updateShowPokerCount(view);
    }
    SpecialEffectsManage::getInstance()->pushSpecialEffects(this, wireType, view);
    const unsigned left = hand->getQuantity();
    if (left == 1 || left == 2) AudioManager::GetInstance()->lastCards(male, static_cast<int>(left));
    if (seat == landlordSeat) {
        // Counts the landlord's plays in this hand; passes do not add to it, and endRobLandlord
        // sets it back to 0.
        ++landlordOutCount;
        if (PokerSprite* lowest = row->getPokerSpriteFromIndex(0)) {
            engine::Sprite* marker = engine::Sprite::create("other/out_cards_host.png");
            marker->setAnchorPoint(engine::Vec2(1, 1));
            marker->setPosition(engine::Vec2(lowest->getContentSize().width, lowest->getContentSize().height));
            // The marker is a child of the row's first card, so it goes away with that card when
            // the row is cleared.
            lowest->addChild(marker);
        }
    }
    // An empty hand ends the game before another turn or clock can start. The landlord wins if the
    // seat that just played is the landlord's, otherwise the other two do.
    if (left == 0) {
        endGame(seat == landlordSeat);
        return;
    }
    if (view == VIEW_OWN) ownHandHeap->allNoSelect();
    startPlayHand((seat + 1) % 3);
}

void LandlordsScene::flyInPlayedRow(int view) {
    // The row starts on the table's side of the seat's column (its card backs and its portrait
    // panel), level with the card backs' middle: there it covers neither the backs with their
    // count nor a portrait or caption, and it never leaves the screen.
    constexpr float kStartScale = 2;
    constexpr float kGap = 6;
    constexpr float kTime = 0.25f;
    PokerHeap* row = getOutHeap(view);
    const PokerHeap* hand = getHandHeap(view);
    const engine::Vec2 place = playedRowPlace[static_cast<size_t>(view)];
    // Measured as if the row stood at the origin at double size. The box's lower left corner is
    // then the offset between the heap's position and its visible edge, and it is taken off again
    // when the row is placed.
    const engine::Rect cards = cardsBox(row, kStartScale, engine::Vec2(0, 0));
    const engine::Rect backs = cardsBox(hand, hand->getScale(), hand->getPosition());
    const engine::Node* panel = headImage[static_cast<size_t>(view)]->getParent();
    // The panel lies in the layout, not directly in the table, so its corners go through world
    // space to be comparable with the heap's box.
    const engine::Vec2 panelLow = convertToNodeSpace(panel->convertToWorldSpace(engine::Vec2(0, 0)));
    const engine::Vec2 panelHigh = convertToNodeSpace(
        panel->convertToWorldSpace(engine::Vec2(panel->getContentSize().width, panel->getContentSize().height)));
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    // The up seat's row starts to the right of its column, the other one to the left. On the left
    // side the row's own width is subtracted too, so that its right edge ends at the gap.
    float left = view == VIEW_UP ? std::max(backs.getMaxX(), panelHigh.x) + kGap
                                 : std::min(backs.getMinX(), panelLow.x) - kGap - cards.size.width;
    float bottom = backs.getMidY() - cards.size.height / 2;
    // The upper limit is applied before the lower one, so a row wider than the screen would start
    // at 0 rather than at a negative position.
    left = std::max(0.0f, std::min(left, screen.width - cards.size.width));
    bottom = std::max(0.0f, std::min(bottom, screen.height - cards.size.height));
    // A fly-in of the previous play may still be running on this row; left alone, it would pull
    // against the new scale and move.
    row->stopAllActions();
    row->setScale(kStartScale);
    // With a box from -100 and a wanted left edge of 300, the heap is set at 400, and its leftmost
    // card then begins at 300.
    row->setPosition(engine::Vec2(left - cards.getMinX(), bottom - cards.getMinY()));
    row->runAction(engine::ScaleTo::create(kTime, 1));
    row->runAction(engine::MoveTo::create(kTime, place));
}

void LandlordsScene::noOutPoker(int seat) {
    if (!isSeat(seat)) {
        ENGINE_LOGE("LandlordsScene: refused a pass of seat %d", seat);
        return;
    }
    stopTime(seat);
    cancelOwnMove();
    const int view = viewOfSeat(seat);
    // Cards raised but not played go back down, so the next turn does not begin with an old
    // selection.
    if (view == VIEW_OWN) ownHandHeap->allNoSelect();
    setStatusPicture(view, "other/no_out.png");
    char man[48], woman[48];
    // One number is drawn for both file names, and playSeatVoice then picks the man's or the
    // woman's file for the seat.
    const int voice = 1 + OtherControl::rand_min_max(0, 2);
    std::snprintf(man, sizeof man, "music/voice_man/Man_buyao%d.mp3", voice);
    std::snprintf(woman, sizeof woman, "music/voice_woman/Woman_buyao%d.mp3", voice);
    playSeatVoice(seat, man, woman);
    // The seat's row was emptied when its turn began, so the next seat sees this pass as an empty
    // row and must beat the older play, if there is one.
    startPlayHand((seat + 1) % 3);
}

// ---- time-outs and auto-play ----

void LandlordsScene::onTimeOut(int seat) {
    // Here just the own seat gets a default move. A subclass that wants to act on an opponent's
    // time-out has to override this hook.
    if (seat != getSeatNumber()) return;
    if (tableState == GAME_PLAY_HAND) {
        hideActionButtons();
        // Raised before the move is made, since that move may already start further turns whose
        // length depends on the count.
        ++ownTimeOutCount;
        // The default is the cheapest legal move: a leader cannot pass and plays the lowest single
        // card, any other turn is passed.
        if (lastOutPokers.size() == 0) {
            LandlordPokerSet lowest = lowestOwnCard();
            if (lowest.size() > 0) btnOutCard(&lowest, LandlordPokerSet::SINGLE);
        } else {
            btnNoOut();
        }
    } else if (tableState == GAME_DOUBLE) {
        // A missed double answer counts as a no but does not bring auto-play closer, unlike a
        // missed bid or turn.
        doubleButton->setVisible(false);
        noDoubleButton->setVisible(false);
        onNoDouble();
        focusLowestCard();
    } else if (tableState == GAME_ROB_LANDLORD) {
        callButton->setVisible(false);
        noCallButton->setVisible(false);
        btnNoRob();
        ++ownTimeOutCount;
        focusLowestCard();
    }
    // Two misses switch auto-play on, for example one bid and the first turn, if no play or pass
    // button was pressed in between.
    if (ownTimeOutCount == 2 && !ownTrusteeship) setOwnTrusteeshipState(true);
}

void LandlordsScene::setOwnTrusteeshipState(bool on) {
    // Setting the same state again changes nothing and does not call the hook, so the subclass
    // hears of real changes only.
    if (on == ownTrusteeship) return;
    ownTimeOutCount = 0;
    ownTrusteeshipBanner->setVisible(on);
    ownTrusteeship = on;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // The key and touch listeners exist in the dispatcher only during auto-play. The flag keeps
    // adding and removing in pairs, so they are never registered twice.
    if (on && !listenersRegistered) {
        dispatcher->addEventListenerWithSceneGraphPriority(trusteeshipKeyListener, ownTrusteeshipBanner);
        dispatcher->addEventListenerWithSceneGraphPriority(trusteeshipTouchListener, ownTrusteeshipBanner);
        listenersRegistered = true;
    } else if (!on && listenersRegistered) {
        dispatcher->removeEventListener(trusteeshipKeyListener);
        dispatcher->removeEventListener(trusteeshipTouchListener);
        listenersRegistered = false;
        // A move already waiting belongs to auto-play; the player who has just taken over must not
        // have it made for them.
        cancelOwnMove();
    }
    // Comes last, so the hook sees the new state. Switching on in the middle of an own turn
    // schedules no move here; the scene does that itself from the next turn on.
    onChangeTrusteeshipState(on);
}

void LandlordsScene::setUpTrusteeshipState(bool on) { upTrusteeshipMarker->setVisible(on); }

void LandlordsScene::setDownTrusteeshipState(bool on) { downTrusteeshipMarker->setVisible(on); }

// ---- small helpers ----

void LandlordsScene::setStatusPicture(int view, const std::string& picture) {
    statusImage[view]->loadTexture(picture);
    statusImage[view]->setVisible(true);
}

void LandlordsScene::playSeatVoice(int seat, const char* manFile, const char* womanFile) {
    // The argument is an absolute seat, while the man or woman setting is stored by view, hence
    // the conversion.
    AudioManager::GetInstance()->playSound(seatIsMan[viewOfSeat(seat)] ? manFile : womanFile);
}

void LandlordsScene::refreshOpponentCounts() {
    updateShowPokerCount(VIEW_UP);
    updateShowPokerCount(VIEW_DOWN);
}
