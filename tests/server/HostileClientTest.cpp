// Clients that a server open to the world meets: slow ones, floods of headers, odd requests and
// crowds. The attacks come from 127.0.0.2 and the honest players from 127.0.0.1 or farther along
// the loopback, which the kernel routes like other machines.
#include "support/TestServer.h"
#include "whole/Process.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto DEADLINE = 1s;
constexpr const char* ATTACKER = "127.0.0.2";
constexpr const char* PLAYER = "127.0.0.1";

/// One connection from a loopback address of our choosing.
class Peer {
public:
    /// With `isSlowReader`, it takes its reply in small pieces, as over a poor link, and reads
    /// none.
    Peer(const std::string& from, int port, bool isSlowReader = false)
        : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        const timeval patience{.tv_sec = 2};
        setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        if (isSlowReader) {
            const int window = 256;
            const int segment = 536;
            setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
            setsockopt(_socket, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
        }
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &address.sin_addr);
        bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        address.sin_port = htons(port);
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        _isOpen = connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    Peer(Peer&& other) noexcept
        : _socket(std::exchange(other._socket, -1)), _isOpen(other._isOpen) {}
    Peer& operator=(Peer&& other) noexcept {
        std::swap(_socket, other._socket);
        _isOpen = other._isOpen;
        return *this;
    }
    ~Peer() {
        if (_socket >= 0) close(_socket);
    }

    /// False once the server has closed, or stopped reading for two seconds.
    bool send(std::string_view bytes) {
        while (_isOpen && !bytes.empty()) {
            const ssize_t sent = ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            _isOpen = sent > 0;
            bytes.remove_prefix(_isOpen ? static_cast<std::size_t>(sent) : bytes.size());
        }
        return _isOpen && !hasEnded();
    }

    /// Whatever comes until the server closes, or for as long as the patience lasts.
    std::string receive(std::chrono::milliseconds patience = 2s) {
        std::string reply;
        const auto until = Clock::now() + patience;
        pollfd waiting{.fd = _socket, .events = POLLIN};
        char buffer[4096];
        while (Clock::now() < until) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
            if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) break;
            const ssize_t got = recv(_socket, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            reply.append(buffer, static_cast<std::size_t>(got));
        }
        return reply;
    }

    /// The server has closed this connection, or reset it.
    bool hasEnded() {
        char byte = 0;
        const ssize_t got = recv(_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

private:
    int _socket;
    bool _isOpen;
};

std::string post(std::string_view body, const std::string& headers = "") {
    return fmt::format(
        "POST /djqyxw HTTP/1.1\r\nHost: tomb\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\n{}Content-Length: {}\r\n\r\n{}",
        headers, body.size(), body);
}

int statusOf(std::string_view reply) {
    return reply.starts_with("HTTP/1.") && reply.size() > 12
               ? std::stoi(std::string{reply.substr(9, 3)})
               : 0;
}

bool isAnswered(const std::string& from, int port) {
    Peer player{from, port};
    player.send(post("m=7&noCache=0.25"));
    const std::string reply = player.receive(1s);
    return statusOf(reply) == 200 && reply.find(R"("error":0)") != std::string::npos;
}

std::size_t residentBytes() {
    std::size_t pages = 0;
    std::size_t resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm && std::fscanf(statm, "%zu %zu", &pages, &resident) != 2) resident = 0;
    if (statm) std::fclose(statm);
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// How many connections the kernel holds for the socket that listens on this port.
int listenQueueOf(int port) {
    int deepest = -1;
    DIR* folder = opendir("/proc/self/fd");
    while (const dirent* entry = folder ? readdir(folder) : nullptr) {
        const int socket = std::atoi(entry->d_name);
        int listens = 0;
        socklen_t size = sizeof listens;
        sockaddr_in address{};
        socklen_t addressSize = sizeof address;
        tcp_info info{};
        socklen_t infoSize = sizeof info;
        if (getsockopt(socket, SOL_SOCKET, SO_ACCEPTCONN, &listens, &size) == 0 && listens &&
            getsockname(socket, reinterpret_cast<sockaddr*>(&address), &addressSize) == 0 &&
            ntohs(address.sin_port) == port &&
            getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &infoSize) == 0) {
            // For a listening socket, the kernel gives its queue's length here.
            deepest = static_cast<int>(info.tcpi_sacked);
        }
    }
    if (folder) closedir(folder);
    return deepest;
}

