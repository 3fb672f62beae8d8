// Mixed-text lines, the wrapped mixed text and the picture-strip number label, measured with the
// engine's text metric (the real font): expected places are stated through W (a text's width) and
// H (a line's height) at size 20.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ChildOpacitySynchronization.h"
#include "GameTest.h"
#include "LabelMultiLineMixture.h"
#include "LabelSingleLineMixture.h"
#include "NumberLabel.h"
#include "TextMixtureColor.h"
#include "Utf8FetchChar.h"
#include "renderer/Texture2D.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "scene/TextMetric.h"

namespace {

using engine::Color3B;
using engine::Node;
using engine::Size;
using engine::Vec2;

const Color3B kWhite(255, 255, 255);

// Both helpers measure at size 20, so a test that compares with them has to add its text at that
// size as well.
float W(const std::string& text) { return engine::textmetric::width(text, 20); }
float H() { return engine::textmetric::lineHeight(20); }
// A whole-point width that just holds the text.
int fitting(const std::string& text) { return static_cast<int>(std::ceil(W(text))); }

// An empty node with a size stands in for a picture, since the layout reads the content size and
// needs no texture. It comes from Node::create, so a parent has to hold it if it is to last beyond
// the frame.
Node* box(float w, float h) {
    Node* node = Node::create();
    node->setContentSize(Size(w, h));
    return node;
}

class MixtureTest : public engine::testing::GameTest {};

// --- Utf8FetchChar ------------------------------------------------------------------------------

TEST(Utf8FetchChar, TakesOneCharacterByItsFirstByte) {
    // The call returns the front character and cuts it off the string it was given: "ab" gives "a"
    // and leaves "b". At most three bytes are taken, so a four-byte character comes out as three
    // bytes and a leftover one. A character cut short gives the two bytes there are and does not
    // read past the end.
    struct Case {
        const char* name;
        std::string text, first, rest;
    } cases[] = {
        {"empty", "", "", ""},
        {"ascii", "ab", "a", "b"},
        {"two_bytes", "\xC3\xA9x", "\xC3\xA9", "x"},
        {"three_bytes", "你好", "你", "好"},
        {"four_bytes_are_split", "\xF0\x9F\x98\x80", "\xF0\x9F\x98", "\x80"},
        {"truncated_character", "\xE4\xBD", "\xE4\xBD", ""},
    };
    for (Case& c : cases) {
        // A copy, because the call shortens its argument and the case has to stay as written.
        std::string text = c.text;
        EXPECT_EQ(Utf8FetchChar::frontFetchChar(text), c.first) << c.name;
        EXPECT_EQ(text, c.rest) << c.name;
    }
}

// --- TextMixtureColor ---------------------------------------------------------------------------

TEST_F(MixtureTest, LineLaysTextAndNodesOutAfterTheirGaps) {
    TextMixtureColor* line = TextMixtureColor::create();
    line->addText("A", "Arial", 20, Color3B(233, 147, 0), 0);
    Node* picture = box(20, 30);
    line->addSprite(picture, 5);
    // The width adds up text, gap and picture; the height is that of the tallest entry, here the
    // picture with 30.
    EXPECT_EQ(line->getContentSize(), Size(W("A") + 5 + 20, 30));
    EXPECT_EQ(picture->getPosition(), Vec2(W("A") + 5, 0));
    EXPECT_EQ(picture->getAnchorPoint(), Vec2(0, 0));
    const engine::Label* run = line->getTextRuns().at(0);
    EXPECT_EQ(run->getPosition(), Vec2(0, 0));
    EXPECT_EQ(run->getColor(), Color3B(233, 147, 0));
    EXPECT_EQ(run->getVerticalAlignment(), engine::TextVAlignment::TOP);
}

TEST_F(MixtureTest, LineStringIsItsTextRunsOnly) {
    TextMixtureColor* line = TextMixtureColor::create();
    line->addText("ab", "Arial", 20, kWhite, 0);
    line->addSprite(box(10, 10), 0);
    line->addText("cd", "Arial", 20, kWhite, 3);
    // Neither the picture nor the gap of 3 leaves a mark in the string, so the two runs join
    // directly.
    EXPECT_EQ(line->getString(), "abcd");
}

TEST_F(MixtureTest, AddingANodeWithAParentMovesItIntoTheLine) {
    Node* holder = Node::create();
    holder->retain();
    Node* coin = box(8, 8);
    holder->addChild(coin);
    TextMixtureColor* line = TextMixtureColor::create();
    // A node can have one parent, so the line has to take the coin out of its holder before adding
    // it. The holder's child count shows that it did.
    line->addSprite(coin, 0);
    EXPECT_EQ(coin->getParent(), line);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    holder->release();
}

TEST_F(MixtureTest, LineRefusesNodesThatWouldBreakTheTree) {
    Node* parent = Node::create();
    parent->retain();
    TextMixtureColor* line = TextMixtureColor::create();
    parent->addChild(line);
    Node* coin = box(8, 8);
    line->addSprite(coin, 0);
    // The four calls from here on must be refused: a null node, the line itself, its own ancestor,
    // which would close a circle in the tree, and a coin it already holds.
    line->addSprite(nullptr, 0);
    line->addSprite(line, 0);
    line->addSprite(parent, 0);
    line->addSprite(coin, 0);
    // One log line for each refusal, and none for the first, valid addition of the coin.
    EXPECT_EQ(log().lines().size(), 4u);
    EXPECT_EQ(line->getOtherNodes().size(), 1u);
    // Still 8 and not 16: the refused second addition of the coin must not count towards the
    // width.
    EXPECT_EQ(line->getContentSize().width, 8);
    EXPECT_EQ(line->getParent(), parent);
    parent->release();
}

TEST_F(MixtureTest, LineOpacityReachesEveryEntryAndNewEntriesTakeIt) {
    TextMixtureColor* line = TextMixtureColor::create();
    line->addText("a", "Arial", 20, kWhite, 0);
    Node* coin = box(8, 8);
    line->addSprite(coin, 0);
    line->setOpacity(100);
    EXPECT_EQ(line->getTextRuns().at(0)->getOpacity(), 100);
    EXPECT_EQ(coin->getOpacity(), 100);
    // The opacity is set before this run exists, so the line has to remember it and apply it to
    // entries added later.
    line->addText("b", "Arial", 20, kWhite, 0);
    EXPECT_EQ(line->getTextRuns().at(1)->getOpacity(), 100);
}

TEST_F(MixtureTest, ClearEmptiesTheLineButLeavesEntriesMovedElsewhere) {
    TextMixtureColor* line = TextMixtureColor::create();
    line->retain();
    line->addText("a", "Arial", 20, kWhite, 0);
    Node* coin = box(8, 8);
    line->addSprite(coin, 0);
    TextMixtureColor* other = TextMixtureColor::create();
    other->retain();
    // The coin changes lines without the first one being asked. When that one is cleared, it must
    // look at the parent of each entry before removing it, or it would pull the coin out of the
    // other line.
    other->addSprite(coin, 0);  // the same coin now belongs to the other line
    line->clear();
    EXPECT_EQ(line->getChildrenCount(), 0u);
    EXPECT_EQ(line->getContentSize(), Size(0, 0));
    EXPECT_EQ(line->getString(), "");
    EXPECT_EQ(coin->getParent(), other);
    line->release();
    other->release();
}

TEST_F(MixtureTest, OpacitySynchronizationReachesChildrenItDoesNotList) {
    ChildOpacitySynchronization* group = ChildOpacitySynchronization::create();
    Node* a = Node::create();
    Node* b = Node::create();
    // Added with the plain addChild, so the group keeps no entry of its own for these nodes. The
    // opacity has to go through the node's children to reach them.
    group->addChild(a);
    group->addChild(b);
    group->setOpacity(40);
    EXPECT_EQ(a->getOpacity(), 40);
    EXPECT_EQ(b->getOpacity(), 40);
}

TEST_F(MixtureTest, SingleLineAlignsTextToTheBottomAndReadsOnlyItsTextRuns) {
    LabelSingleLineMixture* line = LabelSingleLineMixture::create();
    line->addText("ab", "Arial", 20, kWhite, 0);
    engine::Label* stranger = engine::Label::createWithSystemFont("zz", "Arial", 20);
    // A label given to addNode is laid out like a picture, with its gap of 4, and is left out of
    // the string. What counts is the method it was added with, not its type.
    line->addNode(stranger, 4);
    EXPECT_EQ(line->getString(), "ab") << "a label added as a node is not a text run";
    // Bottom alignment is what sets this line apart from TextMixtureColor, whose runs are aligned
    // to the top.
    EXPECT_EQ(line->getTextRun(0)->getVerticalAlignment(), engine::TextVAlignment::BOTTOM);
    EXPECT_EQ(stranger->getPosition(), Vec2(W("ab") + 4, 0));
    line->clear();
    EXPECT_EQ(line->getChildrenCount(), 0u);
}

// --- LabelMultiLineMixture ----------------------------------------------------------------------

std::string lineText(LabelMultiLineMixture* label, size_t i) { return label->getLines().at(i)->getString(); }

TEST_F(MixtureTest, NewlinesSplitLinesFirstOnTop) {
    LabelMultiLineMixture* label = LabelMultiLineMixture::create();
    label->addText("one\ntwo", "Arial", 20, kWhite, 0);
    ASSERT_EQ(label->getLines().size(), 2u);
    // The newline stays at the end of the line it closes, so joining the lines gives back the
    // exact text.
    EXPECT_EQ(lineText(label, 0), "one\n");
    EXPECT_EQ(lineText(label, 1), "two");
    EXPECT_EQ(label->getString(), "one\ntwo");
    // Lines are stacked upwards from y 0: the last one lies at 0 and the first one at the height
    // of the line below it.
    EXPECT_EQ(label->getLines().at(1)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(label->getLines().at(0)->getPosition(), Vec2(0, H()));
    EXPECT_EQ(label->getContentSize(), Size(std::max(W("one"), W("two")), 2 * H()));
}

struct WrapCase {
    const char* name;
    std::string fits;  // the width is the whole points that hold this text (plus extra)
    int extra;
    std::string text;
    std::vector<std::string> lines;
};

class MultiLineWrap : public MixtureTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(MultiLineWrap, BreaksWhereTheNextCharacterWouldPassTheWidth) {
    const WrapCase& c = GetParam();
    // With "Hello" and no extra, the width is W("Hello") rounded up to a whole point. "Hello" just
    // fits, and the "!" of "Hello!" has to start a second line.
    const int maxWidth = fitting(c.fits) + c.extra;
    LabelMultiLineMixture* label = LabelMultiLineMixture::create();
    label->setMaxWidth(maxWidth);
    label->addText(c.text, "Arial", 20, kWhite, 0);
    std::vector<std::string> lines;
    for (size_t i = 0; i < label->getLines().size(); ++i) lines.push_back(lineText(label, i));
    EXPECT_EQ(lines, c.lines);
    // Wrapping breaks the text without adding a newline, so the string stays what was put in.
    EXPECT_EQ(label->getString(), c.text);
    for (const auto* line : label->getLines()) {
        if (engine::textmetric::length(line->getString()) > 1) {  // a lone character may be wider
            EXPECT_LE(line->getContentSize().width, maxWidth) << line->getString();
        }
    }
}

// In the newline case the measuring starts afresh after the break: "ab" closes the first line,
// "cdefg" fills the next and "hi" is left over. A width of 0 is a real limit that puts each
// character on a line of its own, unlike a negative width, which means no limit. The names become
// part of the test names, so they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Widths, MultiLineWrap,
    ::testing::Values(WrapCase{"exact_fit_stays_on_one_line", "Hello", 0, "Hello", {"Hello"}},
                      WrapCase{"one_more_wraps", "Hello", 0, "Hello!", {"Hello", "!"}},
                      WrapCase{"chinese", "你好", 0, "你好世界", {"你好", "世界"}},
                      WrapCase{"newline_inside_a_wrapped_text", "cdefg", 0, "ab\ncdefghi", {"ab\n", "cdefg", "hi"}},
                      WrapCase{"character_wider_than_the_line_stands_alone", "", 5, "abc", {"a", "b", "c"}},
                      WrapCase{"zero_width", "", 0, "你a", {"你", "a"}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

// A long server text (one 64 KB line) is cut into full lines that hold the whole text in order.
TEST_F(MixtureTest, ALongLineIsCutIntoFullLines) {
    // The size is counted in bytes and the text mixes characters of one and three bytes, so a cut
    // at a wrong byte would show up in the comparison of the whole string.
    std::string text;
    while (text.size() < 64 * 1024) text += "斗地主 landlord ";
    LabelMultiLineMixture* label = LabelMultiLineMixture::create();
    label->setMaxWidth(600);
    label->addText(text, "Arial", 20, kWhite, 0);
    EXPECT_EQ(label->getString(), text);
    const auto& lines = label->getLines();
    ASSERT_GT(lines.size(), 100u);
    // The last line is left out because it may be short. Writing i + 1 < size() instead of i <
    // size() - 1 keeps the unsigned value from wrapping round when there are no lines.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        const float width = lines.at(i)->getContentSize().width;
        EXPECT_LE(width, 600) << i;
        // A character at size 20 is taken to be no wider than 20, so a line of 580 or less would
        // have had room for one more.
        EXPECT_GT(width, 600 - 20) << i << ": the next character would have fitted";
    }
}

TEST_F(MixtureTest, FirstGapIsDroppedAndLaterGapsKept) {
    LabelMultiLineMixture* label = LabelMultiLineMixture::create();
    label->addText("ab", "Arial", 20, kWhite, 10);
    label->addText("cd", "Arial", 20, kWhite, 10);
    ASSERT_EQ(label->getLines().size(), 1u);
    const auto& entries = label->getLines().at(0)->getEntries();
    // A gap separates an entry from the one before it. The first entry has none before it and
    // starts at 0, while the second starts after W("ab") and its own 10.
    EXPECT_EQ(entries.at(0)->getPosition().x, 0);
    EXPECT_EQ(entries.at(1)->getPosition().x, W("ab") + 10);
}

TEST_F(MixtureTest, ATrailingNewlineSendsTheNextAdditionToANewLine) {
    LabelMultiLineMixture* label = LabelMultiLineMixture::create();
    label->addText("ab\n", "Arial", 20, kWhite, 0);
    // The newline closes the line but opens no empty one behind it. The next line comes into being
    // with the next addition.
    ASSERT_EQ(label->getLines().size(), 1u);
    EXPECT_TRUE(label->getLines().at(0)->endsWithLineBreak());
    label->addText("cd", "Arial", 20, kWhite, 7);
    ASSERT_EQ(label->getLines().size(), 2u);
    EXPECT_EQ(label->getLines().at(1)->getEntries().at(0)->getPosition().x, 0) << "the gap goes with the break";
    // Closes the second line, still without making a third. The coin then opens the third line at
    // x 0, its gap of 5 dropped as the 7 was before.
    label->addText("\n", "Arial", 20, kWhite, 0);
    Node* coin = box(10, 10);
    label->addNode(coin, 5);
    ASSERT_EQ(label->getLines().size(), 3u);
    EXPECT_EQ(coin->getParent(), label->getLines().at(2));
    EXPECT_EQ(coin->getPosition().x, 0);
    EXPECT_EQ(label->getString(), "ab\ncd\n");
}

TEST_F(MixtureTest, NodesWrapWhenTheyWouldPassTheWidth) {
    LabelMultiLineMixture* label = LabelMultiLineMixture::create();
    const int width = fitting("abc") + 14;
    label->setMaxWidth(width);
    label->addText("abc", "Arial", 20, kWhite, 0);
    // Takes exactly the space the text leaves, so the line is full to the limit. Reaching the
    // width is allowed; only passing it wraps.
    Node* fits = box(static_cast<float>(width) - W("abc"), 10);
    label->addNode(fits, 0);
    Node* wraps = box(10, 10);
    label->addNode(wraps, 1);
    ASSERT_EQ(label->getLines().size(), 2u);
    EXPECT_EQ(fits->getParent(), label->getLines().at(0));
    EXPECT_EQ(wraps->getParent(), label->getLines().at(1));
    EXPECT_FLOAT_EQ(label->getContentSize().width, static_cast<float>(width));
    // The first line is as high as its text, the second as high as the 10-point box, and the two
    // add up.
    EXPECT_FLOAT_EQ(label->getContentSize().height, H() + 10);
    label->addNode(nullptr, 0);
    EXPECT_EQ(log().lines().size(), 1u);
    // Comparisons of size with NaN are false, so a check for being wider than the limit does not
    // send this node to a new line. Text added after it must still arrive complete.
    Node* unmeasured = box(NAN, 10);
    label->addNode(unmeasured, 0);
    EXPECT_EQ(unmeasured->getParent(), label->getLines().at(1)) << "a width that is not a number stays on the line";
    label->addText("x", "Arial", 20, kWhite, 0);
    EXPECT_EQ(label->getString(), "abcx");
}

TEST_F(MixtureTest, SettingTheSameWidthKeepsTheContentAndANewOneReflowsIt) {
    LabelMultiLineMixture* label = LabelMultiLineMixture::create();
    label->setMaxWidth(60);
    label->addText("aaaaaaaaaa", "Arial", 20, Color3B(1, 2, 3), 0);
    Node* coin = box(10, 24);
    label->addNode(coin, 0);
    const auto* firstLine = label->getLines().at(0);
    label->setMaxWidth(60);
    // The same line object is still there, so setting an equal width did not rebuild the lines.
    // The pointer is not used after the next change of width, which may replace them.
    EXPECT_EQ(label->getLines().at(0), firstLine);

    // A negative width means no limit, so the wrapped pieces have to join into one line again,
    // with the coin behind them.
    label->setMaxWidth(-1);
    ASSERT_EQ(label->getLines().size(), 1u);
    EXPECT_EQ(lineText(label, 0), "aaaaaaaaaa");
    EXPECT_EQ(coin->getParent(), label->getLines().at(0));
    EXPECT_FLOAT_EQ(label->getContentSize().width, W("aaaaaaaaaa") + 10);
    EXPECT_FLOAT_EQ(label->getContentSize().height, std::max(H(), 24.f)) << "the coin is 24 high";

    // Three letters fit on a line, so ten of them give 3 + 3 + 3 + 1, four lines in all. The coin
    // is the same node as before and follows the last letter onto the fourth line.
    label->setMaxWidth(fitting("aaa"));
    ASSERT_EQ(label->getLines().size(), 4u);
    EXPECT_EQ(lineText(label, 0), "aaa");
    EXPECT_EQ(lineText(label, 3), "a");
    EXPECT_EQ(coin->getParent(), label->getLines().at(3));
    // The reflow cuts the text into new runs, and each has to carry over the colour it was added
    // with.
    EXPECT_EQ(label->getLines().at(1)->getTextRun(0)->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(label->getString(), "aaaaaaaaaa");
}

TEST_F(MixtureTest, MultiLineClearLeavesNothing) {
    LabelMultiLineMixture* label = LabelMultiLineMixture::create();
    EXPECT_EQ(label->getString(), "");
    label->addText("a\nb", "Arial", 20, kWhite, 0);
    label->clear();
    EXPECT_TRUE(label->getLines().empty());
    EXPECT_EQ(label->getChildrenCount(), 0u);
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    // Empty text must not open a line, or a cleared label would regain a height.
    label->addText("", "Arial", 20, kWhite, 0);
    EXPECT_TRUE(label->getLines().empty());
}

// --- NumberLabel ----------------------------------------------------------------------------------

class NumberLabelTest : public MixtureTest {
protected:
    void SetUp() override {
        MixtureTest::SetUp();
        // The strip has 12 cells of 34 points, 408 wide in all. Counted from the start character
        // "0", they stand for the ten digits, then ":" and ";".
        writePicture("other/+-number.png", 12 * 34, 41);
    }
    // The cast is unchecked and relies on the label's nodes being sprites. A cell without a
    // texture gives -1, which cannot be mistaken for a place in the strip, since those start at 0.
    static float cellX(NumberLabel* label, size_t i) {
        auto* sprite = static_cast<engine::Sprite*>(label->getOtherNodes().at(i));
        return sprite->getTexture() ? sprite->getTextureRect().origin.x : -1;
    }
};

TEST_F(NumberLabelTest, MinusAndDigitsShowTheirCells) {
    NumberLabel* label = NumberLabel::create(";1205", "other/+-number.png", 34, 41, "0");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), ";1205");
    ASSERT_EQ(label->getOtherNodes().size(), 5u);
    // The cell is the character's distance from the start character: ";" is 59 and "0" is 48, so
    // cell 11 begins at 11 * 34 = 374. In the same way "5" gives cell 5 at 170.
    EXPECT_EQ(cellX(label, 0), 11 * 34);
    EXPECT_EQ(cellX(label, 1), 34);
    EXPECT_EQ(cellX(label, 2), 68);
    EXPECT_EQ(cellX(label, 3), 0);
    EXPECT_EQ(cellX(label, 4), 5 * 34);
    auto* minus = static_cast<engine::Sprite*>(label->getOtherNodes().at(0));
    EXPECT_EQ(minus->getTextureRect(), engine::Rect(374, 0, 34, 41));
    EXPECT_EQ(label->getContentSize(), Size(5 * 34, 41));
    EXPECT_EQ(label->getOtherNodes().at(4)->getPosition(), Vec2(4 * 34, 0));

    // A new string replaces the old cells. The child count below shows that the five earlier
    // sprites are gone and not just hidden.
    label->setString(":7");
    EXPECT_EQ(label->getString(), ":7");
    ASSERT_EQ(label->getOtherNodes().size(), 2u);
    EXPECT_EQ(cellX(label, 0), 10 * 34);
    EXPECT_EQ(label->getChildrenCount(), 2u);
}

TEST_F(NumberLabelTest, CharactersOutsideTheStripShowEmptyCellsOfTheSameSize) {
    // "/" comes right before "0" and gives cell -1, "<" gives cell 12, one past the last. Both
    // sides of the range are tried, with a valid "1" between them.
    NumberLabel* label = NumberLabel::create("/1<", "other/+-number.png", 34, 41, "0");
    ASSERT_EQ(label->getOtherNodes().size(), 3u);
    EXPECT_EQ(cellX(label, 0), -1) << "before the start character";
    EXPECT_EQ(cellX(label, 1), 34);
    EXPECT_EQ(cellX(label, 2), -1) << "past the last cell";
    EXPECT_EQ(label->getOtherNodes().at(2)->getContentSize(), Size(34, 41));
    // An empty cell takes up as much room as a filled one, so the characters behind it keep their
    // places: 3 * 34 = 102.
    EXPECT_EQ(label->getContentSize(), Size(3 * 34, 41));
    // A null string counts as an empty one and leaves no cells.
    label->setString(nullptr);
    EXPECT_EQ(label->getString(), "");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
}

TEST_F(NumberLabelTest, AMissingStripIsLoggedAndKeepsTheWidth) {
    NumberLabel* label = NumberLabel::create("12", "other/missing.png", 34, 41, "0");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(log().lines().empty());
    EXPECT_EQ(label->getTexture(), nullptr);
    // The size comes from the cell size passed to create and not from the picture, so two
    // characters take 2 * 34 = 68 even with no texture loaded.
    EXPECT_EQ(label->getContentSize(), Size(68, 41));
}

}  // namespace
