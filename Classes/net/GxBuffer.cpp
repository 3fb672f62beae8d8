/*
 * Keeps one malloc'ed block with a write position, a read position and a content length that move
 * independently. The write methods all end in writeData, which makes room through growTo before
 * copying; the numeric ones first pass through writeBigEndian. The fixed-width readers go through
 * readBigEndian, which moves the read position only when the whole value is there. Content can
 * also be shifted within the block, and the positions then shift with it.
 */
#include "GxBuffer.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The largest block the 32-bit indices can describe.
constexpr uint64_t kMaxCapacity = 0xFFFFFFFFu;

}  // namespace

GxBuffer::GxBuffer() : GxBuffer(kDefaultCapacity) {}

GxBuffer::GxBuffer(unsigned capacity) : capacity_(capacity) {
    if (capacity_ > 0) {
        data_ = static_cast<char*>(std::malloc(capacity_));
        if (!data_) throw std::bad_alloc();
    }
}

// The block is allocated at exactly n bytes, so the first write after this content has to grow it.
// With n 0 no block exists and bytes is not touched.
GxBuffer::GxBuffer(const char* bytes, unsigned n) : GxBuffer(n) {
    if (n > 0) std::memcpy(data_, bytes, n);
    writerIndex_ = n;
    length_ = n;
}

GxBuffer::~GxBuffer() { std::free(data_); }

GxBuffer* GxBuffer::create() { return static_cast<GxBuffer*>((new GxBuffer())->autorelease()); }

GxBuffer* GxBuffer::create(unsigned capacity) {
    return static_cast<GxBuffer*>((new GxBuffer(capacity))->autorelease());
}

GxBuffer* GxBuffer::create(const char* bytes, unsigned n) {
    return static_cast<GxBuffer*>((new GxBuffer(bytes, n))->autorelease());
}

GxBuffer* GxBuffer::copy() const {
    if (empty()) return nullptr;
    return new GxBuffer(data_, length_);
}

// Doubles from the current capacity until needed fits: at 512 bytes, a need of 1300 goes 512,
// 1024, 2048. A capacity of 0 starts from 1, since doubling 0 would never end.
void GxBuffer::growTo(uint64_t needed) {
    if (needed <= capacity_) return;
    if (needed > kMaxCapacity) throw std::bad_alloc();
    uint64_t next = capacity_ > 0 ? capacity_ : 1;
    while (next < needed) next *= 2;
    // Doubling past 2^31 gives 2^32, one more than an unsigned capacity can hold, so it is capped.
    // The arithmetic is 64-bit so that this step does not wrap to 0.
    if (next > kMaxCapacity) next = kMaxCapacity;
    char* grown = static_cast<char*>(std::realloc(data_, static_cast<size_t>(next)));
    // A failed realloc leaves the old block valid, and data_ and capacity_ still describe it when
    // the exception leaves.
    if (!grown) throw std::bad_alloc();
    data_ = grown;
    capacity_ = static_cast<unsigned>(next);
}

// The sum is widened before adding, so a writer index near the 32-bit limit reaches growTo's limit
// check instead of wrapping to a small number.
void GxBuffer::ensureWritable(unsigned n) { growTo(static_cast<uint64_t>(writerIndex_) + n); }

void GxBuffer::writeData(const char* p, unsigned n) {
    if (n == 0) return;
    ensureWritable(n);
    std::memcpy(data_ + writerIndex_, p, n);
    writerIndex_ += n;
    // After the writer index was moved back to 0 in a 20-byte buffer, writing 4 bytes leaves the
    // length at 20; only a write ending past 20 raises it.
    if (writerIndex_ > length_) length_ = writerIndex_;
}

// Fills the array from its last byte backwards with the low byte of value each time: 0x01020304
// with width 4 becomes 01 02 03 04 on any host. Width must not exceed 8, the size of the array.
void GxBuffer::writeBigEndian(uint64_t value, unsigned width) {
    char bytes[8];
    for (unsigned i = 0; i < width; ++i) {
        bytes[width - 1 - i] = static_cast<char>(value & 0xFF);
        value >>= 8;
    }
    writeData(bytes, width);
}

