// The game-server client against the loopback server double: connecting, the send path when not
// connected, received frames, heartbeats on a stepped clock, the notices of a lost connection and
// the independence of successive connections.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FakeGameServer.h"
#include "GxBuffer.h"
#include "Message.h"
#include "QPKClient.h"
#include "ReceiveMessagePool.h"
#include "RequestFrame.h"
#include "SteppedClock.h"
#include "parseJsonData.h"

namespace {

using fakes::FakeGameServer;
using fakes::SteppedClock;

constexpr double kWait = 5.0;  // the bound of every wait; a fault fails the test instead of hanging it

bool waitUntil(const std::function<bool()>& done, double timeoutSeconds = kWait) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class ClientTest : public testing::Test {
protected:
    ClientTest() : client(&pool, &clock) { parseJsonData::GetInstance()->serverPort = login.port(); }
    ~ClientTest() override { parseJsonData::GetInstance()->serverPort = parseJsonData::defaultServerPort; }

    void TearDown() override {
        client.Disconnect();
        EXPECT_TRUE(waitUntil([&] { return client.receiveThreadCount() == 0 && client.heartbeatThreadCount() == 0; }));
    }

    // Takes what the pool received so far; returns the command codes in order.
    std::vector<int> drain() {
        std::vector<int> cmds;
        for (auto& m : pool.takeAll()) {
            cmds.push_back(m->cmd);
            received.push_back(std::move(m));
        }
        return cmds;
    }
    // Collects what arrives until n more messages are queued (bounded).
    bool waitForQueued(size_t n) {
        return waitUntil([&] { return pool.pendingCount() >= n; });
    }

    void request(int cmd, const std::string& payload = "") {
        GxBuffer frame;
        writeRequestFrame(frame, cmd, std::floor(clock.now()), payload.data(), static_cast<unsigned>(payload.size()));
        client.sendBuffer(&frame);
    }

    // Steps the clock one heartbeat interval once the heartbeat thread is in its wait, and returns
    // when every thread it woke has made its check and gone back to sleep.
    int beat(double seconds = QPKClient::kHeartbeatInterval) {
        EXPECT_TRUE(clock.waitForSleepers(1, kWait));
        long before = clock.sleepsBegun();
        int released = clock.advance(seconds);
        EXPECT_TRUE(clock.waitForSleepsBegun(before + released, kWait));
        return released;
    }

    FakeGameServer login;
    FakeGameServer logic;
    SteppedClock clock;
    ReceiveMessagePool pool;
    QPKClient client;
    std::vector<std::unique_ptr<Message>> received;
};

TEST_F(ClientTest, ARequestWhileNotConnectedWritesNothingAndQueuesOneNotice) {
    EXPECT_EQ(client.getConnectState(), Idle);
    request(30, "hall");
    EXPECT_EQ(client.getConnectState(), Closed);
    EXPECT_EQ(drain(), (std::vector<int>{LOCAL_OFFLINE_NOTIFY}));
    EXPECT_EQ(received[0]->length, 16);
    EXPECT_EQ(received[0]->dataLen, 0);

    ASSERT_EQ(client.setHost(login.address()), 1);
    ASSERT_TRUE(login.waitForConnections(1, kWait));
    client.Disconnect();
    ASSERT_TRUE(login.waitForPeerClosed(0, kWait));
    request(30, "hall");
    request(26);
    EXPECT_EQ(drain(), (std::vector<int>{LOCAL_OFFLINE_NOTIFY, LOCAL_OFFLINE_NOTIFY}));  // one per request
    EXPECT_EQ(login.bytesReceived(0), 0u);
}

TEST_F(ClientTest, ARequestWhileConnectedArrivesWhole) {
    ASSERT_EQ(client.setHost(login.address()), 1);
    EXPECT_EQ(client.getConnectState(), Connected);
    request(40961, std::string(300, 'p'));
    ASSERT_TRUE(login.waitForFrames(1, kWait));
    auto frame = login.frames()[0];
    EXPECT_EQ(frame.cmd, 40961);
    EXPECT_EQ(frame.length, 312);
    EXPECT_EQ(frame.timestamp, std::floor(clock.now()));
    EXPECT_EQ(frame.payload, std::string(300, 'p'));
    EXPECT_TRUE(drain().empty());
}

struct HostCase {
    const char* name;
    std::string address;  // "<port>" stands for the server's port
    int result;
    int state;
};

class SetHost : public ClientTest, public testing::WithParamInterface<HostCase> {};

TEST_P(SetHost, ConnectsOnlyToADottedAddressAndAValidPort) {
    std::string address = GetParam().address;
    auto at = address.find("<port>");
    if (at != std::string::npos) address.replace(at, 6, std::to_string(login.port()));
    EXPECT_EQ(client.setHost(address), GetParam().result);
    EXPECT_EQ(client.getConnectState(), GetParam().state);
    EXPECT_TRUE(drain().empty());  // a failed connect queues no notice
}

INSTANTIATE_TEST_SUITE_P(Cases, SetHost,
                         testing::Values(HostCase{"DottedAddressAndPort", "127.0.0.1:<port>", 1, Connected},
                                         HostCase{"NothingAfterTheColonIsPortZero", "127.0.0.1:", 0, Failed},
                                         HostCase{"NoColon", "127.0.0.1", 0, Failed},
                                         HostCase{"NameInsteadOfAddress", "localhost:<port>", 0, Failed},
                                         HostCase{"PortTooLarge", "127.0.0.1:70000", 0, Failed},
                                         HostCase{"NegativePort", "127.0.0.1:-5", 0, Failed},
                                         HostCase{"NothingListening", "127.0.0.1:1", 0, Failed}),
                         [](const testing::TestParamInfo<HostCase>& info) { return info.param.name; });

TEST_F(ClientTest, SetHostTakesTheAddressBeforeTheColonAndThePortAfterIt) {
    client.setHost("127.0.0.1:978");  // whether anything listens there does not matter
    EXPECT_EQ(client.host(), "127.0.0.1");
    EXPECT_EQ(client.port(), 978);
    client.Disconnect();
    EXPECT_EQ(client.setHost("127.0.0.1:"), 0);
    EXPECT_EQ(client.port(), 0);
}

TEST_F(ClientTest, ConnectGivesUpAtItsTimeOut) {
    // A listener whose accept queue is full: the system drops further connection attempts, so a
    // connect would hang for minutes without a time-out.
    int full = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(full, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(full, 0), 0);
    socklen_t size = sizeof address;
    ::getsockname(full, reinterpret_cast<sockaddr*>(&address), &size);
    std::string target = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        int f = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(f, reinterpret_cast<sockaddr*>(&address), sizeof address);
        fillers.push_back(f);
    }
    client.setConnectTimeoutMs(200);
    auto start = std::chrono::steady_clock::now();
    int result = client.setHost(target);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (int f : fillers) ::close(f);
    ::close(full);
    if (result == 1) GTEST_SKIP() << "this system accepted past the backlog";
    EXPECT_EQ(client.getConnectState(), Failed);
    EXPECT_LT(took, 2.0);
}

