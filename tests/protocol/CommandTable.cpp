#include "CommandTable.h"

#include "achievement/AchievementCommand.pb.h"
#include "activity/ActivityCommand.pb.h"
#include "gm/GmCommand.pb.h"
#include "head/HeadCommand.pb.h"
#include "login/LoginCommand.pb.h"
#include "lottery/LotteryCommand.pb.h"
#include "message/MessageCommand.pb.h"
#include "notice/GameNoticeCommand.pb.h"
#include "player/PlayerCommand.pb.h"
#include "rank/RankCommand.pb.h"
#include "shop/ShopCommand.pb.h"
#include "sign/SignCommand.pb.h"
#include "task/TaskCommand.pb.h"

namespace protocol_test {

#define ROW(type, code, enumerator) \
    { &type::default_instance(), code, enumerator }

const std::vector<CommandRow>& commandTable() {
    static const std::vector<CommandRow> rows = {
        // Login server.
        ROW(login::CTSAccountLogin, 40961, "CTS_ACCOUNT_LOGIN"),
        ROW(login::STCAccountLogin, 40962, "STC_ACCOUNT_LOGIN"),
        ROW(login::CTSAccountRegist, 40963, "CTS_ACCOUNT_REGIST"),
        ROW(login::STCAccountRegist, 40964, "STC_ACCOUNT_REGIST"),
        ROW(login::CTSQueueUpdate, 40965, "CTS_QUEUE_UPDATE"),
        ROW(login::STCQueueNotify, 40966, "STC_QUEUE_NOTIFY"),
        ROW(login::STCEnterLogicServerNotify, 40967, "STC_ENTER_LOGIC_SERVER_NOTIFY"),
        // Logic server: player, room and table.
        ROW(msg::player::CTSAccountLogin, 34952, "CTS_ACCOUNT_LOGIN"),
        ROW(msg::player::STCAccountLogin, 34953, "STC_ACCOUNT_LOGIN"),
        ROW(msg::player::CTSAccountRegister, 34954, "CTS_ACCOUNT_REGISTER"),
        ROW(msg::player::STCAccountRegister, 34955, "STC_ACCOUNT_REGISTER"),
        ROW(msg::player::CTSSyncWorldTime, 1, "CTS_SYNC_WORLD_TIME"),
        ROW(msg::player::STCSyncWorldTime, 2, "STC_SYNC_WORLD_TIME"),
        ROW(msg::player::CTSHeartBeat, 34956, "CTS_HEART_BEAT"),
        ROW(msg::player::STCHeartBeat, 34957, "STC_HEART_BEAT"),
        ROW(msg::player::CTSCreateRole, 3, "CTS_CREATE_ROLE"),
        ROW(msg::player::STCCreateRole, 4, "STC_CREATE_ROLE"),
        ROW(msg::player::CTSChangeHeadIcon, 5, "CTS_CHANGE_HEADICON"),
        ROW(msg::player::STCChangeHeadIcon, 6, "STC_CHANGE_HEADICON"),
        ROW(msg::player::STCPlayerGoldChangeNotify, 7, "STC_PLAYER_GOLD_CHANGE_NOTIFY"),
        ROW(msg::player::CTSEnterRoom, 8, "CTS_ENTER_ROOM"),
        ROW(msg::player::STCEnterRoom, 9, "STC_ENTER_ROOM"),
        ROW(msg::player::CTSGetRoomInfo, 10, "CTS_GET_ROOM_INFO"),
        ROW(msg::player::STCGetRoomInfo, 11, "STC_GET_ROOM_INFO"),
        ROW(msg::player::CTSReadyGameRequest, 12, "CTS_READY_GAME_REQUEST"),
        ROW(msg::player::STCReadyGameRequest, 46, "STC_READY_GAME_REQUEST"),
        ROW(msg::player::STCGameBeginNotify, 13, "STC_GAME_BEGIN_NOTIFY"),
        ROW(msg::player::CTSGrapTiChu, 14, "CTS_GRAP_TICHU"),
        ROW(msg::player::STCGrapTiChu, 15, "STC_GRAP_TICHU"),
        ROW(msg::player::STCGrapTiChuResultNotify, 16, "STC_GRAP_TICHU_RESULT_NOTIFY"),
        ROW(msg::player::CTSRoomChat, 17, "CTS_ROOM_CHAT"),
        ROW(msg::player::STCRoomChat, 18, "STC_ROOM_CHAT"),
        ROW(msg::player::STCRoomChatNotify, 19, "STC_ROOM_CHAT_NOTIFY"),
        ROW(msg::player::CTSPlayerOutCard, 20, "CTS_PLAYER_OUT_CARD"),
        ROW(msg::player::STCPlayerOutCard, 21, "STC_PLAYER_OUT_CARD"),
        ROW(msg::player::STCPlayerOutCardNotify, 22, "STC_PLAYER_OUT_CARD_NOTIFY"),
        ROW(msg::player::CTSPlayerAuto, 47, "CTS_PLAYER_AUTO"),
        ROW(msg::player::STCPlayerAuto, 48, "STC_PLAYER_AUTO"),
        ROW(msg::player::CTSPlayerLeaveRoom, 23, "CTS_PLAYER_LEAVE_ROOM"),
        ROW(msg::player::STCPlayerStateChangedNotify, 24, "STC_PLAYER_STATE_CHANGED_NOFIFY"),
        ROW(msg::player::STCSynRoleBaseInfoNotify, 25, "STC_SYN_ROLE_BASE_INFO_NOTIFY"),
        ROW(msg::player::CTSRequestEnterRoom, 26, "CTS_REQUEST_ENTER_ROOM"),
        ROW(msg::player::STCRequestEnterRoom, 27, "STC_REQUEST_ENTER_ROOM"),
        ROW(msg::player::CTSGetRandomName, 28, "CTS_GET_RANDOM_NAME"),
        ROW(msg::player::STCGetRandomName, 29, "STC_GET_RANDOM_NAME"),
        ROW(msg::player::CTSEnterHall, 30, "CTS_ENTER_HALL"),
        ROW(msg::player::STCEnterHall, 31, "STC_ENTER_HALL"),
        ROW(msg::player::CTSReconnectionEnter, 32, "CTS_RECONNECTION_ENTER"),
        ROW(msg::player::STCReconnectionEnter, 33, "STC_RECONNECTION_ENTER"),
        ROW(msg::player::CTSReconnectionGame, 34, "CTS_RECONNECTION_GAME"),
        ROW(msg::player::STCReconnectionGame, 35, "STC_RECONNECTION_GAME"),
        ROW(msg::player::CTSGetSendGold, 36, "CTS_GET_SEND_GOLD"),
        ROW(msg::player::STCGetSendGold, 37, "STC_GET_SEND_GOLD"),
        ROW(msg::player::CTSReconnection, 38, "CTS_RECONNECTION"),
        ROW(msg::player::STCReconnection, 39, "STC_RECONNECTION"),
        ROW(msg::player::STCPlayerAchievementChangeNotify, 40, "STC_PLAYER_ACHIEVEMENT_CHANGE_NOTIFY"),
        ROW(msg::player::CTSSynRoomPlayerNum, 41, "CTS_SYN_ROOM_PLAYER_NUM"),
        ROW(msg::player::STCSynRoomPlayerNum, 42, "STC_SYN_ROOM_PLAYER_NUM"),
        ROW(msg::player::STCDayDayMatchInfoNotify, 43, "STC_DAYDAY_MATCH_INFO_NOTIFY"),
        ROW(msg::player::CTSChangeReceiveAwardInfo, 44, "CTS_CHANGE_RECEIVE_AWARD_INFO"),
        ROW(msg::player::STCPlayerQueueSite, 45, "STC_PLAYER_QUEUE_SITE"),
        ROW(msg::player::STCPlayerTitleExpChangeNotify, 49, "STC_PLAYER_TITLE_EXP_CHANGE_NOTIFY"),
        ROW(msg::player::STCPlayerRechargeChangeNotify, 50, "STC_PLAYER_RECHARGE_CHANGE_NOTIFY"),
        ROW(msg::player::CTSPlayerRecharge, 51, "PLAYER_RECHARGE"),
        ROW(msg::player::STCPlayerRecharge, 51, "PLAYER_RECHARGE"),
        ROW(msg::player::CTSPlayerRedouble, 52, "PLAYER_REDOUBLE"),
        ROW(msg::player::STCPlayerRedouble, 52, "PLAYER_REDOUBLE"),
        ROW(msg::player::STCPlayerRedoubleNotify, 53, "PLAYER_REDOUBLE_NOTIFY"),
        // Achievements.
        ROW(msg::world::CTSPlayAchievementAnimation, 128, "CTS_PLAY_ACHIEVEMENT_ANIMTAION"),
        ROW(msg::world::STCAchievementUnlockNotify, 129, "STC_ACHIEVEMENT_UNLOCK_NOTIFY"),
        ROW(msg::world::STCAchievementInfoNotify, 130, "STC_ACHIEVEMENT_INFO_NOTIFY"),
        ROW(msg::world::CTSAchievementUnlock, 131, "CTS_ACHIEVEMENT_UNLOCK"),
        ROW(msg::world::STCAchievementUnlock, 132, "STC_ACHIEVEMENT_UNLOCK"),
        // Activities.
        ROW(msg::world::STCActivityInfoNotify, 160, "STC_ACTIVITY_INFO_NOTIFY"),
        ROW(msg::world::CTSEnterActivity, 161, "CTS_ENTER_ACTIVITY"),
        ROW(msg::world::STCEnterActivity, 162, "STC_ENTER_ACTIVITY"),
        ROW(msg::world::CTSOpenActivity, 163, "CTS_OPEN_ACTIVITY"),
        ROW(msg::world::STCOpenActivity, 164, "STC_OPEN_ACTIVITY"),
        ROW(msg::world::CTSReceiveActivityBonus, 165, "CTS_RECEIVE_ACTIVITY_BONUS"),
        ROW(msg::world::STCReceiveActivityBonus, 166, "STC_RECEIVE_ACTIVITY_BONUS"),
        ROW(msg::world::STCActivityBonusInfoNotify, 167, "STC_ACTIVITY_BONUS_INFO_NOTIFY"),
        ROW(msg::world::STCActivityRoomGameEndNotify, 168, "STC_ACTIVITY_ROOM_GAME_END_NOTIFY"),
        ROW(msg::world::STCActivityChangeSpTiketNotify, 169, "STC_ACTIVITY_CHANGE_SP_TIKET_NOTIFY"),
        ROW(msg::world::STCActivityEndNotify, 170, "STC_ACTIVITY_END_NOTIFY"),
        ROW(msg::world::STCActivityBeginNotify, 171, "STC_ACTIVITY_BEGIN_NOTIFY"),
        // GM console.
        ROW(msg::world::CTSGmCommand, 256, "CTSGM_COMMAND"),
        ROW(msg::world::STCGmCommand, 257, "STCGM_COMMAND"),
        // Portraits.
        ROW(msg::world::CTSPlayHeadAnimation, 144, "CTS_PLAY_HEAD_ANIMTAION"),
        ROW(msg::world::CTSUnLockHead, 145, "CTS_UNLOCK_HEAD"),
        ROW(msg::world::STCUnLockHead, 146, "STC_UNLOCK_HEAD"),
        ROW(msg::world::STCHeadUnlockNotify, 147, "STC_HEAD_UNLOCK_NOTIFY"),
        ROW(msg::world::STCHeadInfoNotify, 148, "STC_HEAD_INFO_NOTIFY"),
        // Lottery.
        ROW(msg::world::CTSLotteryEnter, 195, "CTS_LOTTERY_ENTER"),
        ROW(msg::world::STCLotteryEnter, 196, "STC_LOTTERY_ENTER"),
        ROW(msg::world::CTSLottery, 192, "CTS_LOTTERY"),
        ROW(msg::world::STCLottery, 193, "STC_LOTTERY"),
        ROW(msg::world::STCLotteryInfoNotify, 194, "STC_LOTTERY_INFO_NOTIFY"),
        // System messages.
        ROW(msg::world::STCSystemMessageNotify, 96, "STC_SYSTEM_MESSAGE_NOTIFY"),
        // Game notices.
        ROW(msg::world::STCGameNoticeNotify, 80, "STC_GAME_NOTICE_NOTIFY"),
        ROW(msg::world::STCGameUpdateNotify, 81, "STC_GAME_UPDATE_NOTIFY"),
        // Rankings.
        ROW(msg::world::STCRankInfoNotify, 64, "STC_RANK_INFO_NOTIFY"),
        // Voucher store.
        ROW(msg::world::CTSExchangeShop, 224, "CTS_EXCHANGE_SHOP"),
        ROW(msg::world::STCExchangeShop, 225, "STC_EXCHANGE_SHOP"),
        ROW(msg::world::STCShopInfoNotify, 226, "STC_SHOP_INFO_NOTIFY"),
        ROW(msg::world::STCShoppingCardNotify, 227, "STC_SHOPPING_CARD_NOTIFY"),
        // Sign-in.
        ROW(msg::world::CTSSignIn, 266, "CTS_SIGN_IN"),
        ROW(msg::world::STCSignIn, 267, "STC_SIGN_IN"),
        ROW(msg::world::STCSignInfoNotify, 268, "STC_SIGN_INFO_NOTIFY"),
        // Daily task.
        ROW(msg::world::CTSCompleteTask, 112, "CTS_COMPLETE_TASK"),
        ROW(msg::world::STCCompleteTask, 113, "STC_COMPLETE_TASK"),
        ROW(msg::world::STCReceiveTaskNotify, 114, "STC_RECEIVE_TASK_NOTIFY"),
    };
    return rows;
}

#undef ROW

}  // namespace protocol_test
