/*
 * Runs the login as a chain of one-second timers and message handlers. The timers count and act,
 * while is_login and is_getWorldTime only record the answers in logicLoginOk, roleNeeded and
 * worldTimeOk, which checkLogin and getServerTime read on their next tick. The hand-over to the
 * logic server happens while checkLogin is already counting, so connecting there uses up part of
 * its ten checks. A step that fails for good ends in giveUp.
 */
#include "Login.h"

#include "CommandRoute.h"
#include "LineUp.h"
#include "NoticeTip.h"
#include "PzLogin.h"
#include "QPKClient.h"
#include "ReceiveMessagePool.h"
#include "RoleControlData.h"
#include "SceneSkipManage.h"
#include "ServerAddress.h"
#include "SessionRoad.h"
#include "SystemControlData.h"
#include "Wait.h"
#include "parseJsonData.h"
#include "scene/Scene.h"

namespace {

// The keys let one step stop another's timer. The key of a new timer belongs in giveUp's list too,
// or it would run on after the hint.
constexpr const char* kLinkKey = "Login::checkLinkServer";
constexpr const char* kLoginKey = "Login::checkLogin";
constexpr const char* kLogicKey = "Login::checkGameServerLogin";
constexpr const char* kWorldTimeKey = "Login::getServerTime";
constexpr int kNetworkErrorToast = 13;

}  // namespace

engine::Scene* Login::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (Login* layer = Login::create()) scene->addChild(layer);
    return scene;
}

// The routes are set before init starts the first timer, so the handlers are in place before a
// request goes out.
Login::Login() {
    route(34953, &Login::is_login);
    route(2, &Login::is_getWorldTime);
    route(40967, &Login::getLineEnterHall);
    route(40966, &Login::getLineUp_Fc);
    route(31, &Login::getEnterHall);
    // From here on the received messages are drained every frame.
    ReceiveMessagePool::GetInstance();
}

bool Login::init() {
    if (!RegistLayer::init()) return false;
    linkTries_ = 0;
    loginChecks_ = 0;
    SystemControlData::GetInstance()->roleCreationAllowed = true;
    if (Wait* wait = Wait::create()) addChild(wait, 0, kWaitName);
    schedule([this](float dt) { checkLinkServer(dt); }, 1.0f, kLinkKey);
    RoleControlData::GetInstance()->hintOrderPending = true;
    return true;
}

// Stops all four timers whichever step failed, because two can run at once: the login check and
// the logic-server tries.
void Login::giveUp() {
    for (const char* key : {kLinkKey, kLoginKey, kLogicKey, kWorldTimeKey}) unschedule(key);
    removeChildByName(kWaitName);
    showVersionHint();
}

// The result is tested before the count, so a connection made on the tenth try still goes on to
// the login.
void Login::checkLinkServer(float) {
    ++linkTries_;
    if (QPKClient::GetInstance()->setHost(parseJsonData::GetInstance()->serverAddress)) {
        linkTries_ = 0;
        unschedule(kLinkKey);
        TVLogin();
    } else if (linkTries_ >= kLoginServerTries) {
        linkTries_ = 0;
        giveUp();
    }
}

void Login::TVLogin() {
    account_ = parseJsonData::GetInstance()->buildId.get();
    const std::string password = deviceLoginPassword();
    QPKClient::GetInstance()->Client_CallMethodAccount(account_, password);
    RoleControlData* role = RoleControlData::GetInstance();
    role->account = account_;
    role->password = password;
    schedule([this](float dt) { checkLogin(dt); }, 1.0f, kLoginKey);
}

// A failed notice leaves the timers running, so the login can still succeed or run out of checks.
void Login::getLineUp_Fc(Message* message, void*) {
    if (queued_) return;
    PzLoginLineUp queue;
    queue.receiveParse(message);
    if (!queue.ok) {
        showNoticeTip(kNetworkErrorToast);
        return;
    }
    // The queue screen takes over the login server's connection: a hand-over that arrives
    // before this screen has gone is the queue screen's alone.
    queued_ = true;
    for (const char* key : {kLoginKey, kLogicKey, kWorldTimeKey}) unschedule(key);
    SceneSkipManage::getInstance()->replaceScene(LineUp::createScene());
}

// The login server is dropped before the address is looked up, because the same client connects to
// the logic server next.
void Login::getLineEnterHall(Message* message, void*) {
    if (queued_) return;
    PzLoginIp handOver;
    handOver.receiveParse(message);
    QPKClient::GetInstance()->Disconnect();
    if (!SessionRoad::logicServerOf(handOver, &logicAddress_)) {
        giveUp();
        return;
    }
    sessionId_ = handOver.sessionId;
    logicTries_ = 0;
    schedule([this](float dt) { checkGameServerLogin(dt); }, 1.0f, kLogicKey);
}

void Login::checkGameServerLogin(float) {
    ++logicTries_;
    QPKClient* client = QPKClient::GetInstance();
    if (client->setHost(logicAddress_)) {
        logicTries_ = 0;
        unschedule(kLogicKey);
        client->Client_CallMethod_SendLinkGameSever(sessionId_);
    } else if (logicTries_ >= kLogicServerTries) {
        logicTries_ = 0;
        showNoticeTip(kNetworkErrorToast);
        giveUp();
    }
}

// A refusal leaves roleNeeded as it was and stops nothing here: checkLogin keeps looking until its
// last check gives up.
void Login::is_login(Message* message, void*) {
    PzLogin answer;
    answer.receiveParse(message);
    logicLoginOk = answer.isSuccess;
    if (answer.isSuccess) roleNeeded = answer.noRole;
}

void Login::checkLogin(float) {
    ++loginChecks_;
    if (logicLoginOk) {
        loginChecks_ = 0;
        QPKClient::GetInstance()->Client_CallMethod();
        answerTicks_ = 0;
        schedule([this](float dt) { getServerTime(dt); }, 1.0f, kWorldTimeKey);
        unschedule(kLoginKey);
    } else if (loginChecks_ >= kLoginChecks) {
        loginChecks_ = 0;
        giveUp();
    }
}

void Login::is_getWorldTime(Message* message, void*) {
    PzWorldTime answer;
    answer.receiveParse(message);
    worldTimeOk = answer.isSuccess;
}

// The limit is tested before the flags, so an answer first seen on the last tick comes too late.
void Login::getServerTime(float) {
    // One limit for each answer awaited here: the world time, then the enter-hall answer.
    if (++answerTicks_ >= static_cast<int>(kWorldTimeLimitSeconds)) {
        giveUp();
        return;
    }
    if (!worldTimeOk || enterHallSent_) return;
    if (roleNeeded) {
        unschedule(kWorldTimeKey);
        SessionRoad::openRoleCreation(0);
        return;
    }
    // The count starts again for the enter-hall answer, and enterHallSent_ keeps later ticks from
    // sending the request again.
    answerTicks_ = 0;
    enterHallSent_ = true;
    QPKClient::GetInstance()->Client_CallMethod_Player(RoleControlData::GetInstance()->name);
}

void Login::getEnterHall(Message* message, void*) {
    PzEnterHall answer;
    answer.receiveParse(message);
    if (!answer.isSucceed) {
        // Nothing else would end the wait under the overlay.
        giveUp();
        return;
    }
    unschedule(kWorldTimeKey);
    SessionRoad::openHall(0);
}