TEST_F(ClientTest, FramesArriveInOrderHoweverTheyAreCut) {
    ASSERT_EQ(client.setHost(login.address()), 1);
    ASSERT_TRUE(login.waitForConnections(1, kWait));
    std::string two = FakeGameServer::frame(40966, "q1") + FakeGameServer::frame(40966, "q2");
    ASSERT_TRUE(login.send(two));
    std::string split = FakeGameServer::frame(40967, std::string(40, 's'), 12.9);
    ASSERT_TRUE(login.sendInPieces(split, {1, 3, 7, 20}, 0.002));
    ASSERT_TRUE(login.sendFrame(81, ""));
    ASSERT_TRUE(waitForQueued(4));
    EXPECT_EQ(drain(), (std::vector<int>{40966, 40966, 40967, 81}));
    EXPECT_EQ(std::string(received[1]->data.get(), 2), "q2");
    EXPECT_EQ(received[2]->time, 12);
    EXPECT_EQ(received[2]->dataLen, 40);
    EXPECT_EQ(received[3]->dataLen, 0);
}

TEST_F(ClientTest, NoHeartbeatOnTheLoginServersPort) {
    ASSERT_EQ(client.setHost(login.address()), 1);
    EXPECT_EQ(client.heartbeatThreadCount(), 0);
    EXPECT_EQ(clock.advance(60), 0);
    request(40961, "a");
    ASSERT_TRUE(login.waitForFrames(1, kWait));
    EXPECT_EQ(login.framesWithCmd(34956).size(), 0u);
}

