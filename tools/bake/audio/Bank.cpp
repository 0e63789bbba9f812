#include "bake/audio/Bank.h"

#include "bake/audio/Encode.h"
#include "bake/audio/Spectrogram.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <numeric>
#include <stdexcept>

namespace bake::audio {
namespace {

/// At any other rate, the game would stall to resample a long sound as it first plays.
constexpr int MIXER_RATE = 44100;

/// Leaves room for the several effects and the music that sound at once.
constexpr double CEILING = 0.75;
/// How far a sharp attack may be bent down for the sake of loudness.
constexpr double OVERSHOOT = 1.4;
/// In seconds. Longer sounds are packed, unless they loop.
constexpr double LONGEST_WAV = 1;

Wave centred(Wave wave) {
    const double sum = std::accumulate(wave.samples.begin(), wave.samples.end(), 0.0);
    const auto mean = static_cast<float>(sum / static_cast<double>(wave.size()));
    for (float& sample : wave.samples)
        sample -= mean;
    return wave;
}

/// Whether the step from the last sample to the first stands out from the steps around it.
bool clicks(const Wave& loop) {
    const auto step = [&](std::size_t to) {
        return std::abs(loop.samples[to % loop.size()] - loop.samples[(to - 1) % loop.size()]);
    };
    float steepest = 0.002F;
    for (std::size_t i = 1; i < std::min<std::size_t>(100, loop.size()); ++i)
        steepest = std::max({steepest, step(i), step(loop.size() - i)});
    return step(loop.size()) > 1.5 * steepest;
}

/// The same loop, turned so that it starts, and so ends, without a step from silence.
Wave fromZeroCrossing(Wave loop) {
    const auto quiet = [](float a, float b) { return std::abs(a) + std::abs(b) < 0.01F; };
    const auto before = std::ranges::adjacent_find(loop.samples, quiet);
    if (before != loop.samples.end()) std::ranges::rotate(loop.samples, before + 1);
    return loop;
}

void bakeEffect(Job& job, const Effect& effect, std::vector<Plot>& plots) try {
    for (int variant = 0; variant < effect.use.variants; ++variant) {
        Studio studio(effect.name, variant);
        const Wave wave = master(effect.make(studio), effect.use);
        const auto name = effect.name + (effect.use.volume > 0 ? std::to_string(variant + 1) : "");
        const bool packed = !effect.use.loop && wave.seconds() > LONGEST_WAV;
        job.parts[fmt::format("{}sound_{}.{}", ENTRIES, name, packed ? "mp3" : "wav")] =
            packed ? mp3({wave}, 64, MIXER_RATE) : wav(wave);
        if (job.wantsSheets) plots.push_back({name, wave});
    }
} catch (const std::exception& error) {
    throw std::runtime_error(effect.name + ": " + error.what());
}

}  // namespace

Wave master(const Wave& raw, const Use& use) {
    if (!(raw.peak() > 0)) throw std::runtime_error("it is silent");
    const Wave clean = use.loop ? centred(raw) : raw.high(35).trim(-46);
    const double gain = std::min(fromDecibels(use.loudness - clean.loudness(0.2)),
                                 CEILING * OVERSHOOT / clean.peak());
    const Wave level = centred(clean.shape(gain).limit(CEILING));
    if (!use.loop) return level.fade(0.0005, std::min(0.1, level.seconds() / 5));
    if (clicks(level)) throw std::runtime_error("its end does not meet its beginning");
    return fromZeroCrossing(level);
}

Step bank(const std::string& family, std::vector<std::string> sources,
          std::vector<Effect> effects) {
    sources.emplace_back("tools/bake/audio");
    auto run = [family, effects = std::move(effects)](Job& job) {
        auto rows = nlohmann::json::object();
        std::vector<Plot> plots;
        for (const auto& effect : effects) {
            bakeEffect(job, effect, plots);
            const Use& use = effect.use;
            if (use.volume > 0) rows[effect.name] = {{"c", use.variants}, {"v", use.volume}};
            if (use.range > 0) rows[effect.name]["r"] = use.range;
        }
        job.parts[fmt::format("{}{}.json", TABLES, family)] = toBytes(rows.dump());
        if (job.wantsSheets) job.sheets["sounds-" + family + ".png"] = spectrograms(plots, 8).png();
    };
    return {.name = BANKS + family, .sources = std::move(sources), .run = std::move(run)};
}

}  // namespace bake::audio
