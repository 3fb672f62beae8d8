#pragma once
// The 24 player-wide notices the received-message pool handles itself instead of routing them
// (each row a BuiltinNotice of ReceiveMessagePool.h). A notice that fails to decode (or is
// refused by its parser's checks) touches no store; its notifications are posted all the same.
// Immutable; any thread may read it, parse functions run on the main thread. Every program that
// links the parsers has the table installed in the pool before main.

#include <cstddef>

#include "ReceiveMessagePool.h"

constexpr size_t kBuiltinNoticeCount = 24;

const BuiltinNotice* builtinNotices();            // kBuiltinNoticeCount rows, by code
const BuiltinNotice* findBuiltinNotice(int cmd);  // null for a routed code
