// The request functions of QPKClient: each fills its message and hands it to sendRequest, which
// encodes, frames and sends it. Field 1 (cmdCode) is never set; its default is the frame's code.

#include <string>

#include "achievement/AchievementCommand.pb.h"
#include "activity/ActivityCommand.pb.h"
#include "base/Log.h"
#include "gm/GmCommand.pb.h"
#include "head/HeadCommand.pb.h"
#include "login/LoginCommand.pb.h"
#include "lottery/LotteryCommand.pb.h"
#include "QPKClient.h"

#include "RoleControlData.h"
#include "ServerConnection.h"
#include "WireCards.h"
#include "WireCodec.h"
#include "player/PlayerCommand.pb.h"
#include "shop/ShopCommand.pb.h"
#include "sign/SignCommand.pb.h"
#include "task/TaskCommand.pb.h"

// The frame code is taken from the message itself, so a request function cannot pair a message
// with the wrong command. A null conn means whichever connection is current at the time of
// sending; a non-null one ties the frame to that connection.
void QPKClient::sendRequest(const google::protobuf::Message& message, const std::shared_ptr<ServerConnection>* conn) {
    std::string payload;
    // A failed encode returns before the connection is touched: the state stays as it is and no
    // notice is queued, unlike an empty frame given to sendBuffer, which closes the connection.
    if (!wire::encodeMessage(message, &payload)) return;
    sendPayload(wire::frameCodeOf(message), payload.data(), static_cast<unsigned>(payload.size()), conn);
}

// Passes the heartbeat thread's own connection, so a heartbeat that comes too late is dropped
// silently in sendOn instead of going out on the connection that replaced it.
void QPKClient::sendHeartbeat(const std::shared_ptr<ServerConnection>& conn) {
    msg::player::CTSHeartBeat m;
    m.set_time(1.0);
    sendRequest(m, &conn);
}

// Carries the same content as sendHeartbeat but goes to the current connection like any other
// request, so calling it while disconnected queues a connection-lost notice.
void QPKClient::Client_CallMethodHeart() {
    msg::player::CTSHeartBeat m;
    m.set_time(1.0);
    sendRequest(m);
}

void QPKClient::Client_CallMethod() {
    msg::player::CTSSyncWorldTime m;
    m.set_worldtime(1);
    sendRequest(m);
}

// Frames still waiting in the current connection's send queue are discarded first, so this request
// does not go out behind older ones. Without a connection the clearing does nothing and the
// request is then refused.
void QPKClient::Client_CallMethod_Player(const std::string& name) {
    clearSendBuffers();
    msg::player::CTSEnterHall m;
    m.set_name(name);
    sendRequest(m);
}

// Shares its name with the world-time request; the int argument alone selects this one.
void QPKClient::Client_CallMethod(int iconIndex) {
    msg::player::CTSChangeHeadIcon m;
    m.set_iconindex(iconIndex);
    sendRequest(m);
}

void QPKClient::Client_CallMethod_InHome(int roomIndex) {
    msg::player::CTSEnterRoom m;
    m.set_roomindex(roomIndex);
    sendRequest(m);
}

void QPKClient::Client_CallMethod_BeginGame() {
    msg::player::CTSReadyGameRequest m;
    m.set_isready(true);
    sendRequest(m);
}

// A false is sent as well, so declining is an explicit request and not silence.
void QPKClient::Client_CallMethod_IsGrap(bool isGrap) {
    msg::player::CTSGrapTiChu m;
    m.set_isgrap(isGrap);
    sendRequest(m);
}

// The role data is reset before the send and whatever its result, so it is gone even when the
// request is refused for want of a connection.
void QPKClient::Client_CallMethodAccount(const std::string& accountId, const std::string& password) {
    // An account login starts a new player's session: nothing of the previous one carries over.
    RoleControlData::GetInstance()->reset();
    login::CTSAccountLogin m;
    m.set_accountid(accountId);
    m.set_password(password);
    sendRequest(m);
}

