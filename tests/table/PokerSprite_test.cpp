// Card sprites: the pictures each card, size and back shows, the index maps the wire shares, the
// placeholder of a missing frame, and the turn-over.
#include <gtest/gtest.h>

#include <string>

#include "PokerSprite.h"
#include "TablePictures.h"
#include "TableTest.h"
#include "WireCards.h"
#include "renderer/SpriteFrameCache.h"

namespace {

using tabletest::card;

// Fixture for the tests that need a sprite. shows() looks the expected frame up in the cache by
// name at the moment of the call, so a custom back has to be cached under its path as well.
class PokerSpriteTest : public tabletest::TableTest {
protected:
    bool shows(PokerSprite* sprite, const std::string& frame) const {
        return sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
    }
};

// The wire code is colour index * 100 + count index, so indices 1 and 2 make 102. Both directions
// are checked against it, which keeps the two maps inverse to each other.
TEST(PokerSpriteIndexTest, ColourAndCountIndicesAreTheWiresForEveryCardOfTheDeck) {
    for (int colour = poker::HONG; colour <= poker::MEI; ++colour) {
        for (int count = poker::COUNT_A; count <= poker::COUNT_K; ++count) {
            const poker c{static_cast<poker::FLOWER_COLOR>(colour), static_cast<poker::COUNT>(count)};
            const int code = wire::cardCodeOf(c);
            EXPECT_EQ(PokerSprite::img_value_color(colour), code / 100) << colour << " " << count;
            EXPECT_EQ(PokerSprite::img_value_count(count), code % 100) << count;
            EXPECT_EQ(PokerSprite::poker_value_color(code / 100), c.color);
            EXPECT_EQ(PokerSprite::poker_value_count(code % 100), c.count);
        }
    }
    // Jokers have no suit, so they use a colour index of their own, 4, and the two count indices
    // after the ordinary cards' 0 to 12.
    EXPECT_EQ(PokerSprite::img_value_color(poker::NO_COLOR), 4);
    EXPECT_EQ(PokerSprite::img_value_count(poker::SMALL_JOKER), 13);
    EXPECT_EQ(PokerSprite::img_value_count(poker::BIG_JOKER), 14);
    EXPECT_EQ(PokerSprite::poker_value_count(13), poker::SMALL_JOKER);
    EXPECT_EQ(PokerSprite::poker_value_count(14), poker::BIG_JOKER);
}

TEST(PokerSpriteIndexTest, IndicesThatNameNoCardGiveTheNoCardValues) {
    // -1 keeps a missing count apart from index 0, which belongs to a real card: the heart three's
    // frame is poker_1_0.
    EXPECT_EQ(PokerSprite::img_value_count(poker::NO_COUNT), -1);
    EXPECT_EQ(PokerSprite::img_value_count(16), -1);
    EXPECT_EQ(PokerSprite::poker_value_color(5), poker::NO_COLOR);
    EXPECT_EQ(PokerSprite::poker_value_color(-1), poker::NO_COLOR);
    EXPECT_EQ(PokerSprite::poker_value_count(15), poker::NO_COUNT);
    EXPECT_EQ(PokerSprite::poker_value_count(-3), poker::NO_COUNT);
}

TEST_F(PokerSpriteTest, ShowsTheFrameOfItsCardSizeAndFace) {
    struct Case {
        const char* name;
        PokerSprite::IMG_SIZE_TYPE size;
        const char* card;
        bool faceDown;
        const char* frame;
    } cases[] = {
        {"big_spade_ace", PokerSprite::BIG, "sA", false, "@poker_0_11.png"},
        {"middle_heart_three", PokerSprite::MIDDLE, "h3", false, "m@poker_1_0.png"},
        {"small_club_two", PokerSprite::SMALL, "c2", false, "s@poker_2_12.png"},
        {"big_diamond_king", PokerSprite::BIG, "dK", false, "@poker_3_10.png"},
        {"small_big_joker", PokerSprite::SMALL, "BJ", false, "s@poker_4_14.png"},
        {"big_back", PokerSprite::BIG, "h3", true, "@poker_background.png"},
        {"middle_back", PokerSprite::MIDDLE, "SJ", true, "m@poker_background.png"},
    };
    for (const Case& c : cases) {
        PokerSprite* sprite = PokerSprite::create(c.size, card(c.card), c.faceDown);
        ASSERT_NE(sprite, nullptr) << c.name;
        EXPECT_TRUE(shows(sprite, c.frame)) << c.name;
    }
}

TEST_F(PokerSpriteTest, SizeAndFaceChangesRefreshThePicture) {
    PokerSprite* sprite = PokerSprite::create(PokerSprite::BIG, card("h5"), false);
    // The size setter alone has to swap the frame and bring the content size along, from 120 wide
    // to 54.
    sprite->setSizeType(PokerSprite::SMALL);
    EXPECT_TRUE(shows(sprite, "s@poker_1_2.png"));
    EXPECT_EQ(sprite->getContentSize().width, 54);
    sprite->setReverseState(true);
    EXPECT_TRUE(shows(sprite, "s@poker_background.png"));
    EXPECT_EQ(PokerSprite::getImageSize(PokerSprite::BIG).width, 120);
    EXPECT_EQ(PokerSprite::getImageSize(PokerSprite::MIDDLE).height, 107);
}

TEST_F(PokerSpriteTest, CustomBackShowsOnlyFaceDownAndIsCachedAsAFrame) {
    PokerSprite* sprite = PokerSprite::create(PokerSprite::BIG, card("h5"), false);
    // Set while the card is face up, the back must be kept for later without touching the face on
    // show.
    sprite->setReverseImage("pokerbg/big/big_2.png");
    EXPECT_TRUE(shows(sprite, "@poker_1_2.png"));
    sprite->setReverseState(true);
    EXPECT_TRUE(shows(sprite, "pokerbg/big/big_2.png"));
    // The size plays no part for a custom back.
    sprite->setSizeType(PokerSprite::SMALL);
    EXPECT_TRUE(shows(sprite, "pokerbg/big/big_2.png"));
}

TEST_F(PokerSpriteTest, AMissingFrameShowsThePlaceholderAndLogsOneLine) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("@poker_1_2.png");
    // Cleared after the removal so that the count below covers the creation alone.
    log().clear();
    PokerSprite* sprite = PokerSprite::create(PokerSprite::BIG, card("h5"), false);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize().width, 120);  // the placeholder's size
    EXPECT_NE(sprite->getTexture(), nullptr);
    // Exactly one line, so creating a sprite must not report the same missing frame twice.
    EXPECT_EQ(logLines("[@poker_1_2.png] is missing"), 1u);
    // A custom back that exists nowhere shows the placeholder too.
    sprite->setReverseImage("nowhere/back.png");
    sprite->setReverseState(true);
    EXPECT_NE(sprite->getTexture(), nullptr);
}