void GxBuffer::writeChar(char v) { writeData(&v, 1); }
void GxBuffer::writeUChar(unsigned char v) { writeBigEndian(v, 1); }
// Going through the unsigned type of the same width keeps the two's complement bits, so -2 is
// written as FF FE.
void GxBuffer::writeShort(short v) { writeBigEndian(static_cast<uint16_t>(v), 2); }
void GxBuffer::writeUShort(unsigned short v) { writeBigEndian(v, 2); }
void GxBuffer::writeInt(int v) { writeBigEndian(static_cast<uint32_t>(v), 4); }
void GxBuffer::writeUInt(unsigned v) { writeBigEndian(v, 4); }
void GxBuffer::writeLongLong(long long v) { writeBigEndian(static_cast<uint64_t>(v), 8); }
void GxBuffer::writeULongLong(unsigned long long v) { writeBigEndian(v, 8); }

void GxBuffer::writeFloat(float v) {
    uint32_t bits;
    // memcpy takes the bit pattern without converting the number and without breaking the aliasing
    // rules.
    std::memcpy(&bits, &v, sizeof bits);
    writeBigEndian(bits, 4);
}

void GxBuffer::writeDouble(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    writeBigEndian(bits, 8);
}

void GxBuffer::writeString(const char* s) {
    if (s) writeData(s, static_cast<unsigned>(std::strlen(s)));
}

void GxBuffer::writeLengthAndString(const char* s) {
    // A null string is written as a count of 0 with no bytes after it, so a reader of counted
    // strings stays in step.
    unsigned n = s ? static_cast<unsigned>(std::strlen(s)) : 0;
    writeLengthAndData(s, n);
}

void GxBuffer::writeLengthAndData(const char* p, unsigned n) {
    writeUInt(n);
    writeData(p, n);
}

bool GxBuffer::isReadable(unsigned n) const {
    // n of 0 counts as not readable, which is why readData(0) gives null. The 64-bit sum keeps a
    // huge n from wrapping below the length.
    return length_ > 0 && n > 0 && static_cast<uint64_t>(readerIndex_) + n <= length_;
}

bool GxBuffer::readBigEndian(unsigned width, uint64_t* out) {
    if (!isReadable(width)) return false;
    uint64_t value = 0;
    // The cast to unsigned char matters where char is signed: byte FF would otherwise extend to
    // all ones and overwrite the bytes already gathered above it.
    for (unsigned i = 0; i < width; ++i) value = (value << 8) | static_cast<unsigned char>(data_[readerIndex_ + i]);
    readerIndex_ += width;
    *out = value;
    return true;
}

char GxBuffer::readChar() {
    uint64_t v;
    return readBigEndian(1, &v) ? static_cast<char>(v) : 0;
}

unsigned char GxBuffer::readUChar() {
    uint64_t v;
    return readBigEndian(1, &v) ? static_cast<unsigned char>(v) : 0;
}

short GxBuffer::readShort() {
    uint64_t v;
    // Narrowing to 16 unsigned bits first lets the sign come from the top bit of the short: FF FE
    // reads back as -2.
    return readBigEndian(2, &v) ? static_cast<short>(static_cast<uint16_t>(v)) : 0;
}

unsigned short GxBuffer::readUShort() {
    uint64_t v;
    return readBigEndian(2, &v) ? static_cast<unsigned short>(v) : 0;
}

int GxBuffer::readInt() {
    uint64_t v;
    return readBigEndian(4, &v) ? static_cast<int>(static_cast<uint32_t>(v)) : 0;
}

unsigned GxBuffer::readUInt() {
    uint64_t v;
    return readBigEndian(4, &v) ? static_cast<unsigned>(v) : 0;
}

long long GxBuffer::readLongLong() {
    uint64_t v;
    return readBigEndian(8, &v) ? static_cast<long long>(v) : 0;
}

unsigned long long GxBuffer::readULongLong() {
    uint64_t v;
    return readBigEndian(8, &v) ? v : 0;
}

