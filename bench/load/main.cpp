// server-load: meets a server with what a crowd of players, or an attack on it, would send, and
// says how it held. Each client comes from a loopback address of its own choosing (127.0.x.y),
// which the kernel routes like other machines, so that limits for one address apply as they
// would in the field. docs/performance.md tells how to run each scenario.
#include "server/Records.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <linux/perf_event.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// The level that slow readers ask for, filled with this many scores before the server starts.
constexpr const char* CROWDED_LEVEL = "crowded";
constexpr int CROWDED_SCORES = 1000;
/// The smallest receive buffer the kernel grants, and the smallest segment that the Internet
/// promises to carry. Without the small segment, loopback's 64 kB segments would carry the whole
/// reply of 69 kB into the kernel's buffers at once, and nothing would ever stall.
constexpr int TINY_RECEIVE_BUFFER = 1;
constexpr int SMALLEST_SEGMENT = 536;
/// How long the game waits for an answer.
constexpr auto GAME_PATIENCE = 5s;

/// Which part of the loopback a group of clients comes from: 127.(first + n / 250).(n % 250 + 1).
enum Group : int { PLAYERS = 3, CLIENTS = 4, CROWD = 10, HOLDERS = 20 };

std::string addressOf(Group group, std::size_t index, std::size_t count) {
    const std::size_t n = index % std::max<std::size_t>(count, 1);
    return fmt::format("127.0.{}.{}", static_cast<int>(group) + n / 250, n % 250 + 1);
}

std::string post(std::string_view body) {
    return fmt::format("POST /djqyxw HTTP/1.1\r\nHost: tomb\r\n"
                       "Content-Type: application/x-www-form-urlencoded\r\n"
                       "Content-Length: {}\r\n\r\n{}",
                       body.size(), body);
}

const std::string TIME_REQUEST = post("m=7&noCache=0.5");
const std::string HIGHSCORE_REQUEST =
    post(fmt::format("m=2&levelId={}&limit={}&noCache=0.5", CROWDED_LEVEL, CROWDED_SCORES));

struct Target {
    std::string host = "127.0.0.1";
    int port = 0;
};

/// How a connection takes its reply.
struct Link {
    int receiveBuffer = 0;  ///< 0: as the system sets it
    int segment = 0;        ///< the largest segment it takes; 0: as the route allows
};

/// As over a poor link whose reader never reads: a reply longer than a few segments stalls.
constexpr Link STALLING_LINK{.receiveBuffer = TINY_RECEIVE_BUFFER, .segment = SMALLEST_SEGMENT};

/// A non-blocking socket bound to `from`, connecting to the target; -1 when it cannot be made.
int connectFrom(const std::string& from, const Target& target, const Link& link = {}) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    // The port is picked at connect(), for the whole address pair, so that an address can hold
    // more than one port range's worth of connections to different places.
    const int yes = 1;
    setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
    // Set before connecting, so that the window and the segments it offers are small from the
    // start.
    if (link.receiveBuffer > 0) {
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &link.receiveBuffer, sizeof link.receiveBuffer);
    }
    if (link.segment > 0) {
        setsockopt(socket, IPPROTO_TCP, TCP_MAXSEG, &link.segment, sizeof link.segment);
    }
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return -1;
    }
    address.sin_port = htons(static_cast<std::uint16_t>(target.port));
    inet_pton(AF_INET, target.host.c_str(), &address.sin_addr);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 &&
        errno != EINPROGRESS) {
        close(socket);
        return -1;
    }
    return socket;
}

/// One request and its answer, on a connection of its own.
struct Exchange {
    std::string from;
    const std::string* request = nullptr;
    int socket = -1;
    std::size_t sent = 0;
    std::string reply;
    Clock::time_point start;
    Clock::duration took{};
    bool isDone = false;

    /// 0 for none.
    int status() const {
        if (!reply.starts_with("HTTP/1.") || reply.size() < 12) return 0;
        return std::atoi(reply.c_str() + 9);
    }
    /// Served, with one status line and no error.
    bool isAnswered() const {
        return status() == 200 && reply.find("HTTP/1.", 1) == std::string::npos &&
               reply.find(R"("error":0)") != std::string::npos;
    }
};

