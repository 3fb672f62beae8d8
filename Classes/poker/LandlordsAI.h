#pragma once
// One computer player of the single-player table: it bids, leads and follows.
//
// It keeps its own copy of its cards, split into groups (see HandSplit.h), and takes every lead
// and follow decision from those groups; it reads the other two players' live hands through
// read-only pointers (the computer players see every card). The table owns the live hands and
// must keep them alive while the player may read them. The table calls, in this order:
// `initHand` after the deal, `isRobLandlords` on its bidding turn, `setLandlordsPos` once the
// landlord is known, then `oneOutPoker` on a free lead and `joinPoker` otherwise, and carries out
// each answer itself. One player is reused from hand to hand. Main thread only.
//
//   ai.initHand(seatHand, &handBefore, &handAfter);
//   if (ai.isRobLandlords()) ...;
//   ai.setLandlordsPos(LandlordsAI::LANDLORD, bottomCards);
//   ai.oneOutPoker(&out);                                   // a free lead
//   if (ai.joinPoker(table, tableType, playedBy, &out)) ... // 1: play out, 0: pass

#include <vector>

#include "HandPoker.h"
#include "LandlordPokerSet.h"

class LandlordsAI {
public:
    // Roles, as `pos` holds them.
    enum ROLE : int {
        DOWN_PEASANT = 0,  // the farmer who plays right after the landlord
        LANDLORD = 1,
        UP_PEASANT = 2,  // the farmer who plays right before the landlord
    };

    using PokerList = std::vector<LandlordPokerSet>;

    LandlordsAI() = default;
    // A computer player is bound to a seat and to the live hands it reads.
    LandlordsAI(const LandlordsAI&) = delete;
    LandlordsAI& operator=(const LandlordsAI&) = delete;

    // A new deal: `hand` becomes a copy of `mine`, the groups are emptied, the hand is not split
    // yet and `pos` is kept. `up` is the live hand of the player who plays just before this one,
    // `down` of the one just after; either may be null (then it reads as holding nothing).
    void initHand(const HandPoker& mine, const HandPoker* up, const HandPoker* down);

    // 1 to take the landlord, 0 to decline. Only meaningful before the split: it counts `hand`.
    int isRobLandlords() const;

    // Tells the player its role; the landlord adds `bottom` to its cards. Then splits the hand.
    void setLandlordsPos(int pos, const HandPoker& bottom);

    // Moves every card of `hand` into the groups. Cards still in groups are merged back first, so
    // a repeated call never loses a card.
    void analyzePoker();

    // Moves every set of every group back into `hand`.
    void again();

    // Cards of `hand` only; grouped cards are not counted.
    int getCountNumber(poker::COUNT count) const;
    // The first `n` cards of `count` in `hand`, lowest colour first, into `out` (emptied first).
    void find(poker::COUNT count, int n, std::vector<poker>& out) const;

    // The wing cost of a count: its place in rank order (3 -> 1 ... 2 -> 13, jokers 14 and 15),
    // 0 for anything else.
    static int transform(poker::COUNT count);

    // Appends copies of the `n` lowest singles (pairs) to `out` and answers their cost, or 0 and
    // leaves `out` alone when there are fewer than `n` or `n` < 1.
    int findSingle(int n, PokerList& out) const;
    int findPair(int n, PokerList& out) const;
    // The cheaper of `n` singles and `n` pairs (pairs on equal cost) into `out`: 1, or 0 and `out`
    // unchanged when neither kind has `n` sets.
    int findSingleOrPair(int n, PokerList& out) const;

    // Erases from `group` the first set with as many cards as `set` and the same lowest card.
    static void removeLandlordPokerSet(PokerList* group, const LandlordPokerSet& set);

    // A free lead: `out` (emptied first) gets the led set, whose cards leave the player. `out`
    // stays empty only when the player holds no card. A null `out` does nothing.
    void oneOutPoker(LandlordPokerSet* out);
    void oneLandlordsOutPoker(LandlordPokerSet* out);
    void oneUpPeasantOutPoker(LandlordPokerSet* out);
    void oneDownPeasantOutPoker(LandlordPokerSet* out);

    // Beat `last`, played under `type`, or pass. `playedBy` is where its player sits from here:
    // (that seat - own seat + 4) mod 3, 0 the player just before, 2 the one just after. 1 with
    // `out` holding a set that beats `last` (its cards have left the player), or 0 with `out`
    // empty. `last` is only read (its cached type may change). A null `out` passes.
    int joinPoker(LandlordPokerSet& last, LandlordPokerSet::TYPE type, int playedBy, LandlordPokerSet* out);
    int joinLandlordsOutPoker(LandlordPokerSet& last, LandlordPokerSet::TYPE type, LandlordPokerSet* out);
    int joinDownPeasantOutPoker(LandlordPokerSet& last, LandlordPokerSet::TYPE type, int playedBy,
                                LandlordPokerSet* out);
    int joinUpPeasantOutPoker(LandlordPokerSet& last, LandlordPokerSet::TYPE type, int playedBy, LandlordPokerSet* out);

    // The player's state. Invariants: the groups and `hand` are disjoint and together hold
    // exactly the player's cards; each group is in ascending order of its lowest card.
    int pos = DOWN_PEASANT;
    HandPoker hand;                       // cards in no group: all before a split, none after
    const HandPoker* upHand = nullptr;    // live hand of the player just before; not owned
    const HandPoker* downHand = nullptr;  // live hand of the player just after; not owned
    PokerList singles;
    PokerList pairs;
    PokerList threes;
    PokerList continuousSingles;
    PokerList continuousPairs;
    PokerList aircrafts;
    PokerList bombs;
    PokerList rockets;

private:
    // Finds the cards that beat `last` inside larger groups (types SINGLE to THREE_TWO); 1 when
    // it plays (and has split the hand again), 0 with the groups untouched.
    int breakGroupsOutPoker(LandlordPokerSet& last, LandlordPokerSet::TYPE type, LandlordPokerSet* out);

    // Farmers first try to go out with their whole hand; otherwise they follow freshly split.
    int playWholeHand(LandlordPokerSet& last, LandlordPokerSet::TYPE type, LandlordPokerSet* out);
    // `out` becomes the group's element `index`, which leaves the group.
    static void takeFromGroup(PokerList& group, size_t index, LandlordPokerSet* out);
    // Adds the wings to `out` and removes each from `singles` or `pairs`.
    void useWings(const PokerList& wings, LandlordPokerSet* out);
    // Leads an aircraft (`triples` = 0: a triple) with the wings `findSingleOrPair` chooses.
    void leadWithWings(PokerList& group, size_t index, LandlordPokerSet* out);
    // Plays `cards` out of the hand (after `again`), then splits again.
    void playFromHand(const LandlordPokerSet& cards, LandlordPokerSet* out);
    // `out` gets the cards, which leave `element`; wings, if any, follow; then merge and split.
    void playBroken(LandlordPokerSet& element, const LandlordPokerSet& cards, const PokerList& wings,
                    LandlordPokerSet* out);
};
