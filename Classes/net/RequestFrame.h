#pragma once
// The one framing step every request shares: a frame is the length field (12 + payload size),
// the timestamp in whole seconds as a double, the command code and the payload, all big-endian.

#include "GxBuffer.h"

// Appends one frame to buffer.
void writeRequestFrame(GxBuffer& buffer, int cmd, double seconds, const char* payload, unsigned size);