TEST_F(ClientTest, HeartbeatsEveryFifteenSecondsOfTheClock) {
    logic.onRequest(34956, [](const fakes::ReceivedFrame&) {
        return std::vector<fakes::ScriptedSend>{{FakeGameServer::frame(34956, "")}};
    });
    ASSERT_EQ(client.setHost(logic.address()), 1);
    EXPECT_EQ(client.heartbeatThreadCount(), 1);
    EXPECT_EQ(beat(14.9), 0);  // not yet due
    EXPECT_EQ(beat(0.1), 1);
    ASSERT_TRUE(logic.waitForFramesWithCmd(34956, 1, kWait));
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(beat(), 1);
        ASSERT_TRUE(logic.waitForFramesWithCmd(34956, static_cast<size_t>(i), kWait));
        ASSERT_TRUE(waitForQueued(static_cast<size_t>(i)));  // the answer arrived before the next check
    }
    auto beats = logic.framesWithCmd(34956);
    for (size_t i = 0; i < beats.size(); ++i) {
        EXPECT_EQ(beats[i].payload, std::string("\x11\0\0\0\0\0\0\xF0\x3F", 9));
        if (i > 0) {
            EXPECT_EQ(beats[i].timestamp - beats[i - 1].timestamp, 15.0);
        }
    }
    // Sixty seconds in which the server answered every heartbeat: still connected.
    EXPECT_EQ(client.getConnectState(), Connected);
    EXPECT_EQ(drain(), (std::vector<int>{34956, 34956, 34956, 34956}));
}

// The client's own heartbeats and requests are no sign of the server: a server that reads them
// all and answers nothing is lost at the first check after the limit.
TEST_F(ClientTest, ASilentServerIsLostWhateverTheClientSends) {
    ASSERT_EQ(client.setHost(logic.address()), 1);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(beat(), 1);
        request(224, "x");
        ASSERT_TRUE(logic.waitForFramesWithCmd(34956, static_cast<size_t>(i), kWait));
    }
    EXPECT_EQ(client.getConnectState(), Connected);  // 45 s of silence is the limit, not past it
    EXPECT_EQ(beat(), 1);
    ASSERT_TRUE(waitForQueued(1));
    EXPECT_EQ(client.getConnectState(), Closed);
    EXPECT_EQ(logic.framesWithCmd(34956).size(), 3u);
    EXPECT_EQ(drain(), (std::vector<int>{LOCAL_OFFLINE_NOTIFY}));
}

// The connection-lost code is the client's own: a server frame carrying it is dropped, and the
// frames around it arrive.
TEST_F(ClientTest, AServerFrameWithTheConnectionLostCodeIsRefused) {
    ASSERT_EQ(client.setHost(login.address()), 1);
    ASSERT_TRUE(login.waitForConnections(1, kWait));
    login.send(FakeGameServer::frame(7, "a") + FakeGameServer::frame(LOCAL_OFFLINE_NOTIFY, "") +
               FakeGameServer::frame(9, "b"));
    ASSERT_TRUE(waitForQueued(2));
    EXPECT_EQ(client.getConnectState(), Connected);
    EXPECT_EQ(drain(), (std::vector<int>{7, 9}));
}

