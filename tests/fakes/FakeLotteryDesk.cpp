/*
 * A queue of scripted answers feeds the one handler: script() adds at the back, a draw request
 * takes from the front, and one mutex guards both the queue and the draw count.
 */
#include "FakeLotteryDesk.h"

#include "lottery/LotteryCommand.pb.h"

namespace fakes {

FakeLotteryDesk::FakeLotteryDesk(FakeGameServer& logic) {
    logic.onRequest(192, [this](const ReceivedFrame&) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Counted before the queue is looked at, so unanswered draws count too: one scripted
        // answer and three requests give draws() == 3.
        ++draws_;
        if (answers_.empty()) return std::vector<ScriptedSend>{};
        const LotteryAnswer next = answers_.front();
        answers_.pop_front();
        msg::world::STCLottery answer;
        answer.set_issucceed(next.succeed);
        if (next.succeed) answer.set_code(next.code);
        return std::vector<ScriptedSend>{{FakeGameServer::frame(193, answer.SerializeAsString()), 0}};
    });
}

void FakeLotteryDesk::script(const std::vector<LotteryAnswer>& answers) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_.insert(answers_.end(), answers.begin(), answers.end());
}

size_t FakeLotteryDesk::draws() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return draws_;
}

}  // namespace fakes
