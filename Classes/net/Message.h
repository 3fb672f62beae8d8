#pragma once
// Message: one frame received from a game server, or the client's own connection-lost notice.
// A frame, both directions, is a 16-byte big-endian header (int32 length of what follows the
// length field, i.e. 12 + payload size; IEEE double timestamp in seconds; int32 command code)
// and the protobuf encoding of one message.
//
// Ownership: made on the thread that receives or makes it, owned by the received-message pool
// once queued, deleted right after its dispatch on the main thread. Handlers read it during their
// call and keep nothing of it. Not copyable: a message is handed over, never shared.

#include <cstdint>
#include <memory>

// Command code of the connection-lost notice; no server message uses it and it never goes on the wire.
constexpr int LOCAL_OFFLINE_NOTIFY = 520;

class Message {
public:
    static constexpr int kHeaderSize = 16;
    // Bytes of the header counted by the length field (timestamp and command code).
    static constexpr int kLengthBase = 12;

    Message();  // no payload; time is the current time until Unpack or outLine sets it
    ~Message() = default;
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;

    // Fills the message from one whole frame of n bytes. Returns 1, or 0 (message untouched) when
    // the bytes are not one well-formed frame (n below 16 or not 4 + the length field).
    int Unpack(const char* frame, int n);
    // Turns the message into the connection-lost notice: length 16, time 0, cmd 520, no payload.
    void outLine();

    static std::unique_ptr<Message> makeOutLine();

    // The header timestamp as the int32 `time`: truncated toward zero, saturating at the int32
    // limits, NaN giving 0.
    static int32_t truncateTime(double seconds);

    int length = 0;
    int time = 0;
    int cmd = 0;
    std::unique_ptr<char[]> data;  // the payload copy; null when dataLen is 0
    int dataLen = 0;
};
