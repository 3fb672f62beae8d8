#pragma once
// GxBuffer: a growable byte buffer with separate reader and writer positions and big-endian
// writers and readers of every fixed width. Every request frame is assembled in one on the
// sending thread's stack and copied onto the send queue; nothing here knows about sockets.
//
// Ownership: the buffer owns its block (grown by doubling, never shrunk, freed on destruction).
// Thread: one thread at a time; create()/readData(unsigned) autorelease into the engine's pool
// and so belong to the main thread.
//
// Invariants kept by the operations: reader index <= length <= capacity, writer index <= capacity.
// A write below the length overwrites in place and raises the length only when it reaches past it.
// Short reads never fail loudly: fixed-width readers give 0 and leave the reader index alone.
//
//   GxBuffer frame;
//   frame.writeInt(12 + payloadSize);
//   frame.writeDouble(seconds);
//   frame.writeInt(cmd);
//   frame.writeData(payload, payloadSize);

#include <cstdint>
#include <memory>
#include <string>

#include "base/Ref.h"

class GxBuffer : public engine::Ref {
public:
    static constexpr unsigned kDefaultCapacity = 512;

    GxBuffer();
    explicit GxBuffer(unsigned capacity);  // 0 is allowed: the first write gives it room
    GxBuffer(const char* bytes, unsigned n);
    ~GxBuffer() override;

    static GxBuffer* create();
    static GxBuffer* create(unsigned capacity);
    static GxBuffer* create(const char* bytes, unsigned n);

    // A new buffer holding the content (capacity = length = writer index, reader index 0), owned by
    // the caller through its one reference (release() it); null for an empty buffer.
    GxBuffer* copy() const;

    // Writers: start at the writer index, grow first if needed, never fail.
    void writeData(const char* p, unsigned n);
    void writeChar(char v);
    void writeUChar(unsigned char v);
    void writeShort(short v);
    void writeUShort(unsigned short v);
    void writeInt(int v);
    void writeUInt(unsigned v);
    void writeLongLong(long long v);
    void writeULongLong(unsigned long long v);
    void writeFloat(float v);
    void writeDouble(double v);
    void writeString(const char* s);           // the characters, no terminator, no count
    void writeLengthAndString(const char* s);  // 4-byte count, then the characters
    void writeLengthAndData(const char* p, unsigned n);

    // Fixed-width readers: 0 and no movement when fewer bytes than the width remain.
    char readChar();
    unsigned char readUChar();
    short readShort();
    unsigned short readUShort();
    int readInt();
    unsigned readUInt();
    long long readLongLong();
    unsigned long long readULongLong();
    float readFloat();
    double readDouble();

    // Copies up to n bytes (all that remain when fewer) and returns the new reader index.
    unsigned readData(char* out, unsigned n);
    // An autoreleased buffer of the next n bytes, or null (and no movement) when n is 0 or fewer
    // than n bytes remain.
    GxBuffer* readData(unsigned n);
    std::string readString(unsigned n);  // up to n bytes, cut at the first zero byte
    std::string readLengthAndString();
    // A copy of all content from position 0 whatever the reader index; moves the reader index to
    // the length. Null for an empty buffer (nothing changes then).
    std::unique_ptr<char[]> readWholeData();

    unsigned length() const { return length_; }
    unsigned getContentSize() const { return length_; }
    unsigned capacity() const { return capacity_; }
    unsigned getBufferSize() const { return capacity_; }
    char* data() { return data_; }
    const char* data() const { return data_; }
    unsigned getReaderIndex() const { return readerIndex_; }
    unsigned getWriterIndex() const { return writerIndex_; }
    unsigned getReadableSize() const { return readerIndex_ < length_ ? length_ - readerIndex_ : 0; }
    bool empty() const { return length_ == 0; }
    bool isReadable() const { return length_ > 0 && readerIndex_ < length_; }
    bool isReadable(unsigned n) const;

    void moveReaderIndexToFront() { readerIndex_ = 0; }
    void moveReaderIndexToBack() { readerIndex_ = length_; }
    void moveWriterIndexToFront() { writerIndex_ = 0; }
    void moveWriterIndexToBack() { writerIndex_ = length_; }
    // REQUIRES: the index stays within the length (reader) or the capacity (writer).
    void setReaderIndex(unsigned i) { readerIndex_ = i; }
    void setWriterIndex(unsigned i) { writerIndex_ = i; }
    void skipData(unsigned n);
    void markReaderIndex() { mark_ = static_cast<int>(readerIndex_); }
    void resetReaderIndex() { readerIndex_ = static_cast<unsigned>(mark_); }

    void reset();  // indices, mark and length to 0; block kept as it is
    void clear();  // the same and the whole block zeroed
    // Drops the first n content bytes; the places the tail leaves are zeroed; indices drop by n.
    void moveLeft(unsigned n);
    void discardReadContent();
    // Inserts n zero bytes at the front; indices and length grow by n. Returns the new length.
    unsigned moveRight(unsigned n);

private:
    // Makes room for n more bytes at the writer index by the doubling rule.
    void ensureWritable(unsigned n);
    void growTo(uint64_t needed);
    void writeBigEndian(uint64_t value, unsigned width);
    bool readBigEndian(unsigned width, uint64_t* out);

    char* data_ = nullptr;
    unsigned writerIndex_ = 0;
    unsigned readerIndex_ = 0;
    int mark_ = 0;
    unsigned length_ = 0;
    unsigned capacity_ = 0;
};
