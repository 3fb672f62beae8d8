#pragma once
// The two ends of every message's road: a request is encoded into a payload of exactly its encoded
// size, and a received payload is decoded only into a message whose every field may then be read.
// A command message's frame code is its `cmdCode` default, fixed by its type alone; field 1 itself
// is never set by the client and never read on arrival.
//
// Stateless; any thread may call these on messages it owns.
//
//   msg::player::CTSEnterRoom request;
//   request.set_roomindex(1);
//   std::vector<uint8_t> payload;
//   if (wire::encodeMessage(request, &payload))
//       queueFrame(wire::frameCodeOf(request), payload);   // code 8, payload 10 01
//
//   msg::player::STCEnterRoom answer;
//   if (!wire::decodeMessage(data, dataLen, &answer)) return;  // nothing of it is read

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace google {
namespace protobuf {
class Descriptor;
class Message;
class MessageLite;
}  // namespace protobuf
}  // namespace google

namespace wire {

// What frameCodeOf gives for a message that is no command message (a record). Every area's codes
// start above it.
constexpr int kNoFrameCode = 0;

// Replaces *out with the encoding of msg, exactly msg.ByteSizeLong() bytes. Returns false and
// leaves *out empty when a required field is unset (the server would refuse the whole message)
// or the encoding would not fit the runtime's 2 GiB limit.
bool encodeMessage(const google::protobuf::MessageLite& msg, std::vector<uint8_t>* out);
bool encodeMessage(const google::protobuf::MessageLite& msg, std::string* out);

// Decodes size bytes at data into *msg. On failure (bytes that are no valid encoding, or a
// required field missing at any depth) *msg is cleared and false returned: the caller must then
// read nothing of it. data may be null when size is 0.
bool decodeMessage(const void* data, size_t size, google::protobuf::MessageLite* msg);

// The command code of a command message: the default of its field 1 `cmdCode`, whatever the field
// holds. kNoFrameCode when field 1 is not an enum field named `cmdCode`.
int frameCodeOf(const google::protobuf::Descriptor* type);
int frameCodeOf(const google::protobuf::Message& msg);

}  // namespace wire
