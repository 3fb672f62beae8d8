#pragma once
// FakeVoucherDesk: the logic server's voucher store on a FakeGameServer. It keeps the goods
// (code, price, stock), the store's description and the player's vouchers, and
//
//   pushes them: the voucher notice (227), then the shop notice (226), whose refresh of an open
//                store reads the vouchers too; on request (pushGoods) and in the answer to
//                entering the hall when wired into FakeSessionServers;
//   exchange (224) -> 225: accepted when the code is on sale, in stock and affordable and no
//                refusal is scripted; an accepted exchange takes one from the stock and the
//                price from the vouchers and pushes both notices again. A refused one changes
//                nothing.
//
// Codes are sent as set, so a test may serve one that is no file name. Thread-safe; answers go
// out on the server's service thread.
//
//   fakes::FakeVoucherDesk vouchers(servers.logic());
//   vouchers.setGoods({{"goods_1", 300, 2}}, 500);
//   vouchers.pushGoods();

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "FakeGameServer.h"

namespace fakes {

struct VoucherGoods {
    std::string code;
    int price = 0;
    int stock = 0;
};

class FakeVoucherDesk {
public:
    explicit FakeVoucherDesk(FakeGameServer& logic);
    FakeVoucherDesk(const FakeVoucherDesk&) = delete;
    FakeVoucherDesk& operator=(const FakeVoucherDesk&) = delete;

    // The default stock: ten goods "goods_1" to "goods_10", the fourth sold out, and 1000 vouchers.
    static std::vector<VoucherGoods> defaultGoods();

    void setGoods(const std::vector<VoucherGoods>& goods, int vouchers, const std::string& describe = "");
    std::vector<VoucherGoods> goods() const;
    int vouchers() const;
    // Refuses the next n exchanges whatever they ask.
    void refuseNext(int n);
    // The codes asked for, in arrival order.
    std::vector<std::string> exchanges() const;

    // The two notices as frames (vouchers, then shop).
    std::vector<ScriptedSend> notices() const;
    // Sends them on the newest connection; false when they could not be written.
    bool pushGoods();

private:
    std::vector<ScriptedSend> noticesLocked() const;  // REQUIRES: mutex_ held

    FakeGameServer& logic_;
    mutable std::mutex mutex_;
    std::vector<VoucherGoods> goods_;
    std::string describe_;
    int vouchers_ = 0;
    int refusals_ = 0;
    std::vector<std::string> exchanges_;
};

}  // namespace fakes
