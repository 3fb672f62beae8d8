/*
 * Takes the player from the login queue to the hall through a chain of routed server messages:
 * queue notices refresh the labels, the hand-over starts the logic server connection, and the
 * login and enter-hall answers choose the next screen. Three keyed timers guard the waits: silence
 * in the queue, connection retries and a missing answer. A handler that moves the chain on stops
 * or restarts the timer it satisfies, and giveUp stops all three before showing the hint.
 */
#include "LineUp.h"

#include <string>

#include "CodeTrans.h"
#include "CommandRoute.h"
#include "Message.h"
#include "NoticeTip.h"
#include "PzLogin.h"
#include "QPKClient.h"
#include "RoleControlData.h"
#include "ServerAddress.h"
#include "SessionRoad.h"
#include "SystemControlData.h"
#include "base/Log.h"
#include "qpkConfiguration.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Button.h"
#include "ui/GUIReader.h"
#include "ui/Helper.h"
#include "ui/Text.h"

namespace {

constexpr const char* kRetryKey = "LineUp::requestGameSeverTimer";
constexpr const char* kAnswerKey = "LineUp::awaitAnswer";
constexpr const char* kQueueKey = "LineUp::queueSilence";
constexpr int kLoginOkToast = 9;
constexpr int kNetworkErrorToast = 13;
// "秒" (seconds) in GBK.
constexpr const char* kSecondsGbk = "\xC3\xEB";

}  // namespace

engine::Scene* LineUp::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // The scene is returned even when the layer could not be made; it is then empty.
    if (LineUp* layer = LineUp::create()) scene->addChild(layer);
    return scene;
}

LineUp::LineUp() {
    route(40966, &LineUp::getLineUp_Fc);
    route(40967, &LineUp::getLineEnterHall);
    route(34953, &LineUp::is_login);
    route(31, &LineUp::getEnterHall);
    route(LOCAL_OFFLINE_NOTIFY, &LineUp::is_offline_Fc);
    // The queue waits on the login server's connection, which has no heartbeat.
    QPKClient::GetInstance()->changeHeartState(false);
}

bool LineUp::init() {
    if (!RegistLayer::init()) return false;
    engine::Widget* root = engine::GUIReader::getInstance()->widgetFromJsonFile(kLayoutFile);
    if (!root) {
        ENGINE_LOGE("LineUp: the layout %s is missing", kLayoutFile);
        return false;
    }
    addChild(root);
    positionLabel_ = dynamic_cast<engine::Text*>(engine::Helper::seekWidgetByName(root, "Label_show_line"));
    waitLabel_ = dynamic_cast<engine::Text*>(engine::Helper::seekWidgetByName(root, "Label_show_time"));
    closeButton_ = dynamic_cast<engine::Button*>(engine::Helper::seekWidgetByName(root, "Btn_lineup_close"));
    if (closeButton_) {
        closeButton_->addTouchEventListener([](engine::Ref*, engine::Widget::TouchEventType type) {
            if (type == engine::Widget::TouchEventType::ENDED) engine::Director::getInstance()->end();
        });
    }
    // Fills the labels from what RoleControlData holds already, before a queue notice has reached
    // this screen.
    setLineMessage();
    awaitQueueWord();
    focus_.findButtonAndPush(this);
    if (closeButton_) focus_.setFocus(closeButton_);
    focus_.bindNode(this, 0);
    return true;
}

// The unit is kept as GBK bytes and converted to UTF-8 before it is joined to the number, so a
// wait of 30 shows as "30秒". Either label may be absent from the layout.
void LineUp::setLineMessage() {
    const RoleControlData* role = RoleControlData::GetInstance();
    if (positionLabel_) positionLabel_->setString(std::to_string(role->queuePos));
    if (waitLabel_) waitLabel_->setString(std::to_string(role->queueWaitTime) + CodeTrans::gbk2utf8(kSecondsGbk));
}

void LineUp::getLineUp_Fc(Message* message, void*) {
    PzLoginLineUp queue;
    queue.receiveParse(message);
    // Only a good notice restarts the silence limit; a failed one shows a toast and leaves the
    // running limit as it is.
    if (queue.ok) {
        setLineMessage();
        awaitQueueWord();
    } else {
        showNoticeTip(kNetworkErrorToast);
    }
}

