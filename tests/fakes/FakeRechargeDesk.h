#pragma once
// FakeRechargeDesk: the logic server's recharge desk on a FakeGameServer (the session servers'
// logic server, or a lone one). It decodes every recharge report (51) the client sends and
// answers each with the recharge answer (51), in order: success unless the script says otherwise,
// or no answer at all while it is silent. Thread-safe; answers go out on the server's service
// thread.
//
//   fakes::FakeRechargeDesk desk(servers.logic());
//   desk.setAnswers({false});            // the next report is refused, later ones accepted
//   desk.waitForReports(2, 5.0);
//   desk.reports()[0].orderId;

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "FakeGameServer.h"

namespace fakes {

struct RechargeReport {
    std::string orderId;
    std::string shopId;
};

class FakeRechargeDesk {
public:
    explicit FakeRechargeDesk(FakeGameServer& logic);
    FakeRechargeDesk(const FakeRechargeDesk&) = delete;
    FakeRechargeDesk& operator=(const FakeRechargeDesk&) = delete;

    // The answers of the next reports, in order; reports beyond them are accepted.
    void setAnswers(const std::vector<bool>& answers);
    // While silent the reports are recorded but not answered.
    void setSilent(bool silent);

    std::vector<RechargeReport> reports() const;
    bool waitForReports(size_t n, double timeoutSeconds) const;

private:
    FakeGameServer& logic_;
    mutable std::mutex mutex_;
    std::deque<bool> answers_;
    bool silent_ = false;
    std::vector<RechargeReport> reports_;
};

}  // namespace fakes
