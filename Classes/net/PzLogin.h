#pragma once
// Parsers of the login, hall and feature answers: the login and logic servers' answers during
// login, queueing and role creation, and the answers behind the hall's features (room counts,
// portraits, activities, lottery, goods exchange, recharge). The screens' handlers make one,
// call receiveParse, read its members and drop it.
//
// As everywhere, a message that does not decode, or carries a value the stores cannot take (a
// room or activity index outside 0 to 23, a portrait the head table lacks, a lottery cell
// outside 0 to 13, a hand-over address that is not dotted IPv4 with a port of 1 to 65535), is
// refused whole: members keep their constructor values, nothing is stored, one log line. The
// session id and the role's personal data are never logged.
//
// Main thread only.

#include <string>

#include "Pz.h"

// 2: the server's world time arrived (its value is not used).
struct PzWorldTime : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 4: the created role; the flag tells that role data came (isSucceed is not looked at).
struct PzRoleMessage : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 29: a suggested role name.
struct PzCreatName : Pz {
    std::string name;
    int sex = 0;
    void receiveParse(Message* message);
};

// 31: the enter-hall answer.
struct PzEnterHall : Pz {
    bool isSucceed = false;
    void receiveParse(Message* message);
};

// 34953: the logic server's login answer; an account without a role gets the suggested names.
struct PzLogin : Pz {
    bool isSuccess = false;  // = isSucceed
    bool noRole = false;     // a successful answer without role data
    void receiveParse(Message* message);
};

// 40966: the login queue.
struct PzLoginLineUp : Pz {
    bool ok = false;  // = isSuccess
    int position = 0;
    void receiveParse(Message* message);
};

// 40967: the hand-over to the logic server; serverIp stays empty when the address is refused.
struct PzLoginIp : Pz {
    std::string serverIp;
    int port = 0;
    std::string sessionId;  // a secret: never logged
    void receiveParse(Message* message);
};

// 42: players per hall room (0 to 2) and per activity room (3 to 23).
struct PzUpdateOnline : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 51: the recharge report's answer.
struct PzShowRechargeResult : Pz {
    bool isSucceed = false;
    void receiveParse(Message* message);
};

// 81: a new version exists; nothing of the message is kept.
struct PzVersion : Pz {
    void receiveParse(Message* message);
};

// 146: a portrait unlock answer.
struct PzUnlockHead : Pz {
    bool ok = false;  // = isSucceed
    int index = 0;    // only when ok
    void receiveParse(Message* message);
};

// 162: the enter-activity answer.
struct PzEnterActivity : Pz {
    bool isSucceed = false;
    void receiveParse(Message* message);
};

// 164: the opened activity's rules, ranking, costs and time left.
struct PzActiveRole : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 193: a lottery draw: the prize cell 0 to 13.
struct PzLotteryAwardInfor : Pz {
    bool ok = false;    // = isSucceed
    int prizeCode = 0;  // only when ok
    void receiveParse(Message* message);
};

// 196: the lottery-enter answer.
struct PzLotterEnter : Pz {
    bool ok = false;
    void receiveParse(Message* message);
};

// 225: the goods-exchange answer.
struct PzShopBuy : Pz {
    bool ok = false;
    void receiveParse(Message* message);
};

// 257 and 40962: the GM command's answer and the login server's own login answer. Their handlers
// make and drop the parser without decoding; nothing of the payload is used.
struct PzGm_money : Pz {};
struct PzLoginServer : Pz {};

// Exactly a dotted IPv4 address ("a.b.c.d", each 0 to 255 without leading zeros), nothing before,
// after or inside it (no NUL).
bool isDottedIPv4(const std::string& ip);
// A hand-over address as the client can connect to it: a dotted IPv4 address and a port of 1 to
// 65535.
bool isLogicServerAddress(const std::string& ip, int port);

// The lottery prize cell of a draw's code: a decimal 0 to 13; -1 otherwise.
int lotteryCellOf(const std::string& code);
