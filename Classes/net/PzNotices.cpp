/*
 * Applies the server's notices about money, statistics, rankings, tasks, achievements, portraits,
 * activities, goods and sign-in to the client's stores. Each receiveParse decodes into a local
 * protobuf object; where values serve as a slot, portrait index or goods code, a first pass checks
 * them and a second one writes, so a refusal leaves the stores unchanged. The targets are the
 * RoleControlData and SystemControlData singletons. Some parsers go on to queue a priority in
 * HintOrder or call AchieveCheck, after their own store writes.
 */
#include "PzNotices.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "AchieveCheck.h"
#include "Achievement.h"
#include "AchievementFactory.h"
#include "AppendOnce.h"
#include "HintOrder.h"
#include "PzRoleStatistics.h"
#include "RoleControlData.h"
#include "SystemControlData.h"
#include "achievement/AchievementCommand.pb.h"
#include "activity/ActivityCommand.pb.h"
#include "head/HeadCommand.pb.h"
#include "lottery/LotteryCommand.pb.h"
#include "message/MessageCommand.pb.h"
#include "notice/GameNoticeCommand.pb.h"
#include "platform/UserDefault.h"
#include "player/PlayerCommand.pb.h"
#include "rank/RankCommand.pb.h"
#include "shop/ShopCommand.pb.h"
#include "sign/SignCommand.pb.h"
#include "task/TaskCommand.pb.h"

namespace {

RoleControlData* role() { return RoleControlData::GetInstance(); }
SystemControlData* table() { return SystemControlData::GetInstance(); }

// An empty list passes as well: a notice without indexes is valid and changes no portrait.
template <class Indexes>
bool allPortraits(const Indexes& indexes) {
    return std::all_of(indexes.begin(), indexes.end(), [](int index) { return Pz::isPortraitIndex(index); });
}

template <class Runs>
std::vector<NoticeData> noticeRuns(const Runs& runs) {
    std::vector<NoticeData> out;
    out.reserve(runs.size());
    for (const auto& run : runs) out.push_back(Pz::noticeDataOf(run));
    return out;
}

}  // namespace

