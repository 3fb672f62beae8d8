#pragma once
// Every command message of the schema with the command code and code enumerator the protocol
// gives it, written out by hand from the protocol's command-code tables (not derived from the
// generated code), in the order the messages are declared in their files.

#include <google/protobuf/message.h>

#include <ostream>
#include <vector>

namespace protocol_test {

struct CommandRow {
    const google::protobuf::Message* prototype;
    int code;
    const char* enumerator;
};

const std::vector<CommandRow>& commandTable();

inline void PrintTo(const CommandRow& row, std::ostream* os) {
    *os << row.prototype->GetDescriptor()->full_name() << " (" << row.code << " " << row.enumerator << ")";
}

}  // namespace protocol_test
