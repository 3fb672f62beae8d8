/*
 * Formats each message, then, under one process-wide mutex, hands it to every live LogCapture and
 * prints it if no capture is quiet and its level is high enough. The same mutex guards the capture
 * list and the lines each capture holds, so captures can come and go while other threads log.
 */
#include "base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::atomic<int> printedLevel{static_cast<int>(LogLevel::Debug)};

// A local static is built on first use, so logging works even while other files' globals are being
// constructed.
std::mutex& logMutex() {
    static std::mutex m;
    return m;
}

std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> list;
    return list;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "D";
        case LogLevel::Info: return "I";
        case LogLevel::Error: return "E";
    }
    return "?";
}

}  // namespace

void log(LogLevel level, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    logv(level, tag, format, args);
    va_end(args);
}

void logv(LogLevel level, const char* tag, const char* format, va_list args) {
    char stackBuf[1024];
    va_list copy;
    // Formatting uses up a va_list, so the first pass works on a copy and args stays fresh for the
    // second.
    va_copy(copy, args);
    int n = std::vsnprintf(stackBuf, sizeof stackBuf, format, copy);
    va_end(copy);
    std::string text;
    if (n < 0) {
        text = format;
    } else if (static_cast<size_t>(n) < sizeof stackBuf) {
        text.assign(stackBuf, static_cast<size_t>(n));
    } else {
        // vsnprintf's count leaves out the closing zero, so a 1024-character message doesn't fit
        // the buffer: text grows to 1025, then is cut back to 1024.
        text.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(&text[0], text.size(), format, args);
        text.resize(static_cast<size_t>(n));
    }

    std::lock_guard<std::mutex> lock(logMutex());
    bool quiet = false;
    LogLine line{level, tag ? tag : "", text};
    for (LogCapture* c : captures()) {
        c->add(line);
        quiet = quiet || c->quiet_;
    }
    if (!quiet && static_cast<int>(level) >= printedLevel.load()) {
        std::fprintf(stderr, "%s/%s: %s\n", levelName(level), line.tag.c_str(), text.c_str());
    }
}

void setPrintedLevel(LogLevel level) { printedLevel = static_cast<int>(level); }

LogCapture::LogCapture(bool quiet) : quiet_(quiet) {
    std::lock_guard<std::mutex> lock(logMutex());
    captures().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(logMutex());
    auto& list = captures();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Called by logv() with the mutex held; locking here would deadlock.
void LogCapture::add(const LogLine& line) { lines_.push_back(line); }

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(logMutex());
    return lines_;
}

bool LogCapture::contains(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(logMutex());
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(logMutex());
    lines_.clear();
}

}  // namespace engine
