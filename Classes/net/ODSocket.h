#pragma once
// ODSocket: one IPv4 TCP socket descriptor over POSIX sockets (-1 when there is none).
//
// Threads: the owner creates, connects and finally closes it; while other threads read or write
// it, they may only call Recv, ccWrite and Shutdown. Shutdown is how one thread wakes another that
// is blocked in a read or write on it; Close releases the descriptor and must be the last call
// (the owning connection makes it in its destructor, so the descriptor is closed exactly once and
// never while a thread still uses it). Not copyable: it is an identity, like the connection.

#include <atomic>

class ODSocket {
public:
    ODSocket() = default;
    ~ODSocket();
    ODSocket(const ODSocket&) = delete;
    ODSocket& operator=(const ODSocket&) = delete;

    // socket(af, type, protocol); the client passes (2, 1, 0), an IPv4 stream socket. A descriptor
    // still open is closed first. Returns true on success.
    bool Create(int af, int type, int protocol);
    // Takes over a connected descriptor (one end of a socket pair in tests); a descriptor still
    // open is closed first.
    void adopt(int fd);
    // Connects to a dotted IPv4 address (no name lookup) within timeoutMs; the socket is blocking
    // again afterwards. Returns true when connected.
    bool Connect(const char* ip, unsigned short port, int timeoutMs);
    // Bounds every later blocking write: a peer that stops reading makes a write fail after ms.
    bool setSendTimeout(int ms);

    // One recv (retried when a signal interrupts it): bytes read, 0 at the end of the stream, -1
    // on an error or without a descriptor.
    long Recv(char* buffer, int n, int flags);
    // One send of n bytes without SIGPIPE: bytes written, or -1 (error, or no descriptor). A
    // send that may not wait takes what fits at once; -1 with wouldBlock() when nothing did.
    long ccWrite(const char* buffer, int n, bool noWait = false);
    // Waits up to ms for room to write (or for an error or hang-up, which the next write reports).
    // False when the time ran out or there is no descriptor.
    bool waitWritable(int ms);
    static bool wouldBlock();  // the last failed call of this thread only lacked room or bytes

    // Shuts both directions down, waking blocked reads and writes; the descriptor stays until Close.
    void Shutdown();
    void Close();  // Shutdown and close; a second call does nothing

    bool hasDescriptor() const { return fd_.load() >= 0; }
    int descriptor() const { return fd_.load(); }

private:
    std::atomic<int> fd_{-1};
};
