// One connection's send queue over a socket pair whose far end reads only when told: a frame the
// socket takes only in part stays at the front, and the next send writes its rest and then
// everything queued behind it.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "ServerConnection.h"

namespace {

class SendQueue : public testing::Test {
protected:
    void SetUp() override {
        int pair[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        int small = 4096;
        ::setsockopt(pair[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
        ::setsockopt(pair[1], SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        connection.socket().adopt(pair[0]);
        ASSERT_TRUE(connection.socket().setSendTimeout(50));
        peer = pair[1];
    }
    void TearDown() override { ::close(peer); }

    // Reads what has arrived until the expected count (bounded by a deadline).
    std::string readAtLeast(size_t n) {
        std::string got;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        char buffer[65536];
        while (got.size() < n && std::chrono::steady_clock::now() < deadline) {
            ssize_t r = ::recv(peer, buffer, sizeof buffer, MSG_DONTWAIT);
            if (r > 0) {
                got.append(buffer, static_cast<size_t>(r));
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return got;
    }

    ServerConnection connection{1};
    int peer = -1;
};

TEST_F(SendQueue, APartlyWrittenFrameIsFinishedByTheNextSendBeforeWhatFollows) {
    std::string big(1 << 20, 'a');
    big.back() = 'z';
    EXPECT_FALSE(connection.send(big.data(), static_cast<int>(big.size())));  // the peer reads nothing
    ASSERT_EQ(connection.queuedFrames(), 1u);

    // The peer starts reading; one more send drains the rest of the first frame, then the second.
    std::string rest;
    std::thread reader([&] { rest = readAtLeast(big.size() + 3); });
    std::string small = "xyz";
    bool sent = connection.send(small.data(), 3);
    reader.join();
    EXPECT_TRUE(sent);
    EXPECT_EQ(connection.queuedFrames(), 0u);
    ASSERT_EQ(rest.size(), big.size() + 3);
    EXPECT_EQ(rest.substr(0, big.size()), big);
    EXPECT_EQ(rest.substr(big.size()), "xyz");
}

// The send time-out bounds the whole call: a frame the stalled peer takes only in part does not
// earn the writer a fresh time-out for each part.
TEST_F(SendQueue, TheTimeOutBoundsTheWholeSend) {
    connection.setSendTimeoutMs(300);
    std::string big(4 << 20, 'a');
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(connection.send(big.data(), static_cast<int>(big.size())));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(seconds, 0.25);
    EXPECT_LT(seconds, 0.45);
    EXPECT_EQ(connection.queuedFrames(), 1u);
}

TEST_F(SendQueue, ClearingDropsTheUnwrittenRest) {
    std::string big(1 << 20, 'a');
    EXPECT_FALSE(connection.send(big.data(), static_cast<int>(big.size())));
    connection.clearSendQueue();
    EXPECT_EQ(connection.queuedFrames(), 0u);
}

TEST_F(SendQueue, AWriteOnAShutDownSocketFailsWithoutASignal) {
    connection.shutdown();
    std::string frame = "frame";
    EXPECT_FALSE(connection.send(frame.data(), 5));  // EPIPE, and the process lives on
    EXPECT_EQ(connection.queuedFrames(), 1u);
}

}  // namespace
