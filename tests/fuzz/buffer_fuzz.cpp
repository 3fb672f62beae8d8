// The byte buffer under any sequence of writes, reads, moves and index changes: its indices
// stay within its length and capacity, and what is read matches what was written.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

#include "GxBuffer.h"

namespace {

// Aborting is how a broken rule reaches the fuzzer: it records the input as a crash.
void check(bool ok) {
    if (!ok) std::abort();
}

// The writer index is held against the capacity alone, since it may be moved away from the end of
// the content.
void checkIndices(const GxBuffer& b) {
    check(b.getReaderIndex() <= b.length());
    check(b.length() <= b.capacity());
    check(b.getWriterIndex() <= b.capacity());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    GxBuffer buffer(in.ConsumeIntegralInRange<unsigned>(0, 64));
    // Choosing an operation takes at least one byte, so the loop ends. An operation that runs out
    // of input midway gets the lowest value of its range or an empty string.
    while (in.remaining_bytes() > 0) {
        switch (in.ConsumeIntegralInRange<int>(0, 13)) {
            case 0: {
                std::string bytes = in.ConsumeRandomLengthString(256);
                buffer.writeData(bytes.data(), static_cast<unsigned>(bytes.size()));
                break;
            }
            // A value written must read back the same whatever state earlier operations left. The
            // writer goes to the back and the reader to the old length, so both start at the same
            // place; with length 12 and reader index 4, the value is written and read from 12. The
            // reader index then returns to 4, so later reads go on where they were.
            case 1: {
                long long v = in.ConsumeIntegral<long long>();
                unsigned before = buffer.getReaderIndex();
                buffer.moveWriterIndexToBack();
                buffer.setReaderIndex(buffer.length());
                buffer.writeLongLong(v);
                check(buffer.readLongLong() == v);
                buffer.setReaderIndex(before);
                break;
            }
            case 2: buffer.writeInt(in.ConsumeIntegral<int>()); break;
            case 3: buffer.writeDouble(in.ConsumeFloatingPoint<double>()); break;
            case 4: buffer.writeLengthAndString(in.ConsumeRandomLengthString(64).c_str()); break;
            case 5: buffer.readInt(); break;
            case 6: buffer.readDouble(); break;
            case 7: buffer.readLengthAndString(); break;
            // Up to 300 bytes are asked for however few the buffer holds. With size 0, &out[0]
            // still points at the string's terminator.
            case 8: {
                std::string out(in.ConsumeIntegralInRange<unsigned>(0, 300), '\0');
                buffer.readData(&out[0], static_cast<unsigned>(out.size()));
                break;
            }
            case 9: buffer.readString(in.ConsumeIntegralInRange<unsigned>(0, 300)); break;
            // The left move is bounded by the length, while the right move and the skip are not
            // tied to it.
            case 10: buffer.moveLeft(in.ConsumeIntegralInRange<unsigned>(0, buffer.length())); break;
            case 11: buffer.moveRight(in.ConsumeIntegralInRange<unsigned>(0, 300)); break;
            case 12: buffer.skipData(in.ConsumeIntegralInRange<unsigned>(0, 300)); break;
            // A null copy is accepted; otherwise its length must match, and it is released here.
            case 13: {
                buffer.discardReadContent();
                if (GxBuffer* copy = buffer.copy()) {
                    check(copy->length() == buffer.length());
                    copy->release();
                }
                break;
            }
        }
        checkIndices(buffer);
    }
    return 0;
}
