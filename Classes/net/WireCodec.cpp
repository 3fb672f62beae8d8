#include "WireCodec.h"

#include <climits>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/message_lite.h>

namespace wire {

namespace {

// The runtime's SerializeToArray checks required fields only in debug builds of the library, so
// an incomplete request would otherwise go out and be refused by the server as a whole.
template <class Buffer>
bool encodeInto(const google::protobuf::MessageLite& msg, Buffer* out) {
    out->clear();
    if (!msg.IsInitialized()) return false;
    const size_t size = msg.ByteSizeLong();
    if (size > static_cast<size_t>(INT_MAX)) return false;
    out->resize(size);
    if (!msg.SerializeToArray(out->data(), static_cast<int>(size))) {
        out->clear();
        return false;
    }
    return true;
}

}  // namespace

bool encodeMessage(const google::protobuf::MessageLite& msg, std::vector<uint8_t>* out) { return encodeInto(msg, out); }

bool encodeMessage(const google::protobuf::MessageLite& msg, std::string* out) { return encodeInto(msg, out); }

bool decodeMessage(const void* data, size_t size, google::protobuf::MessageLite* msg) {
    // A failed parse leaves whatever was read before the fault; clearing keeps a half-read
    // message from being mistaken for a received one.
    if (size > static_cast<size_t>(INT_MAX) || (data == nullptr && size != 0) ||
        !msg->ParseFromArray(data, static_cast<int>(size))) {
        msg->Clear();
        return false;
    }
    return true;
}

int frameCodeOf(const google::protobuf::Descriptor* type) {
    if (type == nullptr) return kNoFrameCode;
    const google::protobuf::FieldDescriptor* field = type->FindFieldByNumber(1);
    if (field == nullptr || field->name() != "cmdCode" ||
        field->type() != google::protobuf::FieldDescriptor::TYPE_ENUM || !field->has_default_value())
        return kNoFrameCode;
    return field->default_value_enum()->number();
}

int frameCodeOf(const google::protobuf::Message& msg) { return frameCodeOf(msg.GetDescriptor()); }

}  // namespace wire
