// The server double's own promises: scripted answers go out after their delay on the connection
// the request came from, a silent server answers nothing, and every wait in it is bounded (a
// write to a client that has stopped reading gives up instead of holding the test for good).

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "FakeGameServer.h"
#include "QPKClient.h"
#include "ReceiveMessagePool.h"
#include "parseJsonData.h"

namespace {

using fakes::FakeGameServer;

constexpr double kWait = 5.0;

bool waitUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWait);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class Scripts : public testing::Test {
protected:
    Scripts() : client(&pool) { parseJsonData::GetInstance()->serverPort = server.port(); }
    ~Scripts() override {
        client.Disconnect();
        parseJsonData::GetInstance()->serverPort = parseJsonData::defaultServerPort;
    }

    FakeGameServer server;
    ReceiveMessagePool pool;
    QPKClient client;
};

TEST_F(Scripts, AnAnswerGoesOutAfterItsDelayOnTheRequestsConnection) {
    const double delay = 0.05;
    server.replyTo(40961, FakeGameServer::frame(40966, "q"), delay);
    ASSERT_EQ(client.setHost(server.address()), 1);
    client.Client_CallMethodAccount("serial", "TEST");
    ASSERT_TRUE(waitUntil([&] { return pool.pendingCount() >= 1; }));
    auto answered = std::chrono::steady_clock::now();

    auto frames = server.frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_GE(std::chrono::duration<double>(answered - frames[0].arrival).count(), delay);
    auto messages = pool.takeAll();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->cmd, 40966);
    EXPECT_EQ(std::string(messages[0]->data.get(), 1), "q");
}

TEST_F(Scripts, ASilentServerRunsNoScript) {
    std::atomic<int> asked{0};
    server.onRequest(40961, [&](const fakes::ReceivedFrame&) {
        ++asked;
        return std::vector<fakes::ScriptedSend>{{FakeGameServer::frame(40966, "q"), 0}};
    });
    server.setSilent(true);
    ASSERT_EQ(client.setHost(server.address()), 1);
    client.Client_CallMethodAccount("serial", "TEST");
    ASSERT_TRUE(server.waitForFrames(1, kWait));
    EXPECT_EQ(asked.load(), 0);

    server.setSilent(false);
    client.Client_CallMethodAccount("serial", "TEST");
    ASSERT_TRUE(waitUntil([&] { return pool.pendingCount() >= 1; }));
    EXPECT_EQ(asked.load(), 1);
}

TEST(FakeGameServer, AWriteToAClientThatStopsReadingGivesUp) {
    FakeGameServer server;
    server.setWriteTimeout(0.05);
    int client = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(client, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(server.port()));
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_TRUE(server.waitForConnections(1, kWait));

    // Far more than the two ends' socket buffers hold; the client never reads any of it.
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(server.send(std::string(32 << 20, 'x')));
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), kWait);
    ::close(client);
}

}  // namespace
