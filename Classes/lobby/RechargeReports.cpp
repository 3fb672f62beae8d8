#include "RechargeReports.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <map>
#include <utility>

#include "PzLogin.h"
#include "QPKClient.h"
#include "RechargeFileCache.h"
#include "base/Log.h"

namespace {

std::deque<std::string>& waitingReports() {
    static std::deque<std::string> reports;
    return reports;
}

// The time value of the newest key given out by this process: a key is never given out twice,
// also after its record was confirmed and removed (the server may know the key already).
int64_t& lastKeySeconds() {
    static int64_t last = -1;
    return last;
}

// The connection the waiting reports went out on (QPKClient::connectionNumber).
uint64_t& reportedOn() {
    static uint64_t connection = 0;
    return connection;
}

// The answers of an older connection never come: on a new one its waiting reports are forgotten,
// so that they are sent again and the next answer settles a report of this connection.
std::deque<std::string>& reportsOfThisConnection() {
    std::deque<std::string>& reports = waitingReports();
    const uint64_t current = QPKClient::GetInstance()->connectionNumber();
    if (reportedOn() != current) {
        reports.clear();
        reportedOn() = current;
    }
    return reports;
}

int64_t systemSeconds() { return static_cast<int64_t>(std::time(nullptr)); }

RechargeReports::Clock& keyClock() {
    static RechargeReports::Clock now = systemSeconds;
    return now;
}

}  // namespace

std::string RechargeReports::orderKeyAt(int64_t seconds) {
    char key[32];
    std::snprintf(key, sizeof key, "%0x%08" PRIx32, 1u, static_cast<uint32_t>(seconds));
    return key;
}

std::string RechargeReports::newOrderKey() {
    const std::map<std::string, std::string> pending = RechargeFileCache::getAllRecord();
    int64_t seconds = std::max(keyClock()(), lastKeySeconds() + 1);
    std::string key = orderKeyAt(seconds);
    while (pending.count(key)) key = orderKeyAt(++seconds);
    lastKeySeconds() = seconds;
    return key;
}

std::string RechargeReports::recordPayment(const std::string& shopId) {
    const std::string key = newOrderKey();
    RechargeFileCache::addRecord(key.c_str(), shopId.c_str());
    const bool stored = RechargeFileCache::getAllRecord().count(key) == 1;
    if (!stored) ENGINE_LOGE("recharge: the pending record could not be stored; reporting it anyway");
    report(key, shopId);
    return stored ? key : std::string();
}

void RechargeReports::sendPending() {
    const std::deque<std::string>& reports = reportsOfThisConnection();
    for (const auto& [key, shopId] : RechargeFileCache::getAllRecord()) {
        if (std::find(reports.begin(), reports.end(), key) == reports.end()) report(key, shopId);
    }
}

std::string RechargeReports::confirm(bool succeeded) {
    std::deque<std::string>& reports = reportsOfThisConnection();
    if (reports.empty()) {
        ENGINE_LOGI("recharge: an answer with no report waiting");
        return std::string();
    }
    const std::string key = std::move(reports.front());
    reports.pop_front();
    if (!succeeded) return std::string();
    RechargeFileCache::removeRecord(key.c_str());
    return key;
}

std::string RechargeReports::confirm(Message* answer) {
    PzShowRechargeResult parser;
    if (answer) parser.receiveParse(answer);
    return confirm(parser.isSucceed);
}

const std::deque<std::string>& RechargeReports::waiting() { return reportsOfThisConnection(); }

void RechargeReports::reset() {
    waitingReports().clear();
    lastKeySeconds() = -1;
}

void RechargeReports::setClock(Clock now) { keyClock() = now ? std::move(now) : Clock(systemSeconds); }

void RechargeReports::report(const std::string& key, const std::string& shopId) {
    reportsOfThisConnection().push_back(key);
    QPKClient::GetInstance()->Client_CallMethod_SendReChargeResult(key, shopId);
}
