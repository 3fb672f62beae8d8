// Decoding a payload as any command message of the schema: what decodes encodes again, and that
// encoding decodes to the same message.
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "WireCodec.h"
#include "protocol/CommandTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The runtime logs every payload that lacks a required field: most of what a fuzzer makes.
    static const bool quiet = (google::protobuf::SetLogHandler(nullptr), true);
    (void)quiet;
    if (size < 1) return 0;
    const auto& table = protocol_test::commandTable();
    const auto& row = table[data[0] % table.size()];
    std::unique_ptr<google::protobuf::Message> message(row.prototype->New());
    if (!wire::decodeMessage(data + 1, size - 1, message.get())) return 0;
    std::string first;
    if (!wire::encodeMessage(*message, &first)) std::abort();
    std::unique_ptr<google::protobuf::Message> again(row.prototype->New());
    if (!wire::decodeMessage(first.data(), first.size(), again.get())) std::abort();
    std::string second;
    if (!wire::encodeMessage(*again, &second) || second != first) std::abort();
    return 0;
}
