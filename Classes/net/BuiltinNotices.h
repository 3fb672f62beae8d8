#pragma once
// The 24 player-wide notices the received-message pool handles itself instead of routing them:
// each row names the server message, its parser, the function that runs the parser (it decodes
// the payload into the data stores and answers whether it decoded), and the notifications posted
// afterwards, in order, so observers always read stores that are already written. A notice that
// fails to decode (or is refused by its parser's checks) touches no store; its notifications are
// posted all the same. Immutable; any thread may read it, parse functions run on the main thread.

#include <cstddef>

class Message;

struct BuiltinNotice {
    int cmd;
    const char* message;  // the schema message
    const char* parser;   // the Pz class that decodes it
    bool (*parse)(Message* message);
    const char* notifications[2];  // posted in this order; null entries are skipped
    // Code 25: a successful decode marks the role panel for refreshing.
    bool marksRoleInfoChanged;
};

constexpr size_t kBuiltinNoticeCount = 24;

const BuiltinNotice* builtinNotices();            // kBuiltinNoticeCount rows, by code
const BuiltinNotice* findBuiltinNotice(int cmd);  // null for a routed code
