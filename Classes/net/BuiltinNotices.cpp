#include "net/BuiltinNotices.h"

namespace {

// Parse functions are filled in as the parsers of the notices are written.
const BuiltinNotice kNotices[kBuiltinNoticeCount] = {
    {7, "STCPlayerGoldChangeNotify", "PzChangeMoney", nullptr, {"updateOwnMoney", "updateOwnMoney_G"}, false},
    {25, "STCSynRoleBaseInfoNotify", "PzUpdateRoleMessage", nullptr, {nullptr, nullptr}, true},
    {40, "STCPlayerAchievementChangeNotify", "PzAchieveNumberChange", nullptr, {nullptr, nullptr}, false},
    {43, "STCDayDayMatchInfoNotify", "PzPersonMessage", nullptr, {nullptr, nullptr}, false},
    {49, "STCPlayerTitleExpChangeNotify", "PzChangeTitle", nullptr, {nullptr, nullptr}, false},
    {50, "STCPlayerRechargeChangeNotify", "PzGameMoneyInfor", nullptr, {nullptr, nullptr}, false},
    {64, "STCRankInfoNotify", "PzRank", nullptr, {nullptr, nullptr}, false},
    {80, "STCGameNoticeNotify", "PzNotice", nullptr, {nullptr, nullptr}, false},
    {96, "STCSystemMessageNotify", "PzRollNotice", nullptr, {nullptr, nullptr}, false},
    {113, "STCCompleteTask", "PzTaskComple", nullptr, {nullptr, nullptr}, false},
    {114, "STCReceiveTaskNotify", "PzTask", nullptr, {"updateTask", nullptr}, false},
    {130, "STCAchievementInfoNotify", "PzAchieve", nullptr, {nullptr, nullptr}, false},
    {132, "STCAchievementUnlock", "PzUpdataAchieve", nullptr, {nullptr, nullptr}, false},
    {147, "STCHeadUnlockNotify", "PzConditions", nullptr, {nullptr, nullptr}, false},
    {148, "STCHeadInfoNotify", "PzHeadLock", nullptr, {nullptr, nullptr}, false},
    {160, "STCActivityInfoNotify", "PzActivity", nullptr, {"updateActivity", nullptr}, false},
    {167, "STCActivityBonusInfoNotify", "PzActivityResult", nullptr, {"showActivityAward", nullptr}, false},
    {169, "STCActivityChangeSpTiketNotify", "PzActiveChangePower", nullptr, {"updateActivePower", nullptr}, false},
    {170, "STCActivityEndNotify", "PzActivityTimeOver", nullptr, {"updateActiveTimeOver_G", "updateActiveTimeOver_H"}, false},
    {171, "STCActivityBeginNotify", "PzActiveNotice", nullptr, {nullptr, nullptr}, false},
    {194, "STCLotteryInfoNotify", "PzLotteryInfor", nullptr, {nullptr, nullptr}, false},
    {226, "STCShopInfoNotify", "PzShopInfor", nullptr, {"updateShop", nullptr}, false},
    {227, "STCShoppingCardNotify", "PzShopGoodsCard", nullptr, {nullptr, nullptr}, false},
    {268, "STCSignInfoNotify", "PzSignMessage", nullptr, {nullptr, nullptr}, false},
};

}  // namespace

const BuiltinNotice* builtinNotices() { return kNotices; }

const BuiltinNotice* findBuiltinNotice(int cmd) {
    for (const BuiltinNotice& notice : kNotices) {
        if (notice.cmd == cmd) return &notice;
    }
    return nullptr;
}
