// The generated schema against the protocol's own tables: every command message's code, the files
// with their packages and imports, the counts, the orders, the shape rules and the shared enums.

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/unknown_field_set.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "CommandTable.h"
#include "WireCodec.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using protocol_test::CommandRow;
using protocol_test::commandTable;

// Sets every required field, at every depth, so that the message may be encoded.
void fillRequired(Message* msg) {
    // The descriptor gives the field list and the reflection object writes the values, so one
    // function serves any message type without naming it. The walk goes depth first: a required
    // message field is created and filled before the next field of its parent is looked at.
    const Descriptor* type = msg->GetDescriptor();
    const Reflection* refl = msg->GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* f = type->field(i);
        // Optional and repeated fields stay untouched. That matters for cmdCode, which is
        // optional: it remains unset here, so an encoded payload can show whether field 1 slipped
        // in.
        if (!f->is_required()) continue;
        switch (f->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32: refl->SetInt32(msg, f, 7); break;
            case FieldDescriptor::CPPTYPE_DOUBLE: refl->SetDouble(msg, f, 1.5); break;
            case FieldDescriptor::CPPTYPE_FLOAT: refl->SetFloat(msg, f, 2.5f); break;
            case FieldDescriptor::CPPTYPE_BOOL: refl->SetBool(msg, f, true); break;
            case FieldDescriptor::CPPTYPE_STRING: refl->SetString(msg, f, "x"); break;
            // value(0) is the first declared enumerator, not the one numbered 0. For CardType it
            // is SINGLE_CARD with number 1, so the value is valid even where an enum has no zero.
            case FieldDescriptor::CPPTYPE_ENUM: refl->SetEnum(msg, f, f->enum_type()->value(0)); break;
            // MutableMessage also marks the sub-message as present, so the parent's requirement is
            // met even when the child has no required field of its own. The recursion relies on no
            // type requiring itself, directly or through others, as it would then never end.
            case FieldDescriptor::CPPTYPE_MESSAGE: fillRequired(refl->MutableMessage(msg, f)); break;
            // The other C++ types, the 64-bit and unsigned integers, end up here. ADD_FAILURE is
            // not fatal: the loop goes on with the next field and the test is reported as failed
            // afterwards.
            default: ADD_FAILURE() << f->full_name() << " has a type the schema does not use";
        }
    }
}

// Reads the payload without its schema, as raw tags, and returns the distinct field numbers of the
// top level. A nested message stays one length-delimited field, so a field 1 inside it is not
// counted. An empty payload parses and gives an empty set.
std::set<int> fieldNumbersIn(const std::string& payload) {
    google::protobuf::UnknownFieldSet fields;
    // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and so do
    // not compile in a function that returns a set.
    EXPECT_TRUE(fields.ParseFromString(payload));
    std::set<int> numbers;
    for (int i = 0; i < fields.field_count(); ++i) numbers.insert(fields.field(i).number());
    return numbers;
}

// --- Every command message -------------------------------------------------------------------

class CommandMessage : public testing::TestWithParam<CommandRow> {};

// Checks the schema's declaration of field 1 against the hand-written row, then the code an
// untouched message reports, both through reflection and through wire::frameCodeOf.
TEST_P(CommandMessage, DefaultCarriesItsOwnCodeAndFramesUnderIt) {
    const CommandRow& row = GetParam();
    const Message& prototype = *row.prototype;
    // Looked up by number, since the number is what the wire format knows; the name is checked
    // separately just below.
    const FieldDescriptor* cmdCode = prototype.GetDescriptor()->FindFieldByNumber(1);
    ASSERT_NE(cmdCode, nullptr);
    EXPECT_EQ(cmdCode->name(), "cmdCode");
    EXPECT_TRUE(cmdCode->is_optional());
    // Fatal, because default_value_enum() below may only be called on an enum field.
    ASSERT_EQ(cmdCode->type(), FieldDescriptor::TYPE_ENUM);
    // An enum field without an explicit default would still yield its first enumerator from
    // default_value_enum(). For the message that owns the first code the name check alone would
    // then pass, so the explicit default is tested on its own.
    EXPECT_TRUE(cmdCode->has_default_value());
    EXPECT_EQ(cmdCode->default_value_enum()->name(), row.enumerator);

    // Unset and yet readable: presence is false while the getter returns the declared default.
    // That pair is what lets a message know its code without sending it.
    EXPECT_FALSE(prototype.GetReflection()->HasField(prototype, cmdCode));
    EXPECT_EQ(prototype.GetReflection()->GetEnumValue(prototype, cmdCode), row.code);
    EXPECT_EQ(wire::frameCodeOf(prototype), row.code);
}

