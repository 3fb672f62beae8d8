// The login, hall and feature parsers, one after another on the same stores: any payload leaves
// indices, portraits, cells and the logic server's address in range.
#include "ParserFuzz.h"
#include "PzLogin.h"

namespace {

using fuzz::require;
using fuzz::run;

// An empty address counts as a refusal. The check has to be made here because the parser, with its
// fields, is gone before runFamily checks the stores.
void handOver(Message* message) {
    PzLoginIp parser;
    parser.receiveParse(message);
    require(parser.serverIp.empty() || isLogicServerAddress(parser.serverIp, parser.port));
}

// A failed draw must leave prize 0: code 5 without ok aborts, while code 0 passes either way.
void lottery(Message* message) {
    PzLotteryAwardInfor parser;
    parser.receiveParse(message);
    require(parser.prizeCode >= 0 && parser.prizeCode < 14 && (parser.ok || parser.prizeCode == 0));
}

void portrait(Message* message) {
    PzUnlockHead parser;
    parser.receiveParse(message);
    require(parser.index >= 0 && parser.index < 50);
}

// The portrait index lands in the shared role store, which fuzz::check() does not test for this
// field.
void login(Message* message) {
    run<PzLogin>(message);
    require(RoleControlData::GetInstance()->headIcon >= 0 && RoleControlData::GetInstance()->headIcon < 50);
}

// The input's first byte modulo the 16 rows picks the parser: 22 gives row 6, handOver. Inserting
// or reordering rows changes which parser a saved input reaches.
const fuzz::ParserRow kRows[] = {{2, run<PzWorldTime>},
                                 {4, run<PzRoleMessage>},
                                 {29, run<PzCreatName>},
                                 {31, run<PzEnterHall>},
                                 {34953, login},
                                 {40966, run<PzLoginLineUp>},
                                 {40967, handOver},
                                 {42, run<PzUpdateOnline>},
                                 {51, run<PzShowRechargeResult>},
                                 {81, run<PzVersion>},
                                 {146, portrait},
                                 {162, run<PzEnterActivity>},
                                 {164, run<PzActiveRole>},
                                 {193, lottery},
                                 {196, run<PzLotterEnter>},
                                 {225, run<PzShopBuy>}};

}  // namespace

// Nothing empties the stores between inputs, so a failure can depend on the inputs run before it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz::runFamily(kRows, data, size); }
