#pragma once
// FakeLotteryDesk: the logic server's lottery on a FakeGameServer. Each draw request (192) takes
// the next scripted answer (193): a prize code as the server writes it (the decimal cell, or any
// text to try the client's checks), or a refusal; with no answer scripted the draw goes
// unanswered. Thread-safe; answers go out on the server's service thread.
//
//   fakes::FakeLotteryDesk lottery(servers.logic());
//   lottery.script({fakes::LotteryAnswer::prize("3"), fakes::LotteryAnswer::refused()});

#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "FakeGameServer.h"

namespace fakes {

struct LotteryAnswer {
    bool succeed = true;
    std::string code;
    static LotteryAnswer prize(std::string code) { return {true, std::move(code)}; }
    static LotteryAnswer refused() { return {false, ""}; }
};

class FakeLotteryDesk {
public:
    explicit FakeLotteryDesk(FakeGameServer& logic);
    FakeLotteryDesk(const FakeLotteryDesk&) = delete;
    FakeLotteryDesk& operator=(const FakeLotteryDesk&) = delete;

    // Appends answers for the next draws.
    void script(const std::vector<LotteryAnswer>& answers);
    size_t draws() const;

private:
    mutable std::mutex mutex_;
    std::deque<LotteryAnswer> answers_;
    size_t draws_ = 0;
};

}  // namespace fakes