// Encodes the message twice, once empty and once with its required fields filled, and looks for
// field 1 in the result.
TEST_P(CommandMessage, EncodingNeverCarriesFieldOne) {
    std::unique_ptr<Message> msg(GetParam().prototype->New());
    // The partial variant is needed because required fields are still missing at this point and
    // the ordinary call would object to them. Defaults that were never set are not written, so the
    // result has to be empty.
    EXPECT_EQ(msg->SerializePartialAsString(), "");

    fillRequired(msg.get());
    std::string payload;
    // Fatal, since the checks below read the payload and would say nothing useful about a failed
    // encoding.
    ASSERT_TRUE(wire::encodeMessage(*msg, &payload));
    // Equal sizes mean that encodeMessage leaves only the message body in the string, with no
    // header or padding around it.
    EXPECT_EQ(payload.size(), msg->ByteSizeLong());
    EXPECT_EQ(fieldNumbersIn(payload).count(1), 0u);
    EXPECT_EQ(wire::frameCodeOf(*msg), GetParam().code);
}

// Puts a foreign code into field 1 and expects the frame code of the message type all the same:
// the type decides the code, not the field's current value.
TEST_P(CommandMessage, FrameCodeIgnoresAFieldOneThatWasSet) {
    std::unique_ptr<Message> msg(GetParam().prototype->New());
    const FieldDescriptor* cmdCode = msg->GetDescriptor()->FindFieldByNumber(1);
    const EnumDescriptor* codes = cmdCode->enum_type();
    for (int i = 0; i < codes->value_count(); ++i) {
        // Picks the first enumerator with another number. For a row whose code is the enum's first
        // value, that is the second one. If an enum held nothing but the row's own code, the field
        // would stay unset and the check below would only repeat the default case.
        if (codes->value(i)->number() == GetParam().code) continue;
        msg->GetReflection()->SetEnum(msg.get(), cmdCode, codes->value(i));
        break;
    }
    EXPECT_EQ(wire::frameCodeOf(*msg), GetParam().code);
}

// gtest accepts only letters, digits and underscores in a parameter name, hence the replaced dots:
// a full name starting with msg.world. becomes one starting with msg_world_. The names must also
// be unique, so a message may appear only once in the command table.
std::string rowName(const testing::TestParamInfo<CommandRow>& info) {
    std::string name = info.param.prototype->GetDescriptor()->full_name();
    for (char& c : name)
        if (c == '.') c = '_';
    return name;
}

// Runs each of the three CommandMessage tests once per table row, so 111 rows give 333 tests. A
// row added to the table is covered without a change here.
INSTANTIATE_TEST_SUITE_P(AllCommands, CommandMessage, testing::ValuesIn(commandTable()), rowName);

// --- Files, packages, imports and counts -----------------------------------------------------

struct FileRow {
    // The path under which the file is registered in the descriptor pool, folder included;
    // findFile needs this exact spelling.
    const char* name;
    const char* package;
    // Compared as a sequence, so the imports must stand in the order of the import statements.
    // PlayerCommand.proto, for example, lists CommonData before CommonEnum.
    std::vector<std::string> imports;
    const char* codeEnum;              // the area enum the file's cmdCode fields use; null for the other files
    std::vector<std::string> records;  // the file's messages that are no command messages, in order
    // Number of top-level enums in the file. The 13 code files hold one each and CommonEnum.proto
    // holds 11, which makes the 24 that the count test expects.
    int enums;
};

