#pragma once
// The payments the host reported as successful and the server has not confirmed yet, kept in
// "recharge.xml" in the writable folder so that no payment is lost when the connection drops or
// the application ends first. The file is a property-list dictionary from the payment's order
// key to the shop id that the recharge report carries. Nothing is kept in memory: every
// operation reads the whole file and, when it changes it, writes the whole file back through a
// temporary file and a rename, so a crash leaves the old records or the new ones, never half.
//
// Any thread may call the operations: one process-wide lock covers each from its read to its
// write, so an addition from the host's payment thread and a removal on the main thread never
// lose each other's change.
//
//   RechargeFileCache::addRecord(orderKey.c_str(), shopId.c_str());
//   for (const auto& [key, shopId] : RechargeFileCache::getAllRecord()) resend(key, shopId);

#include <map>
#include <string>

class RechargeFileCache {
public:
    static constexpr const char* fileName = "recharge.xml";

    // Stores key -> value, replacing the value of an existing key. A null key or value is ignored.
    static void addRecord(const char* key, const char* value);
    // Removes the key; a key that is not there changes nothing.
    static void removeRecord(const char* key);
    // Every record, ordered by key; empty when the file is missing or unreadable.
    static std::map<std::string, std::string> getAllRecord();

    RechargeFileCache() = delete;
};
