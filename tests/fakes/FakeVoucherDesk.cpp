/*
 * Answers exchange requests through a handler registered in the constructor, and builds the
 * notices from the same goods, vouchers and description. Tests change that state from their own
 * thread while the handler runs, so both sides take mutex_. noticesLocked() serves both paths: the
 * handler calls it under the lock it already holds, and notices() locks first for pushGoods().
 */
#include "FakeVoucherDesk.h"

#include <algorithm>

#include "shop/ShopCommand.pb.h"

namespace fakes {

namespace {

constexpr int kExchangeCmd = 224;
constexpr int kExchangeAnswerCmd = 225;
constexpr int kShopNoticeCmd = 226;
constexpr int kVoucherNoticeCmd = 227;

}  // namespace

FakeVoucherDesk::FakeVoucherDesk(FakeGameServer& logic) : logic_(logic) {
    setGoods(defaultGoods(), 1000, "Goods are sent by post within seven days.");
    // The handler captures this, so the desk must live as long as the server may still call it.
    logic_.onRequest(kExchangeCmd, [this](const ReceivedFrame& frame) {
        msg::world::CTSExchangeShop asked;
        const bool parsed = asked.ParseFromString(frame.payload);
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before any check, so refused requests are listed too.
        exchanges_.push_back(asked.code());
        auto item =
            std::find_if(goods_.begin(), goods_.end(), [&](const VoucherGoods& g) { return g.code == asked.code(); });
        // The end test must come before item is dereferenced. With price 300, stock 2 and 500
        // vouchers, the first exchange leaves 1 and 200, and a second is refused because 200 is
        // below 300.
        bool accepted = parsed && item != goods_.end() && item->stock > 0 && vouchers_ >= item->price;
        // A scripted refusal is used up even by a request that would have failed anyway.
        if (refusals_ > 0) {
            --refusals_;
            accepted = false;
        }
        msg::world::STCExchangeShop answer;
        answer.set_code(asked.code());
        answer.set_issucceed(accepted);
        std::vector<ScriptedSend> sends{{FakeGameServer::frame(kExchangeAnswerCmd, answer.SerializeAsString()), 0}};
        if (accepted) {
            --item->stock;
            vouchers_ -= item->price;
            // Runs after the deduction so the notices carry the new numbers, and follows the
            // answer in the list.
            for (ScriptedSend& notice : noticesLocked()) sends.push_back(std::move(notice));
        }
        return sends;
    });
}

std::vector<VoucherGoods> FakeVoucherDesk::defaultGoods() {
    std::vector<VoucherGoods> goods;
    // Gives goods_1 price 100 and stock 19, up to goods_10 with price 1000 and stock 10.
    for (int i = 1; i <= 10; ++i) goods.push_back({"goods_" + std::to_string(i), 100 * i, i == 4 ? 0 : 20 - i});
    return goods;
}

void FakeVoucherDesk::setGoods(const std::vector<VoucherGoods>& goods, int vouchers, const std::string& describe) {
    std::lock_guard<std::mutex> lock(mutex_);
    goods_ = goods;
    vouchers_ = vouchers;
    describe_ = describe;
}

std::vector<VoucherGoods> FakeVoucherDesk::goods() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return goods_;
}

int FakeVoucherDesk::vouchers() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return vouchers_;
}

// Replaces the remaining count rather than adding to it, so 0 cancels pending refusals.
void FakeVoucherDesk::refuseNext(int n) {
    std::lock_guard<std::mutex> lock(mutex_);
    refusals_ = n;
}

std::vector<std::string> FakeVoucherDesk::exchanges() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return exchanges_;
}

std::vector<ScriptedSend> FakeVoucherDesk::notices() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return noticesLocked();
}

std::vector<ScriptedSend> FakeVoucherDesk::noticesLocked() const {
    msg::world::STCShopInfoNotify shop;
    for (const VoucherGoods& g : goods_) {
        msg::data::ShopInfo* info = shop.add_shopinfos();
        info->set_code(g.code);
        info->set_price(g.price);
        info->set_num(g.stock);
    }
    shop.set_describe(describe_);
    msg::world::STCShoppingCardNotify cards;
    cards.set_cardnum(vouchers_);
    return {{FakeGameServer::frame(kVoucherNoticeCmd, cards.SerializeAsString()), 0},
            {FakeGameServer::frame(kShopNoticeCmd, shop.SerializeAsString()), 0}};
}

bool FakeVoucherDesk::pushGoods() {
    bool sent = true;
    // send stands before && so the second notice is tried even when the first failed.
    for (const ScriptedSend& notice : notices()) sent = logic_.send(notice.bytes) && sent;
    return sent;
}

}  // namespace fakes