/// Runs the exchanges side by side until each has its answer and the server has closed, or the
/// patience runs out. Each is counted from its connect().
void run(std::vector<Exchange>& exchanges, const Target& target, Clock::duration patience) {
    const auto until = Clock::now() + patience;
    for (Exchange& exchange : exchanges) {
        exchange.start = Clock::now();
        exchange.socket = connectFrom(exchange.from, target);
        exchange.isDone = exchange.socket < 0;
    }
    std::vector<pollfd> polled;
    std::vector<Exchange*> waiting;
    char buffer[16384];
    while (Clock::now() < until) {
        polled.clear();
        waiting.clear();
        for (Exchange& exchange : exchanges) {
            if (exchange.isDone) continue;
            const bool isSending = exchange.sent < exchange.request->size();
            const short events = isSending ? POLLOUT : POLLIN;
            polled.push_back({.fd = exchange.socket, .events = events});
            waiting.push_back(&exchange);
        }
        if (polled.empty()) break;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        if (poll(polled.data(), polled.size(), static_cast<int>(left.count())) <= 0) continue;
        for (std::size_t i = 0; i < polled.size(); ++i) {
            Exchange& exchange = *waiting[i];
            if (polled[i].revents == 0) continue;
            if (exchange.sent < exchange.request->size()) {
                const ssize_t sent = send(exchange.socket, exchange.request->data() + exchange.sent,
                                          exchange.request->size() - exchange.sent, MSG_NOSIGNAL);
                if (sent > 0) exchange.sent += static_cast<std::size_t>(sent);
                if (sent < 0 && errno != EAGAIN) exchange.isDone = true;
            } else {
                const ssize_t got = recv(exchange.socket, buffer, sizeof buffer, 0);
                if (got > 0) exchange.reply.append(buffer, static_cast<std::size_t>(got));
                if (got == 0 || (got < 0 && errno != EAGAIN)) exchange.isDone = true;
            }
            if (exchange.isDone) exchange.took = Clock::now() - exchange.start;
        }
    }
    for (Exchange& exchange : exchanges) {
        if (!exchange.isDone) exchange.took = Clock::now() - exchange.start;
        if (exchange.socket >= 0) close(exchange.socket);
        exchange.socket = -1;
    }
}

Exchange exchangeOnce(const std::string& from, const std::string& request, const Target& target,
                      Clock::duration patience) {
    std::vector<Exchange> one{{.from = from, .request = &request}};
    run(one, target, patience);
    return std::move(one[0]);
}

double quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto at =
        static_cast<std::size_t>(std::lround(q * static_cast<double>(values.size() - 1)));
    return values[std::min(at, values.size() - 1)];
}

std::string timesOf(const std::vector<double>& milliseconds) {
    if (milliseconds.empty()) return "no answers";
    return fmt::format("median {:.1f} ms, p99 {:.1f} ms, longest {:.1f} ms",
                       quantile(milliseconds, 0.5), quantile(milliseconds, 0.99),
                       quantile(milliseconds, 1));
}

/// Keeps connections open that send nothing, or that ask for a long list and never read it, and
/// opens each again as soon as it is cut.
class Holders {
public:
    enum Kind { SILENT, SLOW_READER };

    Holders(const Target& target, Kind kind, std::size_t count, std::size_t addresses)
        : _target(target), _kind(kind) {
        for (std::size_t i = 0; i < count; ++i)
            _seats.push_back({.from = addressOf(HOLDERS, i, addresses)});
        if (count > 0) _thread = std::thread{[this] { hold(); }};
    }
    Holders(const Holders&) = delete;
    Holders& operator=(const Holders&) = delete;
    ~Holders() {
        _isHolding = false;
        if (_thread.joinable()) _thread.join();
        for (const Seat& seat : _seats) {
            if (seat.socket >= 0) close(seat.socket);
        }
    }

    std::size_t held() const { return _held; }
    std::size_t cut() const { return _cut; }

private:
    struct Seat {
        std::string from;
        int socket = -1;
        bool hasAsked = false;
        Clock::time_point retryAt;
    };

