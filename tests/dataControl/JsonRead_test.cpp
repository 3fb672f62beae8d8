// The one guarded read of outside JSON texts: deep nesting, broken texts and the parser's own
// exceptions end in false with at most one line, never in the end of the process.
#include <gtest/gtest.h>
#include <json/value.h>

#include <string>

#include "JsonRead.h"
#include "base/JsonNesting.h"
#include "base/Log.h"

namespace {

// nested(2) is "[[]]". The brackets match at every depth, so depth is the only reason such a text
// can be refused.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct ReadCase {
    const char* name;
    std::string text;
    bool read;
    size_t lines;  // logged with syntax errors reported
};

class JsonReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(JsonReadTest, ReadsOrRefusesWithoutThrowing) {
    const ReadCase& c = GetParam();
    engine::LogCapture log;
    // Starts as a number, so a null root after a refusal shows that readJson cleared it.
    Json::Value root(7);
    EXPECT_EQ(dataControl::readJson(c.text, &root, "the test file"), c.read);
    if (!c.read) {
        EXPECT_TRUE(root.isNull());
    }
    ASSERT_EQ(log.lines().size(), c.lines);
    if (c.lines) {
        EXPECT_TRUE(log.contains("the test file"));
    }
}

// The texts at kMaxJsonNesting and one level past it fix the limit exactly, and the object case
// shows that nesting inside a value counts too. An empty text is refused without a line, while a
// broken one logs one.
INSTANTIATE_TEST_SUITE_P(Table, JsonReadTest,
                         ::testing::Values(ReadCase{"Object", R"({"a": 1})", true, 0},
                                           ReadCase{"CommentsAreDropped", "// note\n[1]", true, 0},
                                           ReadCase{"AsDeepAsAllowed", nested(engine::kMaxJsonNesting), true, 0},
                                           ReadCase{"AThousandDeep", nested(1000), false, 1},
                                           ReadCase{"AThousandDeepInAnObject", "{\"ip\": " + nested(1000) + "}", false,
                                                    1},
                                           ReadCase{"JustTooDeep", nested(engine::kMaxJsonNesting + 1), false, 1},
                                           ReadCase{"Broken", "{\"a\": ", false, 1}, ReadCase{"Empty", "", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonRead, SyntaxErrorsMayBeReadSilently) {
    engine::LogCapture log;
    Json::Value root;
    // The last argument turns off the line for syntax errors but not the one for nesting that is
    // too deep. The log is not cleared between the two reads, so the single line at the end comes
    // from the second.
    EXPECT_FALSE(dataControl::readJson("{\"a\": ", &root, "a quiet file", false));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(dataControl::readJson(nested(1000), &root, "a quiet file", false));
    EXPECT_EQ(log.lines().size(), 1u) << "a text built to exhaust the parser is always worth a line";
}

}  // namespace