// The expected state of the schema, one row per file. The table is built on the first call and
// lives until the program ends, so callers may keep the reference.
const std::vector<FileRow>& fileTable() {
    // The strings are compared letter for letter with the descriptors, so unusual spellings such
    // as AcitivtyInfo have to stay as the schema declares them.
    static const std::vector<FileRow> files = {
        {"LoginCommandCode.proto", "login", {}, nullptr, {}, 1},
        {"LoginCommand.proto", "login", {"LoginCommandCode.proto"}, "login.CommandCode", {"LogicServerInfo"}, 0},
        {"player/PlayerCommandCode.proto", "msg.player", {}, nullptr, {}, 1},
        {"player/PlayerCommand.proto",
         "msg.player",
         {"player/PlayerCommandCode.proto", "common/CommonData.proto", "common/CommonEnum.proto"},
         "msg.player.PlayerCommandCode",
         {"ExchangedShopInfo"},
         0},
        {"achievement/AchievementCommandCode.proto", "msg.world", {}, nullptr, {}, 1},
        {"achievement/AchievementCommand.proto",
         "msg.world",
         {"achievement/AchievementCommandCode.proto", "common/CommonData.proto"},
         "msg.world.AchievementCommandCode",
         {},
         0},
        {"activity/ActivityCommandCode.proto", "msg.world", {}, nullptr, {}, 1},
        {"activity/ActivityCommand.proto",
         "msg.world",
         {"activity/ActivityCommandCode.proto", "common/CommonData.proto"},
         "msg.world.ActivityCommandCode",
         {"ActivityBeginInfo"},
         0},
        {"gm/GmCommandCode.proto", "msg.world", {}, nullptr, {}, 1},
        {"gm/GmCommand.proto",
         "msg.world",
         {"gm/GmCommandCode.proto", "common/CommonData.proto"},
         "msg.world.GmCommandCode",
         {},
         0},
        {"head/HeadCommandCode.proto", "msg.world", {}, nullptr, {}, 1},
        {"head/HeadCommand.proto",
         "msg.world",
         {"head/HeadCommandCode.proto", "common/CommonData.proto"},
         "msg.world.HeadCommandCode",
         {},
         0},
        {"lottery/LotteryCommandCode.proto", "msg.world", {}, nullptr, {}, 1},
        {"lottery/LotteryCommand.proto",
         "msg.world",
         {"lottery/LotteryCommandCode.proto", "common/CommonData.proto"},
         "msg.world.LotteryCommandCode",
         {},
         0},
        {"message/MessageCode.proto", "msg.world", {}, nullptr, {}, 1},
        {"message/MessageCommand.proto",
         "msg.world",
         {"message/MessageCode.proto", "common/CommonData.proto"},
         "msg.world.MessageCommandCode",
         {},
         0},
        {"notice/GameNoticeCode.proto", "msg.world", {}, nullptr, {}, 1},
        {"notice/GameNoticeCommand.proto",
         "msg.world",
         {"notice/GameNoticeCode.proto", "common/CommonBonus.proto", "common/CommonData.proto"},
         "msg.world.GameNoticeCommandCode",
         {},
         0},
        {"rank/RankCommandCode.proto", "msg.world", {}, nullptr, {}, 1},
        {"rank/RankCommand.proto",
         "msg.world",
         {"rank/RankCommandCode.proto", "common/CommonBonus.proto", "common/CommonData.proto"},
         "msg.world.RankCommandCode",
         {},
         0},
        {"shop/ShopCommandCode.proto", "msg.world", {}, nullptr, {}, 1},
        {"shop/ShopCommand.proto",
         "msg.world",
         {"shop/ShopCommandCode.proto", "common/CommonData.proto"},
         "msg.world.ShopCommandCode",
         {},
         0},
        {"sign/SignCommandCode.proto", "msg.world", {}, nullptr, {}, 1},
        {"sign/SignCommand.proto",
         "msg.world",
         {"sign/SignCommandCode.proto", "common/CommonData.proto"},
         "msg.world.SignCommandCode",
         {},
         0},
        {"task/TaskCommandCode.proto", "msg.world", {}, nullptr, {}, 1},
        {"task/TaskCommand.proto",
         "msg.world",
         {"task/TaskCommandCode.proto", "common/CommonData.proto"},
         "msg.world.TaskCommandCode",
         {},
         0},
        {"common/CommonEnum.proto", "msg.data", {}, nullptr, {}, 11},
        {"common/CommonData.proto",
         "msg.data",
         {"common/CommonEnum.proto"},
         nullptr,
         {"RoleBaseInfo",      "RoleBaseInfoSyn",   "LocalRoleInfo",
          "RemoteRoleInfo",    "OtherPlayerInfo",   "TiChuInfo",
          "CardInfo",          "RankInfo",          "Ranks",
          "TextInfo",          "TaskInfo",          "AcitivtyInfo",
          "AcitivtyRuleInfo",  "AcitivtyScoreInfo", "ActivityRankInfo",
          "ActivityBonusInfo", "RoomPlayerNum",     "DayDayMatchInfo",
          "ShopInfo",          "HashMapStr",        "HashMapBool",
          "HashMapFloat",      "HashMapInt",        "HashMapIntInt",
          "HashMapDouble",     "Point2D",           "Vector2D"},
         0},
        {"common/CommonBonus.proto", "msg.data", {"common/CommonData.proto"}, nullptr, {"Bonus"}, 0},
    };
    return files;
}

