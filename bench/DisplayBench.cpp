/*
 * Times the display list, an element tree, a changing text and the rectangle packer. The sprite
 * and element benchmarks build a screen and pass it to stepLayer, which runs one untimed step,
 * notes what that step drew, and then times the layer's nextFrame alone. The counter and the
 * packer have loops of their own, and each does its first run before timing starts.
 */
#include "bench/Allocations.h"
#include "ostrelui3d/element/Text.h"
#include "ostrelui3d/layout/VerticalLayout.h"
#include "ostrelui3d/util/packer/RectanglePacker.h"
#include "platform/gpu/Context.h"
#include "support/ToolkitScreen.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double SCALE_720 = 720.0 / 1536;

/// Ticks and batches the layer; no pixels are filled.
void stepLayer(benchmark::State& state, Screen2D& screen) {
    // The draws and quads below describe this one step; the timed loop does not update them.
    screen.runtime.advance(0.1);
    state.counters["draws"] = gpu::context().stats().draws;
    // Two triangles make a quad.
    state.counters["quads"] = gpu::context().stats().triangles / 2.0;
    // Made after the lines above, because a new entry in the counters allocates too.
    const AllocationCounter allocations{state};
    for (auto _ : state)
        screen.layer->nextFrame();
    allocations.report();
}

/// Every fourth is a plain quad; of the rest, half are invisible or have no alpha.
void ThousandSpritesFrame(benchmark::State& state) {
    // Of the 1000 sprites, 250 are plain quads, 125 images are invisible and 250 have no alpha,
    // which leaves 625 to draw.
    Screen2D screen{1280, 720};
    const auto atlas = Screen2D::texture(64, 64, 0x80FF8040);
    for (int i = 0; i < 1000; ++i) {
        // The images share one atlas. Their regions start at 0 to 31 and are 32 wide, so the
        // furthest ends at 63 of 64.
        Ref<display::Quad> quad = i % 4 == 0 ? make<display::Quad>(32, 32)
                                             : Ref<display::Quad>(make<display::Image>(
                                                   atlas->subTexture({i % 32 * 1.0, 0, 32, 32})));
        quad->setPosition(i, i % 600);
        quad->setVisible(i % 8 != 1);
        quad->setAlpha(i % 4 == 2 ? 0 : 1);
        screen.root->addChild(quad);
    }
    stepLayer(state, screen);
}
BENCHMARK(ThousandSpritesFrame)->Unit(benchmark::kMicrosecond);

void UnchangedElementTreeFrame(benchmark::State& state) {
    ToolkitScreen screen{SCALE_720, 1280, 720};
    const auto list = screen.box(600, 700);
    list->setLayout(make<ostrelui3d::VerticalLayout>());
    // Holds the list, 50 boxes and 50 texts, 101 elements in all, so that each can be listened to
    // below.
    std::vector<Ref<ostrelui3d::Element>> all{list};
    for (int i = 0; i < 50; ++i) {
        const auto text = make<ostrelui3d::Text>(make<EmbossedStyle>());
        text->setText("Explorer " + std::to_string(i));
        all.emplace_back(screen.box(600, 40, list))->addChild(text);
        all.emplace_back(text);
    }
    // The new tree gets its first step before the listeners are added, so that step is not
    // counted. The total then covers stepLayer's untimed step and the whole loop, and stays 0 if
    // nothing is validated again.
    screen.runtime.advance(0.1);
    int validations = 0;
    for (const auto& element : all)
        element->onValidated.add([&validations] { ++validations; });
    stepLayer(state, screen);
    state.counters["validations"] = validations;
}
BENCHMARK(UnchangedElementTreeFrame)->Unit(benchmark::kMicrosecond);

/// Layout, glow, shadow and upload; with an argument of 0 the text stays the same.
void TenCharacterCounter(benchmark::State& state) {
    ToolkitScreen screen{SCALE_720, 1280, 720};
    const auto counter = screen.add<ostrelui3d::Text>(make<EmbossedStyle>());
    // Ten digits. Steps of 137 pass the range of 32 bits after some 6.7 million iterations, but
    // reach an eleventh digit only after about 64 million.
    std::int64_t score = 1'234'567'890;
    counter->setText(std::to_string(score));
    // Without the baked fonts there would be no letters to draw, and the figure would mean nothing.
    if (!counter->picture()) return state.SkipWithError("no letters: bake the app first");
    for (auto _ : state)
        counter->setText(std::to_string(score += state.range(0)));
}
BENCHMARK(TenCharacterCounter)->Arg(0)->Arg(137)->Unit(benchmark::kMicrosecond);

void WarmPacker(benchmark::State& state) {
    ostrelui3d::RectanglePacker packer{1024, 1024};
    // Packs the same hundred rectangles on every call, 8 to 97 wide and 8 to 77 high. For id 3
    // that is 8 + 111 % 90 = 29 by 8 + 159 % 70 = 27.
    const auto pack = [&packer] {
        packer.reset(1024, 1024, 1);
        for (int id = 0; id < 100; ++id)
            packer.insertRectangle(8 + id * 37 % 90, 8 + id * 53 % 70, id);
        return packer.packRectangles();
    };
    // This call also warms the packer: what it allocates on a first run only is left out of the
    // count.
    state.counters["placed"] = pack();
    const AllocationCounter allocations{state};
    for (auto _ : state)
        benchmark::DoNotOptimize(pack());
    allocations.report();
}
BENCHMARK(WarmPacker)->Unit(benchmark::kMicrosecond);

}  // namespace