    void open(Seat& seat) {
        seat.socket =
            connectFrom(seat.from, _target, _kind == SLOW_READER ? STALLING_LINK : Link{});
        seat.hasAsked = false;
        // A refused connect is tried again soon, not at once, so that this does not spin.
        seat.retryAt = Clock::now() + 10ms;
    }

    void hold() {
        std::vector<pollfd> polled;
        std::vector<char> buffer(4096);
        while (_isHolding) {
            polled.clear();
            std::size_t held = 0;
            for (Seat& seat : _seats) {
                if (seat.socket < 0 && Clock::now() >= seat.retryAt) open(seat);
                short events = POLLRDHUP;
                if (_kind == SILENT) events |= POLLIN;
                if (_kind == SLOW_READER && !seat.hasAsked) events |= POLLOUT;
                polled.push_back({.fd = seat.socket, .events = events});
                held += seat.socket >= 0 ? 1 : 0;
            }
            _held = held;
            if (poll(polled.data(), polled.size(), 20) <= 0) continue;
            for (std::size_t i = 0; i < _seats.size(); ++i) {
                Seat& seat = _seats[i];
                const short events = polled[i].revents;
                if (events == 0 || seat.socket < 0) continue;
                bool isCut = (events & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
                if (!isCut && (events & POLLOUT) != 0) {
                    // The whole request goes at once, as the game sends it; the reply is not read.
                    isCut = send(seat.socket, HIGHSCORE_REQUEST.data(), HIGHSCORE_REQUEST.size(),
                                 MSG_NOSIGNAL) <= 0;
                    seat.hasAsked = true;
                }
                if (!isCut && (events & POLLIN) != 0 && _kind == SILENT) {
                    isCut = recv(seat.socket, buffer.data(), buffer.size(), 0) <= 0;
                }
                if (!isCut) continue;
                close(seat.socket);
                seat.socket = -1;
                ++_cut;
            }
        }
    }

    const Target _target;
    const Kind _kind;
    std::vector<Seat> _seats;
    std::atomic<bool> _isHolding = true;
    std::atomic<std::size_t> _held = 0;
    std::atomic<std::size_t> _cut = 0;
    std::thread _thread;
};

/// Players who come one after another, each from an address of its own, and wait as the game does.
void playersCome(const Target& target, int count, Clock::duration apart) {
    std::vector<std::thread> players;
    std::vector<Exchange> met(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < met.size(); ++i) {
        players.emplace_back([&, i] {
            met[i] = exchangeOnce(addressOf(PLAYERS, i, met.size()), TIME_REQUEST, target,
                                  GAME_PATIENCE);
        });
        std::this_thread::sleep_for(apart);
    }
    for (std::thread& player : players)
        player.join();
    std::vector<double> times;
    std::string each;
    for (const Exchange& player : met) {
        const double ms = Milliseconds{player.took}.count();
        if (player.isAnswered()) times.push_back(ms);
        each += player.isAnswered() ? fmt::format(" {:.0f}", ms) : std::string{" -"};
    }
    fmt::print("players answered within {} s: {} of {} ({})\n  each, in ms:{}\n",
               std::chrono::seconds{GAME_PATIENCE}.count(), times.size(), met.size(),
               timesOf(times), each);
}

/// A server program that this tool starts, on a data folder of its own, and stops at the end.
class StartedServer {
public:
    StartedServer(const fs::path& program, int port, rlim_t files, bool fillCrowdedLevel) {
        std::string folder = fs::temp_directory_path() / "tombstep-load-XXXXXX";
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a data folder");
        _folder = folder;
        // The server reads only its secrets from the settings.
        std::ofstream{_folder / "init.kfg"}
            << R"({"payment": {"secret": "loadtest1234"}, "guard": {"addend": 1, "multiplier": 7}})";
        if (fillCrowdedLevel) fill();

        int output[2];
        if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
        const std::string portText = std::to_string(port);
        const std::string folderText = _folder.string();
        _pid = fork();
        if (_pid == 0) {
            dup2(output[1], STDOUT_FILENO);
            if (files > 0) {
                const rlimit limit{files, files};
                setrlimit(RLIMIT_NOFILE, &limit);
            }
            execl(program.c_str(), program.c_str(), "--port", portText.c_str(), "--data-dir",
                  folderText.c_str(), "--app-dir", folderText.c_str(), nullptr);
            _exit(127);
        }
        close(output[1]);
        // It says "listening on PORT" once it does, perhaps after a line or two of other news.
        std::string said;
        char c = 0;
        for (int lines = 0; lines < 10 && !said.starts_with("listening on "); ++lines) {
            said.clear();
            while (read(output[0], &c, 1) == 1 && c != '\n')
                said += c;
            if (!said.empty()) fmt::print("the server says: {}\n", said);
        }
        close(output[0]);
        if (!said.starts_with("listening on ")) {
            throw std::runtime_error(fmt::format("{} did not start: {}", program.string(), said));
        }
        _port = std::atoi(said.c_str() + 13);
    }
    StartedServer(const StartedServer&) = delete;
    StartedServer& operator=(const StartedServer&) = delete;
    ~StartedServer() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }

    int port() const { return _port; }
    pid_t id() const { return _pid; }

    /// User and system time so far, in seconds.
    double processorSeconds() const {
        std::ifstream stat{fmt::format("/proc/{}/stat", _pid)};
        std::string text{std::istreambuf_iterator<char>{stat}, {}};
        // The fields after the name, which is in brackets and may hold spaces.
        std::istringstream fields{text.substr(text.rfind(')') + 2)};
        std::string field;
        double ticks = 0;
        for (int i = 3; fields >> field && i <= 15; ++i) {
            if (i == 14 || i == 15) ticks += std::stod(field);
        }
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    /// Sends SIGTERM and says how long it took to end, or that it did not within 10 s.
    void stop() {
        const auto start = Clock::now();
        kill(_pid, SIGTERM);
        while (Clock::now() - start < 10s) {
            int status = 0;
            if (waitpid(_pid, &status, WNOHANG) == _pid) {
                fmt::print("stopped by SIGTERM in {:.0f} ms\n",
                           Milliseconds{Clock::now() - start}.count());
                _pid = -1;
                return;
            }
            std::this_thread::sleep_for(5ms);
        }
        fmt::print("did NOT stop within 10 s of SIGTERM; killed\n");
    }

private:
    void fill() {
        server::Records records{_folder / "server.sqlite"};
        server::Database::Transaction transaction{records.database()};
        for (int i = 0; i < CROWDED_SCORES; ++i) {
            const std::string id = fmt::format("player{:04}", i);
            // Names as long as the game allows, so that the list is as long as it can be: 69 kB.
            records.savePlayer(
                {.id = id, .name = fmt::format("Explorer of tomb {:07}", i), .deviceDigest = id});
            records.addScore(CROWDED_LEVEL, id, {.baseScore = i * 7919 % 5000 * 10});
        }
        transaction.commit();
    }

    fs::path _folder;
    pid_t _pid = -1;
    int _port = 0;
};

void burst(const Target& target, std::size_t requests, std::size_t addresses, int players) {
    std::vector<Exchange> crowd(requests);
    for (std::size_t i = 0; i < requests; ++i)
        crowd[i] = {.from = addressOf(CROWD, i, addresses), .request = &TIME_REQUEST};
    run(crowd, target, 15s);
    std::map<int, int> statuses;
    std::vector<double> times;
    for (const Exchange& exchange : crowd) {
        ++statuses[exchange.status()];
        if (exchange.isAnswered()) times.push_back(Milliseconds{exchange.took}.count());
    }
    fmt::print("{} whole requests at once from {} addresses: {} answered ({})\n", requests,
               addresses, times.size(), timesOf(times));
    for (const auto& [status, count] : statuses) {
        fmt::print("  {}: {}\n", status == 0 ? std::string{"no answer"} : std::to_string(status),
                   count);
    }
    playersCome(target, players, 200ms);
}

/// What the kernel did for a program, all its threads together, from construction on: its system
/// calls and the times that one of its threads was put to sleep or woken. Counting them takes leave
/// to watch the program (root, or `kernel.perf_event_paranoid` of -1); without it, nothing is
/// counted.
class KernelCounts {
public:
    explicit KernelCounts(pid_t program) {
        std::ifstream idFile{"/sys/kernel/tracing/events/raw_syscalls/sys_enter/id"};
        std::uint64_t callEvent = 0;
        if (!(idFile >> callEvent)) return;
        std::error_code error;
        for (const auto& task :
             fs::directory_iterator{fmt::format("/proc/{}/task", program), error}) {
            const pid_t thread = std::atoi(task.path().filename().c_str());
            _calls.push_back(open(thread, PERF_TYPE_TRACEPOINT, callEvent));
            _switches.push_back(open(thread, PERF_TYPE_SOFTWARE, PERF_COUNT_SW_CONTEXT_SWITCHES));
        }
    }
    KernelCounts(const KernelCounts&) = delete;
    KernelCounts& operator=(const KernelCounts&) = delete;
    ~KernelCounts() {
        for (const int counter : _calls)
            close(counter);
        for (const int counter : _switches)
            close(counter);
    }