class HostileClientTest : public testing::Test {
protected:
    support::TestServer host{{"testsecret12", 4711, 815}, DEADLINE};
};

TEST_F(HostileClientTest, AnswersOthersWhileOneAddressTrickles) {
    // Forty connections that send a byte every 100 ms, each opened again when it is cut.
    constexpr std::size_t SLOW = 40;
    std::atomic<bool> attacking = true;
    Clock::duration longestHeld{};
    int cut = 0;
    std::thread attacker{[&] {
        std::vector<std::pair<Peer, Clock::time_point>> slow;
        while (attacking) {
            while (slow.size() < SLOW) {
                slow.emplace_back(Peer{ATTACKER, host.port()}, Clock::now());
                slow.back().first.send("POST /djqyxw HTTP/1.1\r\nHost: tomb\r\nX-Slow: ");
            }
            for (auto& [peer, since] : slow) {
                if (peer.send("a")) continue;
                longestHeld = std::max(longestHeld, Clock::now() - since);
                ++cut;
                peer = Peer{ATTACKER, host.port()};
                since = Clock::now();
            }
            std::this_thread::sleep_for(100ms);
        }
        for (const auto& [peer, since] : slow)
            longestHeld = std::max(longestHeld, Clock::now() - since);
    }};

    std::this_thread::sleep_for(300ms);
    int answered = 0;
    const auto start = Clock::now();
    for (int i = 0; i < 10 || Clock::now() - start < 3 * DEADLINE; ++i) {
        answered += isAnswered(PLAYER, host.port()) ? 1 : 0;
        if (answered <= i) break;
        std::this_thread::sleep_for(50ms);
    }
    attacking = false;
    attacker.join();

    EXPECT_GE(answered, 10);
    EXPECT_GT(cut, 0);
    // Generous, for a crowded machine: without a deadline they are held for the whole test.
    EXPECT_LT(longestHeld, 2 * DEADLINE) << "a slow request outlived its deadline";
}

TEST_F(HostileClientTest, RefusesAHeaderFloodEarlyAndStaysSmall) {
    // Fourteen requests of 200,000 headers each, some 3.6 MB apiece.
    constexpr int FLOODS = 14;
    constexpr int HEADERS = 200'000;
    const std::size_t before = residentBytes();
    std::atomic<std::size_t> peak = before;
    std::atomic<bool> flooding = true;
    std::thread gauge{[&] {
        while (flooding) {
            peak = std::max(peak.load(), residentBytes());
            std::this_thread::sleep_for(5ms);
        }
    }};
    std::atomic<int> readWhole = 0;
    std::vector<std::thread> floods;
    for (int i = 0; i < FLOODS; ++i) {
        floods.emplace_back([&] {
            Peer flood{ATTACKER, host.port()};
            std::string lines = "POST /djqyxw HTTP/1.1\r\nHost: tomb\r\n";
            int sent = 0;
            bool open = true;
            while (open && sent < HEADERS) {
                for (; lines.size() < 64 * 1024; ++sent)
                    lines += fmt::format("X-Flood-{:06}: 1\r\n", sent);
                open = flood.send(lines);
                lines.clear();
            }
            if (open && flood.send("Content-Length: 3\r\n\r\nm=7")) ++readWhole;
        });
    }
    std::this_thread::sleep_for(50ms);
    const bool othersAnswered = isAnswered(PLAYER, host.port()) && isAnswered(PLAYER, host.port());
    for (std::thread& flood : floods)
        flood.join();
    flooding = false;
    gauge.join();

    EXPECT_TRUE(othersAnswered);
    EXPECT_EQ(readWhole, 0) << "the server read a whole flood";
    EXPECT_LT(peak - before, 64U << 20U) << "it grew by " << ((peak - before) >> 20U) << " MB";
    EXPECT_TRUE(isAnswered(PLAYER, host.port()));
}

