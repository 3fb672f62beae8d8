/*
 * Collects socket bytes in one array and cuts messages from its front. Write appends and has
 * checkLengths walk ahead over the length fields; Read then cuts only frames whose length was
 * accepted. Both positions, head_ and unchecked_, are offsets into the array, so compact must move
 * them together.
 */
#include "MessageStream.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "ByteManager.h"
#include "ODSocket.h"

int MessageStream::Write(ODSocket& socket) {
    bool first = true;
    return Write([&socket, &first](char* p, int n) -> long {
        if (first) {
            first = false;
            return socket.Recv(p, n, 0);
        }
        long got = socket.Recv(p, n, MSG_DONTWAIT);
        // errno is meaningful only straight after the failed call, so it is tested before anything
        // else runs.
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return kNothingWaiting;
        return got;
    });
}

int MessageStream::Write(const ReadFunction& read) {
    int total = 0;
    for (;;) {
        compact();
        size_t start = bytes_.size();
        bytes_.resize(start + kReadSize);
        long got = read(bytes_.data() + start, kReadSize);
        // The array was enlarged to give the read a target; this cuts it back to the bytes that
        // arrived, or to the old size when none did.
        bytes_.resize(start + (got > 0 ? static_cast<size_t>(got) : 0));
        if (got == kNothingWaiting && total > 0) {
            ok_ = true;
            return total;
        }
        if (got <= 0) {
            // Bytes from earlier reads of this step stay in the array, so their complete frames
            // can still be cut after the failure.
            ok_ = false;
            return total;
        }
        ok_ = true;
        total += static_cast<int>(got);
        checkLengths();
        if (got < kReadSize || malformed_ || total >= kMaxStepBytes) return total;
    }
}

void MessageStream::checkLengths() {
    // unchecked_ may run ahead of the data: once a length of 100 is accepted it moves on by 104,
    // and the next check waits until 108 bytes are in. At a malformed field it stays put, which
    // stops Read there.
    while (!malformed_ && unchecked_ + 4 <= bytes_.size()) {
        int length = ByteManager::ReadInt(bytes_.data() + unchecked_, 0);
        if (length < Message::kLengthBase || length > kMaxFrameLength) {
            malformed_ = true;
            return;
        }
        unchecked_ += static_cast<size_t>(length) + 4;
    }
}

std::unique_ptr<Message> MessageStream::Read() {
    if (head_ >= unchecked_) return nullptr;  // no length field accepted at the front yet
    const char* front = bytes_.data() + head_;
    int length = ByteManager::ReadInt(front, 0);
    size_t frameSize = static_cast<size_t>(length) + 4;
    if (pendingSize() < frameSize) return nullptr;
    auto message = std::make_unique<Message>();
    // The result needs no test: the length was accepted as at least 12 and frameSize is that
    // length plus 4, which is what Unpack demands.
    message->Unpack(front, static_cast<int>(frameSize));
    head_ += frameSize;
    return message;
}

void MessageStream::append(const char* p, size_t n) {
    compact();
    bytes_.insert(bytes_.end(), p, p + n);
    checkLengths();
}

void MessageStream::clear() {
    bytes_.clear();
    head_ = 0;
    unchecked_ = 0;
    ok_ = true;
    malformed_ = false;
}

// Consumed bytes are dropped once they make up half the array, so cutting many small frames from
// one long burst costs linear time.
void MessageStream::compact() {
    // With 1000 bytes held, a head of 300 is left alone, while a head of 600 moves the last 400
    // bytes to the front.
    if (head_ == 0) return;
    if (head_ == bytes_.size()) {
        bytes_.clear();
        unchecked_ -= head_;
        head_ = 0;
    } else if (head_ * 2 >= bytes_.size()) {
        bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(head_));
        unchecked_ -= head_;
        head_ = 0;
    }
}