// The timers are stopped first so that none of them fires later and brings the hint up again.
void LineUp::giveUp() {
    unschedule(kRetryKey);
    unschedule(kAnswerKey);
    unschedule(kQueueKey);
    showVersionHint();
}

void LineUp::awaitQueueWord() {
    scheduleOnce(
        [this](float) {
            ENGINE_LOGE("LineUp: the login server has not spoken for %.0f s", kQueueSilenceLimitSeconds);
            giveUp();
        },
        kQueueSilenceLimitSeconds, kQueueKey);
}

void LineUp::is_offline_Fc(Message*, void*) {
    // A notice of a connection that is gone already, while a newer one is up, is not this loss.
    if (QPKClient::GetInstance()->getConnectState() == Connected) return;
    giveUp();
}

// False means only that the host could not be set; nothing was sent and no answer timer was
// started. The buffers are cleared before the login request is made, since clearing them
// afterwards could drop that request too.
bool LineUp::connectAndLogIn() {
    QPKClient* client = QPKClient::GetInstance();
    if (!client->setHost(logicAddress_)) return false;
    client->clearSendBuffers();
    client->Client_CallMethod_SendLinkGameSever(sessionId_);
    awaitAnswer();
    return true;
}

// Counts one-second ticks from zero, so each call grants the full limit again. The cast drops any
// fraction of the limit.
void LineUp::awaitAnswer() {
    answerTicks_ = 0;
    schedule(
        [this](float) {
            if (++answerTicks_ >= static_cast<int>(kWorldTimeLimitSeconds)) giveUp();
        },
        1.0f, kAnswerKey);
}

void LineUp::getLineEnterHall(Message* message, void*) {
    PzLoginIp handOver;
    handOver.receiveParse(message);
    unschedule(kQueueKey);  // from here on the logic server's answers are awaited
    // The old connection goes before the new one is opened. Should its loss be reported once the
    // new one is up, is_offline_Fc ignores it.
    QPKClient::GetInstance()->Disconnect();
    connectTries_ = 0;
    if (!SessionRoad::logicServerOf(handOver, &logicAddress_)) {
        giveUp();
        return;
    }
    // Kept in a member, like the address, because the retries use it after this handler has
    // returned.
    sessionId_ = handOver.sessionId;
    // This attempt is not counted: connectTries_ rises only in the timer, so one immediate attempt
    // and up to five retries are made.
    if (connectAndLogIn()) return;
    showNoticeTip(kNetworkErrorToast);
    schedule([this](float dt) { requestGameSeverTimer(dt); }, 1.0f, kRetryKey);
}

void LineUp::requestGameSeverTimer(float) {
    ++connectTries_;
    if (connectAndLogIn()) {
        connectTries_ = 0;
        unschedule(kRetryKey);
    } else if (connectTries_ >= kLogicServerTries) {
        // The fifth failed retry ends here, and giveUp also stops this timer.
        connectTries_ = 0;
        giveUp();
    }
}

void LineUp::is_login(Message* message, void*) {
    PzLogin answer;
    answer.receiveParse(message);
    if (!answer.isSuccess) {
        giveUp();
        return;
    }
    showNoticeTip(kLoginOkToast);
    if (!answer.noRole) {
        // The login answer has used up part of the limit, so the enter-hall answer gets a fresh
        // one.
        awaitAnswer();
        QPKClient::GetInstance()->Client_CallMethod_Player(RoleControlData::GetInstance()->name);
        return;
    }
    // Role creation waits for no further answer here, so the limit must not run on.
    unschedule(kAnswerKey);
    SystemControlData* session = SystemControlData::GetInstance();
    if (!session->roleCreationAllowed) {
        giveUp();
        return;
    }
    // Cleared before the screen opens, so another login answer without a role ends in giveUp
    // unless the flag is set again.
    session->roleCreationAllowed = false;
    SessionRoad::openRoleCreation(qpkConfiguration::getInstance()->outTime);
}

void LineUp::getEnterHall(Message* message, void*) {
    PzEnterHall answer;
    answer.receiveParse(message);
    // Stopped whatever the answer says, as the wait is over in both cases.
    unschedule(kAnswerKey);
    if (!answer.isSucceed) {
        giveUp();
        return;
    }
    SessionRoad::openHall(qpkConfiguration::getInstance()->outTime);
}
