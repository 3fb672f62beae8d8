/*
 * Holds a constant table that ties a message code to its parse function and to the notifications
 * that go with it, and hands the received-message pool a lookup into it. The pool gets the address
 * of findBuiltinNotice from a static initialiser, so no start-up code has to call anything here.
 * After that, control comes in through the lookup: a hit gives the row to handle the message with,
 * and null means the code is not in the table.
 */
#include "BuiltinNotices.h"

#include "PzNotices.h"

namespace {

// Rows stand in ascending order of code, and each code occurs once. A row has room for two
// notification names, with nullptr in the unused places. The array size is fixed by
// kBuiltinNoticeCount: one row too many doesn't compile, but one too few leaves a zeroed row that
// would match code 0, so change the count together with the rows.
const BuiltinNotice kNotices[kBuiltinNoticeCount] = {
    {7,
     "STCPlayerGoldChangeNotify",
     "PzChangeMoney",
     runNoticeParser<PzChangeMoney>,
     {"updateOwnMoney", "updateOwnMoney_G"},
     false},
    {25,
     "STCSynRoleBaseInfoNotify",
     "PzUpdateRoleMessage",
     runNoticeParser<PzUpdateRoleMessage>,
     {nullptr, nullptr},
     true},
    {40,
     "STCPlayerAchievementChangeNotify",
     "PzAchieveNumberChange",
     runNoticeParser<PzAchieveNumberChange>,
     {nullptr, nullptr},
     false},
    {43, "STCDayDayMatchInfoNotify", "PzPersonMessage", runNoticeParser<PzPersonMessage>, {nullptr, nullptr}, false},
    {49, "STCPlayerTitleExpChangeNotify", "PzChangeTitle", runNoticeParser<PzChangeTitle>, {nullptr, nullptr}, false},
    {50,
     "STCPlayerRechargeChangeNotify",
     "PzGameMoneyInfor",
     runNoticeParser<PzGameMoneyInfor>,
     {nullptr, nullptr},
     false},
    {64, "STCRankInfoNotify", "PzRank", runNoticeParser<PzRank>, {nullptr, nullptr}, false},
    {80, "STCGameNoticeNotify", "PzNotice", runNoticeParser<PzNotice>, {nullptr, nullptr}, false},
    {96, "STCSystemMessageNotify", "PzRollNotice", runNoticeParser<PzRollNotice>, {nullptr, nullptr}, false},
    {113, "STCCompleteTask", "PzTaskComple", runNoticeParser<PzTaskComple>, {nullptr, nullptr}, false},
    {114, "STCReceiveTaskNotify", "PzTask", runNoticeParser<PzTask>, {"updateTask", nullptr}, false},
    {130, "STCAchievementInfoNotify", "PzAchieve", runNoticeParser<PzAchieve>, {nullptr, nullptr}, false},
    {132, "STCAchievementUnlock", "PzUpdataAchieve", runNoticeParser<PzUpdataAchieve>, {nullptr, nullptr}, false},
    {147, "STCHeadUnlockNotify", "PzConditions", runNoticeParser<PzConditions>, {nullptr, nullptr}, false},
    {148, "STCHeadInfoNotify", "PzHeadLock", runNoticeParser<PzHeadLock>, {nullptr, nullptr}, false},
    {160, "STCActivityInfoNotify", "PzActivity", runNoticeParser<PzActivity>, {"updateActivity", nullptr}, false},
    {167,
     "STCActivityBonusInfoNotify",
     "PzActivityResult",
     runNoticeParser<PzActivityResult>,
     {"showActivityAward", nullptr},
     false},
    {169,
     "STCActivityChangeSpTiketNotify",
     "PzActiveChangePower",
     runNoticeParser<PzActiveChangePower>,
     {"updateActivePower", nullptr},
     false},
    {170,
     "STCActivityEndNotify",
     "PzActivityTimeOver",
     runNoticeParser<PzActivityTimeOver>,
     {"updateActiveTimeOver_G", "updateActiveTimeOver_H"},
     false},
    {171, "STCActivityBeginNotify", "PzActiveNotice", runNoticeParser<PzActiveNotice>, {nullptr, nullptr}, false},
    {194, "STCLotteryInfoNotify", "PzLotteryInfor", runNoticeParser<PzLotteryInfor>, {nullptr, nullptr}, false},
    {226, "STCShopInfoNotify", "PzShopInfor", runNoticeParser<PzShopInfor>, {"updateShop", nullptr}, false},
    {227, "STCShoppingCardNotify", "PzShopGoodsCard", runNoticeParser<PzShopGoodsCard>, {nullptr, nullptr}, false},
    {268, "STCSignInfoNotify", "PzSignMessage", runNoticeParser<PzSignMessage>, {nullptr, nullptr}, false},
};

}  // namespace

// Points at the first row; the length is not passed along, so callers must stop at
// kBuiltinNoticeCount.
const BuiltinNotice* builtinNotices() { return kNotices; }

// A linear scan that returns a pointer into the static table, valid for the whole run. Code 114
// gives the PzTask row with "updateTask"; 115 is in no row and gives null.
const BuiltinNotice* findBuiltinNotice(int cmd) {
    for (const BuiltinNotice& notice : kNotices) {
        if (notice.cmd == cmd) return &notice;
    }
    return nullptr;
}

// Installs the table in the pool before main. The symbol is what the parsers' link interface
// asks the linker to keep (Classes/net/CMakeLists.txt), so the initialiser is in every program.
extern "C" {
// A const at namespace scope is local to its file by default; this declaration gives the symbol
// the external linkage the linker needs to find it.
extern const bool ll_builtin_notices_installed;
// The comma operator makes the call and then yields true, so initialising the constant is what
// installs the lookup.
const bool ll_builtin_notices_installed = (ReceiveMessagePool::setBuiltinNotices(&findBuiltinNotice), true);
}