// The first half of the 0.5 s turn, 0.25 s, narrows the card from scale 1 to 0; the face changes
// there, and the second half brings back the full width. The callback must come once, at the end.
TEST_F(PokerSpriteTest, TurnOverGoesEdgeOnHalfwayThenShowsTheOtherFaceUnmirrored) {
    PokerSprite* sprite = PokerSprite::create(PokerSprite::BIG, card("h5"), true);
    scene->addChild(sprite);
    int done = 0;
    sprite->runTurnAction(0.5f, [&](PokerSprite* s) {
        EXPECT_EQ(s, sprite);
        ++done;
    });
    advance(0.2f);
    // 0.2 s of the 0.25 s half are gone, so 1 - 0.2 / 0.25 = 0.2 of the width is left and the back
    // is still up.
    EXPECT_NEAR(sprite->getScaleX(), 0.2, 1e-4);
    EXPECT_TRUE(sprite->isReverse());
    advance(0.05f);  // edge-on: the face changes now
    EXPECT_NEAR(sprite->getScaleX(), 0, 1e-4);
    EXPECT_FALSE(sprite->isReverse());
    // The flip goes with the second half only. Left on at scale 1 it would mirror the card, so the
    // end checks that it is off again.
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_TRUE(shows(sprite, "@poker_1_2.png"));
    advance(0.25f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(sprite->isFlippedX());
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 1);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 1);
}

}  // namespace
