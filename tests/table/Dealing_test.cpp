// The dealing fan and the arc action: the fan's geometry, the round-robin deal on the frame
// clock with its one sound and one stop, and the edge cases of one card and no card.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "ArcBy.h"
#include "DistributePoker.h"
#include "TableTest.h"
#include "scene/Node.h"

namespace {

using engine::Vec2;

// Drives the arc action and the card dealer on a stepped frame clock. The fixture's fan() builds a
// dealer with n cards and three heaps, keeps the cards in deal order and records each stop
// callback. A test then calls run(), steps time with advance() or advanceUntil() and reads the
// outcome from the cards' parents, the heaps and the stop count. Fan positions are compared with
// points on a circle around the dealer's own origin.
constexpr float kRadius = 400;
constexpr float kHalfAngle = 50;

// Angles run counter-clockwise from the positive x axis, so 90 is straight up. With radius 400,
// onCircle(90) is (0, 400) and onCircle(140), the left end of the fan, is about (-306, 257).
Vec2 onCircle(double degrees, double radius = kRadius) {
    const double r = degrees * M_PI / 180;
    return Vec2(static_cast<float>(std::cos(r) * radius), static_cast<float>(std::sin(r) * radius));
}

void expectNear(const Vec2& a, const Vec2& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 0.01) << what;
    EXPECT_NEAR(a.y, b.y, 0.01) << what;
}

class DealingTest : public tabletest::TableTest {
protected:
    // A fan of the first n cards of a fixed deck order, with three face-up heaps.
    DistributePoker1* fan(int n) {
        DistributePoker1* dealer = DistributePoker1::create(PokerSprite::BIG, kRadius, kHalfAngle);
        for (int i = 0; i < n; ++i) {
            // The colour cycles through 1 to 4 and the count rises after every fourth card, so no
            // card repeats: i = 5 gives colour 2 and count 2, i = 50 gives colour 3 and count 13.
            // More than 52 cards would run past count 13.
            const poker c{static_cast<poker::FLOWER_COLOR>(1 + i % 4), static_cast<poker::COUNT>(1 + i / 4)};
            dealer->addPoker(c);
            // Same order as the dealer's cards, so deck[i] tells which heap card i belongs to.
            deck.push_back(c);
        }
        for (int k = 0; k < 3; ++k) {
            PokerHeap* heap = PokerHeap::create(PokerHeap::HORIZONTAL_CENTER, 40, PokerSprite::BIG, false);
            heap->setPosition(200.0f + 400 * k, 150);
            scene->addChild(heap);
            heaps.pushBack(heap);
        }
        dealer->setPokerHeap(heaps);
        dealer->setStopCallback([this](DistributePoker* d) {
            // A counter, not a flag, so that a second stop would show.
            ++stops;
            stoppedDealer = d;
        });
        dealer->setPosition(640, 100);
        scene->addChild(dealer, 10);
        return dealer;
    }
    // Each comparison adds 0 or 1, so the sum is the number of times the dealing sound was played.
    int dealSounds() const {
        int n = 0;
        for (const std::string& e : playedEffects()) n += e == DistributePoker::dealSound;
        return n;
    }

    std::vector<poker> deck;
    engine::Vector<PokerHeap*> heaps;
    int stops = 0;
    DistributePoker* stoppedDealer = nullptr;
};

TEST(ArcByTest, MovesAlongTheCircleAndEndsOnTheArcsEnd) {
    engine::Node* node = engine::Node::create();
    engine::RefGuard keep(node);
    node->setPosition(110, 20);  // radius 100 around (10, 20), starting at 0 degrees
    ArcBy* arc = ArcBy::create(1.0f, Vec2(10, 20), 90);
    arc->startWithTarget(node);
    // Half of the 90 degree arc is 45 degrees, which puts the node at about (80.7, 90.7).
    arc->update(0.5f);
    expectNear(node->getPosition(), Vec2(10, 20) + onCircle(45, 100), "halfway");
    arc->update(1.0f);
    expectNear(node->getPosition(), Vec2(10, 120), "end");

    // The node still stands at the end of the first arc, (10, 120); the reversed arc has to start
    // there and turn 90 degrees back.
    ArcBy* back = arc->reverse();
    back->startWithTarget(node);
    back->update(1.0f);
    expectNear(node->getPosition(), Vec2(110, 20), "reversed");
    ArcBy* copy = arc->clone();
    EXPECT_FLOAT_EQ(copy->getDuration(), 1.0f);
    ArcBy* idle = ArcBy::create(1.0f, Vec2::ZERO, 30);
    idle->update(0.5f);  // no target: nothing happens
}

