#pragma once
// Pz: the empty base of every parser class. A parser decodes the payload of one received Message
// into plain members, or into the data stores, on the main thread:
//
//   auto* parser = new PzOutCards();
//   parser->receiveParse(message);   // decodes; on failure keeps its constructor values
//   if (parser->isSuccess) ...       // read right away
//   delete parser;                   // no parser outlives the handler that made it
//
// Parsers are never used through a Pz pointer, so Pz has no virtual destructor and no data. What
// they share lives here as static helpers: the decoding step, the win-rate rule and the
// conversion of the schema's coloured text runs into the records the stores keep.

#include "ParsedRecords.h"
#include "net/Message.h"

namespace google {
namespace protobuf {
class MessageLite;
}  // namespace protobuf
}  // namespace google

namespace msg {
namespace data {
class TextInfo;
}  // namespace data
}  // namespace msg

struct Pz {
    // Decodes the message's payload into into. False (into then cleared, so nothing of it may be
    // stored) for bytes that are no valid encoding or lack a required field at any depth.
    static bool decode(const Message* message, google::protobuf::MessageLite* into);

    // A win rate in percent as the servers' clients have always shown it: victories and games as
    // single-precision floats, the quotient times 100 in single precision, truncated (53 of 100
    // gives 52). noGames is the answer for zero games (0 at login and role creation, 100 after a
    // role sync). Negative counts give noGames as well.
    static int winRate(int victories, int games, int noGames);

    // A coloured run as the stores keep it; colours are passed on as received, the text is UTF-8.
    // NoticeData drops the received size (0) except where a parser keeps it (the score rules of
    // the open-activity answer).
    static NoticeData noticeDataOf(const msg::data::TextInfo& run, bool keepSize = false);
    static RollNoticeData rollNoticeDataOf(const msg::data::TextInfo& run);
    static ActivityResultData activityResultDataOf(const msg::data::TextInfo& run);
};
