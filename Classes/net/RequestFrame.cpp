/*
 * Appends length, time, code, then payload; a 2-byte payload gives a length field of 14.
 */
#include "RequestFrame.h"

#include "Message.h"

void writeRequestFrame(GxBuffer& buffer, int cmd, double seconds, const char* payload, unsigned size) {
    buffer.writeInt(static_cast<int>(size) + Message::kLengthBase);
    buffer.writeDouble(seconds);
    buffer.writeInt(cmd);
    buffer.writeData(payload, size);
}
