// The login, hall and feature parsers, one after another on the same stores: any payload leaves
// indices, portraits, cells and the logic server's address in range.
#include "ParserFuzz.h"
#include "net/PzLogin.h"

namespace {

template <class P>
void run(Message* message) {
    P parser;
    parser.receiveParse(message);
}

void handOver(Message* message) {
    PzLoginIp parser;
    parser.receiveParse(message);
    fuzz::require(parser.serverIp.empty() || isLogicServerAddress(parser.serverIp, parser.port));
}

void lottery(Message* message) {
    PzLotteryAwardInfor parser;
    parser.receiveParse(message);
    fuzz::require(parser.prizeCode >= 0 && parser.prizeCode < 14 && (parser.ok || parser.prizeCode == 0));
}

void portrait(Message* message) {
    PzUnlockHead parser;
    parser.receiveParse(message);
    fuzz::require(parser.index >= 0 && parser.index < 50);
}

struct Row {
    int cmd;
    void (*parse)(Message*);
};

const Row kRows[] = {{2, run<PzWorldTime>},      {4, run<PzRoleMessage>},        {29, run<PzCreatName>},
                     {31, run<PzEnterHall>},     {34953, run<PzLogin>},          {40966, run<PzLoginLineUp>},
                     {40967, handOver},          {42, run<PzUpdateOnline>},      {51, run<PzShowRechargeResult>},
                     {81, run<PzVersion>},       {146, portrait},                {162, run<PzEnterActivity>},
                     {164, run<PzActiveRole>},   {193, lottery},                 {196, run<PzLotterEnter>},
                     {225, run<PzShopBuy>}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzz::setUp();
    const Row& row = kRows[data[0] % (sizeof(kRows) / sizeof(kRows[0]))];
    engine::LogCapture quiet;
    row.parse(fuzz::message(row.cmd, data + 1, size - 1).get());
    fuzz::require(RoleControlData::GetInstance()->headIcon >= 0 && RoleControlData::GetInstance()->headIcon < 50);
    fuzz::check();
    return 0;
}
