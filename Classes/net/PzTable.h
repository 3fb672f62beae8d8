#pragma once
// Parsers of the room and table messages: entering a room, the seats at the table, dealing,
// bidding, playing, chat, doubling and restoring a running hand. The table's handlers make one,
// call receiveParse, read its members and drop it.
//
// What a table is handed is checked first: seats 0 to 2 (an unknown position value included),
// card lists of deck cards without a card twice and at most 20 cards, a deal of 17, 17 and 17
// cards and 3 bottom cards that are the 54 cards of one deck, room indices 0 to 23. A message
// that fails a check is refused whole like one that does not decode: nothing is stored, the flag
// stays false, one log line. Portrait, face and chat numbers are not table indices here; the
// table shows a default for one it has no picture for.
//
// Main thread only.

#include "Pz.h"

// 9: the own seat of the room entered and the seats beside it.
struct PzHome : Pz {
    bool isSuccess = false;  // = isSucceed
    void receiveParse(Message* message);
};

// 11: the players already at the table.
struct PzOtherRoleMessage : Pz {
    bool isSuccess = false;
    int seatCount = 0;  // players matched to the three seats
    void receiveParse(Message* message);
};

// 13: the deal, by seat number, and the first bidder.
struct PzBeginGame : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 16: one seat's bid or pass.
struct PzGropHost : Pz {
    bool isSuccess = false;
    bool landlordDecided = false;  // = isTiChu
    void receiveParse(Message* message);
};

// 19: a phrase or a face from a seat.
struct PzChat : Pz {
    bool isSuccess = false;
    int chatType = 0;  // 0 a phrase, 1 a face
    void receiveParse(Message* message);
};

// 22: a seat played a set or passed.
struct PzOutCards : Pz {
    bool isSuccess = false;
    bool isPass = false;
    void receiveParse(Message* message);
};

// 24: a seat's state changed (left, ready, auto-play, fled). posMark stays -1 (no seat) unless
// the message decodes, so a broken message never reads as "seat 0 left".
struct PzRoleState : Pz {
    int state = 0;
    int posMark = -1;
    void receiveParse(Message* message);
};

// 27: whether a room may be entered; an activity room's index becomes the table kind.
struct PzIsPlaying : Pz {
    bool isCanEnter = false;
    void receiveParse(Message* message);
};

// 33: whether the reconnection may enter.
struct PzCheckOnline : Pz {
    bool iSucceed = false;
    void receiveParse(Message* message);
};

// 35: the running hand after a reconnection, hands and last plays by view (0 upper, 1 own, 2
// lower).
struct PzOnlineDate : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};

// 37: relief money.
struct PzGetSendMoney : Pz {
    bool ok = false;
    int value = 0;
    int num = 0;
    void receiveParse(Message* message);
};

// 39: the reconnection answer.
struct PzOffLine : Pz {
    bool ok = false;
    bool inGame = false;
    void receiveParse(Message* message);
};

// 46: the ready answer.
struct PzGameReady : Pz {
    bool isSucceed = false;
    void receiveParse(Message* message);
};

// 53: a seat's double answer. pos stays -1 (no seat) unless the message decodes.
struct PzRedouble : Pz {
    bool isRedouble = false;
    int pos = -1;
    void receiveParse(Message* message);
};

// 168: the own rank before and after an activity-room game.
struct PzActiveGameOver : Pz {
    bool isSuccess = false;
    void receiveParse(Message* message);
};
