#pragma once
// Process-wide logger. Lines carry an Android-style priority and tag and go to stderr; tests can
// capture them. Safe to call from any thread.
//
//   engine::log(engine::LogLevel::Info, "net", "connected to %s", host);
//   ENGINE_LOGE("file [%s] is not exist!", path);

#include <cstdarg>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 3, Info = 4, Error = 6 };  // Android priorities

struct LogLine {
    LogLevel level;
    std::string tag;
    std::string text;
};

void log(LogLevel level, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
void logv(LogLevel level, const char* tag, const char* format, va_list args);
// Lines below the level are not written to stderr (captures still see them); Debug by default.
void setPrintedLevel(LogLevel level);

// Captures every line logged while an instance lives (nested captures each see all lines).
// Lines are still written to stderr unless quiet is set.
class LogCapture {
public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    bool contains(const std::string& fragment) const;  // any line's text contains fragment
    void clear();

private:
    friend void logv(LogLevel, const char*, const char*, va_list);
    void add(const LogLine& line);
    bool quiet_;
    mutable std::vector<LogLine> lines_;
};

}  // namespace engine

#define ENGINE_LOG_TAG "landlords"
#define ENGINE_LOGD(...) ::engine::log(::engine::LogLevel::Debug, ENGINE_LOG_TAG, __VA_ARGS__)
#define ENGINE_LOGI(...) ::engine::log(::engine::LogLevel::Info, ENGINE_LOG_TAG, __VA_ARGS__)
#define ENGINE_LOGE(...) ::engine::log(::engine::LogLevel::Error, ENGINE_LOG_TAG, __VA_ARGS__)