// Searches the schema files linked into this program and returns null for an unknown name. The
// descriptor belongs to the pool and must not be deleted.
const FileDescriptor* findFile(const std::string& name) {
    return DescriptorPool::generated_pool()->FindFileByName(name);
}

// Collects messages by walking the file table rather than the pool, so the result covers just the
// files listed there.
std::vector<const Descriptor*> allMessages() {
    std::vector<const Descriptor*> all;
    for (const FileRow& row : fileTable()) {
        const FileDescriptor* file = findFile(row.name);
        // A missing file is skipped here without a failure. The caller notices it through the
        // total of 142, which it asserts before using the list.
        if (file == nullptr) continue;
        for (int i = 0; i < file->message_type_count(); ++i) all.push_back(file->message_type(i));
    }
    return all;
}

bool isCommandMessage(const Descriptor* type) {
    // Copies nothing: the name belongs to the descriptor, which outlives this call.
    const std::string& name = type->name();
    // rfind with position 0 can only match at the very start, which makes it a prefix test. It is
    // case-sensitive, and a CTS or STC further inside a name does not count.
    return name.rfind("CTS", 0) == 0 || name.rfind("STC", 0) == 0;
}

TEST(SchemaFiles, HoldThe142MessagesAnd24EnumsOfTheProtocol) {
    int files = 0, messages = 0, commands = 0, records = 0, enums = 0;
    for (const FileRow& row : fileTable()) {
        const FileDescriptor* file = findFile(row.name);
        ASSERT_NE(file, nullptr) << row.name;
        ++files;
        messages += file->message_type_count();
        enums += file->enum_type_count();
        for (int i = 0; i < file->message_type_count(); ++i) {
            const Descriptor* type = file->message_type(i);
            const bool hasCmdCode = type->FindFieldByName("cmdCode") != nullptr;
            // The name prefix and the cmdCode field must agree both ways: a prefixed message
            // without the field fails, and so does a record that has one.
            EXPECT_EQ(isCommandMessage(type), hasCmdCode) << type->full_name();
            (hasCmdCode ? commands : records) += 1;
        }
    }
    // 13 areas with a code file and a command file each, plus the three files under common: 2 * 13
    // + 3 = 29.
    EXPECT_EQ(files, 29);
    EXPECT_EQ(messages, 142);
    // Commands and records have to add up to the messages: 111 + 31 = 142. A new message changes
    // two of these numbers, and a new command also needs its row in the command table.
    EXPECT_EQ(commands, 111);
    EXPECT_EQ(records, 31);
    EXPECT_EQ(enums, 24);
    EXPECT_EQ(commandTable().size(), 111u);
}

