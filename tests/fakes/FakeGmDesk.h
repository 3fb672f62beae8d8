#pragma once
// FakeGmDesk: the logic server's game-master console on a FakeGameServer. Every GM command (256)
// is recorded as sent and answered (257) with the result "ok: <command>", or, for a refused one,
// "refused: <command>"; while silent the commands are recorded and not answered. Thread-safe;
// answers go out on the server's service thread.
//
//   fakes::FakeGmDesk gm(servers.logic());
//   gm.refuseNext(1);
//   gm.commands();   // {"add100", ...}

#include <mutex>
#include <string>
#include <vector>

#include "FakeGameServer.h"

namespace fakes {

class FakeGmDesk {
public:
    explicit FakeGmDesk(FakeGameServer& logic);
    FakeGmDesk(const FakeGmDesk&) = delete;
    FakeGmDesk& operator=(const FakeGmDesk&) = delete;

    void refuseNext(int n);
    void setSilent(bool silent);
    std::vector<std::string> commands() const;

private:
    mutable std::mutex mutex_;
    int refusals_ = 0;
    bool silent_ = false;
    std::vector<std::string> commands_;
};

}  // namespace fakes
