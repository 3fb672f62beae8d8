#include "net/Pz.h"

#include "net/WireCodec.h"

bool Pz::decode(const Message* message, google::protobuf::MessageLite* into) {
    if (!message || !into || message->dataLen < 0) return false;
    return wire::decodeMessage(message->data.get(), static_cast<size_t>(message->dataLen), into);
}

int Pz::winRate(int victories, int games, int noGames) {
    if (games <= 0 || victories < 0) return noGames;
    float rate = static_cast<float>(victories) / static_cast<float>(games) * 100.0f;
    if (!(rate < 2147483520.0f)) return 2147483647;  // the largest float below 2^31, for absurd counts
    return static_cast<int>(rate);
}