TEST(SchemaFiles, KeepTheirPackagesImportsAndMessageOrder) {
    // Groups the command names by file. Appending keeps the table's order within each file, and
    // that order is the one compared with the declarations below.
    std::map<std::string, std::vector<std::string>> commandsOfFile;
    for (const CommandRow& row : commandTable())
        commandsOfFile[row.prototype->GetDescriptor()->file()->name()].push_back(
            row.prototype->GetDescriptor()->name());

    for (const FileRow& row : fileTable()) {
        SCOPED_TRACE(row.name);
        const FileDescriptor* file = findFile(row.name);
        // Fatal for the whole test, not just for this row: the rows after a missing file are not
        // checked in that run.
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->syntax(), FileDescriptor::SYNTAX_PROTO2);
        EXPECT_EQ(file->package(), row.package);
        std::vector<std::string> imports;
        for (int i = 0; i < file->dependency_count(); ++i) imports.push_back(file->dependency(i)->name());
        EXPECT_EQ(imports, row.imports);
        EXPECT_EQ(file->enum_type_count(), row.enums);
        EXPECT_EQ(file->service_count(), 0);
        EXPECT_EQ(file->extension_count(), 0);

        // Command messages first, in the order of the command table, then the file's records.
        std::vector<std::string> expected = commandsOfFile[row.name];
        // LoginCommand.proto thus expects its command rows followed by LogicServerInfo. A file
        // without commands starts from an empty list, so CommonBonus.proto expects just Bonus.
        expected.insert(expected.end(), row.records.begin(), row.records.end());
        std::vector<std::string> declared;
        for (int i = 0; i < file->message_type_count(); ++i) declared.push_back(file->message_type(i)->name());
        EXPECT_EQ(declared, expected);

        for (int i = 0; i < file->message_type_count(); ++i) {
            const FieldDescriptor* cmdCode = file->message_type(i)->FindFieldByName("cmdCode");
            if (cmdCode == nullptr) continue;
            // A cmdCode field in a file whose row names no enum is a failure. Stopping here also
            // keeps the comparison below from reading a null string.
            ASSERT_NE(row.codeEnum, nullptr);
            EXPECT_EQ(cmdCode->enum_type()->full_name(), row.codeEnum);
        }
    }
}

// Each area's enum holds exactly the codes of its messages (51 and 52 serve two messages each).
TEST(SchemaFiles, CodeEnumsHoldExactlyTheirAreasCodes) {
    // Descriptor pointers serve as keys because a pool holds one descriptor per enum. The sets
    // merge messages that share a code, so 51 and 52 are entered once each.
    std::map<const EnumDescriptor*, std::set<int>> codesOfEnum;
    for (const CommandRow& row : commandTable())
        codesOfEnum[row.prototype->GetDescriptor()->FindFieldByNumber(1)->enum_type()].insert(row.code);
    // One enum per area. Messages of two areas sharing an enum, or one area using two, would
    // change this count.
    EXPECT_EQ(codesOfEnum.size(), 13u);
    for (const auto& [codes, expected] : codesOfEnum) {
        std::set<int> declared;
        for (int i = 0; i < codes->value_count(); ++i) declared.insert(codes->value(i)->number());
        // Equality checks both directions: a message whose code is not declared fails, and so does
        // a declared code that no message uses.
        EXPECT_EQ(declared, expected) << codes->full_name();
        // The set above would hide two enumerators with the same number. Comparing the raw count
        // with the number of distinct codes exposes such an alias.
        EXPECT_EQ(codes->value_count(), static_cast<int>(expected.size())) << codes->full_name();
    }
}

// The protocol uses plain optional, required and repeated fields only, declared in number order,
// with no default but that of cmdCode.
TEST(SchemaShape, OnlyPlainFieldsInNumberOrder) {
    // These are declared types, which are finer than the C++ types used in fillRequired: bytes and
    // string share one C++ type, as do int32 and sint32, but differ here. A type added to this set
    // may also need a case in that switch.
    const std::set<FieldDescriptor::Type> allowed = {FieldDescriptor::TYPE_INT32,  FieldDescriptor::TYPE_DOUBLE,
                                                     FieldDescriptor::TYPE_FLOAT,  FieldDescriptor::TYPE_BOOL,
                                                     FieldDescriptor::TYPE_STRING, FieldDescriptor::TYPE_ENUM,
                                                     FieldDescriptor::TYPE_MESSAGE};
    const std::vector<const Descriptor*> messages = allMessages();
    // Guards against a vacuous pass: with files missing, the loop below would check fewer messages
    // and still succeed.
    ASSERT_EQ(messages.size(), 142u);
    for (const Descriptor* type : messages) {
        SCOPED_TRACE(type->full_name());
        EXPECT_EQ(type->nested_type_count(), 0);
        EXPECT_EQ(type->enum_type_count(), 0);
        EXPECT_EQ(type->extension_range_count(), 0);
        EXPECT_EQ(type->oneof_decl_count(), 0);
        for (int i = 0; i < type->field_count(); ++i) {
            const FieldDescriptor* f = type->field(i);
            if (i > 0) {
                // field(i) follows declaration order, so a strict increase means the fields are
                // written in number order. Gaps between numbers are allowed.
                EXPECT_LT(type->field(i - 1)->number(), f->number()) << f->name();
            }
            EXPECT_TRUE(allowed.count(f->type())) << f->name();
            // Packing changes the bytes of a repeated numeric field, so each element must keep its
            // own tag.
            EXPECT_FALSE(f->is_packed()) << f->name();
            // Works in both directions: cmdCode must have an explicit default, and a field with
            // another name must have none.
            EXPECT_EQ(f->has_default_value(), f->name() == "cmdCode") << f->name();
            if (f->name() == "cmdCode") {
                EXPECT_EQ(f->number(), 1);
            }
        }
    }
}

