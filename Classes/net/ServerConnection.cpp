/*
 * Writes frames out through a queue and cuts received bytes into messages. Whichever thread sends
 * drains the whole queue under the send lock, so frames left by an earlier failed call go out
 * before its own. Receiving runs under a separate lock, so neither direction waits for the other's
 * lock.
 */
#include "ServerConnection.h"

#include <chrono>
#include <cstring>

#include "base/Log.h"

bool ServerConnection::send(const char* frame, int n) {
    using Clock = std::chrono::steady_clock;
    const int timeoutMs = sendTimeoutMs_.load();
    // Set before the lock is taken, so time spent waiting for another sender counts against the
    // limit.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    SendBuffer entry{std::unique_ptr<char[]>(new char[static_cast<size_t>(n)]), 0, n};
    std::memcpy(entry.data.get(), frame, static_cast<size_t>(n));
    std::lock_guard<std::mutex> lock(sendMutex_);
    sendQueue_.push_back(std::move(entry));
    while (!sendQueue_.empty()) {
        SendBuffer& front = sendQueue_.front();
        long written;
        if (timeoutMs > 0) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0 || !socket_.waitWritable(static_cast<int>(left))) return false;
            written = socket_.ccWrite(front.data.get() + front.sent, front.length - front.sent, true);
            // A full socket is no error: the loop waits again with the time that is left.
            if (written < 0 && ODSocket::wouldBlock()) continue;
        } else {
            written = socket_.ccWrite(front.data.get() + front.sent, front.length - front.sent);
        }
        if (written <= 0) return false;
        // A write may take part of a frame: with 60 of 100 bytes taken, the next one starts at
        // byte 60 with 40 left.
        front.sent += static_cast<int>(written);
        if (front.sent == front.length) sendQueue_.pop_front();
    }
    return true;
}

void ServerConnection::clearSendQueue() {
    std::lock_guard<std::mutex> lock(sendMutex_);
    sendQueue_.clear();
}

size_t ServerConnection::queuedFrames() const {
    std::lock_guard<std::mutex> lock(sendMutex_);
    return sendQueue_.size();
}

bool ServerConnection::receiveStep(std::vector<std::unique_ptr<Message>>& out, int* bytesRead) {
    std::lock_guard<std::mutex> lock(receiveMutex_);
    int got = stream_.Write(socket_);
    if (bytesRead) *bytesRead = got;
    while (auto message = stream_.Read()) {
        if (message->cmd == LOCAL_OFFLINE_NOTIFY) {
            ENGINE_LOGE("net: frame with the client's own code %d refused", message->cmd);
            continue;
        }
        out.push_back(std::move(message));
    }
    return stream_.ok();
}

void ServerConnection::stop() {
    socket_.Shutdown();
    heartbeatWake_.cancel();
}
