#include "bench/Allocations.h"
#include "platform/gpu/Context.h"
#include "support/WidgetGallery.h"

#include <benchmark/benchmark.h>

namespace {

void countValidations(display::Sprite& sprite, int& count) {
    if (auto* element = dynamic_cast<ostrel::Element*>(&sprite))
        element->onValidated.add([&count] { ++count; });
    for (const auto& child : sprite.children()) {
        if (auto* inner = dynamic_cast<display::Sprite*>(child.get()))
            countValidations(*inner, count);
    }
}

/// A whole frame of the page with every widget; no pixels are filled. Laying out shows in
/// `validations` and rasterising in the allocations. With an argument of 1 the list scrolls.
void WidgetGalleryFrame(benchmark::State& state) {
    WidgetGallery gallery;
    gallery.runtime.advance(1);
    gallery.runtime.pointer(ClassicScreen::Phase::Hover, {900, 300});
    int validations = 0;
    countValidations(*gallery.root, validations);
    int frame = 0;
    const auto step = [&] {
        if (state.range(0) && ++frame % 60 == 0) gallery.runtime.wheel(frame % 120 ? -6 : 6);
        gallery.runtime.step();
    };
    for (int warm = 0; warm < 240; ++warm)
        step();

    const AllocationCounter allocations{state};
    for (auto _ : state)
        step();
    allocations.report();
    state.counters["validations"] = validations;
    state.counters["draws"] = gpu::context().stats().draws;
}
BENCHMARK(WidgetGalleryFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// For comparison: the same frame when the whole page is laid out again.
void WidgetGalleryInvalidatedFrame(benchmark::State& state) {
    WidgetGallery gallery;
    gallery.runtime.advance(1);
    for (auto _ : state) {
        gallery.page->element->invalidate();
        gallery.runtime.step();
    }
}
BENCHMARK(WidgetGalleryInvalidatedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