    std::optional<std::uint64_t> calls() const { return sum(_calls); }
    std::optional<std::uint64_t> switches() const { return sum(_switches); }

private:
    static int open(pid_t thread, std::uint32_t type, std::uint64_t event) {
        perf_event_attr what{.type = type, .size = sizeof(perf_event_attr), .config = event};
        return static_cast<int>(syscall(SYS_perf_event_open, &what, thread, -1, -1, 0));
    }

    static std::optional<std::uint64_t> sum(const std::vector<int>& counters) {
        if (counters.empty()) return std::nullopt;
        std::uint64_t total = 0;
        for (const int counter : counters) {
            std::uint64_t count = 0;
            if (counter < 0 || read(counter, &count, sizeof count) != sizeof count) {
                return std::nullopt;
            }
            total += count;
        }
        return total;
    }

    std::vector<int> _calls;
    std::vector<int> _switches;
};

/// Requests answered one after another, from each of a number of clients.
struct Steady {
    std::vector<double> times;  ///< of those answered, in ms
    std::size_t failed = 0;
};

Steady askSteadily(const Target& target, int clients, double seconds) {
    std::atomic<bool> isRunning = true;
    std::mutex mutex;
    Steady all;
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i) {
        threads.emplace_back([&, i] {
            const std::string from =
                addressOf(CLIENTS, static_cast<std::size_t>(i), static_cast<std::size_t>(clients));
            Steady mine;
            while (isRunning) {
                const Exchange exchange = exchangeOnce(from, TIME_REQUEST, target, GAME_PATIENCE);
                if (exchange.isAnswered()) {
                    mine.times.push_back(Milliseconds{exchange.took}.count());
                } else {
                    ++mine.failed;
                }
            }
            const std::scoped_lock lock{mutex};
            all.times.insert(all.times.end(), mine.times.begin(), mine.times.end());
            all.failed += mine.failed;
        });
    }
    std::this_thread::sleep_for(std::chrono::duration<double>{seconds});
    isRunning = false;
    for (std::thread& thread : threads)
        thread.join();
    return all;
}

/// One server under steady clients, over one or more rounds.
struct Contestant {
    std::string name;
    Target target;
    const StartedServer* started = nullptr;   ///< so that its work can be counted
    std::vector<double> rates;                ///< requests a second, each round
    std::vector<double> p99s;                 ///< ms
    std::vector<double> processorPerRequest;  ///< µs
    std::vector<double> callsPerRequest;
    std::vector<double> switchesPerRequest;
};

struct SteadyRounds {
    int clients = 1;
    double seconds = 5;
    int rounds = 1;
    std::size_t idle = 0;
    std::size_t idleAddresses = 16;
    bool countsKernel = false;
};

