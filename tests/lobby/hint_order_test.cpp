// The hall's pop-up queue: codes are shown in the order queued, each once, and only codes that
// have a pop-up are queued.

#include <gtest/gtest.h>

#include "HintOrder.h"
#include "base/Log.h"

namespace {

struct FreshOrder : HintOrder {};

TEST(HintOrder, ShowsCodesInTheOrderQueuedAndEachOnce) {
    FreshOrder order;
    order.pushPrior(101);
    order.pushPrior(201);
    order.pushPrior(101);
    EXPECT_EQ(order.queued(), (std::deque<int>{201, 101}));
    EXPECT_EQ(order.checkPrior(), 101);
    order.popPrior();
    EXPECT_EQ(order.checkPrior(), 201);
    order.popPrior();
    EXPECT_EQ(order.checkPrior(), 0);
    order.popPrior();  // nothing to drop
    EXPECT_TRUE(order.queued().empty());
}

TEST(HintOrder, RemovesAndClears) {
    FreshOrder order;
    for (int code : {101, 203, 301, 400}) order.pushPrior(code);
    order.removePrior(203);
    order.removePrior(500);  // not queued
    EXPECT_FALSE(order.checkCurrentHavePrior(203));
    EXPECT_EQ(order.queued(), (std::deque<int>{400, 301, 101}));
    order.clearPrior();
    EXPECT_EQ(order.checkPrior(), 0);
}

TEST(HintOrder, DropsCodesWithoutAPopUp) {
    engine::LogCapture log;
    FreshOrder order;
    for (int code : {0, 100, 199, 224, 300, 401, 200, 223, 500}) order.pushPrior(code);
    EXPECT_EQ(order.queued(), (std::deque<int>{500, 223, 200}));
    EXPECT_TRUE(log.contains("pop-up code 224"));
}

}  // namespace
