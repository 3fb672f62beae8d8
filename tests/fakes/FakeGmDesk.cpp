/*
 * The constructor installs one handler that logs each command and builds its answer; the other
 * methods set or read the state this handler uses, and a single mutex guards that state on both
 * sides.
 */
#include "FakeGmDesk.h"

#include "gm/GmCommand.pb.h"

namespace fakes {

namespace {

constexpr int kCommandCmd = 256;
constexpr int kAnswerCmd = 257;

}  // namespace

FakeGmDesk::FakeGmDesk(FakeGameServer& logic) {
    logic.onRequest(kCommandCmd, [this](const ReceivedFrame& frame) {
        msg::world::CTSGmCommand asked;
        asked.ParseFromString(frame.payload);
        std::lock_guard<std::mutex> lock(mutex_);
        commands_.push_back(asked.arrayjsonstr());
        if (silent_) return std::vector<ScriptedSend>{};
        // A refusal is used up only by a command that gets an answer, because the silent return
        // comes first: after refuseNext(1) while silent, the first command after the silence is
        // the one refused.
        const bool refused = refusals_ > 0;
        if (refused) --refusals_;
        msg::world::STCGmCommand answer;
        answer.set_result((refused ? "refused: " : "ok: ") + asked.arrayjsonstr());
        return std::vector<ScriptedSend>{{FakeGameServer::frame(kAnswerCmd, answer.SerializeAsString()), 0}};
    });
}

void FakeGmDesk::refuseNext(int n) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Replaces what is left of an earlier count, so refuseNext(0) cancels pending refusals.
    refusals_ = n;
}

void FakeGmDesk::setSilent(bool silent) {
    std::lock_guard<std::mutex> lock(mutex_);
    silent_ = silent;
}

std::vector<std::string> FakeGmDesk::commands() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return commands_;
}

}  // namespace fakes
