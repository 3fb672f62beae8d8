/*
 * Turns a received message into a checked protobuf object or refuses it with one log line. read
 * calls decode and, when strict, searches the decoded tree for enumeration values protobuf had to
 * set aside; parsers then add their own range checks and report a failure through refuse. The rest
 * are small rules and conversions that keep no state. The one outside value they use is the head
 * table's row count, fetched again at each call.
 */
#include "Pz.h"

#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

#include "RoleControlData.h"
#include "WireCodec.h"
#include "base/Log.h"
#include "common/CommonData.pb.h"
#include "parseJsonData.h"

bool Pz::decode(const Message* message, google::protobuf::MessageLite* into) {
    // A negative length has to stop here, because the cast to size_t below would turn it into a
    // huge byte count.
    if (!message || !into || message->dataLen < 0) return false;
    return wire::decodeMessage(message->data.get(), static_cast<size_t>(message->dataLen), into);
}

bool Pz::read(const Message* message, google::protobuf::Message* into, const char* parser, bool strict) {
    if (!decode(message, into)) {
        // decode also refuses a null message, so the logged command code falls back to -1; past
        // this block message is known to be non-null.
        ENGINE_LOGE("%s: message %d refused: it does not decode", parser, message ? message->cmd : -1);
        return false;
    }
    // A caller that passes strict as false must test the fields it depends on itself, as PzRank
    // does with the one-field overload.
    if (strict && hasUnknownValue(*into)) {
        into->Clear();
        ENGINE_LOGE("%s: message %d refused: a value outside its enumeration", parser, message->cmd);
        return false;
    }
    return true;
}

bool Pz::refuse(const char* parser, const char* reason) {
    ENGINE_LOGE("%s: message refused: %s", parser, reason);
    return false;
}

bool Pz::hasUnknownValue(const google::protobuf::Message& msg, int field) {
    const google::protobuf::UnknownFieldSet& unknown = msg.GetReflection()->GetUnknownFields(msg);
    for (int i = 0; i < unknown.field_count(); ++i) {
        if (unknown.field(i).number() == field) return true;
    }
    return false;
}

bool Pz::hasUnknownValue(const google::protobuf::Message& msg) {
    using google::protobuf::FieldDescriptor;
    const google::protobuf::Reflection* reflection = msg.GetReflection();
    const google::protobuf::Descriptor* type = msg.GetDescriptor();
    const google::protobuf::UnknownFieldSet& unknown = reflection->GetUnknownFields(msg);
    for (int i = 0; i < unknown.field_count(); ++i) {
        // Field numbers the schema does not declare are a newer server's additions: harmless.
        if (type->FindFieldByNumber(unknown.field(i).number())) return true;
    }
    std::vector<const FieldDescriptor*> fields;
    // ListFields reports only fields that are present, so absent submessages are not entered and
    // the recursion ends where the received data ends.
    reflection->ListFields(msg, &fields);
    for (const FieldDescriptor* field : fields) {
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (!field->is_repeated()) {
            if (hasUnknownValue(reflection->GetMessage(msg, field))) return true;
            continue;
        }
        const int count = reflection->FieldSize(msg, field);
        for (int i = 0; i < count; ++i) {
            if (hasUnknownValue(reflection->GetRepeatedMessage(msg, field, i))) return true;
        }
    }
    return false;
}

bool Pz::isPortraitIndex(int index) {
    int limit = parseJsonData::GetInstance()->headCount;
    if (limit <= 0 || limit > RoleControlData::headCapacity) limit = RoleControlData::headCapacity;
    return index >= 0 && index < limit;
}

bool Pz::isActivitySlot(int index) { return index >= 0 && index < RoleControlData::activitySlotCount; }

int Pz::winRate(int victories, int games, int noGames) {
    if (games <= 0 || victories < 0) return noGames;
    // The order of operations decides the result: 53 / 100 is held slightly below 0.53, so the
    // product is just under 53 and truncates to 52.
    float rate = static_cast<float>(victories) / static_cast<float>(games) * 100.0f;
    // Converting a float of 2^31 or more to int is undefined, so such a rate is capped first.
    if (!(rate < 2147483520.0f)) return 2147483647;  // the largest float below 2^31, for absurd counts
    return static_cast<int>(rate);
}

NoticeData Pz::noticeDataOf(const msg::data::TextInfo& run, bool keepSize) {
    return NoticeData{run.text(), run.red(), run.green(), run.blue(), keepSize ? run.size() : 0};
}

RollNoticeData Pz::rollNoticeDataOf(const msg::data::TextInfo& run) {
    return RollNoticeData{run.text(), run.red(), run.green(), run.blue()};
}

ActivityResultData Pz::activityResultDataOf(const msg::data::TextInfo& run) {
    return ActivityResultData{run.text(), run.size(), run.red(), run.green(), run.blue()};
}
