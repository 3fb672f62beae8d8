#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "base/JsonNesting.h"
#include "base/Log.h"
#include "base/MainThreadQueue.h"
#include "base/Ref.h"

namespace {

class Counted : public engine::Ref {
public:
    explicit Counted(int* deaths) : deaths_(deaths) {}
    ~Counted() override { ++*deaths_; }

private:
    int* deaths_;
};

TEST(Ref, AutoreleasedObjectDiesWhenPoolDrainsUnlessRetained) {
    int deaths = 0;
    auto* kept = new Counted(&deaths);
    auto* dropped = new Counted(&deaths);
    kept->autorelease();
    dropped->autorelease();
    kept->retain();
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

// Its destructor calls code that guards the object, as a node's teardown may.
class GuardedInDestructor : public engine::Ref {
public:
    explicit GuardedInDestructor(int* deaths) : deaths_(deaths) {}
    ~GuardedInDestructor() override {
        engine::RefGuard guard(this);
        ++*deaths_;
    }

private:
    int* deaths_;
};

TEST(Ref, GuardTakenInsideTheDestructorDoesNotDeleteASecondTime) {
    int deaths = 0;
    auto* object = new GuardedInDestructor(&deaths);
    object->release();
    EXPECT_EQ(deaths, 1);
}

// Its destructor reads what a weak reference to it answers, as code called from a teardown may.
class WatchedInDestructor : public engine::Ref {
public:
    explicit WatchedInDestructor(bool* seenAlive) : seenAlive_(seenAlive) {}
    ~WatchedInDestructor() override { *seenAlive_ = engine::WeakRef<WatchedInDestructor>(this).get() != nullptr; }

private:
    bool* seenAlive_;
};

TEST(Ref, AWeakReferenceAnswersNullOnceTheObjectIsGoing) {
    bool seenAlive = true;
    auto* object = new WatchedInDestructor(&seenAlive);
    engine::WeakRef<WatchedInDestructor> watch(object);
    engine::WeakRef<WatchedInDestructor> copy = watch;
    EXPECT_EQ(watch.get(), object);
    object->release();
    EXPECT_EQ(watch.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_FALSE(seenAlive) << "inside its own destructor";
    EXPECT_EQ(engine::WeakRef<engine::Ref>().get(), nullptr);
}

TEST(Log, CaptureSeesFormattedLinesAndLongText) {
    engine::LogCapture capture;
    ENGINE_LOGE("file [%s] is not exist!", "a.json");
    std::string longText(3000, 'x');
    ENGINE_LOGI("%s", longText.c_str());
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "file [a.json] is not exist!");
    EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
    EXPECT_EQ(lines[1].text.size(), 3000u);
}

TEST(MainThreadQueue, FunctionPostedFromAnotherThreadRunsOnDrain) {
    auto* q = engine::MainThreadQueue::getInstance();
    q->clear();
    int ran = 0;
    std::thread t([&] { q->post([&] { ++ran; }); });
    t.join();
    EXPECT_EQ(ran, 0);
    q->drain();
    EXPECT_EQ(ran, 1);
}

TEST(MainThreadQueue, FunctionPostedDuringDrainWaitsForNextDrain) {
    auto* q = engine::MainThreadQueue::getInstance();
    q->clear();
    int ran = 0;
    q->post([&] { q->post([&] { ++ran; }); });
    q->drain();
    EXPECT_EQ(ran, 0);
    q->drain();
    EXPECT_EQ(ran, 1);
}

// A detached thread may post while the process exits, after the statics are gone: run in a
// process of its own whose exit handler (registered before the queue is first used, so it runs
// after the statics of the queue would have been destroyed) posts once more.
TEST(MainThreadQueueDeathTest, PostingWhileTheProcessExitsIsSafe) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit([] {
                auto* q = engine::MainThreadQueue::getInstance();
                q->post([] {});
                std::_Exit(q->pending() == 2 ? 0 : 3);
            });
            engine::MainThreadQueue::getInstance()->post([] {});
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// Only brackets outside strings count toward the depth.
TEST(JsonNesting, CountsArraysAndObjectsOutsideStrings) {
    struct Case {
        std::string text;
        int limit;
        bool within;
    };
    const Case cases[] = {
        {"", 1, true},
        {"[]", 1, true},
        {"[[]]", 1, false},
        {R"({"a": [{"b": 1}]})", 3, true},
        {R"({"a": [{"b": 1}]})", 2, false},
        {R"(["[[[[", "{{{{"])", 1, true},
        {R"(["\"[[[["])", 1, true},     // an escaped quote does not end the string
        {R"(["\\", [[]]])", 2, false},  // an escaped backslash does
        {"]]]][[", 2, true},            // stray closing brackets do not lower the count below zero
        {std::string(100000, '['), 256, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::jsonNestingWithin(c.text, c.limit), c.within) << c.text.substr(0, 40);
    }
}

}  // namespace
