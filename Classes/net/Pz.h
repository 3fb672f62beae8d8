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

#include "Message.h"
#include "ParsedRecords.h"

namespace google {
namespace protobuf {
class Message;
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
    // decode, and one log line naming the parser and the command code when it fails. Strict
    // reading also refuses a message holding, at any depth, a value outside its enumeration (see
    // hasUnknownValue): a seat 5 or an unknown card type is no reason to guess.
    static bool read(const Message* message, google::protobuf::Message* into, const char* parser, bool strict = true);

    // A message that decodes but carries a value no store may take (a seat, slot, index, card or
    // count out of range) is refused whole like one that does not decode: the parser stores
    // nothing of it. Logs one line (parser and reason, never a value the player typed or owns)
    // and answers false, so a check reads `if (bad) return refuse(...)`.
    static bool refuse(const char* parser, const char* reason);

    // Whether field number `field` of msg arrived with a value the schema does not know. The
    // runtime keeps an enumeration value outside its enumerators aside and reads the field as
    // absent (its first enumerator, seat 0 for a position) or as an earlier occurrence, so a
    // seat 5 would silently become another seat unless the parser asks.
    static bool hasUnknownValue(const google::protobuf::Message& msg, int field);
    // The same for every field of msg and of the messages inside it.
    static bool hasUnknownValue(const google::protobuf::Message& msg);

    // A portrait index the head table has a row for: below its row count, at most 50; while the
    // table is not loaded, below 50.
    static bool isPortraitIndex(int index);
    // An activity slot: 0 to 23, as the activity arrays and "json_data/event.json" have them.
    static bool isActivitySlot(int index);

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
