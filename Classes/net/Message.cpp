/*
 * Turns one complete wire frame into a message, or sets a message up as the local notice that the
 * connection is gone.
 */
#include "Message.h"

#include <cmath>
#include <ctime>
#include <limits>

#include "ByteManager.h"

Message::Message() : time(static_cast<int>(std::time(nullptr))) {}

int32_t Message::truncateTime(double seconds) {
    if (std::isnan(seconds)) return 0;
    // Converting a double outside the int32 range is undefined behaviour, so NaN and both limits
    // are handled before the cast. In range, 1.9 gives 1 and -1.9 gives -1.
    if (seconds >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (seconds <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(seconds);  // conversion truncates toward zero
}

int Message::Unpack(const char* frame, int n) {
    if (!frame || n < kHeaderSize) return 0;
    int frameLength = ByteManager::ReadBuffInt(frame, 0);
    // Checked before any field is assigned, so a rejected frame changes nothing. The 64-bit sum
    // avoids overflow for a length near the int32 maximum. A 20-byte frame must carry length 16,
    // which leaves 16 - 12 = 4 payload bytes.
    if (frameLength < kLengthBase || static_cast<int64_t>(frameLength) + 4 != n) return 0;
    length = frameLength;
    time = truncateTime(ByteManager::ReadDouble(frame, 4));
    cmd = ByteManager::ReadBuffInt(frame, 12);
    dataLen = length - kLengthBase;
    data = ByteManager::ReadString(frame, dataLen, kHeaderSize);
    return 1;
}

void Message::outLine() {
    length = kHeaderSize;
    time = 0;
    cmd = LOCAL_OFFLINE_NOTIFY;
    data.reset();
    dataLen = 0;
}

std::unique_ptr<Message> Message::makeOutLine() {
    auto message = std::make_unique<Message>();
    message->outLine();
    return message;
}
