#pragma once
// Frames walked against server doubles that answer in real time: after each frame the doubles
// answer what the frame sent and the client queues their answers before the next frame, so the
// frame clock alone decides every time-out.
//
//   lobbyTest::ServerFrames frames{&servers.login(), &servers.logic()};
//   EXPECT_TRUE(lobbyTest::walkFrames([&] { step(); frames.settle(); }, [&] { return hallShown(); }, 5.0f));

#include <chrono>
#include <functional>
#include <initializer_list>
#include <thread>
#include <vector>

#include "FakeGameServer.h"
#include "QPKClient.h"
#include "ReceiveMessagePool.h"
#include "SceneSkipManage.h"

namespace lobbyTest {

class ServerFrames {
public:
    ServerFrames(std::initializer_list<fakes::FakeGameServer*> servers) : servers_(servers) {}

    // While the client is connected: waits (a few seconds of real time at most) until every
    // double has gone idle and the client has queued an answer for each scripted answer the
    // doubles sent since the last call.
    void settle() {
        if (QPKClient::GetInstance()->getConnectState() != Connected) return;
        std::vector<long> marks;
        for (const fakes::FakeGameServer* server : servers_) marks.push_back(server->idleMark());
        size_t sent = 0;
        for (size_t i = 0; i < servers_.size(); ++i) {
            servers_[i]->waitIdleSince(marks[i], 2);
            sent += servers_[i]->scriptedSent();
        }
        const size_t expected = sent - answered_;
        answered_ = sent;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (ReceiveMessagePool::GetInstance()->pendingCount() < expected && std::chrono::steady_clock::now() < limit)
            std::this_thread::yield();
    }

    // Counts what the doubles have sent so far as answered: after a lost connection, whose
    // answers never reach the client.
    void resync() {
        answered_ = 0;
        for (const fakes::FakeGameServer* server : servers_) answered_ += server->scriptedSent();
    }

private:
    std::vector<fakes::FakeGameServer*> servers_;
    size_t answered_ = 0;
};

// Runs frame() (one frame and whatever settles it) until arrived() holds, for at most the given
// seconds of 60 frames each; answers whether it holds.
inline bool walkFrames(const std::function<void()>& frame, const std::function<bool()>& arrived, float seconds) {
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
        if (arrived()) return true;
        frame();
    }
    return arrived();
}

// What a session test leaves behind it: the connection closed, nothing queued for the next test,
// no scene change pending.
inline void closeSession() {
    QPKClient::GetInstance()->Disconnect();
    ReceiveMessagePool::GetInstance()->takeAll();
    SceneSkipManage::getInstance()->cancelPending();
}

}  // namespace lobbyTest
