/*
 * Decodes the answers met during login, queueing, role creation and the hall's features, one
 * receiveParse for each message. A typical parser reads into a local protobuf object, checks the
 * values that will index an array or form a server address, and only then writes to its own
 * members or to the RoleControlData singleton. Because the checks come first, a refused message
 * leaves earlier data in place. Handlers learn the outcome from the parser's members.
 */
#include "PzLogin.h"

#include <arpa/inet.h>

#include <algorithm>

#include "PzRoleStatistics.h"
#include "RoleControlData.h"
#include "activity/ActivityCommand.pb.h"
#include "head/HeadCommand.pb.h"
#include "login/LoginCommand.pb.h"
#include "lottery/LotteryCommand.pb.h"
#include "notice/GameNoticeCommand.pb.h"
#include "parseJsonData.h"
#include "player/PlayerCommand.pb.h"
#include "shop/ShopCommand.pb.h"

namespace {

RoleControlData* role() { return RoleControlData::GetInstance(); }

constexpr int kLotteryCells = 14;

// The role record of the login and create-role answers: the statistics, the name, the GM level
// and the daily tasks; 0 win rate before the first game.
void storeRole(const msg::data::RoleBaseInfo& record) {
    // Both callers have passed the record through roleStatisticsValid before they get here.
    storeRoleStatistics(record, 0);
    role()->name = record.name();
    role()->gmLv = record.gmlv();
    role()->taskCompleteNum = record.taskcompletenum();
}

template <class Runs>
void appendRuns(const Runs& runs, std::vector<NoticeData>* out) {
    for (const msg::data::TextInfo& run : runs) out->push_back(Pz::noticeDataOf(run));
}

}  // namespace

bool isDottedIPv4(const std::string& ip) {
    // The address parser reads up to the first NUL: "127.0.0.1\0:1234" would pass as its
    // first part while the text the client connects with says otherwise.
    if (ip.find('\0') != std::string::npos) return false;
    in_addr address;
    // inet_pton answers 1 for a valid address, 0 for malformed text and -1 for an unsupported
    // family, so only 1 counts.
    return ::inet_pton(AF_INET, ip.c_str(), &address) == 1;
}

bool isLogicServerAddress(const std::string& ip, int port) { return port >= 1 && port <= 65535 && isDottedIPv4(ip); }

int lotteryCellOf(const std::string& code) {
    // Each cell has exactly one spelling: "7" gives 7, while "07", "100" and an empty code give
    // -1. The limit of two characters also keeps the sum below from overflowing.
    if (code.empty() || code.size() > 2 || (code.size() > 1 && code[0] == '0')) return -1;
    int cell = 0;
    for (char c : code) {
        if (c < '0' || c > '9') return -1;
        cell = cell * 10 + (c - '0');
    }
    // Two digits can still reach 99, so the range is tested last: "13" gives 1 * 10 + 3 = 13 and
    // is kept, "14" gives -1.
    return cell < kLotteryCells ? cell : -1;
}

void PzWorldTime::receiveParse(Message* message) {
    msg::player::STCSyncWorldTime answer;
    isSuccess = read(message, &answer, "PzWorldTime");
}

void PzRoleMessage::receiveParse(Message* message) {
    msg::player::STCCreateRole answer;
    // The presence test matters because protobuf returns a default record for an absent
    // submessage, and storing that would blank the role.
    if (!read(message, &answer, "PzRoleMessage") || !answer.has_roledata()) return;
    if (!roleStatisticsValid(answer.roledata())) {
        refuse("PzRoleMessage", "portrait index out of range");
        return;
    }
    storeRole(answer.roledata());
    isSuccess = true;
}

void PzCreatName::receiveParse(Message* message) {
    msg::player::STCGetRandomName answer;
    if (!read(message, &answer, "PzCreatName")) return;
    name = answer.name();
    sex = answer.sex();
}

void PzEnterHall::receiveParse(Message* message) {
    msg::player::STCEnterHall answer;
    if (read(message, &answer, "PzEnterHall")) isSucceed = answer.issucceed();
}

void PzLogin::receiveParse(Message* message) {
    msg::player::STCAccountLogin answer;
    // A login the server turns down ends here with isSuccess false, just like an unreadable
    // message; only the unreadable one is logged.
    if (!read(message, &answer, "PzLogin") || !answer.issucceed()) return;
    if (answer.has_roledata()) {
        if (!roleStatisticsValid(answer.roledata())) {
            refuse("PzLogin", "portrait index out of range");
            return;
        }
        storeRole(answer.roledata());
    } else {
        // isSuccess becomes true on this path too, so a handler must look at noRole to know
        // whether the role store was filled.
        noRole = true;
        role()->maleName = answer.malename();
        role()->femaleName = answer.femalename();
    }
    isSuccess = true;
}

void PzLoginLineUp::receiveParse(Message* message) {
    login::STCQueueNotify notice;
    if (!read(message, &notice, "PzLoginLineUp") || !notice.issuccess()) return;
    // The position is kept twice: here for the handler that owns the parser, and in the role
    // store, which outlives the parser.
    position = notice.currentpos();
    role()->queueWaitTime = notice.waittime();
    role()->queuePos = notice.currentpos();
    role()->queueId = notice.queueid();
    ok = true;
}

void PzLoginIp::receiveParse(Message* message) {
    login::STCEnterLogicServerNotify notice;
    if (!read(message, &notice, "PzLoginIp")) return;
    // The message's host field carries the port number. The check comes before any member is
    // written, since this parser has no success flag and an empty serverIp is the sign of failure.
    if (!isLogicServerAddress(notice.serverip(), notice.host())) {
        refuse("PzLoginIp", "the logic server's address is no IPv4 address and port");
        return;
    }
    serverIp = notice.serverip();
    port = notice.host();
    sessionId = notice.sessionid();
    // A dotted IPv4 address holds no colon, so this text has exactly one, between the address and
    // the port.
    parseJsonData::GetInstance()->logicServerAddress = serverIp + ":" + std::to_string(port);
}

