/*
 * Times a request for the top fifty of a level against a test server whose database holds 100,000
 * scores.
 */
#include "support/TestServer.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

namespace {

void addScores(server::Records records, int count) {
    // One transaction for all rows spares a commit for each of them.
    server::Database::Transaction transaction{records.database()};
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(i);
        records.savePlayer({.id = id, .name = "Explorer " + id, .deviceDigest = id});
        // Scores run from 0 to 49990 in tens. As 7919 and 5000 share no factor, 100,000 players
        // get each score 20 times, in scattered order.
        records.addScore("crowded", id, {.baseScore = i * 7919 % 5000 * 10});
    }
    transaction.commit();
}

/// The whole way, over HTTP. Budget: 5 ms.
void top50Of100000Scores(benchmark::State& state) {
    const support::TestServer host;
    addScores(host.records(), 100000);
    httplib::Client client{host.url()};
    const httplib::Params message{{"m", "2"}, {"levelId", "crowded"}, {"limit", "50"}};
    for ([[maybe_unused]] auto _ : state) {
        const auto reply = client.Post("/djqyxw", message);
        if (!reply || reply->body.find("49990") == std::string::npos) {
            state.SkipWithError("the best score is missing from the reply");
            // SkipWithError does not leave a range-based loop by itself.
            break;
        }
    }
}
BENCHMARK(top50Of100000Scores)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(500);

}  // namespace
