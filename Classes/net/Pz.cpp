#include "net/Pz.h"

#include "common/CommonData.pb.h"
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

NoticeData Pz::noticeDataOf(const msg::data::TextInfo& run, bool keepSize) {
    return NoticeData{run.text(), run.red(), run.green(), run.blue(), keepSize ? run.size() : 0};
}

RollNoticeData Pz::rollNoticeDataOf(const msg::data::TextInfo& run) {
    return RollNoticeData{run.text(), run.red(), run.green(), run.blue()};
}

ActivityResultData Pz::activityResultDataOf(const msg::data::TextInfo& run) {
    return ActivityResultData{run.text(), run.size(), run.red(), run.green(), run.blue()};
}
