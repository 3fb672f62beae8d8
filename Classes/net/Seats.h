#pragma once
// The three seats of an online table, numbered 0 to 2 in play order and the same for every player
// at it (the wire's PlayerPosMark). Play and bidding pass from seat s to (s + 1) mod 3, so a
// player's upper neighbour, who plays just before him, is (own + 2) mod 3 and the lower one
// (own + 1) mod 3. Every function answers kNoSeat for a value that is no seat, so a seat read
// from the wire can be passed in unchecked. Pure, callable from any thread.

namespace wire {

constexpr int kSeatCount = 3;
constexpr int kNoSeat = -1;

constexpr bool isSeat(int seat) { return seat >= 0 && seat < kSeatCount; }

constexpr int nextSeat(int seat) { return isSeat(seat) ? (seat + 1) % kSeatCount : kNoSeat; }
constexpr int upperSeatOf(int own) { return isSeat(own) ? (own + 2) % kSeatCount : kNoSeat; }
constexpr int lowerSeatOf(int own) { return isSeat(own) ? (own + 1) % kSeatCount : kNoSeat; }

}  // namespace wire
