// Throughput of the receive path (cutting frames from one byte stream and queuing them) and of
// the send path (one request framed and written on a loopback connection).

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FakeGameServer.h"
#include "MessageStream.h"
#include "QPKClient.h"
#include "ReceiveMessagePool.h"

namespace {

constexpr int kFrames = 100000;

// 100,000 small frames as one server would send them: out-card notices of a few cards each.
const std::string& burst() {
    static const std::string bytes = [] {
        std::string out;
        for (int i = 0; i < kFrames; ++i)
            out += fakes::FakeGameServer::frame(22, std::string(10 + i % 7, 'c'), 1700000000.0);
        return out;
    }();
    return bytes;
}

void BM_CutAndQueue100kFrames(benchmark::State& state) {
    const std::string& bytes = burst();
    ReceiveMessagePool pool;
    // The burst is far above what a connection may queue: lift the bounds so the cutting and
    // queueing are measured, not the refusal.
    pool.setLimits({static_cast<size_t>(kFrames), bytes.size() * 2});
    std::vector<std::unique_ptr<Message>> batch;
    for (auto _ : state) {
        MessageStream stream;
        size_t at = 0;
        // As the receive thread does: reads of at most 10240 bytes, frames cut after each step and
        // queued as one batch.
        while (at < bytes.size()) {
            stream.Write([&](char* p, int n) {
                size_t take = std::min(static_cast<size_t>(n), bytes.size() - at);
                std::memcpy(p, bytes.data() + at, take);
                at += take;
                return static_cast<long>(take);
            });
            while (auto m = stream.Read()) batch.push_back(std::move(m));
            pool.addMessages(batch);
        }
        state.PauseTiming();
        if (pool.pendingCount() != static_cast<size_t>(kFrames)) {
            state.SkipWithError("frames lost");
            break;
        }
        pool.takeAll();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_CutAndQueue100kFrames)->Unit(benchmark::kMillisecond);

// A loopback peer that reads and discards everything, so the benchmark measures the client alone.
class Sink {
public:
    Sink() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listen_, 1);
        socklen_t size = sizeof a;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &size);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] {
            int fd = ::accept(listen_, nullptr, nullptr);
            char buffer[65536];
            while (fd >= 0 && ::recv(fd, buffer, sizeof buffer, 0) > 0) {
            }
            if (fd >= 0) ::close(fd);
        });
    }
    ~Sink() {
        ::shutdown(listen_, SHUT_RDWR);
        thread_.join();
        ::close(listen_);
    }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    int listen_;
    int port_;
    std::thread thread_;
};

void BM_RequestFramedAndWritten(benchmark::State& state) {
    Sink sink;
    ReceiveMessagePool pool;
    QPKClient client(&pool);
    if (client.setHost(sink.address()) != 1) {
        state.SkipWithError("no connection");
        return;
    }
    const std::vector<poker> cards = {{poker::HEI, poker::COUNT_6},
                                      {poker::HONG, poker::COUNT_6},
                                      {poker::MEI, poker::COUNT_6},
                                      {poker::FANG, poker::COUNT_6},
                                      {poker::HEI, poker::COUNT_10}};
    for (auto _ : state) client.Client_CallMethod_PlayerOutCards(msg::data::THREE_TEO_CARD, false, cards);
    state.SetItemsProcessed(state.iterations());
    if (pool.pendingCount() != 0) state.SkipWithError("connection lost");
    client.Disconnect();
}
BENCHMARK(BM_RequestFramedAndWritten);

}  // namespace