// The message is built completely before anything is sent. If the second of three cards has no
// wire text, the function returns with one card already added, and that partial message is simply
// dropped; the connection state does not change.
void QPKClient::Client_CallMethod_PlayerOutCards(msg::data::CardType cardType, bool isPass,
                                                 const std::vector<poker>& cards) {
    msg::player::CTSPlayerOutCard m;
    m.set_cardtype(cardType);
    m.set_ispass(isPass);
    // On a pass the list is not even looked at, so an invalid card in it cannot hold the pass
    // back.
    if (!isPass) {
        for (const poker& card : cards) {
            std::string text = wire::cardTextOf(card);
            if (text.empty()) {
                ENGINE_LOGE("Client_CallMethod_PlayerOutCards: (%d, %d) is no card; nothing sent", card.color, card.count);
                return;
            }
            m.add_cardsid(std::move(text));
        }
    }
    sendRequest(m);
}

void QPKClient::Client_CallMethod_Chat(int chatIndex, msg::data::ChatType chatType) {
    msg::player::CTSRoomChat m;
    m.set_chatindex(chatIndex);
    m.set_chattype(chatType);
    sendRequest(m);
}

void QPKClient::Client_CallMethod_ExitHome() {
    msg::player::CTSPlayerLeaveRoom m;
    m.set_isexit(true);
    sendRequest(m);
}

// Unlike the account login, this leaves the role data alone.
void QPKClient::Client_CallMethodRegist(const std::string& accountId, const std::string& password) {
    login::CTSAccountRegist m;
    m.set_accountid(accountId);
    m.set_password(password);
    sendRequest(m);
}

// Asks for the room information despite its name; the player's own readiness is sent by
// Client_CallMethod_BeginGame.
void QPKClient::Client_CallMethod_IsReady() {
    msg::player::CTSGetRoomInfo m;
    m.set_index(1);
    sendRequest(m);
}

void QPKClient::Client_CallMethod_EnterActivity(int index) {
    msg::world::CTSEnterActivity m;
    m.set_index(index);
    sendRequest(m);
}

void QPKClient::Client_CallMethod_UpdateMessage(const std::string& phoneNumber, const std::string& receivingAddress) {
    msg::player::CTSChangeReceiveAwardInfo m;
    m.set_phonenumber(phoneNumber);
    m.set_receivingaddress(receivingAddress);
    sendRequest(m);
}

// Names no room, it only asks; the request that carries a room index is Client_CallMethod_InHome.
void QPKClient::Client_CallMethod_CanEnter() {
    msg::player::CTSRequestEnterRoom m;
    m.set_enter(true);
    sendRequest(m);
}

void QPKClient::Client_CallMethod_CreatName(int sex) {
    msg::player::CTSGetRandomName m;
    m.set_sex(sex);
    sendRequest(m);
}

void QPKClient::Client_CallMethod_CreatRole(const std::string& roleName, int headIndex) {
    msg::player::CTSCreateRole m;
    m.set_rolename(roleName);
    m.set_headindex(headIndex);
    sendRequest(m);
}

void QPKClient::Client_CallMethod_CompliteTask(const std::string& taskCode) {
    msg::world::CTSCompleteTask m;
    m.set_taskcode(taskCode);
    sendRequest(m);
}

// Sends the unlock request, while Client_CallMethod_HeadLockOver sends the animation message for
// the same kind of index. The two are easy to swap, as both take a plain int.
void QPKClient::Client_CallMethod_HeadLock(int index) {
    msg::world::CTSUnLockHead m;
    m.set_index(index);
    sendRequest(m);
}

void QPKClient::Client_CallMethod_HeadLockOver(int index) {
    msg::world::CTSPlayHeadAnimation m;
    m.set_index(index);
    sendRequest(m);
}

// The achievement pair is split the same way: this one sends the animation message and
// Client_CallMethod_CompliteAchieve the unlock.
void QPKClient::Client_CallMethod_AchieveOver(int index) {
    msg::world::CTSPlayAchievementAnimation m;
    m.set_index(index);
    sendRequest(m);
}

