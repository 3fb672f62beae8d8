#pragma once
// Shared by the parser fuzz programs: an input is one byte choosing the parser of a family and
// the payload of its message. Whatever the payload, a parser may refuse the message, but what it
// leaves in the stores must be what a table or screen can use: seats 0 to 2, card lists of deck
// cards without a card twice, at most 20 cards, three bottom cards at most, goods codes that are
// file names, pop-up codes that have a pop-up. check() aborts when one of these fails.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include <google/protobuf/stubs/logging.h>

#include "AchieveCheck.h"
#include "HintOrder.h"
#include "Message.h"
#include "PzCards.h"
#include "PzNotices.h"
#include "RoleControlData.h"
#include "SystemControlData.h"
#include "base/Log.h"

namespace fuzz {

inline std::unique_ptr<Message> message(int cmd, const uint8_t* data, size_t size) {
    auto m = std::make_unique<Message>();
    m->cmd = cmd;
    m->length = Message::kLengthBase + static_cast<int>(size);
    m->dataLen = static_cast<int>(size);
    if (size > 0) {
        m->data.reset(new char[size]);
        std::memcpy(m->data.get(), data, size);
    }
    return m;
}

inline void require(bool ok) {
    if (!ok) std::abort();
}

inline void requireCardList(const std::vector<int>& cards, size_t limit) {
    require(cards.size() <= limit);
    std::set<int> seen;
    for (int code : cards) require(isDeckCard(code) && seen.insert(code).second);
}

inline bool isSeatOrNone(int seat) { return seat >= -1 && seat <= 2; }

// The stores as a table, the hall and the feature screens read them.
inline void check() {
    const RoleControlData* role = RoleControlData::GetInstance();
    const SystemControlData* table = SystemControlData::GetInstance();
    for (int seat : {role->ownSeat, role->upSeat, role->downSeat}) require(seat >= 0 && seat <= 2);
    for (int seat : {table->grapTiChuPos, table->landlordPos, table->outCardPos, table->lastOutPos, table->chatPos})
        require(isSeatOrNone(seat));
    requireCardList(table->bottomCards, 3);
    requireCardList(table->playedCards, kMostCardsInHand);
    for (const auto& hand : table->seatCards) requireCardList(hand, kMostCardsInHand);
    for (const auto& set : table->lastOutCards) requireCardList(set, kMostCardsInHand);
    require(table->currentCardType >= 1 && table->currentCardType <= 15);
    for (const ShopGoodsInfor& goods : role->shopGoods) require(isGoodsCode(goods.code));
    require(role->activityIndex == -100 || (role->activityIndex >= 0 && role->activityIndex < 24));
    const std::deque<int>& codes = HintOrder::GetInstance()->queued();
    for (int code : codes) require(HintOrder::isKnownPrior(code) && std::count(codes.begin(), codes.end(), code) == 1);
}

// One parser of a family's table: the command code its messages carry and how it is run.
struct ParserRow {
    int cmd;
    void (*parse)(Message*);
};

template <class P>
void run(Message* message) {
    P parser;
    parser.receiveParse(message);
}

// Once per process: no unlock request goes anywhere, and the runtime's own complaint about every
// broken payload (it names the missing fields, nothing more) is not printed.
inline void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    AchieveCheck::GetInstance()->setUnlockSender([](int) {});
    google::protobuf::SetLogHandler(nullptr);
}

// Runs the row the input's first byte chooses on the rest of the input, then checks the stores.
template <size_t N>
int runFamily(const ParserRow (&rows)[N], const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    setUp();
    const ParserRow& row = rows[data[0] % N];
    engine::LogCapture quiet;
    row.parse(message(row.cmd, data + 1, size - 1).get());
    check();
    return 0;
}

}  // namespace fuzz
