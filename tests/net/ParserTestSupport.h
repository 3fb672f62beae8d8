#pragma once
// What the parser tests share: a received message made from a payload, payload edits the
// generated setters refuse to make (a value outside an enumeration), and the data stores put
// back into one known state before each case, with sentinel values where a refused message must
// leave them.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "AchieveCheck.h"
#include "AchievementFactory.h"
#include "HintOrder.h"
#include "Message.h"
#include "RoleControlData.h"
#include "SystemControlData.h"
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

// The player record afresh, with sentinels where a refused message must leave it: money 4321,
// title 77, seats (own 1, up 0, down 2), one old entry in the lists the parsers replace.
inline void resetStores() {
    RoleControlData* r = RoleControlData::GetInstance();
    r->reset();
    r->gold = 4321;
    r->title = 77;
    r->name = "me";
    r->headIcon = 3;
    r->winRate = 55;
    r->phoneNumber = "kept phone";
    r->receivingAddress = "kept address";
    for (auto& list : r->rankLists) list.assign(1, LineData{"old", 1, 1});
    r->unlockedAchievements = {9};
    r->newAchievements = {9};
    r->shopGoods.assign(1, ShopGoodsInfor{"old", 1, 1});
    r->shopDescribe = "old";
    r->isSign = true;
    r->ownSeat = 1;
    r->upSeat = 0;
    r->downSeat = 2;
    r->activityBonusRankDes.assign(1, NoticeData{"old"});
    r->activityBonusDes.assign(1, NoticeData{"old"});
    r->activityRuleDes.assign(1, NoticeData{"old"});
    r->activityRankRows.assign(1, ActiveRankData{"old", 1});
    r->activityScoreInfos.assign(1, ActivityUpdateNotice{});
    r->activityScoreInfoNum = 1;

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