void measureRound(Contestant& contestant, const SteadyRounds& how) {
    const Holders holders{contestant.target, Holders::SILENT, how.idle, how.idleAddresses};
    std::this_thread::sleep_for(how.idle > 0 ? 1s : 0s);
    const StartedServer* started = contestant.started;
    const double processorBefore = started ? started->processorSeconds() : 0;
    std::optional<KernelCounts> kernel;
    if (started && how.countsKernel) kernel.emplace(started->id());
    const Steady steady = askSteadily(contestant.target, how.clients, how.seconds);
    const auto answered = static_cast<double>(std::max<std::size_t>(steady.times.size(), 1));

    std::string line = fmt::format("{}: {:.0f} requests a second, {} failed, {}", contestant.name,
                                   static_cast<double>(steady.times.size()) / how.seconds,
                                   steady.failed, timesOf(steady.times));
    contestant.rates.push_back(static_cast<double>(steady.times.size()) / how.seconds);
    contestant.p99s.push_back(quantile(steady.times, 0.99));
    if (started) {
        const double perRequest = (started->processorSeconds() - processorBefore) * 1e6 / answered;
        contestant.processorPerRequest.push_back(perRequest);
        line += fmt::format("; the server's processor time {:.0f} µs a request", perRequest);
    }
    if (kernel && kernel->calls() && kernel->switches()) {
        const double calls = static_cast<double>(*kernel->calls()) / answered;
        const double switches = static_cast<double>(*kernel->switches()) / answered;
        contestant.callsPerRequest.push_back(calls);
        contestant.switchesPerRequest.push_back(switches);
        line += fmt::format(", {:.1f} system calls and {:.1f} context switches", calls, switches);
    } else if (kernel) {
        line += " (system calls not counted: no leave to watch the server)";
    }
    fmt::print("{}\n", line);
    if (how.idle > 0)
        fmt::print("  beside {} of {} idle connections held\n", holders.held(), how.idle);
}

