// fuzz --TARGET FOLDER [libFuzzer's options]: seeds the folder, and fuzzes in it.
#include "fuzz/Target.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/PerRun.h"

#include <fmt/format.h>

#include <random>

namespace {

// Global because libFuzzer calls plain functions that carry no context.
std::unique_ptr<fuzz::Target> target;

/// Puts an awkward value in the place of one in JSON text, which flipping bits rarely achieves.
bool replaceValue(std::string& text, std::minstd_rand& chance) {
    constexpr std::array AWKWARD{"0",    "-1",    "1",      "2",          "0.5",
                                 "100",  "-100",  "65536",  "2147483647", "-2147483648",
                                 "1e30", "1e308", "-1e308", "1e-320",     "null",
                                 "true", "\"\"",  "[]",     "{}"};
    // Looks no further than the first zero, as binary data may follow the JSON there.
    const std::size_t length = std::min(text.find('\0'), text.size());
    // The + 1 keeps the divisor above zero for empty text.
    const std::size_t before = text.find_first_of(":[,", chance() % (length + 1));
    if (before >= length) return false;
    const std::size_t end = text.find_first_of(":,[]{}", before + 1);
    // A colon means that a key was found, and a bracket that a container opens; neither is a
    // simple value. In {"gold":250} the colon at 7 and the brace at 11 enclose the three
    // characters to replace.
    if (end >= length || text[end] == ':' || text[end] == '[' || text[end] == '{') return false;
    text.replace(before + 1, end - before - 1, AWKWARD[chance() % AWKWARD.size()]);
    return true;
}

}  // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::span arguments{*argv, static_cast<std::size_t>(*argc)};
    for (const auto& [name, create] : fuzz::targets()) {
        if (arguments.size() > 2 && arguments[1] == "--" + name) target = create();
    }
    if (!target) {
        fmt::print(stderr, "Usage: fuzz --TARGET FOLDER [options]; docs/testing.md says more\n");
        std::exit(EXIT_FAILURE);
    }
    const std::filesystem::path folder = arguments[2];
    create_directories(folder);
    // Names repeat from run to run, so current seeds overwrite older ones.
    for (int number = 0; const Bytes& seed : target->seeds())
        runtime::writeFile(folder / fmt::format("seed{}", ++number), seed);
    // The target may own a runtime, so it has to go before endRun().
    std::atexit([] {
        target.reset();
        runtime::endRun();
    });
    return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Being refused is as good as being taken; only an exception or a crash stops the fuzzer.
    target->read({data, size});
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room,
                                    unsigned seed) {
    std::minstd_rand chance{seed};
    std::string text = toText(ByteView{data, size});
    // Half of the calls make up to eight tries, the rest go straight to libFuzzer's own mutation.
    for (int tries = chance() % 2 * 8; tries > 0; --tries) {
        if (!replaceValue(text, chance)) continue;
        // Only the copy has changed so far, so the fallback still works on the original data.
        if (text.size() > room) break;
        return std::ranges::copy(text, data).out - data;
    }
    return LLVMFuzzerMutate(data, size, room);
}
}
