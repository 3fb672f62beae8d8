#pragma once
// Parsers of the 24 player-wide notices that the received-message pool decodes itself. Each
// writes the player and table records (RoleControlData, SystemControlData), queues hall pop-up
// codes (HintOrder) and starts achievement checks (AchieveCheck) as its notice says; the pool
// posts the notice's notifications afterwards, so observers read stores already written.
//
// Every parser checks the whole notice before it stores anything: one that does not decode, or
// carries an index, slot, portrait or goods code outside what the stores and files hold, is
// refused whole (nothing stored, nothing queued, one log line) and isSuccess stays false.
// Lists beyond a store's fixed size that the notice may legitimately send (a ninth exchanged
// entry, a sixth text run, a fourth announced activity) are cut, never written past the array.
//
// Main thread only; a parser lives for one notice:
//
//   PzShopInfor parser;
//   parser.receiveParse(message);   // RoleControlData::shopGoods replaced, or nothing stored

#include "Pz.h"

// 7: the player's money.
struct PzChangeMoney : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 25: the role statistics without name, GM level and tasks; the win rate is 100 without games.
struct PzUpdateRoleMessage : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 40: achievement points to spend.
struct PzAchieveNumberChange : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 43: daily-match figures, the delivery data and up to eight exchanged goods entries.
struct PzPersonMessage : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 49: title experience, then the title achievements.
struct PzChangeTitle : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 50: recharge progress.
struct PzGameMoneyInfor : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 64: the nine ranking lists (range x 3 + rank type); a list of an unknown type is skipped.
struct PzRank : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 80: the game notice; its arrival is the event, nothing is kept.
struct PzNotice : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 96: one scrolling notice (possibly empty) queued.
struct PzRollNotice : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 113: a completed daily task starts the daily-task achievements.
struct PzTaskComple : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 114: today's task.
struct PzTask : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 130: the unlocked achievements and those whose animation is still to play.
struct PzAchieve : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 132: the server's answer to an unlock request.
struct PzUpdataAchieve : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 147: portraits unlocked now, each marked and queued for the hall's announcement.
struct PzConditions : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 148: the unlocked portraits, and those still to announce.
struct PzHeadLock : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 160: the announced activities (three kept, the count as sent).
struct PzActivity : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 167: finished activities' results, pending for the hall's result pop-up (code 301).
struct PzActivityResult : Pz {
    bool isSuccess = false;  // true only when at least one result arrived
    void receiveParse(Message* message);
};

// 169: activity power per slot and the tickets held.
struct PzActiveChangePower : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 170: an activity ended; its invitation leaves the pop-up queue.
struct PzActivityTimeOver : Pz {
    bool isSuccess = false;
    int index = 0;
    void receiveParse(Message* message);
};

// 171: invitations to starting activities, one per slot, with their pop-up codes.
struct PzActiveNotice : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 194: the lottery's free draws, cool-down (milliseconds on the wire, seconds stored) and cost.
struct PzLotteryInfor : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 226: the voucher store's goods and description.
struct PzShopInfor : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 227: vouchers held.
struct PzShopGoodsCard : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 268: sign-in state; only a day not yet signed is stored and queues the sign-in board.
struct PzSignMessage : Pz {
    bool isSuccess = false;  // true only when the day is not signed yet
    void receiveParse(Message* message);
};

// A goods code names a picture file: letters, digits, "_" and "-" only, and not empty.
bool isGoodsCode(const std::string& code);

// Runs parser P on a message as the pool does and answers whether it succeeded.
template <class P>
bool runNoticeParser(Message* message) {
    P parser;
    parser.receiveParse(message);
    return parser.isSuccess;
}
