// The own hand on the remote: the selector's moves with wrap and key repeat, OK toggling with
// the smart selection, UP to the button the focus callbacks name, and the focus following the
// cards through plays, redeals and a hand that cannot be played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KeyPokerHeap.h"
#include "RemoteKeyEntry.h"
#include "TableTest.h"
#include "scene/Layer.h"
#include "ui/Button.h"

namespace {

using engine::KeyCode;
using engine::Vec2;
using tabletest::card;
using tabletest::set;

// Sends remote keys to the player's own hand and checks where the focus goes and which cards get
// selected. The hand holds h3 to h7 and shares one focus list with two buttons on the same screen.
// Heap index 0 is the lowest card and lies at the right, so LEFT raises the index and RIGHT lowers
// it. SetUp must create the buttons before the hand searches the screen for them, and it leaves
// the focus on h3.
class KeyPokerHeapTest : public tabletest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        engine::testing::setNativeKeyEntry(&onKey);
        // The picture has to exist before the buttons are created from it.
        writePicture("ui/button.png", 120, 50);
        screen = engine::Layer::create();
        scene->addChild(screen);
        hand = KeyPokerHeap::create(PokerHeap::HORIZONTAL_CENTER, 40, PokerSprite::BIG, false);
        hand->setPosition(640, 115);
        screen->addChild(hand, 10);
        LandlordPokerSet dealt = set("h3 h4 h5 h6 h7");
        hand->addPokers(&dealt);
        hand->setSelectState(true);
        hint = button("hint", 440, 270);
        play = button("play", 640, 270);
        // Both buttons are children of the screen by now; one added later would not be found by
        // this search.
        hand->findButtonAndPush(screen);
        hand->bindNode(screen, 0);
        hand->setFocus(hand->getPokerSpriteFromIndex(0));
        step();
    }
    void TearDown() override {
        // Takes the key function out again, so that later tests do not send their keys through it.
        engine::testing::setNativeKeyEntry(nullptr);
        TableTest::TearDown();
    }
    engine::Button* button(const std::string& name, float x, float y) {
        engine::Button* b = engine::Button::create("ui/button.png");
        b->setName(name);
        b->setPosition(x, y);
        screen->addChild(b);
        return b;
    }
    // The focused card's index in heap order; -1 for a button, -2 for no focus.
    int focusIndex() const {
        // Asked first, because without a focus there is no card to look up and the result would
        // pass for a button.
        if (!hand->getFocus()) return -2;
        return hand->getIndexOfPokerSprite(hand->getFocusedPoker());
    }
    // True only if the card is in the heap and its sprite is in the focus list as well; a card
    // that has left the heap gives false.
    bool listed(const char* text) const {
        PokerSprite* sprite = hand->getPokerSprite(card(text));
        return sprite && hand->isExist(sprite);
    }

    engine::Layer* screen = nullptr;
    KeyPokerHeap* hand = nullptr;
    engine::Button* hint = nullptr;
    engine::Button* play = nullptr;
};

TEST_F(KeyPokerHeapTest, LeftAndRightStepOverTheCardsAndWrapRound) {
    struct Case {
        const char* name;
        int from;
        KeyCode key;
        int to;
    } cases[] = {
        {"right_from_the_lowest_wraps_to_the_highest", 0, KeyCode::KEY_RIGHT_ARROW, 4},
        {"left_from_the_lowest_is_the_next_higher", 0, KeyCode::KEY_LEFT_ARROW, 1},
        {"left_from_the_highest_wraps_to_the_lowest", 4, KeyCode::KEY_LEFT_ARROW, 0},
        {"right_in_the_middle", 2, KeyCode::KEY_RIGHT_ARROW, 1},
    };
    for (const Case& c : cases) {
        // Each case places the focus itself, so no case depends on where the one before ended.
        hand->setFocus(hand->getPokerSpriteFromIndex(static_cast<unsigned>(c.from)));
        tapKey(c.key);
        EXPECT_EQ(focusIndex(), c.to) << c.name;
    }
}