float GxBuffer::readFloat() {
    uint64_t v;
    if (!readBigEndian(4, &v)) return 0;
    uint32_t bits = static_cast<uint32_t>(v);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

double GxBuffer::readDouble() {
    uint64_t v;
    if (!readBigEndian(8, &v)) return 0;
    double d;
    std::memcpy(&d, &v, sizeof d);
    return d;
}

// The result is a position, not a count: with reader index 4 and length 10, asking for 20 bytes
// copies 6 and returns 10.
unsigned GxBuffer::readData(char* out, unsigned n) {
    unsigned take = n < getReadableSize() ? n : getReadableSize();
    if (take > 0) {
        std::memcpy(out, data_ + readerIndex_, take);
        readerIndex_ += take;
    }
    return readerIndex_;
}

GxBuffer* GxBuffer::readData(unsigned n) {
    if (!isReadable(n)) return nullptr;
    GxBuffer* part = create(data_ + readerIndex_, n);
    readerIndex_ += n;
    return part;
}

// The reader index passes all the bytes taken, even those after the zero: reading 8 bytes that
// start with "ab" and a zero returns "ab" and moves by 8. Fixed-size, zero-padded fields therefore
// keep their alignment.
std::string GxBuffer::readString(unsigned n) {
    unsigned take = n < getReadableSize() ? n : getReadableSize();
    const char* start = data_ + readerIndex_;
    readerIndex_ += take;
    const void* zero = take > 0 ? std::memchr(start, 0, take) : nullptr;
    size_t size = zero ? static_cast<size_t>(static_cast<const char*>(zero) - start) : take;
    return std::string(start, size);
}

// A count larger than what remains yields the remaining bytes. With fewer than 4 bytes left the
// count reads as 0 and the result is an empty string.
std::string GxBuffer::readLengthAndString() { return readString(readUInt()); }

std::unique_ptr<char[]> GxBuffer::readWholeData() {
    if (empty()) return nullptr;
    std::unique_ptr<char[]> whole(new char[length_]);
    std::memcpy(whole.get(), data_, length_);
    readerIndex_ = length_;
    return whole;
}

void GxBuffer::skipData(unsigned n) {
    uint64_t next = static_cast<uint64_t>(readerIndex_) + n;
    readerIndex_ = next < length_ ? static_cast<unsigned>(next) : length_;
}

void GxBuffer::reset() {
    writerIndex_ = 0;
    readerIndex_ = 0;
    mark_ = 0;
    length_ = 0;
}

void GxBuffer::clear() {
    reset();
    if (capacity_ > 0) std::memset(data_, 0, capacity_);
}

// With length 10, reader index 4 and writer index 10, moveLeft(4) leaves length 6, reader 0 and
// writer 6, and zeroes bytes 6 to 9. An index or mark inside the dropped part becomes 0.
void GxBuffer::moveLeft(unsigned n) {
    if (empty() || n == 0) return;
    if (n >= length_) {
        clear();
        return;
    }
    unsigned rest = length_ - n;
    // Source and destination overlap whenever more bytes stay than are dropped, so memcpy would
    // not do here.
    std::memmove(data_, data_ + n, rest);
    std::memset(data_ + rest, 0, n);
    writerIndex_ = writerIndex_ > n ? writerIndex_ - n : 0;
    readerIndex_ = readerIndex_ > n ? readerIndex_ - n : 0;
    mark_ = mark_ > static_cast<int>(n) ? mark_ - static_cast<int>(n) : 0;
    length_ = rest;
}

void GxBuffer::discardReadContent() {
    if (readerIndex_ > 0) moveLeft(readerIndex_);
}

unsigned GxBuffer::moveRight(unsigned n) {
    if (empty()) return 0;
    if (n == 0) return length_;
    // The writer index may stand beyond the length, so room is made for the larger of the two;
    // after the shift it is still within the capacity. An empty buffer has returned earlier, with
    // nothing inserted.
    uint64_t end = writerIndex_ > length_ ? writerIndex_ : length_;
    growTo(end + n);
    std::memmove(data_ + n, data_, length_);
    std::memset(data_, 0, n);
    writerIndex_ += n;
    readerIndex_ += n;
    mark_ += static_cast<int>(n);
    length_ += n;
    return length_;
}
