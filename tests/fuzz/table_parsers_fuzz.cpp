// The room and table parsers, one after another on the same stores: any payload leaves a table
// its seats, deal and card lists in range.
#include "ParserFuzz.h"
#include "PzTable.h"

namespace {

using fuzz::run;

const fuzz::ParserRow kRows[] = {
    {9, run<PzHome>},         {11, run<PzOtherRoleMessage>}, {13, run<PzBeginGame>},      {16, run<PzGropHost>},
    {19, run<PzChat>},        {22, run<PzOutCards>},         {24, run<PzRoleState>},      {27, run<PzIsPlaying>},
    {33, run<PzCheckOnline>}, {35, run<PzOnlineDate>},       {37, run<PzGetSendMoney>},   {39, run<PzOffLine>},
    {46, run<PzGameReady>},   {53, run<PzRedouble>},         {168, run<PzActiveGameOver>}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz::runFamily(kRows, data, size); }