TEST_F(DealingTest, ArcActionOnTheFrameClockEndsExactlyOnTarget) {
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    node->setPosition(0, 50);
    node->runAction(ArcBy::create(0.5f, Vec2::ZERO, -90));
    advance(0.5f);
    expectNear(node->getPosition(), Vec2(50, 0), "after 0.5 s");
    // The arc lasts exactly the 0.5 s that have passed, so it must be finished in this frame and
    // not one later.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(DealingTest, CardsWaitStackedAtTheLeftEndOfTheFanEarlierOnTop) {
    DistributePoker1* dealer = fan(3);
    const auto& cards = dealer->getFanCards();
    ASSERT_EQ(cards.size(), 3u);
    for (size_t i = 0; i < cards.size(); ++i) {
        PokerSprite* c = cards.at(i);
        EXPECT_TRUE(c->isReverse());
        EXPECT_FLOAT_EQ(c->getScale(), 0.7f);
        EXPECT_FLOAT_EQ(c->getRotation(), -kHalfAngle);
        expectNear(c->getPosition(), onCircle(90 + kHalfAngle), "stacked");
        // The order falls by one per card: card 0 gets INT_MAX - 1 and card 2 gets INT_MAX - 3, so
        // the card dealt first lies on top.
        EXPECT_EQ(c->getLocalZOrder(), INT_MAX - 1 - static_cast<int>(i));
    }
}

TEST_F(DealingTest, TheFanOpensEvenlyIn0_9Seconds) {
    DistributePoker1* dealer = fan(51);
    // A copy of the list, since cards leave the dealer while the test still looks at them by
    // index.
    std::vector<PokerSprite*> cards(dealer->getFanCards().begin(), dealer->getFanCards().end());
    dealer->run(0.05f);
    advance(0.5f);
    dealer->run(0.05f);  // while opening: opens nothing a second time
    advance(0.4f);
    // Step 2 degrees: card i turned through 100 - 2i.
    for (int i : {0, 1, 25, 50}) {
        // 51 cards leave 50 gaps in the 100 degree fan. Card 25 turns 50 degrees and ends upright
        // in the middle; card 50 turns 0 and stays at the left end.
        const float turned = 100.0f - 2.0f * static_cast<float>(i);
        PokerSprite* c = cards[static_cast<size_t>(i)];
        if (i == 0 && c->getParent() != dealer) continue;  // already on its way
        // Rotation grows as the angle on the circle shrinks: card 0 goes from rotation -50 to 50
        // while its place goes from 140 to 40 degrees.
        EXPECT_NEAR(c->getRotation(), -kHalfAngle + turned, 1e-3) << i;
        expectNear(c->getPosition(), onCircle(90 + kHalfAngle - turned), "opened");
    }
    EXPECT_EQ(dealSounds(), 1);
}

TEST_F(DealingTest, DealsRoundRobinOneCardAfterAnotherThenStopsOnce) {
    DistributePoker1* dealer = fan(51);
    // The dealer takes itself off the scene when it ends; the guard keeps it alive for the checks
    // after that.
    engine::RefGuard keep(dealer);
    dealer->run(0.05f);
    dealer->run(0.05f);  // a second call changes nothing
    advance(0.9f);
    // The fan has only just opened, so no card may have landed yet.
    EXPECT_EQ(heaps.at(0)->getQuantity() + heaps.at(1)->getQuantity() + heaps.at(2)->getQuantity(), 0u);
    ASSERT_TRUE(advanceUntil([&] { return stops > 0; }, 20));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(stoppedDealer, dealer);
    EXPECT_EQ(dealer->getParent(), nullptr);
    EXPECT_EQ(dealSounds(), 1);
    for (int k = 0; k < 3; ++k) {
        PokerHeap* heap = heaps.at(static_cast<size_t>(k));
        ASSERT_EQ(heap->getQuantity(), 17u) << k;
        // Heap k gets every third card from card k on: heap 1 gets 1, 4, 7 and so on up to 49,
        // which makes 17.
        for (size_t i = static_cast<size_t>(k); i < deck.size(); i += 3)
            EXPECT_NE(heap->getPokerSprite(deck[i]), nullptr) << "card " << i << " to heap " << k;
        PokerSprite* landed = heap->getPokerSpriteFromIndex(0);
        EXPECT_FALSE(landed->isReverse());  // takes the heap's face
        EXPECT_FLOAT_EQ(landed->getScale(), 1);
        EXPECT_FLOAT_EQ(landed->getRotation(), 0);
    }
    // One more second shows that nothing left running reports the end again.
    advance(1);
    EXPECT_EQ(stops, 1);
}