// A server that sends faster than the main thread takes: once the pool is full the connection is
// given up with one notice, and what the pool holds stays within its limits.
TEST_F(ClientTest, AFloodingServerIsCutOffAtThePoolsLimits) {
    pool.setLimits({1000, 1u << 20});
    ASSERT_EQ(client.setHost(login.address()), 1);
    ASSERT_TRUE(login.waitForConnections(1, kWait));
    std::string flood;
    for (int i = 0; i < 64; ++i) flood += FakeGameServer::frame(300, std::string(64 * 1024, 'f'));
    login.send(flood);
    ASSERT_TRUE(waitUntil([&] { return client.getConnectState() == Closed; }));
    ASSERT_TRUE(waitUntil([&] { return client.receiveThreadCount() == 0; }));
    EXPECT_LE(pool.pendingBytes(), (1u << 20) + Message::kHeaderSize);
    std::vector<int> cmds = drain();
    ASSERT_FALSE(cmds.empty());
    EXPECT_EQ(cmds.back(), LOCAL_OFFLINE_NOTIFY);
    EXPECT_EQ(std::count(cmds.begin(), cmds.end(), LOCAL_OFFLINE_NOTIFY), 1);
    EXPECT_LT(cmds.size(), 64u);
}

TEST_F(ClientTest, SilenceLongerThanTheLimitBetweenTwoChecksLosesTheConnection) {
    ASSERT_EQ(client.setHost(logic.address()), 1);
    EXPECT_EQ(beat(46), 1);  // the device slept through three beats
    ASSERT_TRUE(waitForQueued(1));
    EXPECT_EQ(client.getConnectState(), Closed);
    EXPECT_TRUE(logic.waitForPeerClosed(0, kWait));
    EXPECT_EQ(logic.framesWithCmd(34956).size(), 0u);
    EXPECT_EQ(drain(), (std::vector<int>{LOCAL_OFFLINE_NOTIFY}));
    EXPECT_EQ(beat(), 1);  // the next check finds it down, already reported
    EXPECT_TRUE(drain().empty());
}

struct LossCase {
    const char* name;
    std::function<void(FakeGameServer&, const std::function<int()>& beat)> lose;
};

class OneLoss : public ClientTest, public testing::WithParamInterface<LossCase> {};

