#include "net/ServerConnection.h"

#include <cstring>

bool ServerConnection::send(const char* frame, int n) {
    SendBuffer entry{std::unique_ptr<char[]>(new char[static_cast<size_t>(n)]), 0, n};
    std::memcpy(entry.data.get(), frame, static_cast<size_t>(n));
    std::lock_guard<std::mutex> lock(sendMutex_);
    sendQueue_.push_back(std::move(entry));
    while (!sendQueue_.empty()) {
        SendBuffer& front = sendQueue_.front();
        long written = socket_.ccWrite(front.data.get() + front.sent, front.length - front.sent);
        if (written <= 0) return false;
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

bool ServerConnection::receiveStep(std::vector<std::unique_ptr<Message>>& out) {
    std::lock_guard<std::mutex> lock(receiveMutex_);
    stream_.Write(socket_);
    while (auto message = stream_.Read()) out.push_back(std::move(message));
    return stream_.ok();
}

void ServerConnection::stop() {
    socket_.Shutdown();
    heartbeatWake_.cancel();
}