void PzUpdateOnline::receiveParse(Message* message) {
    msg::player::STCSynRoomPlayerNum answer;
    if (!read(message, &answer, "PzUpdateOnline")) return;
    // The whole list is checked before the first write, so that a bad index in a later entry
    // cannot leave the earlier counts stored.
    for (const msg::data::RoomPlayerNum& room : answer.roomplayerinfo()) {
        if (!isActivitySlot(room.index())) {
            refuse("PzUpdateOnline", "room index out of range");
            return;
        }
    }
    for (const msg::data::RoomPlayerNum& room : answer.roomplayerinfo()) {
        // Activity rooms keep their full index in their own array: room 5 goes to
        // eventRoomPlayerNum[5], with no offset subtracted. If a room is listed twice, the later
        // count wins.
        if (room.index() < RoleControlData::hallRoomCount)
            role()->roomPlayerNum[room.index()] = room.playernum();
        else
            role()->eventRoomPlayerNum[room.index()] = room.playernum();
    }
    isSuccess = true;
}

void PzShowRechargeResult::receiveParse(Message* message) {
    msg::player::STCPlayerRecharge answer;
    if (read(message, &answer, "PzShowRechargeResult")) isSucceed = answer.issucceed();
}

void PzVersion::receiveParse(Message* message) {
    msg::world::STCGameUpdateNotify notice;
    // decode is called directly instead of read, so a failure here writes no log line either.
    decode(message, &notice);  // the arrival is the news; a broken payload changes nothing
}

void PzUnlockHead::receiveParse(Message* message) {
    msg::world::STCUnLockHead answer;
    if (!read(message, &answer, "PzUnlockHead") || !answer.issucceed()) return;
    if (!isPortraitIndex(answer.index())) {
        refuse("PzUnlockHead", "portrait index out of range");
        return;
    }
    ok = true;
    index = answer.index();
}

void PzEnterActivity::receiveParse(Message* message) {
    msg::world::STCEnterActivity answer;
    if (read(message, &answer, "PzEnterActivity")) isSucceed = answer.issucceed();
}

void PzActiveRole::receiveParse(Message* message) {
    msg::world::STCOpenActivity answer;
    if (!read(message, &answer, "PzActiveRole")) return;
    // This has to precede the clearing below, or a refused answer would wipe the activity that was
    // opened before.
    if (!isActivitySlot(answer.index())) {
        refuse("PzActiveRole", "activity index out of range");
        return;
    }
    RoleControlData* data = role();
    // The lists are filled by appending, so without this step opening a second activity would add
    // its rows to those of the first.
    data->activityBonusRankDes.clear();
    data->activityBonusDes.clear();
    data->activityRuleDes.clear();
    data->activityScoreInfos.clear();
    data->activityRankRows.clear();

    const msg::data::AcitivtyRuleInfo& rules = answer.ruleinfo();
    appendRuns(rules.bonusdes(), &data->activityBonusDes);
    appendRuns(rules.bonusrankdes(), &data->activityBonusRankDes);
    const msg::data::ActivityRankInfo& ranking = answer.rankinfo();
    for (const msg::data::Ranks& row : ranking.rankinfos())
        data->activityRankRows.push_back(ActiveRankData{row.name(), row.value()});
    data->activitySelfScore = ranking.selfscore();
    data->activitySelfRank = ranking.selfrank();
    appendRuns(rules.ruledes(), &data->activityRuleDes);

    // The loop below adds one entry per score, even for a score without text, so this number
    // equals the size of activityScoreInfos afterwards.
    data->activityScoreInfoNum = rules.acitivtyscoreinfo_size();
    for (const msg::data::AcitivtyScoreInfo& score : rules.acitivtyscoreinfo()) {
        ActivityUpdateNotice entry;
        // Run k goes to list k. A score with two runs leaves third empty, and a fourth run is
        // dropped.
        std::vector<NoticeData>* lists[] = {&entry.first, &entry.second, &entry.third};
        const int given = std::min(score.textinfo_size(), 3);
        for (int k = 0; k < given; ++k) lists[k]->push_back(noticeDataOf(score.textinfo(k), true));
        data->activityScoreInfos.push_back(std::move(entry));
    }

    data->activityIndex = answer.index();
    data->activitySpGoldPrice = answer.buyspcostgold();
    data->activitySpTiketPrice = answer.buyspcosttiket();
    // The integer division drops the remainder: 90500 is stored as 90.
    data->activityEndTime = answer.endtime() / 1000;
    isSuccess = true;
}

void PzLotteryAwardInfor::receiveParse(Message* message) {
    msg::world::STCLottery answer;
    if (!read(message, &answer, "PzLotteryAwardInfor") || !answer.issucceed()) return;
    // The cell arrives as text and is converted before ok is set, so a true ok comes with a
    // prizeCode that is in range.
    const int cell = lotteryCellOf(answer.code());
    if (cell < 0) {
        refuse("PzLotteryAwardInfor", "prize cell out of range");
        return;
    }
    ok = true;
    prizeCode = cell;
}

void PzLotterEnter::receiveParse(Message* message) {
    msg::world::STCLotteryEnter answer;
    if (read(message, &answer, "PzLotterEnter")) ok = answer.issucceed();
}

void PzShopBuy::receiveParse(Message* message) {
    msg::world::STCExchangeShop answer;
    // A declined exchange and an unreadable answer look the same to the handler: ok is false in
    // both cases.
    if (read(message, &answer, "PzShopBuy")) ok = answer.issucceed();
}
