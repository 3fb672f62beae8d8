#pragma once
// MessageStream: the bytes read from one connection's socket and not yet cut into frames, and
// the cutting. One per connection (so a frame cut short by a lost connection never prefixes the
// next connection's data), used only by that connection's receive thread under its receive lock.
//
// A frame is complete when 4 + length bytes are pending. A length field below 12 (its header would
// reach past the frame) or above 1 MiB (more than any server message, and a cap on what a peer can
// make the client buffer) is malformed. Each length field is checked as soon as its four bytes are
// in, before more is read: ok() turns false, Read() still delivers the frames before the malformed
// one and nothing after it, and the caller treats it like a failed read. With one step reading at
// most kMaxStepBytes, the pending bytes never exceed one frame and one step.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "Message.h"

class ODSocket;

class MessageStream {
public:
    static constexpr int kReadSize = 10240;
    static constexpr int kMaxFrameLength = 1 << 20;
    // The most one receive step reads, however fast the peer sends: the rest waits for the next
    // step, after the frames read so far were handed on.
    static constexpr int kMaxStepBytes = 16 * kReadSize;

    // One read of at most n bytes into p: the count, 0 at the end of the stream, -1 on an error,
    // or kNothingWaiting when a follow-up read finds no bytes ready (not an error).
    using ReadFunction = std::function<long(char* p, int n)>;
    static constexpr long kNothingWaiting = -2;

    MessageStream() = default;
    MessageStream(const MessageStream&) = delete;
    MessageStream& operator=(const MessageStream&) = delete;

    // One receive step: reads up to 10240 bytes and, while a read fills all 10240, reads again at
    // once before any cutting, up to kMaxStepBytes in all; a malformed length field ends the step.
    // Only the first read of a step waits for bytes: a follow-up read on a socket takes what is
    // already there, so a burst of exactly 10240 bytes is cut at once instead of waiting for the
    // server's next bytes. Returns the bytes appended; ok() tells whether the last read succeeded
    // (an error or the end of the stream makes it false) and no length field was malformed.
    int Write(ODSocket& socket);
    int Write(const ReadFunction& read);

    // Cuts the next complete frame off the front, or returns null when none is complete or the
    // front frame is malformed.
    std::unique_ptr<Message> Read();

    void append(const char* p, size_t n);
    bool ok() const { return ok_ && !malformed_; }
    bool malformed() const { return malformed_; }
    size_t pendingSize() const { return bytes_.size() - head_; }
    void clear();

private:
    void compact();
    // Checks the length field of every frame whose four length bytes have arrived.
    void checkLengths();

    bool ok_ = true;
    bool malformed_ = false;
    std::vector<char> bytes_;  // pending bytes are [head_, size)
    size_t head_ = 0;
    size_t unchecked_ = 0;  // start of the first frame whose length field is not yet accepted
};
