// The demonstration table of the desktop host: a whole deal lands in the heaps, and the own hand
// plays a card to the table with the keyboard's keys.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "HandDemo.h"
#include "KeyPokerHeap.h"
#include "RemoteKeyEntry.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/Scene.h"

namespace {

using engine::KeyCode;

class HandDemoTest : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The search path has to be in place before the scene is created below, so that the layer
        // can find its resources.
        engine::FileUtils::getInstance()->addSearchPath(LL_RESOURCES_DIR);
        engine::testing::setNativeKeyEntry(&onKey);
        director()->runWithScene(HandDemoLayer::createScene());
        step();
        // The cast gives null when the scene's first child is no HandDemoLayer.
        demo = dynamic_cast<HandDemoLayer*>(runningScene()->getChildren().at(0));
    }
    void TearDown() override {
        // The entry was set through a free function and not on the fixture, so it is cleared here
        // to keep it from outliving the test.
        engine::testing::setNativeKeyEntry(nullptr);
        GameTest::TearDown();
    }
    HandDemoLayer* demo = nullptr;
};

TEST_F(HandDemoTest, DealsAHandAndPlaysTheFocusedCardWithTheKeys) {
    ASSERT_NE(demo, nullptr);
    ASSERT_TRUE(advanceUntil([&] { return !demo->isDealing(); }, 10));
    KeyPokerHeap* own = demo->getOwnHand();
    EXPECT_EQ(own->getQuantity(), 17u);
    EXPECT_TRUE(own->isSelectable());
    ASSERT_NE(own->getFocusedPoker(), nullptr);
    // Read before the play, because index 0 names another card once this one has left the hand.
    const poker lowest = own->getPokerSpriteFromIndex(0)->getPoker();

    tapKey(KeyCode::KEY_ENTER);
    EXPECT_TRUE(own->isSelected(lowest));
    // Up moves the focus from the cards to the play button, so the next Enter plays the selection
    // instead of toggling the card again.
    tapKey(KeyCode::KEY_UP_ARROW);
    ASSERT_NE(own->getFocus(), nullptr);
    EXPECT_EQ(own->getFocus()->getName(), "Btn_play");
    tapKey(KeyCode::KEY_ENTER);
    EXPECT_EQ(own->getQuantity(), 16u);
    EXPECT_NE(demo->getOutHeap()->getPokerSprite(lowest), nullptr);
    advance(0.2f);
    EXPECT_EQ(demo->getOutHeap()->getQuantity(), 1u);
}

TEST_F(HandDemoTest, AnInvalidSelectionIsNotPlayed) {
    ASSERT_TRUE(advanceUntil([&] { return !demo->isDealing(); }, 10));
    KeyPokerHeap* own = demo->getOwnHand();
    own->setEnableCapacityHint(false);  // the lowest and the highest card, nothing completed
    own->alterSelectState(own->getPokerSpriteFromIndex(0)->getPoker());
    // A rank has at most four cards, so the two ends of a sorted hand of 17 cannot form a pair.
    own->alterSelectState(own->getPokerSpriteFromIndex(16)->getPoker());
    EXPECT_FALSE(demo->playSelection());
    EXPECT_EQ(own->getQuantity(), 17u);
}

}  // namespace
