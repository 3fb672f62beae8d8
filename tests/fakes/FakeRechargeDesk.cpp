/*
 * One handler logs each recharge report and picks its verdict from the queue of scripted answers,
 * both under the mutex that the setters and reports() also take.
 */
#include "FakeRechargeDesk.h"

#include "player/PlayerCommand.pb.h"

namespace fakes {

namespace {
constexpr int kRechargeCmd = 51;
}

FakeRechargeDesk::FakeRechargeDesk(FakeGameServer& logic) : logic_(logic) {
    logic_.onRequest(kRechargeCmd, [this](const ReceivedFrame& frame) {
        msg::player::CTSPlayerRecharge report;
        const bool parsed = report.ParseFromString(frame.payload);
        std::lock_guard<std::mutex> lock(mutex_);
        reports_.push_back({report.orderid(), report.shopid()});
        bool accepted = parsed;
        if (!answers_.empty()) {
            accepted = accepted && answers_.front();
            answers_.pop_front();
        }
        // Checked after the queue is popped, so a silent report does use up its scripted answer:
        // with {false, true} and the first report unanswered, the second is accepted.
        if (silent_) return std::vector<ScriptedSend>{};
        msg::player::STCPlayerRecharge answer;
        answer.set_issucceed(accepted);
        return std::vector<ScriptedSend>{{FakeGameServer::frame(kRechargeCmd, answer.SerializeAsString()), 0}};
    });
}

void FakeRechargeDesk::setAnswers(const std::vector<bool>& answers) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_.assign(answers.begin(), answers.end());
}

void FakeRechargeDesk::setSilent(bool silent) {
    std::lock_guard<std::mutex> lock(mutex_);
    silent_ = silent;
}

std::vector<RechargeReport> FakeRechargeDesk::reports() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return reports_;
}

// The idle wait runs only if the frames arrived. Each wait gets the full timeout, so a call with
// 5.0 can take about ten seconds.
bool FakeRechargeDesk::waitForReports(size_t n, double timeoutSeconds) const {
    return logic_.waitForFramesWithCmd(kRechargeCmd, n, timeoutSeconds) && logic_.waitIdle(timeoutSeconds);
}

}  // namespace fakes