void QPKClient::Client_CallMethod_CompliteAchieve(int index) {
    msg::world::CTSAchievementUnlock m;
    m.set_index(index);
    sendRequest(m);
}

void QPKClient::Client_CallMethod_HaveNoMoney() {
    msg::player::CTSGetSendGold m;
    m.set_abc(1);
    sendRequest(m);
}

// Clears the waiting frames as Client_CallMethod_Player does, so that nothing queued earlier on
// this connection precedes the reconnection request.
void QPKClient::Client_CallMethod_OffLine(const std::string& sessionId, const std::string& roleName) {
    clearSendBuffers();
    msg::player::CTSReconnection m;
    m.set_sessionid(sessionId);
    m.set_rolename(roleName);
    sendRequest(m);
}

// Carries no session id and leaves the send queue as it is, so frames already waiting go out ahead
// of it.
void QPKClient::Client_CallMethod_GetOtherInfor() {
    msg::player::CTSReconnectionGame m;
    m.set_ttt(1);
    sendRequest(m);
}

void QPKClient::Client_CallMethod_GetAwardResult(const std::string& bonusId) {
    msg::world::CTSReceiveActivityBonus m;
    m.set_bonusid(bonusId);
    sendRequest(m);
}

void QPKClient::Client_CallMethod_SendCanEnterLottery() {
    msg::world::CTSLotteryEnter m;
    m.set_twj(1);
    sendRequest(m);
}

// Has the same single field and value as the lottery entry request; only the message type, and
// with it the frame code, tells them apart.
void QPKClient::Client_CallMethod_SendLottery() {
    msg::world::CTSLottery m;
    m.set_twj(1);
    sendRequest(m);
}

void QPKClient::Client_CallMethod_SendBuyGoods(const std::string& code) {
    msg::world::CTSExchangeShop m;
    m.set_code(code);
    sendRequest(m);
}

void QPKClient::Client_CallMethod_GmMoney(const std::string& arrayJsonStr) {
    msg::world::CTSGmCommand m;
    m.set_arrayjsonstr(arrayJsonStr);
    sendRequest(m);
}

void QPKClient::Client_CallMethod_SendReconnetEnter() {
    msg::player::CTSReconnectionEnter m;
    m.set_ttt(1);
    sendRequest(m);
}

void QPKClient::Client_CallMethod_SendSign() {
    msg::world::CTSSignIn m;
    m.set_twj(1);
    sendRequest(m);
}

void QPKClient::Client_CallMethod_SendUpdateOnline() {
    msg::player::CTSSynRoomPlayerNum m;
    m.set_twj(1);
    sendRequest(m);
}

void QPKClient::Clinet_CallMethod_SendRequestLineUpServer(const std::string& queueId) {
    login::CTSQueueUpdate m;
    m.set_queueid(queueId);
    sendRequest(m);
}

// Goes out on the current connection, so setHost must have connected to the logic server first;
// otherwise the request is refused and reported as a lost connection.
void QPKClient::Client_CallMethod_SendLinkGameSever(const std::string& sessionId) {
    msg::player::CTSAccountLogin m;
    m.set_sessionid(sessionId);
    sendRequest(m);
}

// Sends the wanted state and not a toggle, so the caller has to know which of the two it wants.
void QPKClient::Client_CallMethod_SendDeposit(bool isAuto) {
    msg::player::CTSPlayerAuto m;
    m.set_isauto(isAuto);
    sendRequest(m);
}

// May run off the main thread: the message and its payload are locals, and sendOn reads the shared
// connection state under its lock.
void QPKClient::Client_CallMethod_SendReChargeResult(const std::string& orderId, const std::string& shopId) {
    msg::player::CTSPlayerRecharge m;
    m.set_orderid(orderId);
    m.set_shopid(shopId);
    sendRequest(m);
}

void QPKClient::Client_CallMethod_SendRedouble(bool isRedouble) {
    msg::player::CTSPlayerRedouble m;
    m.set_isredouble(isRedouble);
    sendRequest(m);
}
