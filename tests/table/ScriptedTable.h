/*
 * Replaces the hooks of the table under test so that a hand can run without a player, and records
 * what was called and when. create() fixes the seat and the deck before the base class starts up.
 * The base class then calls the hooks, and a hook that has an answer gives it back within the same
 * call, through endRobLandlord or outPoker for example. Events are noted before control is passed
 * on, so whatever a hook causes stands after it in the list.
 */
#pragma once
// A table driven by script: it answers the table's hooks the way a table without a server does
// (the own buttons act at once, the opponents pass when following and lead their lowest card)
// and writes every hook call into an event list, so a test can drive a whole hand and read what
// happened in which frame.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "GameResult.h"
#include "PokerText.h"

namespace tabletest {

class ScriptedTable : public GameResult {
public:
    // Seat and deck are set before init() so that anything init() reaches can use them. A failed
    // init() releases the object and returns null; otherwise the table is autoreleased, and the
    // caller has to add it to a node or retain it.
    static ScriptedTable* create(int ownSeat, std::vector<poker> deck) {
        auto* table = new ScriptedTable();
        table->ownSeat = ownSeat;
        table->deck = std::move(deck);
        if (!table->init()) {
            table->release();
            return nullptr;
        }
        table->autorelease();
        return table;
    }

    // A deck that deals these hands to seats 0, 1 and 2 and these bottom cards; the cards not
    // named fill the hands in card order.
    static std::vector<poker> deckFor(const std::string& seat0, const std::string& seat1, const std::string& bottom) {
        // The bottom has to name three cards and each hand at most 17, none twice. Then 54 - 3 =
        // 51 cards fill three hands of 17 exactly. Seat 2 names nothing and takes what seats 0 and
        // 1 leave.
        std::vector<poker> hands[3] = {pokertest::cardList(seat0), pokertest::cardList(seat1), {}};
        std::vector<poker> low = pokertest::cardList(bottom);
        auto used = [&](const poker& c) {
            for (const auto& h : hands)
                for (const poker& u : h)
                    if (u == c) return true;
            for (const poker& u : low)
                if (u == c) return true;
            return false;
        };
        std::vector<poker> rest;
        for (int color = 1; color <= 4; ++color)
            for (int count = 1; count <= 13; ++count) {
                poker c{static_cast<poker::FLOWER_COLOR>(color), static_cast<poker::COUNT>(count)};
                if (!used(c)) rest.push_back(c);
            }
        for (poker::COUNT joker : {poker::SMALL_JOKER, poker::BIG_JOKER})
            if (!used({poker::NO_COLOR, joker})) rest.push_back({poker::NO_COLOR, joker});
        for (auto& h : hands)
            while (h.size() < 17 && !rest.empty()) {
                h.push_back(rest.front());
                rest.erase(rest.begin());
            }
        std::vector<poker> out;
        // One card to each seat in turn: card i of seat s lands at 3 * i + s, so seat 1's first
        // card is at 1 and seat 0's second at 3. The bottom follows at 51 to 53.
        for (size_t i = 0; i < 17; ++i)
            for (auto& h : hands) out.push_back(h[i]);
        out.insert(out.end(), low.begin(), low.end());
        return out;
    }

    int getSeatNumber() const override { return ownSeat; }
    // Copies the deck, so a redeal that asks again gets the same cards.
    void initPokers(std::deque<poker>& out) const override { out.assign(deck.begin(), deck.end()); }

