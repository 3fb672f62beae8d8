#pragma once
// What the parser tests share: a received message made from a payload, payload edits the
// generated setters refuse to make (a value outside an enumeration), and the data stores put
// back into one known state before each case, with sentinel values where a refused message must
// leave them.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "RoleControlData.h"
#include "SystemControlData.h"
#include "lobby/AchieveCheck.h"
#include "lobby/AchievementFactory.h"
#include "lobby/HintOrder.h"
#include "net/Message.h"
#include "parseJsonData.h"

namespace parsertest {

inline std::unique_ptr<Message> messageOf(int cmd, const std::string& payload) {
    auto message = std::make_unique<Message>();
    message->cmd = cmd;
    message->length = Message::kLengthBase + static_cast<int>(payload.size());
    message->dataLen = static_cast<int>(payload.size());
    if (!payload.empty()) {
        message->data.reset(new char[payload.size()]);
        std::memcpy(message->data.get(), payload.data(), payload.size());
    }
    return message;
}

// Appends field `field` as a varint: a later occurrence of a field overrides the earlier one, so
// this sets any value, also one the schema does not know.
inline std::string withVarint(std::string payload, int field, uint64_t value) {
    uint64_t key = (static_cast<uint64_t>(field) << 3);
    for (uint64_t v : {key, value}) {
        while (v >= 0x80) {
            payload.push_back(static_cast<char>((v & 0x7f) | 0x80));
            v >>= 7;
        }
        payload.push_back(static_cast<char>(v));
    }
    return payload;
}

// Runs a parser on a payload as a handler does and hands the parser back for its members.
template <class P>
P parsed(int cmd, const std::string& payload) {
    P parser;
    auto message = messageOf(cmd, payload);
    parser.receiveParse(message.get());
    return parser;
}

template <class M>
std::string bytesOf(const M& message) {
    return message.SerializePartialAsString();
}

// Sentinels: money 4321, title 77, seats (own 1, up 0, down 2), card lists holding 999.
inline void resetStores() {
    RoleControlData* r = RoleControlData::GetInstance();
    r->gold = 4321;
    r->title = 77;
    r->name = "me";
    r->headIcon = 3;
    r->winRate = 55;
    r->playTime = r->victoryTime = r->failureTime = r->maximumWinning = r->springTime = 0;
    r->nowimumWinning = r->nowmumFailed = r->boomNum = r->canUseAchievement = 0;
    r->gmLv = 0;
    r->taskCompleteNum = 0;
    r->maleName.clear();
    r->femaleName.clear();
    r->roleInfoChanged = false;
    r->daydayMatchTime = r->daydayMatchWinTime = r->historyTopRanking = 0;
    r->firstRankingNum = r->secondRankingNum = r->thirdRankingNum = 0;
    r->deliveryInfoSet = false;
    r->phoneNumber = "kept phone";
    r->receivingAddress = "kept address";
    r->exchangedShops = {};
    r->exchangedShopCount = 0;
    r->rechargeValue = r->rechargeMaxValue = 0;
    r->selfRank = {};
    for (auto& list : r->rankLists) list.assign(1, LineData{"old", 1, 1});
    r->achievementRank = 0;
    r->taskCode.clear();
    r->taskCurrent = r->taskTarget = r->taskBonusGold = 0;
    r->unlockedAchievements = {9};
    r->newAchievements = {9};
    r->achievementChanged = false;
    r->headUnlocked = {};
    r->newHeadLocks.clear();
    r->activityNotices = {};
    r->activitySp = {};
    r->tiketNum = 0;
    r->activityBonusIds.clear();
    r->activityBonusTitles.clear();
    r->activityBonusRankTexts.clear();
    r->activityBonusTexts.clear();
    r->activityBonusRanks.clear();
    r->activityBonusDates.clear();
    r->activityResultPending = false;
    r->hintOrderPending = false;
    r->lotteryFreeNum = 0;
    r->lotteryFreeCdTime = 0;
    r->lotteryGoldCost = 0;
    r->shopGoods.assign(1, ShopGoodsInfor{"old", 1, 1});
    r->shopDescribe = "old";
    r->shoppingCardNum = 0;
    r->signDays = 0;
    r->isSign = true;
    r->ownSeat = 1;
    r->upSeat = 0;
    r->downSeat = 2;
    r->playerInfoShown = {};
    r->seatName = {"", "", ""};
    r->seatHeadIcon = {};
    r->seatGold = {};
    r->seatRedouble = {};
    r->seatOperaRedouble = {};
    r->activityIndex = 0;
    r->activityCurrentRank = 0;
    r->activityOldRank = -1;
    r->queuePos = r->queueWaitTime = 0;
    r->queueId.clear();
    r->roomPlayerNum = {};
    r->eventRoomPlayerNum = {};
    r->activityBonusRankDes.assign(1, NoticeData{"old"});
    r->activityBonusDes.assign(1, NoticeData{"old"});
    r->activityRuleDes.assign(1, NoticeData{"old"});
    r->activityRankRows.assign(1, ActiveRankData{"old", 1});
    r->activityScoreInfos.assign(1, ActivityUpdateNotice{});
    r->activityScoreInfoNum = 1;
    r->activitySelfScore = r->activitySelfRank = 0;
    r->activitySpGoldPrice = r->activitySpTiketPrice = 0;
    r->activityEndTime = 0;

    SystemControlData* s = SystemControlData::GetInstance();
    while (s->rollNoticeCount() > 0) s->showRollNotice();
    s->activityCount = 0;
    s->activityInfos = {};
    s->grapTiChuPos = s->passPos = s->outCardPos = s->landlordPos = s->lastOutPos = -1;
    s->grabTimes = 1;
    s->passCount = 0;
    s->bombPlayed = false;
    s->currentCardType = SystemControlData::noCardType;
    s->chatPos = s->chatIndex = -1;
    s->bottomCards = {999};
    s->seatCards = {std::vector<int>{999}, std::vector<int>{999}, std::vector<int>{999}};
    s->lastOutCards = {std::vector<int>{999}, std::vector<int>{999}, std::vector<int>{999}};
    s->playedCards = {999};
    s->roomState = s->upState = s->downState = -1;
    s->grapNum = 0;
    s->boomsNum = {};
    s->restoredRoomIndex = 0;
    s->restoredOutCardNum = 0;

    parseJsonData::GetInstance()->headCount = 50;
    parseJsonData::GetInstance()->logicServerAddress.clear();
    HintOrder::GetInstance()->clearPrior();
    AchieveCheck::GetInstance()->unlockedIds.clear();
    AchievementFactory::getInstance()->clear();
}

}  // namespace parsertest