TEST_F(KeyPokerHeapTest, TheSelectorAndTheArrowMarkOnlyTheFocusedCard) {
    PokerSprite* lowest = hand->getPokerSpriteFromIndex(0);
    EXPECT_EQ(hand->getSelector()->getParent(), lowest);
    // 60 is half the card's width of 120, so the selector is centred across the card.
    EXPECT_EQ(hand->getSelector()->getPosition(), Vec2(60, 80));
    EXPECT_EQ(hand->getArrow()->getParent(), lowest);
    EXPECT_EQ(hand->getArrow()->getRotation(), 0);
    EXPECT_NEAR(hand->getArrow()->getPositionX(), 120.0f / 5, 1e-3);
    tapKey(KeyCode::KEY_LEFT_ARROW);
    EXPECT_EQ(hand->getSelector()->getParent(), hand->getPokerSpriteFromIndex(1));
    int marked = 0;
    // The selector and the arrow are children of the card they mark, so a card with children is a
    // marked one. A count of 1 shows that they moved on and left nothing on the old card.
    for (const auto& entry : hand->getPokers()) marked += entry.first->getChildrenCount() > 0;
    EXPECT_EQ(marked, 1);
}

TEST_F(KeyPokerHeapTest, HoldingAKeyRepeatsAfter0_7SecondsThenEvery0_1Seconds) {
    // The press itself moves at once, from 0 to 1. The first repeat comes after 0.7 s and gives 2,
    // the next 0.2 s bring 3 and 4, and one more repeat wraps to 0.
    pressKey(KeyCode::KEY_LEFT_ARROW);
    EXPECT_EQ(focusIndex(), 1);
    advance(0.6f);
    EXPECT_EQ(focusIndex(), 1);
    advance(0.1f);
    EXPECT_EQ(focusIndex(), 2);
    advance(0.2f);
    EXPECT_EQ(focusIndex(), 4);
    advance(0.1f);
    EXPECT_EQ(focusIndex(), 0);  // wrapped
    releaseKey(KeyCode::KEY_LEFT_ARROW);
    // A second without the key must bring no further move.
    advance(1);
    EXPECT_EQ(focusIndex(), 0);
}

TEST_F(KeyPokerHeapTest, OkTogglesTheFocusedCardOnItsReleaseWithTheSmartSelection) {
    pressKey(KeyCode::KEY_ENTER);
    // The press alone changes nothing; the card toggles when the key is released.
    EXPECT_FALSE(hand->isSelected(card("h3")));
    releaseKey(KeyCode::KEY_ENTER);
    EXPECT_TRUE(hand->isSelected(card("h3")));
    // The card needs this time to rise to its full lift.
    advance(0.1f);
    EXPECT_NEAR(hand->getPokerSprite(card("h3"))->getPositionY(), kLift, 1e-3);
    tapKey(KeyCode::KEY_ENTER);
    EXPECT_FALSE(hand->isSelected(card("h3")));

    // With the hint on, picking both ends of the run is enough: h3 and then h7 also bring in h4,
    // h5 and h6.
    hand->setEnableCapacityHint(true);
    tapKey(KeyCode::KEY_ENTER);  // h3
    hand->setFocus(hand->getPokerSpriteFromIndex(4));
    tapKey(KeyCode::KEY_ENTER);  // h7: the straight completes
    LandlordPokerSet selected;
    hand->getSelectLandlordPokerSet(selected);
    EXPECT_TRUE(selected == set("h3 h4 h5 h6 h7"));
    EXPECT_EQ(hand->capacityType, LandlordPokerSet::CONTINUOUS_SINGLE);
}

TEST_F(KeyPokerHeapTest, OkOnAHandThatCannotBePlayedDoesNothing) {
    // The qualified call runs the base class's version, which leaves the focus on the card. The
    // hand's own version would move the focus to a button, and OK would never reach the card.
    hand->PokerHeap::setSelectState(false);
    tapKey(KeyCode::KEY_ENTER);
    EXPECT_FALSE(hand->isSelected(card("h3")));
}

TEST_F(KeyPokerHeapTest, UpLeavesForTheButtonTheFocusCallbackNames) {
    // As the table does: the hint button hands the focus to the play button while cards are up.
    hand->addGotFocus(hint, [this] { hand->setFocus(play); });
    hand->setFocus(hand->getPokerSpriteFromIndex(4));  // the leftmost card, under the hint button
    // The move lands on the hint button first, and its callback passes the focus on to the play
    // button.
    tapKey(KeyCode::KEY_UP_ARROW);
    EXPECT_EQ(hand->getFocus(), play);
    EXPECT_EQ(hand->getSelector()->getParent(), nullptr);
    tapKey(KeyCode::KEY_LEFT_ARROW);    // on a button: the ordinary spatial move
    EXPECT_EQ(hand->getFocus(), play);  // the hint button hands it straight back
}

