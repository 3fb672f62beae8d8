#pragma once
// LineUp: the login queue screen. It shows the queue position and the waiting time the login
// server last sent and refreshes them on every queue notice, on the login server's connection
// (with the heartbeat off). On the hand-over it connects to the logic server at once, then once a
// second (5 tries, then the out-of-service hint), drops what was still queued for the old server
// and logs in with the session id; an accepted login opens role creation (only while the session
// still allows it; otherwise the out-of-service hint) or asks to enter the hall and opens it. The
// close button (touch, or OK on the remote) quits.
//
// The hand-over and each answer after it are waited for at most kWorldTimeLimitSeconds once the
// logic server is reached; a refused login or enter-hall answer gives up at once. Before the
// hand-over the queue waits at most kQueueSilenceLimitSeconds from the last queue notice, and a
// lost connection (520) ends it at once (the heartbeat is off, so nothing else would notice a
// login server that went away): every wait ends with the out-of-service hint.
//
// Owned by the engine; routed as long as it lives. Main thread only.

#include <string>

#include "FocusArrowsButton.h"
#include "RegistLayer.h"

class Message;

namespace engine {
class Button;
class Text;
}  // namespace engine

class LineUp : public RegistLayer {
public:
    static constexpr const char* kLayoutFile = "LineUpUI/LineUpUI.json";
    static constexpr int kLogicServerTries = 5;

    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(LineUp)

    bool init() override;
    void setLineMessage();
    void requestGameSeverTimer(float dt);

    void getLineUp_Fc(Message* message, void* screen);      // 40966
    void getLineEnterHall(Message* message, void* screen);  // 40967
    void is_login(Message* message, void* screen);          // 34953
    void getEnterHall(Message* message, void* screen);      // 31
    void is_offline_Fc(Message* message, void* screen);     // 520

protected:
    LineUp();
    const char* typeName() const override { return "LineUp"; }

private:
    bool connectAndLogIn();
    void awaitAnswer();
    // (Re)starts the limit of the wait for the login server's next word in the queue.
    void awaitQueueWord();
    void giveUp();

    int connectTries_ = 0;
    int answerTicks_ = 0;
    engine::Text* positionLabel_ = nullptr;
    engine::Text* waitLabel_ = nullptr;
    engine::Button* closeButton_ = nullptr;
    std::string logicAddress_;
    std::string sessionId_;  // a secret: never logged
    FocusArrowsButton focus_;
};
