#include "LocalServers.h"

#include <cstdio>

#include "FakeDownloadServer.h"
#include "FakeHallServer.h"
#include "FakeSessionServers.h"
#include "ServerAddress.h"

namespace engine {
namespace desktop {

namespace {

// Long enough for any session by hand: the doubles stop by themselves only after it.
constexpr double kLifetimeSeconds = 365.0 * 24 * 3600;

const char* kNotices = R"({"version": 100, "context": [
    {"text": "Welcome to the local servers.", "R": 255, "G": 220, "B": 120},
    {"text": "Everything here runs on this machine.", "R": 255, "G": 255, "B": 255}]})";

}  // namespace

LocalServers::LocalServers() = default;
LocalServers::~LocalServers() = default;

void LocalServers::start() {
    download_ = std::make_unique<fakes::FakeDownloadServer>();
    session_ = std::make_unique<fakes::FakeSessionServers>(kLifetimeSeconds);
    hall_ = std::make_unique<fakes::FakeHallServer>(session_->logic());
    // The table plays at a pace a person can follow, and settles hands at the stake and fee of
    // room 0 of "json_data/Hall.json", the room the local player's money fits.
    fakes::TableScript table = session_->table().script();
    table.gold[static_cast<size_t>(table.ownSeat)] = session_->script().gold;
    table.baseScore = 50;
    table.tableFee = 20;
    table.moveDelaySeconds = 1.0;
    table.firstBidder = table.ownSeat;  // the person opens the bidding
    session_->table().setScript(table);
    // One activity runs, announced when the hall is entered; the player holds two tickets.
    session_->activities().change([](fakes::ActivityScript& s) {
        s.activities = {fakes::ActivityPlan{}};
        s.tickets = 2;
    });
    fakes::SessionScript script = session_->script();
    script.gmLevel = 1;  // the hall shows the GM panel's mark
    session_->setScript(script);
    using fakes::FakeDownloadServer;
    download_->serve(FakeDownloadServer::pathOf("ipPort_info.json"), session_->ipPortFile(), "application/json");
    download_->serve(FakeDownloadServer::pathOf("notice_info.json"), kNotices, "application/json");
    // The running version: no update is offered.
    download_->serve(FakeDownloadServer::pathOf("version.html"), "1.1.45626");
    download_->serve(FakeDownloadServer::pathOf("update_info.json"), "[]", "application/json");
    setDownloadServerAddress(download_->baseAddress());
    std::printf("local servers: download %s, login %s (use --real-servers for the configured ones)\n",
                download_->baseAddress().c_str(), session_->loginAddress().c_str());
}

}  // namespace desktop
}  // namespace engine
