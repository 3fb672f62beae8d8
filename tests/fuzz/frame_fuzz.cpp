// The frame cutter fed a peer's bytes in pieces of any size: every frame it cuts is one whole
// frame of the stream, in order, and a malformed length stops the cutting for good.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "ByteManager.h"
#include "Message.h"
#include "MessageStream.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    MessageStream stream;
    std::string sent;  // every byte the peer sent
    size_t cut = 0;    // bytes of sent already cut into frames
    while (in.remaining_bytes() > 0 && stream.ok()) {
        std::string piece = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<size_t>(0, 3 * MessageStream::kReadSize));
        size_t served = 0;
        stream.Write([&](char* p, int n) -> long {
            if (served == piece.size()) return served == 0 ? 0 : MessageStream::kNothingWaiting;
            size_t count = std::min(piece.size() - served, static_cast<size_t>(n));
            std::memcpy(p, piece.data() + served, count);
            served += count;
            return static_cast<long>(count);
        });
        sent.append(piece, 0, served);
        while (auto message = stream.Read()) {
            check(cut + Message::kHeaderSize <= sent.size());
            const char* front = sent.data() + cut;
            check(message->length == ByteManager::ReadInt(front, 0));
            check(message->cmd == ByteManager::ReadBuffInt(front, 12));
            check(message->dataLen == message->length - Message::kLengthBase);
            check(message->dataLen == 0 ||
                  std::memcmp(message->data.get(), front + Message::kHeaderSize, message->dataLen) == 0);
            cut += static_cast<size_t>(message->length) + 4;
        }
        check(stream.malformed() || cut + stream.pendingSize() == sent.size());
    }
    return 0;
}
