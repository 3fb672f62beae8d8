/*
 * Checks how a byte stream is cut into messages, how a single frame is unpacked, and how its
 * floating-point timestamp becomes an integer. The stream tests bring bytes in with Write or
 * append and then call Read, which hands out whole frames in arrival order and returns null when
 * none can be cut. Scripted and endless readers fix the chunk boundaries, while one test uses a
 * real socket pair to show that a step does not block. A malformed length, an error or the end of
 * the stream turns ok() false, yet frames that arrived earlier can still be read.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "FakeGameServer.h"
#include "Message.h"
#include "MessageStream.h"
#include "ODSocket.h"

namespace {

using fakes::FakeGameServer;

// Builds a frame of payloadSize + 16 bytes whose length field holds payloadSize + 12, since that
// field does not count its own four bytes. The payload repeats one letter derived from the
// command: command 7 gives 'h'.
std::string frameOf(int cmd, size_t payloadSize, double timestamp = 0) {
    return FakeGameServer::frame(cmd, std::string(payloadSize, static_cast<char>('a' + cmd % 26)), timestamp);
}

// A read that hands out scripted chunks, one per call; -1 stands for an error, "" for the end.
struct ScriptedReads {
    std::deque<std::string> chunks;
    // Keeps the size asked for on each call, so its element count tells how many reads a step
    // made.
    std::vector<int> requested;
    bool error = false;

    // Each call consumes one chunk, whatever n is, and an exhausted script reads as the end of the
    // stream. A chunk must fit in n, because it is handed over whole and never split across calls.
    long operator()(char* p, int n) {
        requested.push_back(n);
        if (chunks.empty()) return 0;
        std::string chunk = chunks.front();
        chunks.pop_front();
        if (chunk == "<error>") return -1;
        EXPECT_LE(chunk.size(), static_cast<size_t>(n));
        std::memcpy(p, chunk.data(), chunk.size());
        return static_cast<long>(chunk.size());
    }
};

// One scripted connection together with the state expected once its reads are used up. The name
// also becomes the test's suffix, so it must be unique and consist of characters allowed in a test
// name.
struct CutCase {
    const char* name;
    std::vector<std::string> reads;  // one receive step per entry (a full 10240-byte read pulls the next entry in)
    std::vector<int> cmds;           // messages cut, in order
    bool ok;                         // the stream's state at the end
    size_t pending;                  // bytes left uncut
};

// The count-and-character constructor makes a one-character string of each byte, zero bytes
// included, which a frame header contains.
std::vector<std::string> bytewise(const std::string& bytes) {
    std::vector<std::string> out;
    for (char c : bytes) out.emplace_back(1, c);
    return out;
}

std::string concat(std::initializer_list<std::string> parts) {
    std::string out;
    for (const auto& p : parts) out += p;
    return out;
}

// Frames that fill exactly 10240 bytes: ten of 1024.
std::string fullRead() {
    // Each frame is 16 bytes of overhead plus 1008 of payload, with commands 100 to 109. Because
    // the frames end exactly at the read size, nothing is left pending after such a read.
    std::string out;
    for (int i = 0; i < 10; ++i) out += frameOf(100 + i, 1024 - 16);
    return out;
}

class FrameCutting : public testing::TestWithParam<CutCase> {};

TEST_P(FrameCutting, CutsWholeFramesInArrivalOrder) {
    const CutCase& c = GetParam();
    MessageStream stream;
    ScriptedReads reads;
    for (const auto& r : c.reads) reads.chunks.push_back(r);
    std::vector<int> cmds;
    // Cutting runs after every receive step, not once at the end, so a partial frame has to
    // survive in the stream until a later step completes it. The loop follows the script rather
    // than ok(), which lets a case end on a failed read.
    while (!reads.chunks.empty()) {
        stream.Write([&](char* p, int n) { return reads(p, n); });
        while (auto m = stream.Read()) {
            EXPECT_EQ(m->dataLen, m->length - 12);
            cmds.push_back(m->cmd);
        }
    }
    EXPECT_EQ(cmds, c.cmds);
    EXPECT_EQ(stream.ok(), c.ok);
    EXPECT_EQ(stream.pendingSize(), c.pending);
}

// The pending figures follow from the frame sizes. In the first case the frames take 19 and 16
// bytes, leaving the 10 bytes of the cut third frame. In FramesBeforeAMalformedOneAreDelivered the
// input is 18 + 16 + 18 = 52 bytes; the first frame is cut and 34 remain, because nothing from the
// bad length onward is consumed. The length limits are inclusive: 12 and 1 << 20 are accepted,
// while 11 and (1 << 20) + 1 are refused.
INSTANTIATE_TEST_SUITE_P(
    Chunkings, FrameCutting,
    testing::Values(
        CutCase{"TwoFramesAndAPartialInOneRead",
                {concat({frameOf(7, 3), frameOf(9, 0), frameOf(11, 5).substr(0, 10)})},
                {7, 9},
                true,
                10},
        CutCase{"PartialCompletedByTheNextRead",
                {concat({frameOf(7, 3), frameOf(11, 5).substr(0, 10)}), frameOf(11, 5).substr(10)},
                {7, 11},
                true,
                0},
        CutCase{"OneBytePerRead", bytewise(frameOf(22, 6)), {22}, true, 0},
        CutCase{"LengthTwelveHasNoPayload", {frameOf(31, 0)}, {31}, true, 0},
        CutCase{"LengthElevenIsRejected", {FakeGameServer::frameWithLength(11, 5, "")}, {}, false, 16},
        CutCase{"LengthZeroIsRejected", {FakeGameServer::frameWithLength(0, 5, "")}, {}, false, 16},
        CutCase{
            "TopBitLengthIsRejected", {FakeGameServer::frameWithLength(int32_t(0x80000000u), 5, "")}, {}, false, 16},
        CutCase{
            "LengthOverOneMebibyteIsRejected", {FakeGameServer::frameWithLength((1 << 20) + 1, 5, "")}, {}, false, 16},
        CutCase{"LengthOfOneMebibyteWaitsForItsBytes", {FakeGameServer::frameWithLength(1 << 20, 5, "")}, {}, true, 16},
        CutCase{"FramesBeforeAMalformedOneAreDelivered",
                {concat({frameOf(7, 2), FakeGameServer::frameWithLength(11, 5, ""), frameOf(9, 2)})},
                {7},
                false,
                34},
        CutCase{"HeaderSplitAcrossReads", {frameOf(40, 4).substr(0, 3), frameOf(40, 4).substr(3)}, {40}, true, 0},
        CutCase{"EndOfStreamKeepsAPartialPending", {frameOf(7, 4).substr(0, 9), ""}, {}, false, 9},
        CutCase{"ReadErrorAfterAFrame", {frameOf(7, 4), "<error>"}, {7}, false, 0}),
    [](const testing::TestParamInfo<CutCase>& info) { return info.param.name; });

TEST(MessageStream, AFullReadIsFollowedByAnotherBeforeAnyCutting) {
    MessageStream stream;
    ScriptedReads reads;
    std::string first = fullRead();
    ASSERT_EQ(first.size(), 10240u);
    std::string second = frameOf(200, 4);
    reads.chunks = {first, second};
    // The first read returns as many bytes as it asked for, so the stream reads again before
    // returning. The second brings a 20-byte frame, is short, and ends the step with 10260 bytes
    // and eleven frames.
    int appended = stream.Write([&](char* p, int n) { return reads(p, n); });
    EXPECT_EQ(reads.requested.size(), 2u);  // both reads inside the one receive step
    EXPECT_EQ(appended, static_cast<int>(first.size() + second.size()));
    EXPECT_TRUE(stream.ok());
    int cut = 0;
    int lastCmd = 0;
    while (auto m = stream.Read()) {
        ++cut;
        lastCmd = m->cmd;
    }
    EXPECT_EQ(cut, 11);
    EXPECT_EQ(lastCmd, 200);
}

// A server that sends exactly one full read and then waits for the client's answer must not
// leave those frames stuck behind a second, blocking read.
TEST(MessageStream, AFullReadFromASocketIsCutWithoutWaitingForMoreBytes) {
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    ODSocket socket;
    socket.adopt(pair[0]);
    std::string burst = fullRead();
    // The whole burst is in the socket before Write starts, so the first read can be a full one
    // and the follow-up finds the socket empty. That empty follow-up must leave ok() true, as the
    // connection is still alive.
    ASSERT_EQ(::send(pair[1], burst.data(), burst.size(), MSG_NOSIGNAL), static_cast<ssize_t>(burst.size()));

    // Were the follow-up read blocking it would wait for bytes that never come: the receive
    // time-out turns that fault into a failed read (and a failed test) instead of a hang.
    timeval limit{2, 0};
    ASSERT_EQ(::setsockopt(pair[0], SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit), 0);
    MessageStream stream;
    int appended = stream.Write(socket);
    EXPECT_EQ(appended, static_cast<int>(burst.size()));
    EXPECT_TRUE(stream.ok());
    int cut = 0;
    while (stream.Read()) ++cut;
    EXPECT_EQ(cut, 10);
    ::close(pair[1]);
}

// A peer that keeps the socket full: every read fills the whole read size with whole frames. The
// reads stop at 64 MiB so that an unbounded step ends too.
struct EndlessFrames {
    std::string chunk = fullRead();
    size_t served = 0;
    int reads = 0;
    long operator()(char* p, int n) {
        if (served >= (64u << 20)) return 0;
        ++reads;
        // Copies from the start of chunk on each call, so n must not exceed its 10240 bytes, and
        // the frames stay aligned only when n equals that size.
        std::memcpy(p, chunk.data(), static_cast<size_t>(n));
        served += static_cast<size_t>(n);
        return n;
    }
};

TEST(MessageStream, OneStepReadsAtMostItsBoundHoweverFastThePeerSends) {
    MessageStream stream;
    EndlessFrames peer;
    // Repeating the step shows that the bound applies to each call and that the stream can carry
    // on afterwards. Since every frame is 1024 bytes, cut * 1024 must equal the bytes appended,
    // with none lost or left over.
    for (int step = 0; step < 3; ++step) {
        int appended = stream.Write([&](char* p, int n) { return peer(p, n); });
        EXPECT_GT(appended, 0);
        EXPECT_LE(appended, MessageStream::kMaxStepBytes);
        EXPECT_TRUE(stream.ok());
        int cut = 0;
        while (stream.Read()) ++cut;
        EXPECT_EQ(cut * 1024, appended);
        EXPECT_EQ(stream.pendingSize(), 0u);
    }
    EXPECT_LE(peer.served, 3u * MessageStream::kMaxStepBytes);
}

TEST(MessageStream, AMalformedLengthEndsTheStepAtTheReadThatBroughtIt) {
    MessageStream stream;
    EndlessFrames peer;
    // The second frame of the first read claims two mebibytes.
    std::string bad = FakeGameServer::frameWithLength(2 << 20, 5, std::string(1024 - 16, 'x'));
    // The replacement is also 1024 bytes long, so the chunk keeps its size and the first frame
    // stays intact. The peer would go on serving full reads, which makes the count of one read
    // proof that the bad length stopped the step.
    peer.chunk.replace(1024, bad.size(), bad);
    int appended = stream.Write([&](char* p, int n) { return peer(p, n); });
    EXPECT_EQ(peer.reads, 1);
    EXPECT_EQ(appended, MessageStream::kReadSize);
    EXPECT_FALSE(stream.ok());
    ASSERT_NE(stream.Read(), nullptr);  // the frame before it
    EXPECT_EQ(stream.Read(), nullptr);
}

TEST(MessageStream, ClearDiscardsAPreviousConnectionsBytes) {
    MessageStream stream;
    std::string partial = frameOf(7, 8).substr(0, 5);
    stream.append(partial.data(), partial.size());
    // Without the clear, the five old bytes would be taken as the start of the next frame, and its
    // header fields would be read from the wrong offsets.
    stream.clear();
    std::string next = frameOf(9, 1);
    stream.append(next.data(), next.size());
    auto m = stream.Read();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->cmd, 9);
}

TEST(Message, UnpackCopiesTheHeaderAndPayload) {
    std::string bytes = FakeGameServer::frame(22, "xyz", 1700000000.0);
    Message m;
    ASSERT_EQ(m.Unpack(bytes.data(), static_cast<int>(bytes.size())), 1);
    // The length is 12 + 3, although the whole frame is 19 bytes.
    EXPECT_EQ(m.length, 15);
    EXPECT_EQ(m.time, 1700000000);
    EXPECT_EQ(m.cmd, 22);
    EXPECT_EQ(m.dataLen, 3);
    EXPECT_EQ(std::string(m.data.get(), 3), "xyz");
}

TEST(Message, UnpackRefusesBytesThatAreNotOneFrame) {
    std::string bytes = FakeGameServer::frame(22, "xyz");
    Message m;
    EXPECT_EQ(m.Unpack(bytes.data(), static_cast<int>(bytes.size()) - 1), 0);
    EXPECT_EQ(m.Unpack(bytes.data(), 12), 0);
    std::string shortLength = FakeGameServer::frameWithLength(11, 5, "");
    // Fifteen bytes agree with a length field of 11, as 11 + 4 = 15, so this refusal comes from
    // the minimum length and not from a size mismatch. The command still being 0 afterwards shows
    // that none of the refused inputs wrote to the message.
    EXPECT_EQ(m.Unpack(shortLength.data(), 15), 0);
    EXPECT_EQ(m.cmd, 0);
}

TEST(Message, OutLineIsTheConnectionLostNotice) {
    auto m = Message::makeOutLine();
    EXPECT_EQ(m->length, 16);
    EXPECT_EQ(m->time, 0);
    EXPECT_EQ(m->cmd, LOCAL_OFFLINE_NOTIFY);
    // The number is checked beside the constant, so a changed value is noticed. This notice has a
    // length of 16 with no data, so the dataLen == length - 12 rule of received frames does not
    // hold for it.
    EXPECT_EQ(m->cmd, 520);
    EXPECT_EQ(m->data, nullptr);
    EXPECT_EQ(m->dataLen, 0);
}

struct TimeCase {
    const char* name;
    double stamp;
    int32_t time;
};

class TimestampTruncation : public testing::TestWithParam<TimeCase> {};

// Converting a double that does not fit into an int32_t is undefined in C++, so out-of-range
// stamps must be clamped and NaN mapped to 0 before any cast.
TEST_P(TimestampTruncation, TruncatesTowardZeroAndSaturates) {
    std::string bytes = FakeGameServer::frame(1, "", GetParam().stamp);
    Message m;
    ASSERT_EQ(m.Unpack(bytes.data(), static_cast<int>(bytes.size())), 1);
    EXPECT_EQ(m.time, GetParam().time);
}

// JustBelowTheLimit tells truncation from clamping: 2147483646.9 must lose its fraction, not round
// or saturate to 2147483647.
INSTANTIATE_TEST_SUITE_P(Cases, TimestampTruncation,
                         testing::Values(TimeCase{"Positive", 12.9, 12}, TimeCase{"Negative", -2.7, -2},
                                         TimeCase{"Huge", 1e12, INT32_MAX}, TimeCase{"HugeNegative", -1e12, INT32_MIN},
                                         TimeCase{"NotANumber", std::nan(""), 0},
                                         TimeCase{"Infinity", std::numeric_limits<double>::infinity(), INT32_MAX},
                                         TimeCase{"JustBelowTheLimit", 2147483646.9, 2147483646}),
                         [](const testing::TestParamInfo<TimeCase>& info) { return info.param.name; });

}  // namespace
