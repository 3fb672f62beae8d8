#pragma once
// The stored settings: integer and text values by key, kept in "UserDefault.xml" (a property-list
// dictionary) in the writable path. The file is read on first use; setters change the memory
// copy and flush() writes it (through a temporary file and a rename, so a crash keeps the old
// settings). One process-wide instance; every member is safe on any thread.
//
//   auto* settings = engine::UserDefault::getInstance();
//   int money = settings->getIntegerForKey("MyRobotMoney", 1000);
//   settings->setIntegerForKey("MyRobotMoney", money + 50);
//   settings->flush();

#include <mutex>
#include <string>

#include "base/Value.h"

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();

    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    // A missing key gives the default. A value stored as another kind is converted (a text
    // "12" reads as 12; a number reads as its decimal text).
    int getIntegerForKey(const char* key, int defaultValue = 0);
    // A key or text that cannot be stored exactly (one holding a NUL; see isStorableText) is
    // refused with a log line: false, and the settings stay as they were.
    bool setIntegerForKey(const char* key, int value);
    std::string getStringForKey(const char* key, const std::string& defaultValue = std::string());
    bool setStringForKey(const char* key, const std::string& value);
    bool hasKey(const char* key);
    void deleteValueForKey(const char* key);

    // Writes every setting to the file; false (logged) when the write fails.
    bool flush();

    // The settings file's full path: the writable path followed by "UserDefault.xml".
    std::string getFilePath() const;

    // Forgets what was loaded, unflushed changes included, so that the next access reads the
    // file again (a fresh writable path in tests, or a simulated restart).
    static void resetForTests();

private:
    UserDefault() = default;
    void loadLocked();
    bool store(const char* key, Value value);

    std::mutex mutex_;
    bool loaded_ = false;
    ValueMap values_;
};

}  // namespace engine
