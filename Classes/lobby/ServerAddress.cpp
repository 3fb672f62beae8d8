#include "ServerAddress.h"

#include <cctype>
#include <mutex>

#include "PzLogin.h"

#ifndef LL_DOWNLOAD_SERVER
#define LL_DOWNLOAD_SERVER "http://127.0.0.1:8080"
#endif
#ifndef LL_LOGIN_PASSWORD
#define LL_LOGIN_PASSWORD "TEST"
#endif

namespace {

std::string& configuredDownloadServer() {
    static std::string address = LL_DOWNLOAD_SERVER;
    return address;
}

}  // namespace

std::string downloadServerAddress() { return configuredDownloadServer(); }

void setDownloadServerAddress(const std::string& address) {
    std::string trimmed = address;
    while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
    configuredDownloadServer() = trimmed;
}

std::string downloadFileAddress(const char* fileName) {
    return downloadServerAddress() + "/html5/download/quilbest/" + fileName;
}

const char* deviceLoginPassword() { return LL_LOGIN_PASSWORD; }

bool makeServerAddress(const std::string& ip, long port, std::string* address) {
    // One check for the downloaded address and the login server's hand-over alike.
    if (port < 1 || port > 65535 || !isLogicServerAddress(ip, static_cast<int>(port))) return false;
    *address = ip + ":" + std::to_string(port);
    return true;
}

bool makeServerAddress(const std::string& ip, const std::string& port, std::string* address, int* portNumber) {
    if (port.empty() || port.size() > 5) return false;
    for (char c : port) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    const long value = std::stol(port);
    if (!makeServerAddress(ip, value, address)) return false;
    *portNumber = static_cast<int>(value);
    return true;
}
