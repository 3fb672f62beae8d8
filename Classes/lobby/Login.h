#pragma once
// Login: the screen that takes the device from the downloaded login-server address to the hall.
// Under its waiting overlay it connects to the login server (a try a second, 10 tries), logs the
// device in with its serial and the device-login password, and follows what the login server
// says: a queue notice opens the queue screen (LineUp); the hand-over names a logic server, which
// it connects to (a try a second, 5 tries) and logs in with the session id. Once the logic
// server has accepted the login (looked for once a second, 10 times from the account login) it
// asks for the world time and opens role creation for an account without a role, or asks to
// enter the hall and opens it; each of these two answers is waited for at most
// kWorldTimeLimitSeconds.
//
// Every wait ends: when a step gives up the overlay goes and the out-of-service hint, whose only
// button quits, replaces the screen (the logic server unreachable shows the network-error toast
// first, a refused enter-hall answer gives up at once); a failed queue notice is the
// network-error toast.
//
// Owned by the engine; its routes live as long as it (RegistLayer). Main thread only.

#include <string>

#include "RegistLayer.h"

class Message;

class Login : public RegistLayer {
public:
    static constexpr int kLoginServerTries = 10;
    static constexpr int kLoginChecks = 10;
    static constexpr int kLogicServerTries = 5;
    static constexpr const char* kWaitName = "wait";

    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(Login)

    bool init() override;

    void checkLinkServer(float dt);
    void TVLogin();
    void checkLogin(float dt);
    void checkGameServerLogin(float dt);
    void getServerTime(float dt);

    void getLineUp_Fc(Message* message, void* screen);      // 40966
    void getLineEnterHall(Message* message, void* screen);  // 40967
    void is_login(Message* message, void* screen);          // 34953
    void is_getWorldTime(Message* message, void* screen);   // 2
    void getEnterHall(Message* message, void* screen);      // 31

    bool logicLoginOk = false;
    bool worldTimeOk = false;
    bool roleNeeded = false;

protected:
    Login();
    const char* typeName() const override { return "Login"; }

private:
    // The overlay goes, every wait stops and the out-of-service hint replaces the screen.
    void giveUp();

    int linkTries_ = 0;
    int loginChecks_ = 0;
    int logicTries_ = 0;
    int answerTicks_ = 0;
    bool enterHallSent_ = false;
    bool queued_ = false;  // the queue screen has taken over
    std::string account_;
    std::string logicAddress_;
    std::string sessionId_;  // a secret: never logged
};