TEST_F(DealingTest, ACardFliesToItsHeapsNextSlotInTheInterval) {
    DistributePoker1* dealer = fan(2);
    PokerSprite* first = dealer->getFanCards().front();
    // Read while the heap is still empty, because this is the slot the first card has to reach.
    const Vec2 target = heaps.at(0)->getNextPokerPosition();
    dealer->run(0.5f);
    advance(0.9f);
    // In flight the card is a child of the scene, no longer of the dealer and not yet of the heap.
    ASSERT_TRUE(advanceUntil([&] { return first->getParent() == scene; }, 1));
    EXPECT_EQ(first->getLocalZOrder(), 10);  // the dealer's
    ASSERT_TRUE(advanceUntil([&] { return first->getParent() == heaps.at(0); }, 1));
    // The card's position is relative to its heap, so the heap's own position is added before
    // comparing with the target.
    EXPECT_EQ(first->getPosition() + heaps.at(0)->getPosition(), target);
}

// One card leaves no gaps to share the 100 degrees among. It turns half of them, from 140 to 90
// degrees, and ends with rotation 0.
TEST_F(DealingTest, ASingleCardOpensToTheMiddleOfTheFan) {
    DistributePoker1* dealer = fan(1);
    PokerSprite* only = dealer->getFanCards().front();
    dealer->run(0.05f);
    advance(0.85f);
    EXPECT_EQ(only->getParent(), dealer);
    advance(0.05f);
    EXPECT_NEAR(only->getRotation(), 0, 1e-3);
    expectNear(only->getPosition(), onCircle(90), "middle");
    ASSERT_TRUE(advanceUntil([&] { return stops == 1; }, 2));
    EXPECT_EQ(heaps.at(0)->getQuantity(), 1u);
}

TEST_F(DealingTest, AnEmptyFanFinishesAtOnceAndStillReportsItsEnd) {
    DistributePoker1* dealer = fan(0);
    engine::RefGuard keep(dealer);
    dealer->run(0.05f);
    // No frame is stepped after run(), so the end must be reported from within that call.
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(dealer->getParent(), nullptr);
}

TEST_F(DealingTest, WithoutHeapsTheDealerFinishesInsteadOfStalling) {
    // Built by hand because fan() would give the dealer its heaps.
    DistributePoker1* dealer = DistributePoker1::create(PokerSprite::BIG, kRadius, kHalfAngle);
    dealer->addPoker(poker{poker::HONG, poker::COUNT_3});
    dealer->setStopCallback([this](DistributePoker*) { ++stops; });
    scene->addChild(dealer);
    dealer->run(0.05f);
    ASSERT_TRUE(advanceUntil([&] { return stops == 1; }, 2));
    EXPECT_EQ(logLines("no heap"), 1u);
}

TEST_F(DealingTest, TheBackImageGoesToEveryFanCard) {
    DistributePoker1* dealer = fan(2);
    dealer->setReverseImage("pokerbg/big/big_3.png");
    for (PokerSprite* c : dealer->getFanCards()) EXPECT_EQ(c->getReverseImage(), "pokerbg/big/big_3.png");
    // A card added after the call must get the image too, so the dealer has to remember it.
    dealer->addPoker(poker{poker::MEI, poker::COUNT_K});
    EXPECT_EQ(dealer->getFanCards().back()->getReverseImage(), "pokerbg/big/big_3.png");
}

}  // namespace