/// The median, or nothing when there is nothing to take it of.
std::optional<double> medianOf(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    std::ranges::sort(values);
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

std::string ratioOf(const std::vector<double>& one, const std::vector<double>& other) {
    const auto first = medianOf(one);
    const auto second = medianOf(other);
    if (!first || !second || *second == 0) return "-";
    return fmt::format("{:.2f}", *first / *second);
}

/// Steady clients meet each server in turn, round after round, so that both meet the same
/// machine as it changes.
void throughput(std::vector<Contestant>& contestants, const SteadyRounds& how) {
    fmt::print("{} clients, rounds of {} s\n", how.clients, how.seconds);
    for (int round = 1; round <= how.rounds; ++round) {
        for (Contestant& contestant : contestants) {
            fmt::print("round {}, ", round);
            measureRound(contestant, how);
        }
    }
    if (how.rounds < 2 && contestants.size() < 2) return;
    fmt::print("medians over {} rounds:\n", how.rounds);
    for (const Contestant& contestant : contestants) {
        std::string line = fmt::format("  {}: {:.0f} requests a second, p99 {:.2f} ms",
                                       contestant.name, medianOf(contestant.rates).value_or(0),
                                       medianOf(contestant.p99s).value_or(0));
        if (const auto perRequest = medianOf(contestant.processorPerRequest))
            line += fmt::format(", {:.0f} µs a request", *perRequest);
        if (const auto calls = medianOf(contestant.callsPerRequest))
            line += fmt::format(", {:.1f} system calls", *calls);
        if (const auto switches = medianOf(contestant.switchesPerRequest))
            line += fmt::format(", {:.1f} context switches", *switches);
        fmt::print("{}\n", line);
    }
    if (contestants.size() == 2) {
        const Contestant& one = contestants[0];
        const Contestant& other = contestants[1];
        fmt::print(
            "  the first against the second: requests a second {}, processor time a request {}, "
            "system calls {}\n",
            ratioOf(one.rates, other.rates),
            ratioOf(one.processorPerRequest, other.processorPerRequest),
            ratioOf(one.callsPerRequest, other.callsPerRequest));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    std::signal(SIGPIPE, SIG_IGN);
    // Thousands of sockets, in one program.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    Target target;
    std::string program;
    std::string other;
    rlim_t serverFiles = 0;
    CLI::App app{"Loads a Tombstep server as a crowd or an attack would, and says how it held."};
    app.option_defaults()->always_capture_default();
    app.require_subcommand(1);
    app.add_option("--server", program, "Start this server program, and stop it at the end");
    app.add_option("--against", other,
                   "Start this server program too, and let steady clients meet the two in turn")
        ->needs("--server");
    app.add_option("--port", target.port, "The server's port (with --server, 0 picks one)");
    app.add_option("--host", target.host, "The server's address");
    app.add_option("--server-files", serverFiles,
                   "The open-file limit that the started server gets (0: as this program's)");

    std::size_t count = 1000;
    std::size_t addresses = 32;
    int players = 12;
    auto* burstCommand = app.add_subcommand("burst", "Whole time requests at once, then players");
    burstCommand->add_option("--requests", count, "How many");
    burstCommand->add_option("--addresses", addresses, "From how many loopback addresses");
    burstCommand->add_option("--players", players, "Single players after it, 200 ms apart");

    auto* silentCommand = app.add_subcommand(
        "silent", "Connections that send nothing and come back when cut, and players beside");
    silentCommand->add_option("--connections", count, "How many");
    silentCommand->add_option("--addresses", addresses, "From how many loopback addresses");
    silentCommand->add_option("--players", players, "Players, 250 ms apart");

    auto* slowCommand = app.add_subcommand(
        "slow", "Connections that ask for 1,000 highscores and never read, and players beside");
    slowCommand->add_option("--connections", count, "How many");
    slowCommand->add_option("--addresses", addresses, "From how many loopback addresses");
    slowCommand->add_option("--players", players, "Players, 250 ms apart");

    SteadyRounds steady;
    auto* throughputCommand =
        app.add_subcommand("throughput", "Time requests one after another, from each client");
    throughputCommand->add_option("--clients", steady.clients, "How many at once");
    throughputCommand->add_option("--idle", steady.idle, "Silent connections held beside them");
    throughputCommand->add_option("--idle-addresses", steady.idleAddresses,
                                  "Their loopback addresses");
    throughputCommand->add_option("--seconds", steady.seconds, "How long each round lasts");
    throughputCommand->add_option("--rounds", steady.rounds,
                                  "Rounds for each server, the two servers in turn");
    throughputCommand->add_flag("--count-calls", steady.countsKernel,
                                "Count the started servers' system calls and context switches");
    CLI11_PARSE(app, argc, argv);
    if (!other.empty() && !throughputCommand->parsed()) {
        throw std::runtime_error("--against is for throughput only");
    }

    std::optional<StartedServer> started;
    std::optional<StartedServer> startedOther;
    if (!program.empty()) {
        started.emplace(program, target.port, serverFiles, slowCommand->parsed());
        target.port = started->port();
    }
    if (!other.empty()) startedOther.emplace(other, 0, serverFiles, false);
    if (target.port == 0) throw std::runtime_error("give --port or --server");
    const double processorBefore = started ? started->processorSeconds() : 0;
    const auto start = Clock::now();

    if (burstCommand->parsed()) {
        burst(target, count, addresses, players);
    } else if (throughputCommand->parsed()) {
        std::vector<Contestant> contestants{{.name = program.empty() ? "the server" : program,
                                             .target = target,
                                             .started = started ? &*started : nullptr}};
        if (startedOther) {
            contestants.push_back({.name = other,
                                   .target = {.host = target.host, .port = startedOther->port()},
                                   .started = &*startedOther});
        }
        throughput(contestants, steady);
    } else {
        const bool isSilent = silentCommand->parsed();
        const Holders holders{target, isSilent ? Holders::SILENT : Holders::SLOW_READER, count,
                              addresses};
        std::this_thread::sleep_for(1s);
        fmt::print("{} {} from {} addresses, {} held now\n", count,
                   isSilent ? "silent connections" : "slow readers", addresses, holders.held());
        playersCome(target, players, 250ms);
        fmt::print("  {} held at the end, {} were cut on the way\n", holders.held(), holders.cut());
    }

    // Each round has said its own, when there were two.
    if (started && !startedOther) {
        fmt::print("server processor time: {:.2f} s in {:.1f} s\n",
                   started->processorSeconds() - processorBefore,
                   std::chrono::duration<double>{Clock::now() - start}.count());
    }
    if (started) started->stop();
    if (startedOther) startedOther->stop();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "server-load: %s\n", error.what());
    return EXIT_FAILURE;
}
