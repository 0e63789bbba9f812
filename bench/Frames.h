#pragma once

#include "playtest/Game.h"

#include <benchmark/benchmark.h>

/// A repeatable run that draws and presents every frame in a window, as fast as it goes.
runtime::Options inWindow();

/// Times the frames that a game's driver runs, from one to the next.
class Frames final : public virtual Object {
public:
    struct Frame {
        double time;       ///< on the game's clock, in seconds
        double wall;       ///< milliseconds, as are the next two
        double ownThread;  ///< processor time
        double allThreads;
        int draws;
        int triangles;
    };

    /// Only frames count that begin and end while `counts` holds.
    explicit Frames(playtest::Game& game, std::function<bool()> counts = {});

    std::span<const Frame> all() const { return _frames; }
    /// The value that this share of the frames do not exceed.
    double percentile(double Frame::* field, double share) const;
    void report(benchmark::State& state) const;

private:
    void lap();

    std::function<bool()> _counts;
    std::optional<Frame> _begun;
    std::vector<Frame> _frames;
};

/// What the whole process has used so far.
double processorMilliseconds();
double peakMebibytes();
