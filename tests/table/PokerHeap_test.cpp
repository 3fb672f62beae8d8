// Card heaps: layout and stacking, refusal of a card held twice, the hand kept in step, lifting
// on the frame clock, touch selection, gliding to another heap and turning all cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PokerHeap.h"
#include "TableTest.h"
#include "renderer/SpriteFrameCache.h"

namespace {

using engine::Vec2;
using tabletest::card;
using tabletest::set;

// Twenty different cards, lowest first.
const char* const kTwenty = "3 3 3 3 4 4 4 4 5 5 5 5 6 6 6 6 7 7 7 7";

// Copies a heap's hand into the type that set() returns, so that the two can be compared with ==.
LandlordPokerSet asSet(const HandPoker& hand) {
    LandlordPokerSet cards;
    cards.addPokerSet(&hand);
    return cards;
}

// Because the list runs from the lowest card up, a larger n only adds higher cards. n must not
// exceed 20, since the loop indexes the full set without a check.
LandlordPokerSet firstCards(unsigned n) {
    LandlordPokerSet all = set(kTwenty), some;
    for (unsigned i = 0; i < n; ++i) some.addPoker(all[i]);
    return some;
}

class PokerHeapTest : public tabletest::TableTest {
protected:
    // The heap becomes a direct child of the scene, so its place on the scene is its own position,
    // and a card's place is the sum of the heap's and the card's positions. Several tests rely on
    // that sum.
    PokerHeap* heap(PokerHeap::ARRANGE_WAY way, float spacing = 40, PokerSprite::IMG_SIZE_TYPE size = PokerSprite::BIG,
                    bool faceDown = false) {
        PokerHeap* h = PokerHeap::create(way, spacing, size, faceDown);
        scene->addChild(h);
        return h;
    }
    // Gives the height relative to the heap, where 0 is a card at rest in a row. The card must be
    // held, as the sprite is used without a null check.
    float y(PokerHeap* h, const char* text) { return h->getPokerSprite(card(text))->getPositionY(); }
};

// Index 0 is the lowest card and sits at the right of a row or the top of a column, so coordinates
// fall by one spacing per index. For 17 big cards aligned left, the highest card is centred at 60,
// half a card's width from the heap's origin, and the lowest at 60 + 16 * 40 = 700.
TEST_F(PokerHeapTest, LaysOutRowsAndColumnsOfEverySize) {
    struct Case {
        const char* name;
        PokerHeap::ARRANGE_WAY way;
        PokerSprite::IMG_SIZE_TYPE size;
        unsigned n;
        // In each case first minus last is (n - 1) * spacing. Two middle cards in a centred row
        // show the truncation: the row is 80 + 25 = 105 wide, its half becomes 52, and 52 - 40 =
        // 12 leaves the other card at 12 - 25 = -13.
        int first;  // the lowest card's coordinate along the heap
        int last;   // the highest card's
    } cases[] = {
        {"big_horizontal_left_1", PokerHeap::HORIZONTAL_LEFT, PokerSprite::BIG, 1, 60, 60},
        {"big_horizontal_left_2", PokerHeap::HORIZONTAL_LEFT, PokerSprite::BIG, 2, 100, 60},
        {"big_horizontal_left_17", PokerHeap::HORIZONTAL_LEFT, PokerSprite::BIG, 17, 700, 60},
        {"big_horizontal_left_20", PokerHeap::HORIZONTAL_LEFT, PokerSprite::BIG, 20, 820, 60},
        {"big_horizontal_center_1", PokerHeap::HORIZONTAL_CENTER, PokerSprite::BIG, 1, 0, 0},
        {"big_horizontal_center_2", PokerHeap::HORIZONTAL_CENTER, PokerSprite::BIG, 2, 20, -20},
        {"big_horizontal_center_17", PokerHeap::HORIZONTAL_CENTER, PokerSprite::BIG, 17, 320, -320},
        {"big_horizontal_center_20", PokerHeap::HORIZONTAL_CENTER, PokerSprite::BIG, 20, 380, -380},
        {"big_horizontal_right_1", PokerHeap::HORIZONTAL_RIGHT, PokerSprite::BIG, 1, -60, -60},
        {"big_horizontal_right_2", PokerHeap::HORIZONTAL_RIGHT, PokerSprite::BIG, 2, -60, -100},
        {"big_horizontal_right_17", PokerHeap::HORIZONTAL_RIGHT, PokerSprite::BIG, 17, -60, -700},
        {"big_horizontal_right_20", PokerHeap::HORIZONTAL_RIGHT, PokerSprite::BIG, 20, -60, -820},
        {"big_vertical_top_1", PokerHeap::VERTICAL_TOP, PokerSprite::BIG, 1, -80, -80},
        {"big_vertical_top_2", PokerHeap::VERTICAL_TOP, PokerSprite::BIG, 2, -80, -120},
        {"big_vertical_top_17", PokerHeap::VERTICAL_TOP, PokerSprite::BIG, 17, -80, -720},
        {"big_vertical_top_20", PokerHeap::VERTICAL_TOP, PokerSprite::BIG, 20, -80, -840},
        {"big_vertical_center_1", PokerHeap::VERTICAL_CENTER, PokerSprite::BIG, 1, 0, 0},
        {"big_vertical_center_2", PokerHeap::VERTICAL_CENTER, PokerSprite::BIG, 2, 20, -20},
        {"big_vertical_center_17", PokerHeap::VERTICAL_CENTER, PokerSprite::BIG, 17, 320, -320},
        {"big_vertical_center_20", PokerHeap::VERTICAL_CENTER, PokerSprite::BIG, 20, 380, -380},
        {"big_vertical_bottom_1", PokerHeap::VERTICAL_BOTTOM, PokerSprite::BIG, 1, 80, 80},
        {"big_vertical_bottom_2", PokerHeap::VERTICAL_BOTTOM, PokerSprite::BIG, 2, 120, 80},
        {"big_vertical_bottom_17", PokerHeap::VERTICAL_BOTTOM, PokerSprite::BIG, 17, 720, 80},
        {"big_vertical_bottom_20", PokerHeap::VERTICAL_BOTTOM, PokerSprite::BIG, 20, 840, 80},
        // Middle cards (80 x 107, spacing 25) truncate their halves toward zero.
        {"middle_horizontal_center_1", PokerHeap::HORIZONTAL_CENTER, PokerSprite::MIDDLE, 1, 0, 0},
        {"middle_horizontal_center_2", PokerHeap::HORIZONTAL_CENTER, PokerSprite::MIDDLE, 2, 12, -13},
        {"middle_horizontal_center_17", PokerHeap::HORIZONTAL_CENTER, PokerSprite::MIDDLE, 17, 200, -200},
        {"middle_horizontal_center_20", PokerHeap::HORIZONTAL_CENTER, PokerSprite::MIDDLE, 20, 237, -238},
        {"middle_vertical_center_1", PokerHeap::VERTICAL_CENTER, PokerSprite::MIDDLE, 1, 0, 0},
        {"middle_vertical_center_2", PokerHeap::VERTICAL_CENTER, PokerSprite::MIDDLE, 2, 12, -13},
        {"middle_vertical_center_17", PokerHeap::VERTICAL_CENTER, PokerSprite::MIDDLE, 17, 199, -201},
        {"middle_vertical_center_20", PokerHeap::VERTICAL_CENTER, PokerSprite::MIDDLE, 20, 237, -238},
        // Small cards (54 x 72, spacing 20).
        {"small_horizontal_center_1", PokerHeap::HORIZONTAL_CENTER, PokerSprite::SMALL, 1, 0, 0},
        {"small_horizontal_center_2", PokerHeap::HORIZONTAL_CENTER, PokerSprite::SMALL, 2, 10, -10},
        {"small_horizontal_center_17", PokerHeap::HORIZONTAL_CENTER, PokerSprite::SMALL, 17, 160, -160},
        {"small_horizontal_center_20", PokerHeap::HORIZONTAL_CENTER, PokerSprite::SMALL, 20, 190, -190},
        {"small_vertical_center_1", PokerHeap::VERTICAL_CENTER, PokerSprite::SMALL, 1, 0, 0},
        {"small_vertical_center_2", PokerHeap::VERTICAL_CENTER, PokerSprite::SMALL, 2, 10, -10},
        {"small_vertical_center_17", PokerHeap::VERTICAL_CENTER, PokerSprite::SMALL, 17, 160, -160},
        {"small_vertical_center_20", PokerHeap::VERTICAL_CENTER, PokerSprite::SMALL, 20, 190, -190},
    };
    for (const Case& c : cases) {
        // The expected coordinates were worked out for these spacings, so a changed spacing needs
        // new numbers in the table.
        const float spacing = c.size == PokerSprite::BIG ? 40.0f : c.size == PokerSprite::MIDDLE ? 25.0f : 20.0f;
        PokerHeap* h = heap(c.way, spacing, c.size);
        LandlordPokerSet cards = firstCards(c.n);
        h->addPokers(&cards);
        // An assertion rather than an expectation, because the lines below use the sprites at
        // index 0 and n - 1 without checking for null.
        ASSERT_EQ(h->getQuantity(), c.n) << c.name;
        // Relies on the enumeration listing the three horizontal ways up to HORIZONTAL_RIGHT and
        // the vertical ones after it. A way inserted elsewhere would make this pick the wrong
        // axis.
        const bool row = c.way <= PokerHeap::HORIZONTAL_RIGHT;
        const Vec2 lowest = h->getPokerSpriteFromIndex(0)->getPosition();
        const Vec2 highest = h->getPokerSpriteFromIndex(c.n - 1)->getPosition();
        EXPECT_EQ(row ? lowest.x : lowest.y, c.first) << c.name;
        EXPECT_EQ(row ? highest.x : highest.y, c.last) << c.name;
        // The other axis stays at 0: cards spread only along the heap's own direction.
        EXPECT_EQ(row ? lowest.y : lowest.x, 0) << c.name;
        // Takes the heap off the scene before the next case, so that the heaps do not pile up
        // there.
        h->removeFromParent();
    }
}

TEST_F(PokerHeapTest, RowsStackEachCardOverItsLeftNeighbourColumnsOverTheCardAbove) {
    PokerHeap* row = heap(PokerHeap::HORIZONTAL_CENTER);
    PokerHeap* column = heap(PokerHeap::VERTICAL_CENTER, 0);
    // The cards are given out of order on purpose, since the heap itself has to sort them.
    LandlordPokerSet cards = set("5 3 4");
    row->addPokers(&cards);
    column->addPokers(&cards);
    for (unsigned i = 0; i < 3; ++i) {
        // In a row the lowest card, at the right end, has order 3 and the highest has order 1. A
        // column runs the other way, from 1 at the top to 3 at the bottom, so each card covers the
        // one above it.
        EXPECT_EQ(row->getPokerSpriteFromIndex(i)->getLocalZOrder(), 3 - static_cast<int>(i));
        EXPECT_EQ(column->getPokerSpriteFromIndex(i)->getLocalZOrder(), static_cast<int>(i) + 1);
        // Spacing 0 puts the whole column on one spot.
        EXPECT_EQ(column->getPokerSpriteFromIndex(i)->getPosition(), column->getPokerSpriteFromIndex(0)->getPosition());
    }
    EXPECT_EQ(row->getPokerSpriteFromIndex(0)->getPoker().count, poker::COUNT_3);
    // Three cards at spacing 40 sit at 40, 0 and -40, and the lowest takes the right end.
    EXPECT_EQ(row->getPokerSpriteFromIndex(0)->getPositionX(), 40);
}

TEST_F(PokerHeapTest, ACardHeldAlreadyIsRefusedWhicheverWayItComes) {
    PokerHeap* h = heap(PokerHeap::HORIZONTAL_CENTER);
    h->addPoker(card("h5"));
    h->addPoker(card("h5"));
    // The five is held already and the second seven repeats the first, so only one card of these
    // three gets in.
    LandlordPokerSet twice = set("h5 s7 s7");
    h->addPokers(&twice);
    EXPECT_EQ(h->getQuantity(), 2u);
    EXPECT_EQ(h->getHandPoker().size(), 2u);
    // One refusal comes from the second single add and two from the set. The refusal of a whole
    // sprite further down is not part of this count.
    EXPECT_EQ(logLines("held already"), 3u);

    PokerHeap* other = heap(PokerHeap::HORIZONTAL_CENTER);
    other->addPoker(card("h5"));
    PokerSprite* second = other->getPokerSprite(card("h5"));
    // Cards are compared by value, not by sprite: this is a different sprite of a card the heap
    // holds, and it is refused as well.
    h->addPoker(second);
    EXPECT_EQ(second->getParent(), other);  // left where it was
    EXPECT_EQ(h->getQuantity(), 2u);
}

TEST_F(PokerHeapTest, TheHandFollowsEveryAddAndRemove) {
    PokerHeap* h = heap(PokerHeap::HORIZONTAL_CENTER);
    LandlordPokerSet cards = set("3 4 5 6 7 8 SJ");
    h->addPokers(&cards);
    h->removePoker(card("h5"));
    h->removePoker(card("c9"));  // not held: nothing changes
    LandlordPokerSet played = set("h6 h7");
    // Seven cards less the five, the six and the seven leave four.
    h->removePokers(&played);
    PokerHeap* copy = heap(PokerHeap::VERTICAL_TOP);
    // Adding from another heap copies its cards and leaves the source as it was; the copy gets
    // sprites of its own.
    copy->addPokers(h);
    for (PokerHeap* each : {h, copy}) {
        EXPECT_EQ(each->getQuantity(), 4u);
        EXPECT_TRUE(asSet(each->getHandPoker()) == set("h3 h4 h8 SJ"));
    }
    EXPECT_NE(copy->getPokerSprite(card("h3")), h->getPokerSprite(card("h3")));
    h->clear();
    EXPECT_EQ(h->getQuantity(), 0u);
    EXPECT_TRUE(h->getHandPoker().empty());
    // An index past the end gives null, so callers must check before using the sprite.
    EXPECT_EQ(h->getPokerSpriteFromIndex(0), nullptr);
}

TEST_F(PokerHeapTest, ASelectedCardLiftsAtASteadySpeedAndReversesFromWhereItIs) {
    PokerHeap* h = heap(PokerHeap::HORIZONTAL_CENTER);
    LandlordPokerSet cards = set("h3 h4 h5");
    h->addPokers(&cards);
    // Selection flips at once, while the card's height follows over the next frames.
    h->alterSelectState(card("h4"));
    EXPECT_TRUE(h->isSelected(card("h4")));
    advance(0.05f);
    EXPECT_NEAR(y(h, "h4"), 15, 0.01);
    h->alterSelectState(card("h4"));  // halfway: back down in half the time
    // The speed is fixed, not the duration. From 15 the card needs only 0.05 seconds to get down;
    // a fresh 0.1 second move would still have it at 7.5 here.
    advance(0.05f);
    EXPECT_NEAR(y(h, "h4"), 0, 0.01);
    h->alterSelectState(card("h3"));
    advance(0.1f);
    EXPECT_NEAR(y(h, "h3"), kLift, 0.01);
    EXPECT_EQ(y(h, "h5"), 0);
    // A new layout keeps a selected card up.
    h->addPoker(card("h9"));
    // The comparison is exact because the new layout sets the raised height directly instead of
    // starting another lift.
    EXPECT_EQ(y(h, "h3"), kLift);
    // Clears the selection at once, but the raised card still takes the full 0.1 seconds to come
    // down.
    h->allNoSelect();
    advance(0.1f);
    EXPECT_NEAR(y(h, "h3"), 0, 0.01);
}

TEST_F(PokerHeapTest, SelectPokersSelectsExactlyTheSetAndReportsOnce) {
    PokerHeap* h = heap(PokerHeap::HORIZONTAL_CENTER);
    LandlordPokerSet cards = set("h3 h4 h5 h6");
    h->addPokers(&cards);
    int changes = 0;
    // Counts the reports, and checks that each one passes the heap itself.
    h->setSelectPokerChangeCallback([&](PokerHeap* changed) {
        EXPECT_EQ(changed, h);
        ++changes;
    });
    h->alterSelectState(card("h3"));
    LandlordPokerSet wanted = set("h5 h6 c9");  // c9 is not held: ignored
    // Three cards change here, as the three drops and the five and six rise, yet this adds a
    // single report to the one from the call above.
    h->setSelectPokers(&wanted);
    LandlordPokerSet selected;
    // The selected cards are added to the caller's set, which starts out empty here.
    h->getSelectLandlordPokerSet(selected);
    EXPECT_TRUE(selected == set("h5 h6"));
    EXPECT_EQ(changes, 2);
    // Dropping the whole selection this way makes no report, so a listener has to learn of it by
    // other means.
    h->allNoSelect();
    EXPECT_EQ(changes, 2);
    // A face-down heap ignores the request to select, so the five stays down.
    h->setReverseState(true);
    h->alterSelectState(card("h5"));  // face-down: nothing
    EXPECT_FALSE(h->isSelected(card("h5")));
}

TEST_F(PokerHeapTest, TouchSelectsTheTopmostCardUnderTheFinger) {
    PokerHeap* h = heap(PokerHeap::HORIZONTAL_CENTER);
    h->setPosition(640, 115);
    LandlordPokerSet cards = set("h3 h4 h5");
    h->addPokers(&cards);
    // Touch selection has to be switched on for the heap before the touches below can act.
    h->setSelectState(true);
    // The cards sit at x 680, 640, 600; at 650 the three and the four overlap: the three is on top.
    EXPECT_FALSE(touchAt(Vec2(650, 115)));  // never claimed
    // The touch returned false although it selected a card: the heap acts on a touch without
    // claiming it. Only the topmost card under the finger changes.
    EXPECT_TRUE(h->isSelected(card("h3")));
    EXPECT_FALSE(h->isSelected(card("h4")));
    // Big cards are 120 wide, so the five covers x 540 to 660 while the four begins at 580. At 560
    // the five lies alone.
    touchAt(Vec2(560, 115));  // only the five
    EXPECT_TRUE(h->isSelected(card("h5")));
    // A miss must leave the selection alone. Had it cleared the five, the next touch would select
    // it again and the check below would fail.
    touchAt(Vec2(900, 115));  // nothing there
    touchAt(Vec2(560, 115));
    EXPECT_FALSE(h->isSelected(card("h5")));

    // The five is down at this point, so a touch that still worked would raise it and be noticed.
    h->setSelectState(false);
    touchAt(Vec2(560, 115));
    EXPECT_FALSE(h->isSelected(card("h5")));
    h->setSelectState(true);
    // Being face down outweighs the selection switch, which is on again.
    h->setReverseState(true);
    touchAt(Vec2(560, 115));
    EXPECT_FALSE(h->isSelected(card("h5")));
}

TEST_F(PokerHeapTest, ColumnsNeverSelectByTouch) {
    PokerHeap* column = heap(PokerHeap::VERTICAL_CENTER);
    column->setPosition(200, 400);
    column->addPoker(card("h3"));
    // The request has no effect on a column: isSelectable still answers false. The touch below
    // goes to the heap's own position, the middle of its only card.
    column->setSelectState(true);
    EXPECT_FALSE(column->isSelectable());
    touchAt(Vec2(200, 400));
    EXPECT_FALSE(column->isSelected(card("h3")));
}

TEST_F(PokerHeapTest, MovedCardsGlideFromTheirOldPlaceToTheirNewSlotIn0_1Seconds) {
    PokerHeap* hand = heap(PokerHeap::HORIZONTAL_CENTER);
    hand->setPosition(640, 115);
    // The target differs in card size and spacing, so the moved sprites must be resized as well as
    // placed anew.
    PokerHeap* out = heap(PokerHeap::HORIZONTAL_CENTER, 30, PokerSprite::MIDDLE);
    out->setPosition(640, 330);
    LandlordPokerSet cards = set("h3 h4 h5 h6 h7");
    hand->addPokers(&cards);
    // The six is lifted fully before the move, so that its glide has to begin from the raised
    // place and not from its slot.
    hand->alterSelectState(card("h6"));
    advance(0.1f);
    PokerSprite* six = hand->getPokerSprite(card("h6"));
    // Taken before the move, in scene coordinates, because the sprite's own position is relative
    // to a parent that is about to change.
    const Vec2 sixWorld = six->getPosition() + hand->getPosition();
    LandlordPokerSet played = set("h4 h6 c9");
    hand->movePokers(out, &played);

    // The same sprite changes parents; it is not replaced by a new one. Its selection does not
    // come along.
    EXPECT_EQ(six->getParent(), out);
    EXPECT_FALSE(out->isSelected(card("h6")));
    EXPECT_EQ(six->getSizeType(), PokerSprite::MIDDLE);
    // The position was converted to the new heap's space, so the card does not jump on the screen
    // when its parent changes.
    EXPECT_EQ(six->getPosition() + out->getPosition(), sixWorld);  // starts where it was
    EXPECT_EQ(hand->getQuantity(), 3u);
    // The remaining three, five and seven take the slots 40, 0 and -40 without a glide. The three
    // stood at 80 while the hand held five cards.
    EXPECT_EQ(hand->getPokerSprite(card("h3"))->getPositionX(), 40);  // the rest jump at once
    const Vec2 from = six->getPosition();
    advance(0.05f);
    // Half of the 0.1 seconds has passed, so the card must be midway between its start and its
    // slot at (-15, 0).
    const Vec2 halfway = (from + Vec2(-15, 0)) * 0.5f;
    EXPECT_NEAR(six->getPositionX(), halfway.x, 0.01);
    EXPECT_NEAR(six->getPositionY(), halfway.y, 0.01);
    advance(0.05f);
    // Two middle cards, spacing 30: slots 15 and -15.
    EXPECT_EQ(out->getPokerSprite(card("h4"))->getPosition(), Vec2(15, 0));
    // The glide ends exactly on the slot, without a rounding remainder.
    EXPECT_EQ(six->getPosition(), Vec2(-15, 0));
    EXPECT_TRUE(asSet(out->getHandPoker()) == set("h4 h6"));
}

TEST_F(PokerHeapTest, TurningAllFlipsTheHeapAtOnceAndReportsWhenTheLowestCardHasTurned) {
    PokerHeap* h = heap(PokerHeap::HORIZONTAL_CENTER, 40, PokerSprite::BIG, true);
    LandlordPokerSet cards = set("h3 h4");
    h->addPokers(&cards);
    int done = 0;
    h->runTurnAction(0.4f, [&](PokerHeap* turned) {
        EXPECT_EQ(turned, h);
        ++done;
    });
    // The heap counts as face up as soon as the turn starts, while its cards are still turning.
    EXPECT_FALSE(h->isReverse());
    advance(0.4f);
    // One more frame lets a report that follows the end of the turn arrive before the count is
    // checked.
    step();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(h->getPokerSpriteFromIndex(1)->isReverse());

    // With no lowest card there is nothing to report the end, so the callback never runs and the
    // count stays at 1. The heap's side still flips, from face up to face down; code waiting for
    // the callback must allow for an empty heap.
    PokerHeap* empty = heap(PokerHeap::HORIZONTAL_CENTER);
    empty->runTurnAction(0.4f, [&](PokerHeap*) { ++done; });
    EXPECT_TRUE(empty->isReverse());
    advance(1);
    EXPECT_EQ(done, 1);
}

// The answer is the slot in the layout as it will be with one card more. Two cards in a centred
// row sit at 20 and -20; with a third the right end moves to 40, which makes 140 for a heap at x
// 100.
TEST_F(PokerHeapTest, NextSlotIsTheRightEndOfARowAndTheBottomOfAColumn) {
    struct Case {
        const char* name;
        PokerHeap::ARRANGE_WAY way;
        unsigned held;
        Vec2 next;  // with the heap at (100, 200), big cards, spacing 40
    } cases[] = {
        {"left_row_empty", PokerHeap::HORIZONTAL_LEFT, 0, Vec2(160, 200)},
        {"left_row_two", PokerHeap::HORIZONTAL_LEFT, 2, Vec2(240, 200)},
        {"centre_row_two", PokerHeap::HORIZONTAL_CENTER, 2, Vec2(140, 200)},
        {"right_row_two", PokerHeap::HORIZONTAL_RIGHT, 2, Vec2(40, 200)},
        {"top_column_two", PokerHeap::VERTICAL_TOP, 2, Vec2(100, 40)},
        {"centre_column_two", PokerHeap::VERTICAL_CENTER, 2, Vec2(100, 160)},
        {"bottom_column_two", PokerHeap::VERTICAL_BOTTOM, 2, Vec2(100, 280)},
    };
    for (const Case& c : cases) {
        PokerHeap* h = heap(c.way);
        h->setPosition(100, 200);
        LandlordPokerSet all = set("9 10"), cards;
        for (unsigned i = 0; i < c.held; ++i) cards.addPoker(all[i]);
        h->addPokers(&cards);
        // Asked before the card is added, since adding it would move the answer on by one slot.
        EXPECT_EQ(h->getNextPokerPosition(), c.next) << c.name;
        // Where a new lowest card of a row, or a new highest card of a column, lands.
        const poker added = card(c.way <= PokerHeap::HORIZONTAL_RIGHT ? "h3" : "BJ");
        // The heap holds at most a nine and a ten, so the three sorts below them and the big joker
        // above, which puts the new card at the end being checked.
        h->addPoker(added);
        EXPECT_EQ(h->getPokerSprite(added)->getPosition() + h->getPosition(), c.next) << c.name;
        h->removeFromParent();
    }
}

// The back a table gives a face-down heap shows on every card it holds at once and on every card
// it takes later, whichever way the card comes.
TEST_F(PokerHeapTest, ACustomBackShowsOnTheCardsOfAFaceDownHeap) {
    // Compares the sprite with a named frame from the shared cache, so the test sees which picture
    // is displayed and not just which side the card reports.
    auto shows = [](PokerSprite* sprite, const std::string& frame) {
        return sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
    };
    PokerHeap* h = heap(PokerHeap::VERTICAL_CENTER, 0, PokerSprite::MIDDLE, true);
    LandlordPokerSet held = set("3 4");
    h->addPokers(&held);
    EXPECT_TRUE(shows(h->getPokerSprite(card("h3")), "m@poker_background.png"));
    // Set while two cards are held, which covers the cards already there; the two adds after it
    // cover the later ones.
    h->setReverseImage("pokerbg/middle/middle_3.png");
    h->addPoker(card("h9"));
    // This sprite starts out big and on the scene, so the heap has to adapt it before the
    // middle-sized back can show.
    PokerSprite* moved = PokerSprite::create(PokerSprite::BIG, card("hK"), false);
    scene->addChild(moved);
    h->addPoker(moved);
    for (const char* c : {"h3", "h4", "h9", "hK"}) {
        EXPECT_TRUE(shows(h->getPokerSprite(card(c)), "pokerbg/middle/middle_3.png")) << c;
    }
    // Face up again, the cards show their faces.
    h->setReverseState(false);
    // The custom picture replaces the back only, so turning the heap brings back the normal face.
    EXPECT_TRUE(shows(h->getPokerSprite(card("h3")), "m@poker_1_0.png"));
}

TEST_F(PokerHeapTest, LastPokersResetTheCapacityTypeButClearingKeepsThem) {
    PokerHeap* h = heap(PokerHeap::HORIZONTAL_CENTER);
    // A value other than UNKNOWN_TYPE, so that the reset by setLastPokers can be seen.
    h->capacityType = LandlordPokerSet::CONTINUOUS_SINGLE;
    LandlordPokerSet pair = set("8 8");
    h->setLastPokers(&pair, LandlordPokerSet::PAIR);
    EXPECT_EQ(h->capacityType, LandlordPokerSet::UNKNOWN_TYPE);
    h->capacityType = LandlordPokerSet::PAIR;
    // Clearing drops the held cards only. The last pokers, their type and the capacity type
    // describe the play rather than the hand, and they stay until set again.
    h->clear();
    EXPECT_EQ(h->capacityType, LandlordPokerSet::PAIR);
    EXPECT_TRUE(h->getLastPokers() == pair);
    EXPECT_EQ(h->getLastType(), LandlordPokerSet::PAIR);
}

}  // namespace
