#pragma once
// What the table double's files share to build their frames: a server message as a whole frame,
// and a set of cards as the wire's card texts.

#include <google/protobuf/message.h>

#include <string>

#include "FakeGameServer.h"
#include "PokerSet.h"
#include "WireCards.h"

namespace fakes::tableFrames {

constexpr int kSeats = 3;

inline std::string frameOf(int cmd, const google::protobuf::Message& message) {
    return FakeGameServer::frame(cmd, message.SerializeAsString());
}

template <class Texts>
void addTexts(const CountPokerSet& set, Texts* texts) {
    for (const poker& card : set) *texts->Add() = wire::cardTextOf(card);
}

}  // namespace fakes::tableFrames