// However the connection goes, the screens hear of it once: the heartbeat's later checks, which
// find it down, add nothing.
TEST_P(OneLoss, GivesOneNoticeWhateverTheHeartbeatFindsLater) {
    ASSERT_EQ(client.setHost(logic.address()), 1);
    ASSERT_TRUE(logic.waitForConnections(1, kWait));
    GetParam().lose(logic, [this] { return beat(); });
    ASSERT_TRUE(waitForQueued(1));
    ASSERT_TRUE(waitUntil([&] { return client.receiveThreadCount() == 0; }));
    EXPECT_EQ(client.getConnectState(), Closed);
    EXPECT_EQ(drain(), (std::vector<int>{LOCAL_OFFLINE_NOTIFY}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(beat(), 1);
    EXPECT_TRUE(drain().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneLoss,
    testing::Values(
        // 45 s with heartbeats going out and nothing coming back; lost at the fourth check.
        LossCase{"Silence",
                 [](FakeGameServer& s, const std::function<int()>& beat) {
                     for (int i = 1; i <= 4; ++i) {
                         EXPECT_EQ(beat(), 1);
                         if (i < 4) {
                             EXPECT_TRUE(s.waitForFramesWithCmd(34956, static_cast<size_t>(i), kWait));
                         }
                     }
                 }},
        LossCase{"ServerCloses", [](FakeGameServer& s, const std::function<int()>&) { s.closeConnection(); }},
        LossCase{"ServerResets", [](FakeGameServer& s, const std::function<int()>&) { s.resetConnection(); }},
        LossCase{"ServerClosesAfterHeartbeats",
                 [](FakeGameServer& s, const std::function<int()>& beat) {
                     EXPECT_EQ(beat(), 1);
                     EXPECT_TRUE(s.waitForFramesWithCmd(34956, 1, kWait));
                     s.closeConnection();
                 }},
        LossCase{
            "LengthEleven",
            [](FakeGameServer& s, const std::function<int()>&) { s.send(FakeGameServer::frameWithLength(11, 7, "")); }},
        LossCase{"LengthTopBit",
                 [](FakeGameServer& s, const std::function<int()>&) {
                     s.send(FakeGameServer::frameWithLength(int32_t(0x80000000u), 7, ""));
                 }},
        LossCase{"LengthOverOneMebibyte",
                 [](FakeGameServer& s, const std::function<int()>&) {
                     s.send(FakeGameServer::frameWithLength((1 << 20) + 1, 7, ""));
                 }}),
    [](const testing::TestParamInfo<LossCase>& info) { return info.param.name; });

// An empty frame on a live connection closes it with one notice; the read that then fails and
// the heartbeat's next check add none.
TEST_F(ClientTest, AnEmptyRequestClosesTheConnectionWithOneNotice) {
    ASSERT_EQ(client.setHost(logic.address()), 1);
    ASSERT_TRUE(logic.waitForConnections(1, kWait));
    client.sendBuffer(static_cast<GxBuffer*>(nullptr));
    ASSERT_TRUE(waitUntil([&] { return client.receiveThreadCount() == 0; }));
    EXPECT_EQ(client.getConnectState(), Closed);
    EXPECT_EQ(beat(), 1);
    EXPECT_EQ(drain(), (std::vector<int>{LOCAL_OFFLINE_NOTIFY}));
}

// A request made after the loss is refused with a notice of its own, and the heartbeat still adds
// none for the loss.
TEST_F(ClientTest, ARequestAfterTheLossHasItsOwnNoticeAndTheHeartbeatAddsNone) {
    ASSERT_EQ(client.setHost(logic.address()), 1);
    ASSERT_TRUE(logic.waitForConnections(1, kWait));
    logic.resetConnection();
    ASSERT_TRUE(waitForQueued(1));
    request(224, "x");
    EXPECT_EQ(drain(), (std::vector<int>{LOCAL_OFFLINE_NOTIFY, LOCAL_OFFLINE_NOTIFY}));
    EXPECT_EQ(beat(), 1);
    EXPECT_TRUE(drain().empty());
}

TEST_F(ClientTest, FramesBeforeAMalformedOneAreStillDelivered) {
    ASSERT_EQ(client.setHost(login.address()), 1);
    ASSERT_TRUE(login.waitForConnections(1, kWait));
    login.send(FakeGameServer::frame(40966, "ok") + FakeGameServer::frameWithLength(11, 7, ""));
    ASSERT_TRUE(waitForQueued(2));
    EXPECT_EQ(drain(), (std::vector<int>{40966, LOCAL_OFFLINE_NOTIFY}));
    EXPECT_TRUE(login.waitForPeerClosed(0, kWait));
}

TEST_F(ClientTest, ATruncatedFrameBeforeTheServerClosesIsNeverDelivered) {
    ASSERT_EQ(client.setHost(login.address()), 1);
    ASSERT_TRUE(login.waitForConnections(1, kWait));
    std::string cut = FakeGameServer::frame(40967, std::string(30, 's')).substr(0, 20);
    login.send(cut);
    login.closeConnection();
    ASSERT_TRUE(waitForQueued(1));
    ASSERT_TRUE(waitUntil([&] { return client.receiveThreadCount() == 0; }));
    EXPECT_EQ(drain(), (std::vector<int>{LOCAL_OFFLINE_NOTIFY}));

    // The next connection starts clean: its first frame is not glued to the old bytes.
    ASSERT_EQ(client.setHost(login.address()), 1);
    ASSERT_TRUE(login.waitForConnections(2, kWait));
    login.sendFrame(40966, "q", 0, 1);
    ASSERT_TRUE(waitForQueued(1));
    EXPECT_EQ(drain(), (std::vector<int>{40966}));
    EXPECT_EQ(std::string(received.back()->data.get(), 1), "q");
}

// Whether the payload decodes is the parser's concern; the frame is delivered as it came.
TEST_F(ClientTest, AFrameLackingARequiredFieldIsStillDelivered) {
    ASSERT_EQ(client.setHost(login.address()), 1);
    ASSERT_TRUE(login.waitForConnections(1, kWait));
    login.sendFrame(9, std::string("\x10\x02", 2), -2.7);  // STCEnterRoom without isSucceed
    ASSERT_TRUE(waitForQueued(1));
    EXPECT_EQ(drain(), (std::vector<int>{9}));
    EXPECT_EQ(received[0]->time, -2);
    EXPECT_EQ(received[0]->dataLen, 2);
}

TEST_F(ClientTest, ADeliberateDisconnectQueuesNoNoticeAndEndsBothThreads) {
    ASSERT_EQ(client.setHost(logic.address()), 1);
    ASSERT_TRUE(clock.waitForSleepers(1, kWait));
    client.Disconnect();
    EXPECT_EQ(client.getConnectState(), Closed);
    ASSERT_TRUE(waitUntil([&] { return client.receiveThreadCount() == 0 && client.heartbeatThreadCount() == 0; }));
    EXPECT_TRUE(logic.waitForPeerClosed(0, kWait));
    clock.advance(100);
    EXPECT_TRUE(drain().empty());
}

TEST_F(ClientTest, HeartStateFalseEndsTheHeartbeat) {
    ASSERT_EQ(client.setHost(logic.address()), 1);
    client.changeHeartState(false);
    ASSERT_TRUE(waitUntil([&] { return client.heartbeatThreadCount() == 0; }));
    clock.advance(100);
    request(10);
    ASSERT_TRUE(logic.waitForFrames(1, kWait));
    EXPECT_EQ(logic.framesWithCmd(34956).size(), 0u);
    EXPECT_EQ(client.getConnectState(), Connected);
}

// The hall's reconnection: its connection-lost handler stops the heartbeat, and the next logic
// server it connects to must be kept alive again.
TEST_F(ClientTest, AConnectAfterTheHeartbeatWasStoppedHeartbeatsAgain) {
    ASSERT_EQ(client.setHost(logic.address()), 1);
    client.changeHeartState(false);
    ASSERT_TRUE(waitUntil([&] { return client.heartbeatThreadCount() == 0; }));
    client.Disconnect();
    ASSERT_EQ(client.setHost(logic.address()), 1);
    EXPECT_EQ(client.heartbeatThreadCount(), 1);
    EXPECT_EQ(beat(), 1);
    ASSERT_TRUE(logic.waitForFramesWithCmd(34956, 1, kWait));
    EXPECT_EQ(logic.framesWithCmd(34956)[0].connection, 1);
}

// The road of the login screen, quickly and many times: each connection gets its own threads,
// the old ones end, and nothing is ever written on an old connection.
TEST_F(ClientTest, QuickDisconnectAndConnectLoopLeavesOneSetOfThreads) {
    const int rounds = 20;
    for (int i = 0; i < rounds; ++i) {
        FakeGameServer& server = i % 2 == 0 ? login : logic;
        client.Disconnect();
        ASSERT_EQ(client.setHost(server.address()), 1) << "round " << i;
    }
    ASSERT_TRUE(logic.waitForConnections(rounds / 2, kWait));
    ASSERT_TRUE(waitUntil([&] { return client.receiveThreadCount() == 1; }));
    ASSERT_TRUE(waitUntil([&] { return client.heartbeatThreadCount() == 1; }));
    for (int c = 0; c < rounds / 2 - 1; ++c) EXPECT_TRUE(logic.waitForPeerClosed(c, kWait)) << c;

    request(12);
    EXPECT_EQ(beat(), 1);  // only the newest connection's heartbeat thread still waits
    ASSERT_TRUE(logic.waitForFrames(2, kWait));
    for (const auto& frame : logic.frames()) EXPECT_EQ(frame.connection, rounds / 2 - 1);
    EXPECT_EQ(login.frameCount(), 0u);
    EXPECT_TRUE(drain().empty());
}

TEST_F(ClientTest, AServerThatStopsReadingCannotBlockTheCallerForGood) {
    client.setSendTimeoutMs(200);
    ASSERT_EQ(client.setHost(login.address()), 1);
    ASSERT_TRUE(login.waitForConnections(1, kWait));
    login.setReading(false);
    std::string big(1 << 19, 'x');
    for (int i = 0; i < 200 && client.getConnectState() == Connected; ++i) request(224, big);
    EXPECT_EQ(client.getConnectState(), Closed);
    ASSERT_TRUE(waitForQueued(1));
    EXPECT_EQ(drain(), (std::vector<int>{LOCAL_OFFLINE_NOTIFY}));
}

}  // namespace