// The code has to serve as a file name, so a slash, a dot, a space or a non-ASCII byte refuses it:
// "gift_01" passes, "a/b" does not. The ranges are spelled out because isalnum depends on the
// locale and is undefined for negative char values.
bool isGoodsCode(const std::string& code) {
    if (code.empty()) return false;
    return std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

void PzChangeMoney::receiveParse(Message* message) {
    msg::player::STCPlayerGoldChangeNotify notice;
    if (!read(message, &notice, "PzChangeMoney")) return;
    role()->updateMoney(notice.gold());
    isSuccess = true;
}

void PzUpdateRoleMessage::receiveParse(Message* message) {
    msg::player::STCSynRoleBaseInfoNotify notice;
    if (!read(message, &notice, "PzUpdateRoleMessage")) return;
    if (!roleStatisticsValid(notice.roledata())) {
        refuse("PzUpdateRoleMessage", "portrait index out of range");
        return;
    }
    // 100 is the win rate for a role without games; the login and role-creation answers pass 0 for
    // it instead.
    storeRoleStatistics(notice.roledata(), 100);
    isSuccess = true;
}

void PzAchieveNumberChange::receiveParse(Message* message) {
    msg::player::STCPlayerAchievementChangeNotify notice;
    if (!read(message, &notice, "PzAchieveNumberChange")) return;
    role()->canUseAchievement = notice.canuseachi();
    isSuccess = true;
}

void PzPersonMessage::receiveParse(Message* message) {
    msg::player::STCDayDayMatchInfoNotify notice;
    if (!read(message, &notice, "PzPersonMessage")) return;
    RoleControlData* data = role();
    const msg::data::DayDayMatchInfo& info = notice.info();
    data->daydayMatchTime = info.daydaymatchtime();
    data->daydayMatchWinTime = info.daydaymatchwintime();
    data->historyTopRanking = info.historytopranking();
    data->firstRankingNum = info.firstrankingnum();
    data->secondRankingNum = info.secondrankingnum();
    data->thirdRankingNum = info.thirdrankingnum();
    // An empty phone number means that no delivery data came. The phone number and address stored
    // earlier then stay as they were, so readers have to consult deliveryInfoSet first.
    data->deliveryInfoSet = !info.phonenumber().empty();
    if (data->deliveryInfoSet) {
        data->phoneNumber = info.phonenumber();
        data->receivingAddress = info.receivingaddress();
    }
    // This is the number received, which can exceed the entries kept below; a loop over
    // exchangedShops must also stop at exchangedShopCapacity.
    data->exchangedShopCount = notice.exchangedshopinfos_size();
    const int kept = std::min(notice.exchangedshopinfos_size(), RoleControlData::exchangedShopCapacity);
    for (int i = 0; i < kept; ++i) {
        const msg::player::ExchangedShopInfo& entry = notice.exchangedshopinfos(i);
        // The array is made anew for each entry, so a piece the entry lacks stays a default
        // NoticeData and does not carry over text from the entry before.
        NoticeData runs[BuyMessage::pieceCount];
        const int given = std::min(entry.textinfos_size(), BuyMessage::pieceCount);
        for (int k = 0; k < given; ++k) runs[k] = noticeDataOf(entry.textinfos(k));
        data->exchangedShops[i] = BuyMessage(entry.isexchanged(), std::move(runs[0]), std::move(runs[1]),
                                             std::move(runs[2]), std::move(runs[3]), std::move(runs[4]));
    }
    isSuccess = true;
}

void PzChangeTitle::receiveParse(Message* message) {
    msg::player::STCPlayerTitleExpChangeNotify notice;
    if (!read(message, &notice, "PzChangeTitle")) return;
    role()->title = notice.titleexp();
    isSuccess = true;
    // The title is already stored when the check runs, and the outcome of the check does not
    // change isSuccess.
    AchieveCheck::GetInstance()->checkTitle(notice.titleexp());
}

void PzGameMoneyInfor::receiveParse(Message* message) {
    msg::player::STCPlayerRechargeChangeNotify notice;
    if (!read(message, &notice, "PzGameMoneyInfor")) return;
    role()->rechargeValue = notice.value();
    role()->rechargeMaxValue = notice.maxvalue();
    isSuccess = true;
}

void PzRank::receiveParse(Message* message) {
    msg::world::STCRankInfoNotify notice;
    // Read without the strict check: one ranking type unknown to this client would otherwise
    // refuse the whole notice, whereas the loop below can skip just that entry.
    if (!read(message, &notice, "PzRank", false)) return;
    RoleControlData* data = role();
    // Every list is emptied, including those the notice does not mention. selfRank is not reset,
    // so a ranking missing from the notice keeps its earlier own rank.
    for (auto& list : data->rankLists) list.clear();
    // The order of this array fixes the slot numbers: week is range 0, month 1 and total 2.
    const google::protobuf::RepeatedPtrField<msg::data::RankInfo>* ranges[] = {
        &notice.weekrankinfo(), &notice.monthrankinfo(), &notice.totalrankinfo()};
    for (int range = 0; range < 3; ++range) {
        for (const msg::data::RankInfo& info : *ranges[range]) {
            // A type this client does not know arrives as an absent field, which would read as
            // the money ranking.
            if (hasUnknownValue(info, msg::data::RankInfo::kRankTypeFieldNumber)) continue;
            const int type = info.ranktype();
            // Each range takes three neighbouring slots, one per type: the month range with type 2
            // gives 1 * 3 + 2 = 5. This needs types numbered 0 to 2; a type 3 would run into the
            // slots of the next range.
            const int slot = range * 3 + type;
            data->selfRank[slot] = info.selfrank();
            for (const msg::data::Ranks& row : info.infos()) {
                // The second value is kept for the odds ranking alone; for other types 0 is stored
                // whatever the message carries.
                data->rankLists[slot].push_back(
                    LineData{row.name(), row.value(), type == msg::data::ODDS_RANK ? row.value2() : 0});
            }
            // Only the last slot feeds achievementRank, and a notice without an entry for it
            // leaves the old rank standing.
            if (slot == RoleControlData::rankListCount - 1) data->achievementRank = info.selfrank();
        }
    }
    isSuccess = true;
}

void PzNotice::receiveParse(Message* message) {
    msg::world::STCGameNoticeNotify notice;
    // The content is decoded only to judge the message; it is dropped on return and nothing is
    // stored.
    isSuccess = read(message, &notice, "PzNotice");
}

void PzRollNotice::receiveParse(Message* message) {
    msg::world::STCSystemMessageNotify notice;
    if (!read(message, &notice, "PzRollNotice")) return;
    // The runs are gathered into one HCRollNoticeData, so the differently coloured parts of a
    // message stay together as a single notice, in the order received.
    std::vector<RollNoticeData> runs;
    runs.reserve(notice.messages_size());
    for (const msg::data::TextInfo& run : notice.messages()) runs.push_back(rollNoticeDataOf(run));
    table()->addRollNotice(HCRollNoticeData(std::move(runs)));
    isSuccess = true;
}

void PzTaskComple::receiveParse(Message* message) {
    msg::world::STCCompleteTask answer;
    if (!read(message, &answer, "PzTaskComple")) return;
    // This only says that the answer could be read; whether the task was completed is the separate
    // test below.
    isSuccess = true;
    if (answer.issucceed()) {
        const int done = role()->taskCompleteNum;
        // The stored count is read but not raised here, so the task just completed is added for
        // the check: with 4 stored, 5 is passed on. At the largest int the addition would
        // overflow, so the count is passed unchanged.
        AchieveCheck::GetInstance()->checkDayTask(done == 2147483647 ? done : done + 1);
    }
}

void PzTask::receiveParse(Message* message) {
    msg::world::STCReceiveTaskNotify notice;
    if (!read(message, &notice, "PzTask")) return;
    const msg::data::TaskInfo& task = notice.taskinfo();
    role()->taskCode = task.taskcode();
    role()->taskCurrent = task.current();
    role()->taskTarget = task.target();
    role()->taskBonusGold = task.bonusgold();
    isSuccess = true;
}

void PzAchieve::receiveParse(Message* message) {
    msg::world::STCAchievementInfoNotify notice;
    if (!read(message, &notice, "PzAchieve")) return;
    RoleControlData* data = role();
    // The server's list replaces the unlocked ids as a whole, so an id it no longer names
    // disappears.
    data->unlockedAchievements.assign(notice.indexs().begin(), notice.indexs().end());
    data->newAchievements.clear();
    for (int id : notice.playindexs()) appendOnce(data->newAchievements, id);
    // The flag is raised but never lowered here: a notice without new achievements leaves a change
    // noted earlier standing.
    if (notice.playindexs_size() > 0) data->achievementChanged = true;
    isSuccess = true;
}

void PzUpdataAchieve::receiveParse(Message* message) {
    msg::world::STCAchievementUnlock answer;
    if (!read(message, &answer, "PzUpdataAchieve")) return;
    // Set before issucceed is looked at, so a declined unlock still counts as a readable answer;
    // it returns on the next line with the stores untouched.
    isSuccess = true;
    if (!answer.issucceed()) return;
    const int id = answer.index();
    role()->achievementChanged = true;
    appendOnce(AchieveCheck::GetInstance()->unlockedIds, id);
    appendOnce(role()->newAchievements, id);
    // The id has been recorded above even if the factory knows no such achievement; the null
    // result then only skips the update of the achievement object.
    if (Achievement* achievement = AchievementFactory::getInstance()->findAchievementFromID(id))
        achievement->setLockStaus(true);
}

void PzConditions::receiveParse(Message* message) {
    msg::world::STCHeadUnlockNotify notice;
    if (!read(message, &notice, "PzConditions")) return;
    // All indexes are checked before the loop starts, so one bad index refuses the notice before
    // any portrait has changed.
    if (!allPortraits(notice.indexs())) {
        refuse("PzConditions", "portrait index out of range");
        return;
    }
    for (int index : notice.indexs()) {
        role()->setHeadLock(index);
        role()->addHeadLock(index);
    }
    isSuccess = true;
}

void PzHeadLock::receiveParse(Message* message) {
    msg::world::STCHeadInfoNotify notice;
    if (!read(message, &notice, "PzHeadLock")) return;
    if (!allPortraits(notice.indexs()) || !allPortraits(notice.playindexs())) {
        refuse("PzHeadLock", "portrait index out of range");
        return;
    }
    // Flags are only ever set to 1 here, so a portrait unlocked earlier stays unlocked when the
    // list omits it. Only the indexes in playindexs also go through addHeadLock.
    for (int index : notice.indexs()) role()->headUnlocked[index] = 1;
    for (int index : notice.playindexs()) role()->addHeadLock(index);
    isSuccess = true;
}

void PzActivity::receiveParse(Message* message) {
    msg::world::STCActivityInfoNotify notice;
    if (!read(message, &notice, "PzActivity")) return;
    // Entries beyond the capacity are neither checked nor stored, so a bad index among them does
    // not refuse the notice.
    const int kept = std::min(notice.activityinfos_size(), SystemControlData::activityInfoCapacity);
    for (int i = 0; i < kept; ++i) {
        if (!isActivitySlot(notice.activityinfos(i).index())) {
            refuse("PzActivity", "activity index out of range");
            return;
        }
    }
    SystemControlData* data = table();
    // The received count, not the kept one: code that walks activityInfos by it must also stop at
    // activityInfoCapacity.
    data->activityCount = notice.activityinfos_size();
    for (int i = 0; i < kept; ++i) {
        const msg::data::AcitivtyInfo& info = notice.activityinfos(i);
        // Records are stored by their position in the message, not by activity index; the index
        // travels inside the record.
        data->activityInfos[i] = SystemControlData::ActivityInfo{info.index(), info.size(),  info.showtime(),
                                                                 info.red(),   info.green(), info.blue()};
    }
    isSuccess = true;
}

void PzActivityResult::receiveParse(Message* message) {
    msg::world::STCActivityBonusInfoNotify notice;
    if (!read(message, &notice, "PzActivityResult")) return;
    RoleControlData* data = role();
    // The six lists run in parallel, with entry i of each describing the same result, so they have
    // to be cleared and appended to together.
    data->activityBonusIds.clear();
    data->activityBonusTitles.clear();
    data->activityBonusRankTexts.clear();
    data->activityBonusTexts.clear();
    data->activityBonusDates.clear();
    data->activityBonusRanks.clear();
    for (const msg::data::ActivityBonusInfo& result : notice.bonusinfo()) {
        data->activityBonusIds.push_back(result.id());
        data->activityBonusTitles.push_back(activityResultDataOf(result.title()));
        data->activityBonusRankTexts.push_back(activityResultDataOf(result.rankdes()));
        data->activityBonusTexts.push_back(activityResultDataOf(result.bonusdes()));
        data->activityBonusDates.push_back(result.builddate());
        data->activityBonusRanks.push_back(result.rank());
    }
    // An empty notice has emptied the lists by now but raises no hint, and isSuccess stays false
    // although the message was readable.
    if (notice.bonusinfo_size() == 0) return;
    data->hintOrderPending = true;
    data->activityResultPending = true;
    HintOrder::GetInstance()->pushPrior(HintOrder::PRIOR_ACTIVITY_RESULT);
    isSuccess = true;
}

void PzActiveChangePower::receiveParse(Message* message) {
    msg::world::STCActivityChangeSpTiketNotify notice;
    if (!read(message, &notice, "PzActiveChangePower")) return;
    // The keys index activitySp below, so all of them are checked before the first value or the
    // ticket count is stored.
    for (const msg::data::HashMapIntInt& power : notice.sp()) {
        if (!isActivitySlot(power.key())) {
            refuse("PzActiveChangePower", "activity index out of range");
            return;
        }
    }
    // A slot given twice is accepted, and the later value wins.
    for (const msg::data::HashMapIntInt& power : notice.sp()) role()->activitySp[power.key()] = power.value();
    role()->tiketNum = notice.tiketnum();
    isSuccess = true;
}

void PzActivityTimeOver::receiveParse(Message* message) {
    msg::world::STCActivityEndNotify notice;
    if (!read(message, &notice, "PzActivityTimeOver")) return;
    if (!isActivitySlot(notice.index())) {
        refuse("PzActivityTimeOver", "activity index out of range");
        return;
    }
    index = notice.index();
    // Each activity has its own priority, the base plus its slot: for slot 3 this removes
    // PRIOR_ACTIVITY + 3, the same value PzActiveNotice queues when that activity begins.
    HintOrder::GetInstance()->removePrior(HintOrder::PRIOR_ACTIVITY + index);
    isSuccess = true;
}

void PzActiveNotice::receiveParse(Message* message) {
    msg::world::STCActivityBeginNotify notice;
    if (!read(message, &notice, "PzActiveNotice")) return;
    for (const msg::world::ActivityBeginInfo& info : notice.infos()) {
        // The message names a priority, not a slot. Subtracting the base recovers the slot, and a
        // priority just below the base gives -1 and is refused.
        if (!isActivitySlot(info.notifypriority() - HintOrder::PRIOR_ACTIVITY)) {
            refuse("PzActiveNotice", "activity priority out of range");
            return;
        }
    }
    for (const msg::world::ActivityBeginInfo& info : notice.infos()) {
        const int slot = info.notifypriority() - HintOrder::PRIOR_ACTIVITY;
        // The texts are stored before the priority is queued, so the hint's content is in place by
        // the time its turn can come.
        role()->activityNotices[slot] =
            ActivityBeginNotice(noticeDataOf(info.title()), noticeRuns(info.ranks()), noticeRuns(info.bonus()));
        HintOrder::GetInstance()->pushPrior(info.notifypriority());
    }
    isSuccess = true;
}

void PzLotteryInfor::receiveParse(Message* message) {
    msg::world::STCLotteryInfoNotify notice;
    if (!read(message, &notice, "PzLotteryInfor")) return;
    role()->lotteryFreeNum = notice.freenum();
    // Divided by 1000 with the remainder dropped, as PzActiveRole does with the end time: 2500 is
    // stored as 2, and 999 as 0.
    role()->lotteryFreeCdTime = notice.freecdtime() / 1000;
    role()->lotteryGoldCost = notice.goldcost();
    isSuccess = true;
}

void PzShopInfor::receiveParse(Message* message) {
    msg::world::STCShopInfoNotify notice;
    if (!read(message, &notice, "PzShopInfor")) return;
    // One unusable code refuses the whole list, and the goods stored earlier remain available.
    for (const msg::data::ShopInfo& goods : notice.shopinfos()) {
        if (!isGoodsCode(goods.code())) {
            refuse("PzShopInfor", "goods code is no file name");
            return;
        }
    }
    RoleControlData* data = role();
    data->shopGoods.clear();
    data->shopGoods.reserve(notice.shopinfos_size());
    for (const msg::data::ShopInfo& goods : notice.shopinfos())
        data->shopGoods.push_back(ShopGoodsInfor{goods.code(), goods.price(), goods.num()});
    data->shopDescribe = notice.describe();
    isSuccess = true;
}

void PzShopGoodsCard::receiveParse(Message* message) {
    msg::world::STCShoppingCardNotify notice;
    if (!read(message, &notice, "PzShopGoodsCard")) return;
    role()->shoppingCardNum = notice.cardnum();
    isSuccess = true;
}

void PzSignMessage::receiveParse(Message* message) {
    msg::world::STCSignInfoNotify notice;
    if (!read(message, &notice, "PzSignMessage")) return;
    // When the day's sign-in is already done, isSuccess stays false and signDays is not updated,
    // so false does not have to mean a broken message.
    if (notice.issign()) return;
    role()->signDays = notice.signdays();
    role()->isSign = false;
    HintOrder::GetInstance()->pushPrior(notice.notifypriority());
    // The notice board (code 400) is offered again once the day's sign-in is offered.
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Each notice that arrives while the sign-in is still open resets the code again; after the
    // sign-in the early return above keeps it as it is.
    settings->setIntegerForKey("NoticeCode", 0);
    settings->flush();
    isSuccess = true;
}