TEST_F(KeyPokerHeapTest, PlayingTheFocusedCardsMovesTheFocusToTheLowestLeft) {
    hand->setFocus(hand->getPokerSpriteFromIndex(2));
    LandlordPokerSet played = set("h4 h5");
    // The focused card, h5, is among those removed, so the focus falls back to index 0, which is
    // h3.
    hand->removePokers(&played);
    EXPECT_EQ(focusIndex(), 0);
    EXPECT_FALSE(listed("h4"));
    // Three cards and the two buttons; the sprites of played cards must leave the list.
    EXPECT_EQ(hand->getFocusList().size(), 3u + 2u);
    hand->removePoker(card("h3"));
    // With h3 gone as well, the lowest card left is h6.
    EXPECT_EQ(hand->getFocusedPoker()->getPoker(), card("h6"));
    // The last cards played: the focus goes to a button.
    LandlordPokerSet rest = set("h6 h7");
    hand->removePokers(&rest);
    EXPECT_EQ(focusIndex(), -1);
    EXPECT_EQ(hand->getFocusList().size(), 2u);
}

TEST_F(KeyPokerHeapTest, EveryCardThatArrivesIsListedAndARedealClearsOnlyTheCards) {
    // This heap lies face down, so the cards it hands over have to be turned to match the hand.
    PokerHeap* bottom = PokerHeap::create(PokerHeap::HORIZONTAL_CENTER, 40, PokerSprite::SMALL, true);
    screen->addChild(bottom);
    LandlordPokerSet three = set("h9 h10 hJ");
    bottom->addPokers(&three);
    LandlordPokerSet two = set("h9 h10");
    // Three ways into the hand follow: two cards moved by set, the remaining hJ taken over with
    // the whole heap, and the joker added singly. Each has to list its card.
    bottom->movePokers(hand, &two);
    hand->addPokers(bottom);
    hand->addPoker(card("SJ"));
    for (const char* c : {"h9", "h10", "hJ", "SJ", "h3"}) EXPECT_TRUE(listed(c)) << c;
    // 5 cards dealt, 2 moved, 1 from the heap and 1 added make 9, plus the two buttons.
    EXPECT_EQ(hand->getFocusList().size(), 9u + 2u);
    EXPECT_FALSE(hand->getPokerSprite(card("h9"))->isReverse());  // the hand's face

    hand->clear();
    EXPECT_EQ(hand->getQuantity(), 0u);
    EXPECT_EQ(hand->getFocusList().size(), 2u);
    EXPECT_EQ(focusIndex(), -1);  // the next visible button
    // With the hand empty, these keys must not reach a card that is gone; the test only needs them
    // to pass without trouble.
    tapKey(KeyCode::KEY_LEFT_ARROW);
    tapKey(KeyCode::KEY_ENTER);
}

TEST_F(KeyPokerHeapTest, SwitchingSelectionOffTakesTheFocusOffTheCards) {
    hand->setFocus(hand->getPokerSpriteFromIndex(1));
    hand->setSelectState(false);
    EXPECT_EQ(focusIndex(), -1);
    EXPECT_FALSE(hand->isSelectable());
}

TEST_F(KeyPokerHeapTest, WithOnlyCardsListedSwitchingSelectionOffEndsWithNoFocus) {
    // Removes the button from the focus list only. Without both buttons there is nothing left to
    // take the focus once the cards give it up, hence -2 below instead of -1.
    hand->remove(hint);
    hand->remove(play);
    hand->setFocus(hand->getPokerSpriteFromIndex(1));
    hand->setSelectState(false);
    EXPECT_EQ(focusIndex(), -2);
    // Keys pressed while nothing has the focus must be ignored.
    tapKey(KeyCode::KEY_LEFT_ARROW);
    tapKey(KeyCode::KEY_ENTER);
    EXPECT_FALSE(hand->isSelected(card("h4")));
}

}  // namespace
