#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ByteManager.h"
#include "GxBuffer.h"
#include "base/Ref.h"

namespace {

std::string bytesOf(const GxBuffer& b) { return std::string(b.data(), b.length()); }

std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

struct WriterCase {
    const char* name;
    std::function<void(GxBuffer&)> write;
    const char* expected;  // hex
};

class BufferWriters : public testing::TestWithParam<WriterCase> {};

TEST_P(BufferWriters, WriteBigEndianBytes) {
    GxBuffer buffer;
    GetParam().write(buffer);
    EXPECT_EQ(hex(bytesOf(buffer)), GetParam().expected);
    EXPECT_EQ(buffer.getWriterIndex(), buffer.length());
    EXPECT_EQ(buffer.getReaderIndex(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BufferWriters,
    testing::Values(
        WriterCase{"Int258", [](GxBuffer& b) { b.writeInt(258); }, "00 00 01 02"},
        WriterCase{"IntMinusOne", [](GxBuffer& b) { b.writeInt(-1); }, "FF FF FF FF"},
        WriterCase{"UInt", [](GxBuffer& b) { b.writeUInt(0x80000001u); }, "80 00 00 01"},
        WriterCase{"ShortMinusTwo", [](GxBuffer& b) { b.writeShort(-2); }, "FF FE"},
        WriterCase{"UShort", [](GxBuffer& b) { b.writeUShort(0x1234); }, "12 34"},
        WriterCase{"Char", [](GxBuffer& b) { b.writeChar('\x80'); }, "80"},
        WriterCase{"UChar", [](GxBuffer& b) { b.writeUChar(7); }, "07"},
        WriterCase{"LongLong", [](GxBuffer& b) { b.writeLongLong(0x0102030405060708LL); }, "01 02 03 04 05 06 07 08"},
        WriterCase{"ULongLongMax", [](GxBuffer& b) { b.writeULongLong(~0ULL); }, "FF FF FF FF FF FF FF FF"},
        WriterCase{"FloatOne", [](GxBuffer& b) { b.writeFloat(1.0f); }, "3F 80 00 00"},
        WriterCase{"DoubleOne", [](GxBuffer& b) { b.writeDouble(1.0); }, "3F F0 00 00 00 00 00 00"},
        WriterCase{"DoubleMinusTwo", [](GxBuffer& b) { b.writeDouble(-2.0); }, "C0 00 00 00 00 00 00 00"},
        WriterCase{"StringHasNoTerminatorOrCount", [](GxBuffer& b) { b.writeString("ab"); }, "61 62"},
        WriterCase{"LengthAndString", [](GxBuffer& b) { b.writeLengthAndString("ab"); }, "00 00 00 02 61 62"},
        WriterCase{"LengthAndData", [](GxBuffer& b) { b.writeLengthAndData("\0\1", 2); }, "00 00 00 02 00 01"},
        WriterCase{"DataKeepsZeroBytes", [](GxBuffer& b) { b.writeData("a\0b", 3); }, "61 00 62"}),
    [](const testing::TestParamInfo<WriterCase>& info) { return info.param.name; });

struct ReaderCase {
    const char* name;
    std::string bytes;
    std::function<double(GxBuffer&)> read;  // every reader's value fits a double exactly here
    double expected;
    unsigned readerIndexAfter;
};

class BufferReaders : public testing::TestWithParam<ReaderCase> {};

TEST_P(BufferReaders, ReadValueAndAdvance) {
    const ReaderCase& c = GetParam();
    GxBuffer buffer(c.bytes.data(), static_cast<unsigned>(c.bytes.size()));
    EXPECT_EQ(c.read(buffer), c.expected);
    EXPECT_EQ(buffer.getReaderIndex(), c.readerIndexAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BufferReaders,
    testing::Values(
        ReaderCase{"ShortSigned", std::string("\xFF\xFE", 2), [](GxBuffer& b) { return b.readShort(); }, -2, 2},
        ReaderCase{"UShortSameBytes", std::string("\xFF\xFE", 2), [](GxBuffer& b) { return b.readUShort(); }, 65534, 2},
        ReaderCase{"Int", std::string("\x00\x00\x01\x02", 4), [](GxBuffer& b) { return b.readInt(); }, 258, 4},
        ReaderCase{"IntNegative", std::string("\xFF\xFF\xFF\xFE", 4), [](GxBuffer& b) { return b.readInt(); }, -2, 4},
        ReaderCase{"UInt", std::string("\x80\x00\x00\x00", 4), [](GxBuffer& b) { return b.readUInt(); }, 2147483648.0,
                   4},
        ReaderCase{"CharSigned", std::string("\x80", 1), [](GxBuffer& b) { return b.readChar(); }, -128, 1},
        ReaderCase{"UChar", std::string("\x80", 1), [](GxBuffer& b) { return b.readUChar(); }, 128, 1},
        ReaderCase{"LongLong", std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFD", 8),
                   [](GxBuffer& b) { return double(b.readLongLong()); }, -3, 8},
        ReaderCase{"Float", std::string("\x3F\x80\x00\x00", 4), [](GxBuffer& b) { return b.readFloat(); }, 1.0, 4},
        ReaderCase{"Double", std::string("\x3F\xF0\x00\x00\x00\x00\x00\x00", 8),
                   [](GxBuffer& b) { return b.readDouble(); }, 1.0, 8},
        ReaderCase{"IntWithThreeBytesLeftGivesZero", std::string("\x01\x02\x03", 3),
                   [](GxBuffer& b) { return b.readInt(); }, 0, 0},
        ReaderCase{"DoubleWithSevenBytesLeftGivesZero", std::string(7, '\x11'),
                   [](GxBuffer& b) { return b.readDouble(); }, 0, 0},
        ReaderCase{"ShortOnOneByteGivesZero", std::string("\x05", 1), [](GxBuffer& b) { return b.readShort(); }, 0, 0}),
    [](const testing::TestParamInfo<ReaderCase>& info) { return info.param.name; });

TEST(GxBuffer, ReadersOnAnEmptyBufferGiveZeroOrNothing) {
    GxBuffer buffer;
    EXPECT_EQ(buffer.readInt(), 0);
    EXPECT_EQ(buffer.readUChar(), 0);
    EXPECT_EQ(buffer.readDouble(), 0.0);
    EXPECT_EQ(buffer.readWholeData(), nullptr);
    EXPECT_EQ(buffer.readData(1u), nullptr);
    EXPECT_EQ(buffer.copy(), nullptr);
    EXPECT_EQ(buffer.readString(4), "");
    EXPECT_EQ(buffer.getReaderIndex(), 0u);
}

TEST(GxBuffer, WritesGrowByDoublingFromTheDefault512) {
    GxBuffer buffer;
    EXPECT_EQ(buffer.capacity(), 512u);
    std::string bytes(600, 'x');
    buffer.writeData(bytes.data(), 600);
    EXPECT_EQ(buffer.capacity(), 1024u);
    EXPECT_EQ(buffer.length(), 600u);
    EXPECT_EQ(bytesOf(buffer), bytes);
}

TEST(GxBuffer, ZeroCapacityBufferGetsRoomAtItsFirstWrite) {
    GxBuffer buffer(0u);
    buffer.writeInt(7);
    EXPECT_GE(buffer.capacity(), 4u);
    EXPECT_EQ(buffer.readInt(), 7);
}

TEST(GxBuffer, WriteBelowTheLengthOverwritesInPlace) {
    GxBuffer buffer;
    buffer.writeLongLong(0x0102030405060708LL);
    buffer.setWriterIndex(0);
    buffer.writeInt(7);
    EXPECT_EQ(buffer.length(), 8u);
    EXPECT_EQ(hex(bytesOf(buffer)), "00 00 00 07 05 06 07 08");
}

TEST(GxBuffer, ReadWholeDataCopiesFromTheFrontAndMovesTheReaderToTheEnd) {
    GxBuffer buffer;
    buffer.writeInt(1);
    buffer.writeInt(2);
    EXPECT_EQ(buffer.readInt(), 1);
    auto whole = buffer.readWholeData();
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(hex(std::string(whole.get(), 8)), "00 00 00 01 00 00 00 02");
    EXPECT_EQ(buffer.getReaderIndex(), 8u);
}

TEST(GxBuffer, ReadDataCopiesWhatRemainsWhenShort) {
    GxBuffer buffer("abcdef", 6);
    buffer.skipData(4);
    char out[8] = {};
    EXPECT_EQ(buffer.readData(out, 5), 6u);
    EXPECT_EQ(std::string(out), "ef");
    EXPECT_EQ(buffer.readData(out, 0), 6u);
}

TEST(GxBuffer, ReadDataAsBufferNeedsEveryByte) {
    GxBuffer buffer("abcdef", 6);
    EXPECT_EQ(buffer.readData(7u), nullptr);
    EXPECT_EQ(buffer.getReaderIndex(), 0u);
    GxBuffer* part = buffer.readData(4u);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(bytesOf(*part), "abcd");
    EXPECT_EQ(part->getReaderIndex(), 0u);
    EXPECT_EQ(buffer.getReaderIndex(), 4u);
    engine::AutoreleasePool::getInstance()->clear();
}

TEST(GxBuffer, StringsStopAtTheFirstZeroByteAndLengthPrefixedOnesRoundTrip) {
    GxBuffer buffer;
    buffer.writeData("ab\0cd", 5);
    buffer.writeLengthAndString("hello");
    EXPECT_EQ(buffer.readString(5), "ab");
    EXPECT_EQ(buffer.getReaderIndex(), 5u);
    EXPECT_EQ(buffer.readLengthAndString(), "hello");
    EXPECT_FALSE(buffer.isReadable());
}

TEST(GxBuffer, MarkAndResetReturnToTheSavedReaderIndex) {
    GxBuffer buffer;
    buffer.writeInt(5);
    buffer.writeInt(6);
    buffer.readInt();
    buffer.markReaderIndex();
    EXPECT_EQ(buffer.readInt(), 6);
    buffer.resetReaderIndex();
    EXPECT_EQ(buffer.readInt(), 6);
}

TEST(GxBuffer, MoveLeftDropsTheFrontAndZeroesTheVacatedTail) {
    GxBuffer buffer("\x01\x02\x03\x04\x05", 5);
    buffer.setReaderIndex(4);
    buffer.moveLeft(3);
    EXPECT_EQ(buffer.length(), 2u);
    EXPECT_EQ(hex(bytesOf(buffer)), "04 05");
    EXPECT_EQ(buffer.getReaderIndex(), 1u);
    EXPECT_EQ(buffer.getWriterIndex(), 2u);
    EXPECT_EQ(hex(std::string(buffer.data(), 5)), "04 05 00 00 00");
}

TEST(GxBuffer, MoveLeftPastTheLengthEmptiesTheBuffer) {
    GxBuffer buffer("\x01\x02", 2);
    buffer.moveLeft(9);
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(buffer.data()[0], 0);
}

TEST(GxBuffer, DiscardReadContentKeepsWhatIsUnread) {
    GxBuffer buffer("abcd", 4);
    buffer.skipData(3);
    buffer.discardReadContent();
    EXPECT_EQ(bytesOf(buffer), "d");
    EXPECT_EQ(buffer.getReaderIndex(), 0u);
}

TEST(GxBuffer, MoveRightInsertsZerosAtTheFrontAndGrows) {
    GxBuffer buffer("\x01\x02", 2);
    EXPECT_EQ(buffer.moveRight(3), 5u);
    EXPECT_EQ(hex(bytesOf(buffer)), "00 00 00 01 02");
    EXPECT_EQ(buffer.getWriterIndex(), 5u);
    GxBuffer empty;
    EXPECT_EQ(empty.moveRight(3), 0u);
    EXPECT_TRUE(empty.empty());
}

TEST(GxBuffer, CopyHoldsExactlyTheContent) {
    GxBuffer buffer;
    buffer.writeInt(9);
    buffer.readChar();
    GxBuffer* copy = buffer.copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->capacity(), 4u);
    EXPECT_EQ(copy->getReaderIndex(), 0u);
    EXPECT_EQ(copy->readInt(), 9);
    copy->release();
}

TEST(GxBuffer, ClearZeroesTheBlockAndResetKeepsIt) {
    GxBuffer buffer;
    buffer.writeInt(-1);
    buffer.reset();
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(static_cast<unsigned char>(buffer.data()[0]), 0xFF);
    buffer.writeInt(-1);
    buffer.clear();
    EXPECT_EQ(buffer.data()[0], 0);
    EXPECT_EQ(buffer.capacity(), 512u);
}

TEST(ByteManager, ReadsBigEndianValuesAtAPosition) {
    const char frame[] = "\x00\x00\x00\x10\x40\x29\xCC\xCC\xCC\xCC\xCC\xCD\x00\x00\x02\x08";
    EXPECT_EQ(ByteManager::ReadInt(frame, 0), 16);
    EXPECT_EQ(ByteManager::ReadBuffInt(frame, 12), 520);
    EXPECT_DOUBLE_EQ(ByteManager::ReadDouble(frame, 4), 12.9);
    auto copy = ByteManager::ReadString(frame, 4, 12);
    EXPECT_EQ(hex(std::string(copy.get(), 4)), "00 00 02 08");
    EXPECT_EQ(ByteManager::ReadBytes(frame, 0, 0), nullptr);
}

TEST(ByteManager, WritesCopyWithoutTerminator) {
    char out[6] = {'.', '.', '.', '.', '.', '.'};
    ByteManager::WriteString(out, "ab", 1);
    ByteManager::WriteBytes(out, "xy", 2, 4);
    EXPECT_EQ(std::string(out, 6), ".ab.xy");
}

}  // namespace
