#pragma once
// The lobby fixture with the shared client connected to a logic-server double (no heartbeat
// thread), and the bounded real-time waits for what the network threads deliver.

#include <chrono>
#include <functional>
#include <thread>

#include "FakeGameServer.h"
#include "LobbyScreens.h"
#include "QPKClient.h"
#include "ReceiveMessagePool.h"
#include "parseJsonData.h"

namespace lobbyTest {

class ConnectedLobbyTest : public LobbyTest {
protected:
    static constexpr double kWait = 5.0;

    void SetUp() override {
        LobbyTest::SetUp();
        parseJsonData::GetInstance()->serverPort = server.port();  // no heartbeat thread here
        ReceiveMessagePool::GetInstance()->takeAll();
        ASSERT_EQ(QPKClient::GetInstance()->setHost(server.address()), 1);
        ASSERT_TRUE(server.waitForConnections(1, kWait));
    }
    void TearDown() override {
        QPKClient::GetInstance()->Disconnect();
        // The double's thread answers through desks the test owns: it ends before they go.
        server.stop();
        parseJsonData::GetInstance()->serverPort = parseJsonData::defaultServerPort;
        LobbyTest::TearDown();
        ReceiveMessagePool::GetInstance()->takeAll();
    }
    // Steps frames until the condition holds, for at most kWait seconds of real time (the answers
    // come from the double's thread).
    bool stepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWait);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::yield();
            step();
        }
        return true;
    }
    // Steps until the double has answered everything sent so far and the answers are handled.
    bool deliverAnswers() {
        if (!server.waitIdle(kWait)) return false;
        return stepUntil([] { return ReceiveMessagePool::GetInstance()->pendingCount() == 0; });
    }

    fakes::FakeGameServer server;
};

}  // namespace lobbyTest