TEST_F(HostileClientTest, RefusesRequestsThatOneCouldReadTwoWays) {
    std::string manyHeaders;
    for (int i = 0; i < 100; ++i)
        manyHeaders += fmt::format("X-Extra-{}: {}\r\n", i, i);
    struct Case {
        const char* what;
        std::string request;
        int status;
        const char* error;
    };
    const std::vector<Case> cases{
        {"a plain request", post("m=7"), 200, R"("error":0)"},
        {"two lengths that disagree", post("m=7", "Content-Length: 30\r\n"), 400, R"("error":1)"},
        {"a field given twice alike", post("m=7&m=7"), 200, R"("error":1)"},
        {"a hundred headers", post("m=7", manyHeaders), 431, R"("error":1)"},
        {"a header of 20 kB", post("m=7", "X-Long: " + std::string(20'000, 'a') + "\r\n"), 431,
         R"("error":1)"},
        {"a body of 70 kB", post(std::string(70'000, 'm')), 413, R"("error":1)"},
    };
    for (const Case& fault : cases) {
        Peer player{PLAYER, host.port()};
        player.send(fault.request);
        const std::string reply = player.receive();
        EXPECT_EQ(statusOf(reply), fault.status) << fault.what;
        EXPECT_NE(reply.find(fault.error), std::string::npos) << fault.what << ": " << reply;
    }
}

TEST_F(HostileClientTest, WaitsForABodyThatComesLater) {
    const std::string request = post("m=7&noCache=0.5");
    const std::size_t headEnd = request.find("\r\n\r\n") + 4;
    Peer player{PLAYER, host.port()};
    player.send(request.substr(0, headEnd - 1));
    std::this_thread::sleep_for(100ms);
    player.send(request.substr(headEnd - 1, 4));
    std::this_thread::sleep_for(100ms);
    player.send(request.substr(headEnd + 3));
    EXPECT_EQ(statusOf(player.receive()), 200);
}

TEST_F(HostileClientTest, AnswersTwoHundredPlayersAtOnce) {
    EXPECT_GE(listenQueueOf(host.port()), 1000);
    constexpr int PLAYERS = 200;
    std::vector<Peer> players;
    for (int i = 0; i < PLAYERS; ++i)
        players.emplace_back(fmt::format("127.0.1.{}", i + 1), host.port());
    for (Peer& player : players)
        player.send(post("m=7"));
    int answered = 0;
    for (Peer& player : players)
        answered += statusOf(player.receive()) == 200 ? 1 : 0;
    EXPECT_EQ(answered, PLAYERS);
}

/// Exactly one answer, its status line first, and a body of the length that it states.
::testing::AssertionResult isOneCleanAnswer(std::string_view reply) {
    const std::size_t headEnd = reply.find("\r\n\r\n");
    if (statusOf(reply) == 0 || headEnd == std::string_view::npos) {
        return ::testing::AssertionFailure() << "no answer: " << reply.substr(0, 200);
    }
    const std::string_view body = reply.substr(headEnd + 4);
    const std::string stated = fmt::format("Content-Length: {}\r\n", body.size());
    if (reply.substr(0, headEnd + 2).find(stated) == std::string_view::npos ||
        body.find("HTTP/1.") != std::string_view::npos || !body.starts_with(R"({"error":)")) {
        return ::testing::AssertionFailure() << "not one clean answer: " << reply;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(HostileClientTest, AnswersALengthThatIsNoNumberWithOneCleanRefusal) {
    for (const char* length : {"13,13", "+13", "-1", "99999999999999999999", "12345678901234567890",
                               "", "0x0d", "13 13", "13 ", "13\t"}) {
        Peer player{PLAYER, host.port()};
        player.send(fmt::format("POST /djqyxw HTTP/1.1\r\nHost: tomb\r\n"
                                "Content-Type: application/x-www-form-urlencoded\r\n"
                                "Content-Length: {}\r\n\r\nm=7&noCache=1",
                                length));
        const std::string reply = player.receive();
        EXPECT_EQ(statusOf(reply), 400) << length;
        EXPECT_TRUE(isOneCleanAnswer(reply)) << length;
    }
}

TEST_F(HostileClientTest, TellsAClientThatWaitsToGoOnOnceAndAnswersItOnce) {
    constexpr std::string_view GO_ON = "HTTP/1.1 100 Continue\r\n\r\n";
    const auto headOf = [](const std::string& request) {
        return request.substr(0, request.find("\r\n\r\n") + 4);
    };
    const std::string request = post("m=7&noCache=0.5", "Expect: 100-continue\r\n");

    Peer waiting{PLAYER, host.port()};
    waiting.send(headOf(request));
    EXPECT_EQ(waiting.receive(500ms), GO_ON);
    waiting.send(request.substr(headOf(request).size()));
    std::string reply = waiting.receive();
    EXPECT_EQ(statusOf(reply), 200);
    EXPECT_TRUE(isOneCleanAnswer(reply)) << "told to go on a second time, or answered twice";

    // One that does not wait may be told to go on all the same, but once.
    Peer hasty{PLAYER, host.port()};
    hasty.send(request);
    reply = hasty.receive();
    if (reply.starts_with(GO_ON)) reply.erase(0, GO_ON.size());
    EXPECT_EQ(statusOf(reply), 200);
    EXPECT_TRUE(isOneCleanAnswer(reply));

    // Nor is a body that would be refused asked for.
    const std::string tooLong = post(std::string(70'000, 'm'), "Expect: 100-continue\r\n");
    Peer refused{PLAYER, host.port()};
    refused.send(headOf(tooLong));
    reply = refused.receive();
    EXPECT_EQ(statusOf(reply), 413);
    EXPECT_TRUE(isOneCleanAnswer(reply));
}

TEST_F(HostileClientTest, AnswersEveryHeadThatIsTooLong) {
    // Around the limit of 16 kB for the request line and the headers, the blank line included.
    for (std::size_t size = 16'384 - 500; size <= 16'384 + 300; size += 3) {
        const std::string start = "POST /djqyxw HTTP/1.1\r\nHost: tomb\r\nX-Pad: ";
        const std::string rest =
            "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: 3\r\n\r\n";
        const std::string head = start + std::string(size - start.size() - rest.size(), 'a') + rest;
        Peer player{PLAYER, host.port()};
        player.send(head + "m=7");
        const std::string reply = player.receive();
        ASSERT_EQ(statusOf(reply), size <= 16'384 ? 200 : 431) << "a head of " << size << " bytes";
        ASSERT_TRUE(isOneCleanAnswer(reply)) << "a head of " << size << " bytes";
    }
}

/// As many files as this program may open, once it has asked for all that it may.
std::size_t filesAllowed() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    return static_cast<std::size_t>(files.rlim_cur);
}

/// Files that a test program holds besides its connections.
constexpr std::size_t TEST_FILES = 64;
constexpr auto GAME_PATIENCE = 5s;

/// With the deadline that the server has in the field, so that holding a seat is worth it. The
/// attack's sockets and the server's share one program's files.
class SeatTest : public testing::Test {
protected:
    support::TestServer host{{"testsecret12", 4711, 815},
                             server::Server::Options{}.deadline,
                             std::min<std::size_t>(512, (filesAllowed() - TEST_FILES) / 2)};
};

/// Connections that send nothing, or every second one a head without its body, and come back as
/// soon as they are cut, spread over `addresses` loopback addresses from 127.0.`net`.1 on.
class SilentCrowd {
public:
    SilentCrowd(int port, std::size_t count, std::size_t addresses, int net) : _port(port) {
        const std::string whole = post(std::string(100, 'm'));
        _head = whole.substr(0, whole.find("\r\n\r\n") + 4);
        for (std::size_t i = 0; i < count; ++i) {
            _from.push_back(fmt::format("127.0.{}.{}", net, i % addresses + 1));
            _crowd.push_back(sit(i));
        }
        _thread = std::thread{[this] {
            while (_isAttacking) {
                for (std::size_t i = 0; i < _crowd.size(); ++i) {
                    if (!_crowd[i].hasEnded()) continue;
                    _crowd[i] = sit(i);
                    ++_cut;
                }
                std::this_thread::sleep_for(2ms);
            }
        }};
    }
    ~SilentCrowd() {
        _isAttacking = false;
        _thread.join();
    }

    int cut() const { return _cut; }

private:
    Peer sit(std::size_t i) {
        Peer peer{_from[i], _port};
        if (i % 2 == 1) peer.send(_head);
        return peer;
    }

    int _port;
    std::string _head;
    std::vector<std::string> _from;
    std::vector<Peer> _crowd;
    std::atomic<bool> _isAttacking = true;
    std::atomic<int> _cut = 0;
    std::thread _thread;
};

/// How long each of twelve players, coming a quarter of a second apart, waited for the time; the
/// longest duration for one who got no answer within the game's patience.
std::vector<Clock::duration> playersWaited(int port) {
    std::vector<std::thread> players;
    std::vector<Clock::duration> waited(12, Clock::duration::max());
    for (std::size_t i = 0; i < waited.size(); ++i) {
        players.emplace_back([&, i] {
            const auto start = Clock::now();
            Peer player{fmt::format("127.0.3.{}", i + 1), port};
            player.send(post("m=7&noCache=0.5"));
            if (statusOf(player.receive(GAME_PATIENCE)) == 200) waited[i] = Clock::now() - start;
        });
        std::this_thread::sleep_for(250ms);
    }
    for (std::thread& player : players)
        player.join();
    return waited;
}

TEST_F(SeatTest, AnswersPlayersInTimeWhileEverySeatIsHeldBySilence) {
    // All the seats that the server has, 32 to an address.
    const std::size_t addresses =
        (host.seats() + Server::SEATS_PER_ADDRESS - 1) / Server::SEATS_PER_ADDRESS;
    const SilentCrowd crowd{host.port(), host.seats(), addresses, 2};
    // Players come one after another, as the seats have long been taken.
    std::this_thread::sleep_for(500ms);
    const std::vector<Clock::duration> waited = playersWaited(host.port());
    for (std::size_t i = 0; i < waited.size(); ++i) {
        EXPECT_LT(waited[i], GAME_PATIENCE) << "player " << i << " was not answered in time";
    }
}

/// The server program itself, allowed `files` open files, with a database of its own.
class ServerProgram {
public:
    /// `environment` holds settings such as `NAME=value` for it alone.
    explicit ServerProgram(std::size_t files, const std::function<void(Records&)>& fill = {},
                           const std::vector<std::string>& environment = {}) {
        std::string folder = std::filesystem::temp_directory_path() / "tombstep-program-XXXXXX";
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create " + folder);
        _folder = folder;
        std::ofstream{_folder / "init.kfg"}
            << R"({"payment": {"secret": "testsecret12"}, "guard": {"addend": 4711,)"
            << R"( "multiplier": 815}})";
        {
            Records records{_folder / Server::DATABASE_FILE};
            if (fill) fill(records);
        }
        const auto program =
            std::filesystem::canonical("/proc/self/exe").parent_path() / "tombstep-server";
        std::vector<std::string> command{
            "sh", "-c", fmt::format(R"(ulimit -n {} && exec env "$0" "$@")", files)};
        command.insert(command.end(), environment.begin(), environment.end());
        command.insert(command.end(), {program.string(), "--port", "0", "--data-dir",
                                       _folder.string(), "--app-dir", _folder.string()});
        _program.emplace(command, _folder / "said");
        for (int tries = 0; tries < 500 && _port == 0; ++tries) {
            std::this_thread::sleep_for(20ms);
            std::ifstream said{_folder / "said"};
            for (std::string line; std::getline(said, line);) {
                std::sscanf(line.c_str(), "seats %zu", &_seats);
                std::sscanf(line.c_str(), "listening on %d", &_port);
            }
        }
        if (_port == 0) throw std::runtime_error("the server did not start");
    }
    ~ServerProgram() {
        if (!stops(5s)) _program->killHard();
        _program.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    int port() const { return _port; }
    std::size_t seats() const { return _seats; }
    /// Seconds of processor time that it has used.
    double processorTime() const {
        std::ifstream stat{fmt::format("/proc/{}/stat", _program->id())};
        std::string text{std::istreambuf_iterator<char>{stat}, {}};
        std::istringstream fields{text.substr(text.rfind(')') + 2)};
        std::string field;
        double ticks = 0;
        for (int i = 0; i < 13 && fields >> field; ++i)
            ticks += i >= 11 ? std::stod(field) : 0;  // user and system time
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    /// Whether it ends cleanly within `patience` of SIGTERM.
    bool stops(std::chrono::seconds patience) {
        if (_program->isRunning()) kill(_program->id(), SIGTERM);
        const auto until = Clock::now() + patience;
        while (_program->isRunning() && Clock::now() < until)
            std::this_thread::sleep_for(20ms);
        return !_program->isRunning() && _program->wait() == 0;
    }

private:
    std::filesystem::path _folder;
    std::optional<whole::Process> _program;
    int _port = 0;
    std::size_t _seats = 0;
};

/// Whole requests, all sent before any is answered.
int answeredAtOnce(int port, std::size_t count, std::size_t addresses) {
    std::vector<Peer> crowd;
    for (std::size_t i = 0; i < count; ++i)
        crowd.emplace_back(fmt::format("127.0.4.{}", i % addresses + 1), port);
    for (Peer& peer : crowd)
        peer.send(post("m=7&noCache=0.5"));
    int answered = 0;
    for (Peer& peer : crowd)
        answered += statusOf(peer.receive(10s)) == 200 ? 1 : 0;
    return answered;
}

TEST(CrowdTest, AnswersACrowdLargerThanItsSeatsAndStopsWhenTold) {
    // A crowd a hundred larger than the seats, which the library's own limit follows.
    const std::size_t crowd = std::min<std::size_t>(1000, filesAllowed() - TEST_FILES);
    ServerProgram program{crowd - 100 + 32};
    ASSERT_LT(program.seats(), crowd);
    EXPECT_EQ(answeredAtOnce(program.port(), crowd, 32), static_cast<int>(crowd));
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(isAnswered(fmt::format("127.0.3.{}", i + 1), program.port())) << "player " << i;
    EXPECT_TRUE(program.stops(5s));
}

/// A thousand entries in the list of level "a" make a reply of some 69 kB, more than a slow
/// reader's link takes, so the rest waits in the server for as long as the reader will not read.
void fillLongList(Records& records) {
    for (int i = 0; i < 1000; ++i) {
        const std::string id = fmt::format("p{}", i);
        records.savePlayer({.id = id,
                            .name = fmt::format("Player-{:016}", i),
                            .deviceDigest = id,
                            .tokenDigest = id});
        records.addScore("a", id, {.baseScore = 100'000 - i});
    }
}

/// Slow readers who ask for the long list and never read it, spread over as few addresses as the
/// seats for one address allow, from 127.0.5.1 on.
std::vector<Peer> stalledReaders(int port, std::size_t count) {
    const std::size_t addresses =
        (count + Server::SEATS_PER_ADDRESS - 1) / Server::SEATS_PER_ADDRESS;
    std::vector<Peer> readers;
    for (std::size_t i = 0; i < count; ++i) {
        readers.emplace_back(fmt::format("127.0.5.{}", i % addresses + 1), port, true);
        readers.back().send(post("m=2&levelId=a&limit=1000"));
    }
    return readers;
}

TEST(CrowdTest, AnswersPlayersWhileSlowReadersHoldEverySeat) {
    // As many readers as the library serves at once, where this program may hold them.
    const std::size_t files = std::min<std::size_t>(1024 + 32, filesAllowed() - TEST_FILES);
    ServerProgram program{files, fillLongList};
    const std::vector<Peer> readers = stalledReaders(program.port(), program.seats());
    std::this_thread::sleep_for(500ms);
    std::vector<std::thread> players;
    std::vector<bool> answered(6, false);
    for (std::size_t i = 0; i < answered.size(); ++i) {
        players.emplace_back([&, i] {
            Peer player{fmt::format("127.0.3.{}", i + 1), program.port()};
            player.send(post("m=7&noCache=0.5"));
            answered[i] = statusOf(player.receive(GAME_PATIENCE)) == 200;
        });
        std::this_thread::sleep_for(250ms);
    }
    for (std::thread& player : players)
        player.join();
    for (std::size_t i = 0; i < answered.size(); ++i)
        EXPECT_TRUE(answered[i]) << "player " << i << " was not answered in time";
}

TEST(CrowdTest, AnswersPlayersRightBehindFourTimesAsManyStalledReadersAsItServesAtOnce) {
    // The library serves a thousand at once, and the rest of the readers wait their turn at the
    // doorway, each turn lasting a grace before the stalled replies are cut. Players who come
    // right behind them must not wait for all of those turns. As many readers as this program may
    // hold beside the players, and the server seats.
    ServerProgram program{filesAllowed(), fillLongList};
    const std::size_t readers =
        std::min<std::size_t>({4096, program.seats() - 64, filesAllowed() - TEST_FILES - 64});
    const std::vector<Peer> crowd = stalledReaders(program.port(), readers);
    const std::vector<Clock::duration> waited = playersWaited(program.port());
    for (std::size_t i = 0; i < waited.size(); ++i) {
        EXPECT_LT(waited[i], GAME_PATIENCE)
            << "player " << i << " was not answered in time beside " << readers << " readers";
    }
}

TEST(CrowdTest, CutsRepliesThatStalledLongBeforeAnyoneWaitedAsSoonAsSomeoneDoes) {
    // Every seat is held by a reply that stalled at once, and nobody wants a seat for longer than
    // the grace. Their grace counts from when they stalled, so the first player to come finds
    // them past it, and does not wait another grace.
    ServerProgram program{64 + 32, fillLongList};
    const std::vector<Peer> readers = stalledReaders(program.port(), program.seats());
    std::this_thread::sleep_for(3s);
    const auto start = Clock::now();
    Peer player{"127.0.3.1", program.port()};
    player.send(post("m=7&noCache=0.5"));
    EXPECT_EQ(statusOf(player.receive(GAME_PATIENCE)), 200);
    const auto waited = Clock::now() - start;
    EXPECT_LT(waited, 1500ms)
        << "waited " << std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()
        << " ms, as if the stalled replies had a grace of their own left";
}

TEST(CrowdTest, AnswersPlayersInTimeBesideASilentCrowdFourTimesItsSeats) {
    // Three quarters of the crowd wait in the kernel's queue, and each comes back to its end as
    // soon as it is cut. From 64 addresses, so that each may hold its share of the seats.
    const std::size_t seats = std::min<std::size_t>(256, (filesAllowed() - TEST_FILES) / 5);
    ServerProgram program{seats + 32};
    const SilentCrowd crowd{program.port(), 4 * program.seats(), 64, 8};
    std::this_thread::sleep_for(1s);
    const std::vector<Clock::duration> waited = playersWaited(program.port());
    for (std::size_t i = 0; i < waited.size(); ++i) {
        EXPECT_LT(waited[i], GAME_PATIENCE) << "player " << i << " was not answered in time";
    }
    EXPECT_GT(crowd.cut(), static_cast<int>(program.seats()));
}

TEST(CrowdTest, WaitsIdleWhenItHasNoFilesLeft) {
    // More silent guests than the server may open files for.
    ServerProgram program{150};
    std::vector<Peer> guests;
    for (int i = 0; i < 200; ++i)
        guests.emplace_back(fmt::format("127.0.6.{}", i % 20 + 1), program.port());
    const double before = program.processorTime();
    std::this_thread::sleep_for(3s);
    // A core kept busy would use all three seconds; waiting uses next to none.
    EXPECT_LT(program.processorTime() - before, 1.0);
    guests.clear();
    EXPECT_TRUE(isAnswered(PLAYER, program.port()));
    EXPECT_TRUE(program.stops(5s));
}

TEST(CrowdTest, HearsEveryoneAfterAnAcceptThatFailed) {
    // Every error that accept4 may give, whether it said something of the network, of the
    // system's resources or of the server's own socket: none may leave the server deaf, however
    // many are seated when it comes. With the request that it failed waiting at the door, and
    // everyone at their first try, as a game would.
    const auto shim =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "accept_fault.so";
    const int errors[] = {EAGAIN,          EBADF,           ECONNABORTED, EFAULT,     EINTR,
                          EINVAL,          EMFILE,          ENFILE,       ENOBUFS,    ENOMEM,
                          ENOTSOCK,        EOPNOTSUPP,      EPERM,        EPROTO,     ENOSR,
                          ESOCKTNOSUPPORT, EPROTONOSUPPORT, ETIMEDOUT,    ENETDOWN,   ENOPROTOOPT,
                          EHOSTDOWN,       ENONET,          EHOSTUNREACH, ENETUNREACH};
    for (const bool isIdle : {true, false}) {
        for (const int error : errors) {
            const std::string what = fmt::format("{} on {} server", strerrorname_np(error),
                                                 isIdle ? "an idle" : "a busy");
            // On a busy one, a silent guest holds a seat, which it keeps for the deadline.
            ServerProgram program{64,
                                  {},
                                  {"LD_PRELOAD=" + shim.string(),
                                   fmt::format("TOMBSTEP_ACCEPT_ERRNO={}", error),
                                   fmt::format("TOMBSTEP_ACCEPT_FAILS={}", isIdle ? 1 : 2)}};
            std::optional<Peer> guest;
            if (!isIdle) guest.emplace(ATTACKER, program.port());
            int answered = 0;
            for (int i = 0; i < 4; ++i)
                answered += isAnswered(fmt::format("127.0.3.{}", i + 1), program.port()) ? 1 : 0;
            EXPECT_EQ(answered, 4) << what;
        }
    }
}

}  // namespace
}  // namespace server
