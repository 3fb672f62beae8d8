#pragma once
// RechargeReports: the road of a paid offer from the host's success to the server's confirmation,
// without losing or doubling a payment. Each payment becomes a pending record in "recharge.xml"
// (RechargeFileCache) under an order key of its own, and only then is it reported to the logic
// server (request 51). The server's answers carry no key: they confirm the reports in the order
// they went out on the current connection, so the reports sent and not yet answered are kept
// here, oldest first, and each answer settles exactly the oldest one. A confirmed record is
// removed; a refused or unanswered one stays in the file and is reported again by sendPending
// (the hall calls it when it starts and after a reconnection) once the connection is a new one:
// a hall started again on the same connection (back from a table) sends only what is not
// waiting already, so no report goes out twice and the answers keep matching their reports.
//
// Order keys are "1" followed by the payment time in seconds as eight lower-case hexadecimal
// digits. Two payments in the same second never share one: a key already pending, or already given
// out by this process, is counted up until it is free.
//
// Main thread only (the host's payment thread posts its result here first). Process-wide state.
//
//   RechargeReports::recordPayment(MD5(data));             // a successful payment
//   RechargeReports::sendPending();                        // the hall's start, a reconnection
//   RechargeReports::confirm(message);                     // the hall's handler of answer 51

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

class Message;

class RechargeReports {
public:
    RechargeReports() = delete;

    // The key of a payment at this many seconds since 1970.
    static std::string orderKeyAt(int64_t seconds);
    // A key for a payment now that no pending record holds.
    static std::string newOrderKey();

    // Stores the pending record shopId under a new key, then reports it. Returns the key; empty
    // when the record could not be stored (the report still goes out, so the server learns of the
    // payment even when the file cannot be written).
    static std::string recordPayment(const std::string& shopId);

    // Reports every pending record in ascending key order that is not waiting for an answer on
    // the current connection. The reports that went out on an earlier connection are forgotten
    // first (their answers never come), so after a reconnection every pending record goes out.
    static void sendPending();

    // One answer of the server: settles the oldest waiting report and, on success, removes its
    // record. Returns the key removed, or empty when nothing was removed (a refusal, or an answer
    // with no report waiting).
    static std::string confirm(bool succeeded);
    // The same for a received answer (51); one that does not decode counts as a refusal, so it
    // settles its report without removing the record.
    static std::string confirm(Message* answer);

    // The reports waiting for an answer on the current connection, oldest first.
    static const std::deque<std::string>& waiting();
    // Forgets the waiting reports and the keys given out (a new process, a test).
    static void reset();

    // The clock of the order keys, seconds since 1970 (the system clock unless replaced; null
    // restores it).
    using Clock = std::function<int64_t()>;
    static void setClock(Clock clock);

private:
    static void report(const std::string& key, const std::string& shopId);
};
