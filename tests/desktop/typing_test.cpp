// The desktop host typing into the system text input: the bytes a terminal sends become typing
// steps, and the steps reach the edit box being edited.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextTyping.h"
#include "UiTest.h"
#include "ui/EditBox.h"

namespace {

using engine::desktop::TextTyping;
using engine::desktop::TypingStep;
using Kind = TypingStep::Kind;

// Flattens the steps into one string, so a case compares kinds, texts, order and grouping at once:
// "type(ab);" is one step of two letters, "type(a);type(b);" is two steps.
std::string describe(const std::vector<TypingStep>& steps) {
    std::string out;
    for (const TypingStep& s : steps) {
        switch (s.kind) {
            case Kind::Type: out += "type(" + s.text + ")"; break;
            case Kind::Backspace: out += "back"; break;
            case Kind::Confirm: out += "confirm"; break;
            case Kind::Dismiss: out += "dismiss"; break;
        }
        out += ";";
    }
    return out;
}

TEST(TextTyping, TurnsTerminalBytesIntoTypingSteps) {
    struct Case {
        const char* name;
        std::vector<std::string> reads;
        // Whether flush() is called after the last read; without it, feed() alone has to give the
        // expected steps.
        bool flush;
        const char* expected;
    };
    // 张 is the bytes E5 BC A0. In the split case the first read ends after two of them, so it
    // gives only type(a), and the whole character comes out with the next read as type(张b). Some
    // literals are cut in two because a \x escape takes in each hex digit that follows, and b is
    // one.
    const Case cases[] = {
        {"plain text and Enter", {"ab1\r"}, false, "type(ab1);confirm;"},
        {"Chinese text", {"张三\n"}, false, "type(张三);confirm;"},
        {"a character split over two reads",
         {"a\xE5\xBC",
          "\xA0"
          "b"},
         false,
         "type(a);type(张b);"},
        {"backspace and delete", {"ab\x7F\x08"}, false, "type(ab);back;back;"},
        {"arrows are dropped", {"a\x1B[Ab\x1BOB"}, false, "type(ab);"},
        {"an arrow split over two reads", {"a\x1B[", "Cb"}, false, "type(a);type(b);"},
        {"a lone escape waits for the flush", {"a\x1B"}, true, "type(a);dismiss;"},
        {"escape then a letter", {"\x1Bq"}, false, "dismiss;type(q);"},
        {"other control bytes are dropped",
         {"a\x01\x02"
          "b\t"},
         false,
         "type(ab);"},
        {"a stray byte is typed as itself", {"\xFF"}, false, "type(\xFF);"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One object takes all reads of a case, since it must hold an unfinished character or
        // arrow between them; a new one for each case keeps leftovers out of the next.
        TextTyping typing;
        std::vector<TypingStep> steps;
        for (const std::string& read : c.reads) {
            auto more = typing.feed(read);
            steps.insert(steps.end(), more.begin(), more.end());
        }
        if (c.flush) {
            auto more = typing.flush();
            steps.insert(steps.end(), more.begin(), more.end());
        }
        EXPECT_EQ(describe(steps), c.expected);
    }
}

class ReturnCounter : public engine::EditBoxDelegate {
public:
    void editBoxReturn(engine::EditBox*) override { ++returns; }
    int returns = 0;
};

class DesktopTypingTest : public uitest::UiTest {};

TEST_F(DesktopTypingTest, TypesIntoTheOpenBoxUpToItsLimitAndConfirms) {
    ReturnCounter delegate;
    engine::EditBox* box = engine::EditBox::create(engine::Size(300, 50), "");
    box->setMaxLength(3);
    box->setDelegate(&delegate);
    scene->addChild(box);
    // applyTyping() is given no box, so the steps reach this one only because it is open.
    box->openKeyboard();
    TextTyping typing;
    // The limit counts characters, not bytes: of "ab中文" the box keeps "ab中", the delete takes 中
    // away whole, and d makes "abd". The return then confirms once and closes the input, so zz
    // changes neither the text nor the count.
    engine::desktop::applyTyping(
        typing.feed("ab中文\x7F"
                    "d\rzz"));
    EXPECT_EQ(box->getText(), "abd");
    EXPECT_EQ(delegate.returns, 1);
    EXPECT_FALSE(engine::TextInput::getInstance()->isOpen()) << "what follows the confirm goes nowhere";
}

}  // namespace
