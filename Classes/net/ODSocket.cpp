/*
 * Wraps one TCP descriptor held in the atomic fd_, where a negative value means no socket. Each
 * call loads the descriptor once and works on that copy. Create or adopt comes first, then
 * Connect; calls made without a socket fail without reaching the system. Transfers interrupted by
 * a signal are repeated.
 */
#include "ODSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>
#include <cerrno>

#include <cstring>

ODSocket::~ODSocket() { Close(); }

bool ODSocket::Create(int af, int type, int protocol) {
    Close();
    int fd = ::socket(af, type | SOCK_CLOEXEC, protocol);
    if (fd < 0) return false;
    fd_.store(fd);
    return true;
}

void ODSocket::adopt(int fd) {
    Close();
    fd_.store(fd);
}

bool ODSocket::Connect(const char* ip, unsigned short port, int timeoutMs) {
    int fd = fd_.load();
    if (fd < 0 || !ip || port == 0) return false;
    sockaddr_in address;
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    // Takes a dotted IPv4 address only; a host name fails here, as no lookup is done.
    if (::inet_pton(AF_INET, ip, &address.sin_addr) != 1) return false;

    // Connect without blocking and wait for the outcome, so an unreachable server costs at most
    // the time-out instead of the system's minutes of SYN retries.
    int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) return false;
    int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    bool connected = rc == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        int ready;
        do {
            ready = ::poll(&p, 1, timeoutMs);
        } while (ready < 0 && errno == EINTR);
        if (ready == 1) {
            int error = 0;
            socklen_t size = sizeof error;
            // poll also reports a refused connection as writable, so the real outcome has to be
            // fetched from SO_ERROR.
            connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
        }
    }
    // The original flags come back after a failed attempt too, since later reads and sends rely on
    // the descriptor's own blocking mode.
    if (::fcntl(fd, F_SETFL, flags) < 0) return false;
    return connected;
}

bool ODSocket::setSendTimeout(int ms) {
    int fd = fd_.load();
    if (fd < 0) return false;
    timeval tv;
    // 2500 ms becomes 2 s and 500000 µs. For this option a time of 0 means no time-out.
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    return ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) == 0;
}

long ODSocket::Recv(char* buffer, int n, int flags) {
    int fd = fd_.load();
    if (fd < 0) return -1;
    ssize_t got;
    do {
        got = ::recv(fd, buffer, static_cast<size_t>(n), flags);
    } while (got < 0 && errno == EINTR);
    return static_cast<long>(got);
}

// May send fewer than n bytes; the caller continues from the returned count. MSG_NOSIGNAL turns a
// write to a closed connection into an error instead of a SIGPIPE that would end the process.
long ODSocket::ccWrite(const char* buffer, int n, bool noWait) {
    int fd = fd_.load();
    if (fd < 0) return -1;
    const int flags = MSG_NOSIGNAL | (noWait ? MSG_DONTWAIT : 0);
    ssize_t sent;
    do {
        sent = ::send(fd, buffer, static_cast<size_t>(n), flags);
    } while (sent < 0 && errno == EINTR);
    return static_cast<long>(sent);
}

bool ODSocket::waitWritable(int ms) {
    int fd = fd_.load();
    if (fd < 0) return false;
    pollfd p{fd, POLLOUT, 0};
    int ready;
    do {
        ready = ::poll(&p, 1, ms);
    } while (ready < 0 && errno == EINTR);
    // An error or hang-up also counts as ready; the next send then reports it.
    return ready > 0;
}

// Reads the calling thread's errno, so it must directly follow the failed call.
bool ODSocket::wouldBlock() { return errno == EAGAIN || errno == EWOULDBLOCK; }

// Ends traffic in both directions but keeps the descriptor open, so a thread blocked in Recv
// returns while the number stays reserved.
void ODSocket::Shutdown() {
    int fd = fd_.load();
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

void ODSocket::Close() {
    // The exchange hands the descriptor to one caller only, so repeated or simultaneous calls
    // close it once.
    int fd = fd_.exchange(-1);
    if (fd < 0) return;
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}
