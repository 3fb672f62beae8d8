#pragma once
// The plain value records that the message parsers build from the server's messages and that
// the player and table records (RoleControlData, SystemControlData) keep by value. They own
// nothing but their texts and lists, are copied and moved freely, and carry no thread rules of
// their own: whoever holds one decides who may touch it.
//
// Field order is part of the contract: aggregates are filled positionally by the parsers, e.g.
//   NoticeData run{text, 255, 200, 0, 0};

#include <array>
#include <string>
#include <utility>
#include <vector>

// A coloured text run. size is the font size, 0 where the parser drops the size it received.
struct NoticeData {
    std::string text;
    int red = 0;
    int green = 0;
    int blue = 0;
    int size = 0;
};

// One coloured run of a scrolling notice.
struct RollNoticeData {
    std::string text;
    int red = 0;
    int green = 0;
    int blue = 0;
};

// One scrolling notice: its runs in display order. An empty notice is legal and is queued.
struct HCRollNoticeData {
    HCRollNoticeData() = default;
    explicit HCRollNoticeData(std::vector<RollNoticeData> noticeRuns) : runs(std::move(noticeRuns)) {}

    std::vector<RollNoticeData> runs;
};

// The notice that an activity starts: its one title run, the rank lines and the bonus lines.
struct ActivityBeginNotice {
    ActivityBeginNotice() = default;
    ActivityBeginNotice(const NoticeData& titleRun, std::vector<NoticeData> rankRuns, std::vector<NoticeData> bonusRuns)
        : ranks(std::move(rankRuns)), bonus(std::move(bonusRuns)) {
        title.push_back(titleRun);
    }

    std::vector<NoticeData> title;
    std::vector<NoticeData> ranks;
    std::vector<NoticeData> bonus;
};

// One exchanged-goods entry of the daily-match notice: whether the goods were sent, and the five
// text pieces of the entry in the order received (pieces the entry lacks are empty).
struct BuyMessage {
    static constexpr int pieceCount = 5;

    BuyMessage() = default;
    BuyMessage(bool exchanged, NoticeData p0, NoticeData p1, NoticeData p2, NoticeData p3, NoticeData p4)
        : isExchanged(exchanged), pieces{{std::move(p0), std::move(p1), std::move(p2), std::move(p3), std::move(p4)}} {}

    bool isExchanged = false;
    std::array<NoticeData, pieceCount> pieces;
};

// A coloured text run of the activity-bonus notice; unlike NoticeData the size comes second.
struct ActivityResultData {
    std::string text;
    int size = 0;
    int red = 0;
    int green = 0;
    int blue = 0;
};

// One row of an activity's live ranking.
struct ActiveRankData {
    std::string name;
    int score = 0;
};

// One entry of an activity's score table: its first, second and third text (a list each, empty
// when the entry had fewer runs) and the entry's hh number, which no screen shows.
struct ActivityUpdateNotice {
    std::vector<NoticeData> first;
    std::vector<NoticeData> second;
    std::vector<NoticeData> third;
    int hh = 0;
};

// One ranking row. value2 is the second value of win-rate lists and 0 in the others.
struct LineData {
    std::string name;
    int value = 0;
    int value2 = 0;
};

// One voucher-store goods entry: its code, price and stock.
struct ShopGoodsInfor {
    std::string code;
    int price = 0;
    int num = 0;
};