    void onEndDeal() override { note("endDeal"); }
    void onAllNoRobLandlord() override {
        note("allNoRob");
        if (redealOnRefusal) startDeal();
    }
    void btnRobLandlord() override {
        note("btnRob");
        endRobLandlord(ownSeat);
    }
    void btnNoRob() override {
        note("btnNoRob");
        nextRobLandlord();
    }
    void btnOutCard(LandlordPokerSet* set, LandlordPokerSet::TYPE type) override {
        note("btnOut " + std::to_string(set->size()) + " " + std::to_string(type));
        outPoker(ownSeat, *set, type);
    }
    void btnNoOut() override {
        note("btnNoOut");
        noOutPoker(ownSeat);
    }
    void onOneOutPoker(int seat) override {
        LandlordsScene::onOneOutPoker(seat);
        // The own seat waits for the test to press a button. An opponent leads the first card of
        // its hand as a single, which is legal on a free lead.
        if (seat == ownSeat || !opponentsPlay) return;
        // Heaps are looked up by view, not by seat, hence the conversion.
        PokerHeap* hand = getHandHeap(viewOfSeat(seat));
        LandlordPokerSet lowest;
        lowest.addPoker(hand->getPokerSpriteFromIndex(0)->getPoker());
        outPoker(seat, lowest, LandlordPokerSet::SINGLE);
    }
    void onNoOneOutPoker(int seat, int lastSeat, LandlordPokerSet& set, LandlordPokerSet::TYPE type) override {
        LandlordsScene::onNoOneOutPoker(seat, lastSeat, set, type);
        // Opponents pass on whatever lies there, so they never beat a play.
        if (seat != ownSeat && opponentsPlay) noOutPoker(seat);
    }
    void onStartRobLandlord(int seat) override { note("robTurn " + std::to_string(seat)); }
    void onEnterDoubleStage() override { note("doubleStage"); }
    void onDouble() override {
        note("onDouble");
        Double(ownSeat);
    }
    void onNoDouble() override {
        note("onNoDouble");
        NoDouble(ownSeat);
    }
    void startOutCards() override { note("bottomTaken"); }
    void startPlayHand(int seat) override {
        note("turn " + std::to_string(seat));
        LandlordsScene::startPlayHand(seat);
    }
    void onTimeOut(int seat) override {
        note("timeOut " + std::to_string(seat));
        LandlordsScene::onTimeOut(seat);
    }
    void onChangeTrusteeshipState(bool on) override { note(on ? "autoOn" : "autoOff"); }
    void onEndOutPoker(bool won) override {
        // won speaks for the landlord's side, not for the own seat.
        note(std::string("end ") + (won ? "landlord" : "farmers"));
        GameResult::onEndOutPoker(won);
    }
    void landlordWin(bool spring) override {
        // saw() compares the whole text, so a win with spring is found only as "landlordWin
        // spring".
        note(std::string("landlordWin") + (spring ? " spring" : ""));
        GameResult::landlordWin(spring);
    }
    void peasantWin(bool spring) override {
        note(std::string("peasantWin") + (spring ? " spring" : ""));
        GameResult::peasantWin(spring);
    }
    void btnReturn() override {
        note("btnReturn");
        GameResult::btnReturn();
    }
    void showUI_1() override { note("row own " + std::to_string(getOwnScore())); }
    void showUI_2() override { note("row up " + std::to_string(getUpScore())); }
    void showUI_3() override { note("row down " + std::to_string(getDownScore())); }
    void overReStart() override { note("restart"); }
    void changeOtherGame() override { note("otherTable"); }
    void backToHall() override { note("hall"); }
    void showHintLayer() override { note("leaveHint"); }

    // Whether an event was noted (exactly this text).
    bool saw(const std::string& event) const {
        for (const auto& e : events)
            if (e.text == event) return true;
        return false;
    }
    // The frame of the first such event, -1 when none.
    long frameOf(const std::string& event) const {
        for (const auto& e : events)
            if (e.text == event) return e.frame;
        return -1;
    }

    struct Event {
        long frame;
        std::string text;
    };
    std::vector<Event> events;
    // Until a test puts its own counter here, events carry frame 0 and frameOf() tells only
    // whether they happened. It must stay callable, because note() calls it for each event.
    std::function<long()> frameNow = [] { return 0L; };
    // When off, the opponents' turns stay open, for tests that play those seats themselves.
    bool opponentsPlay = true;
    bool redealOnRefusal = false;
    int ownSeat = 0;
    std::vector<poker> deck;

    using LandlordsScene::bombCount;
    using LandlordsScene::clockImage;
    using LandlordsScene::doubleEnable;

private:
    void note(const std::string& text) { events.push_back({frameNow(), text}); }
};

}  // namespace tabletest