// --- The shared enumerations -----------------------------------------------------------------

TEST(SharedEnums, HaveTheProtocolsValuesInOrder) {
    using Values = std::vector<std::pair<std::string, int>>;
    // A vector of pairs instead of a map, because the declared order is part of what is compared.
    // The numbering is not uniform: CardType starts at 1, the other enums at 0.
    const std::vector<std::pair<std::string, Values>> expected = {
        {"OptType",
         {{"OPT_CREATE_ROLE", 0},
          {"OPT_ACTIVITE", 1},
          {"OPT_ONLINE", 2},
          {"OPT_RECHARGE_PLAYER_NUM", 3},
          {"OPT_RECHARGE_NUM", 4},
          {"OPT_RECHARGE_TOTAL", 5}}},
        {"GameType", {{"NORMAL", 0}}},
        {"GameRuleType", {{"NORMAL_LOW", 0}, {"NORMAL_MIDDLE", 1}, {"NORMAL_HIGH", 2}, {"ACTIVITY_DAYDAY", 3}}},
        {"CardType",
         {{"SINGLE_CARD", 1},
          {"DOUBLE_CARD", 2},
          {"THREE_CARD", 3},
          {"BOMB_CARD", 4},
          {"THREE_ONE_CARD", 5},
          {"THREE_TEO_CARD", 6},
          {"BOMB_TWO_CARD", 7},
          {"BOMB_TWOOO_CARD", 8},
          {"CONNECT_CARD", 9},
          {"COMPANY_CARD", 10},
          {"AIRCRAFT_CARD", 11},
          {"AIRCRAFT_SINGLE_CARD", 12},
          {"AIRCRAFT_DOUBLE_CARD", 13},
          {"ROCKET_CARD", 14},
          {"ERROR_CARD", 15}}},
        {"PlayerMark", {{"TICHU", 0}, {"PEASANT", 1}}},
        {"ChatType", {{"NORMAL_CHAT", 0}, {"EXPRESSION_CHAT", 1}}},
        {"PlayerGameState", {{"NOT_READY", 0}, {"IS_READY", 1}, {"IS_AUTO", 2}, {"IS_FLEE", 3}}},
        {"PlayerPosMark", {{"POS_UP", 0}, {"POS_MID", 1}, {"POS_DOWN", 2}}},
        {"RoomState", {{"NOT_BEGIN", 0}, {"GRAB_TICHU", 1}, {"OUT_CARD", 2}, {"ENDED", 3}, {"REDOUBLE", 4}}},
        {"RankMark", {{"RANK_WEEK", 0}, {"RANK_MONTH", 1}, {"RANK_TOTAL", 2}}},
        {"RankType", {{"GOLD_RANK", 0}, {"ODDS_RANK", 1}, {"ACHIEVEMENT_RANK", 2}}},
    };
    const FileDescriptor* file = findFile("common/CommonEnum.proto");
    ASSERT_NE(file, nullptr);
    // Fatal, because the loop below uses the file's enum index to read the expected list and would
    // run past its end if the file held more enums.
    ASSERT_EQ(file->enum_type_count(), static_cast<int>(expected.size()));
    for (int e = 0; e < file->enum_type_count(); ++e) {
        const EnumDescriptor* type = file->enum_type(e);
        EXPECT_EQ(type->name(), expected[e].first);
        Values declared;
        for (int i = 0; i < type->value_count(); ++i)
            declared.emplace_back(type->value(i)->name(), type->value(i)->number());
        // Compares names, numbers and order at once, so a renamed, renumbered, moved, added or
        // dropped enumerator fails here.
        EXPECT_EQ(declared, expected[e].second) << type->name();
    }
}

}  // namespace
