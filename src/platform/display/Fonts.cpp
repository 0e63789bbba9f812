#include "platform/display/Fonts.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/System.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <set>

namespace display {

namespace {

constexpr const char* MAIN_FONT = "mainRegular";
constexpr double LARGEST_SIZE = 320;  // keeps the longest line within Pango's coordinates

std::set<std::filesystem::path> fontFiles() {
    std::error_code missing;
    const std::filesystem::directory_iterator folder{runtime::appDir() / "fonts", missing};
    return {begin(folder), end(folder)};
}

std::uint32_t readNumber(ByteView bytes, std::size_t at, int size) {
    std::uint32_t number = 0;
    for (const std::uint8_t byte : bytes.subspan(at, size))
        number = number << 8 | byte;
    return number;
}

/// Whether every table that an OpenType font lists lies inside the file. Fontconfig takes a file
/// that was cut off behind its outlines, and then only its names and kerning are lost.
bool isWhole(ByteView font) {
    constexpr std::size_t header = 12;
    constexpr std::size_t entry = 16;
    if (font.size() < header) return true;  // fontconfig refuses it
    const std::uint32_t kind = readNumber(font, 0, 4);
    if (kind != 0x00010000 && kind != 0x4F54544F && kind != 0x74727565) return true;  // OTTO, true
    const std::size_t tables = readNumber(font, 4, 2);
    if (font.size() < header + tables * entry) return false;
    for (std::size_t table = 0; table < tables; ++table) {
        const std::size_t at = header + table * entry;
        const std::uint64_t end =
            std::uint64_t{readNumber(font, at + 8, 4)} + readNumber(font, at + 12, 4);
        if (end > font.size()) return false;
    }
    return true;
}

/// Why the file cannot be a font, before fontconfig has seen it.
std::optional<std::string> faultBeforeReading(const std::filesystem::path& file) {
    const std::optional<Bytes> bytes = runtime::readFile(file);
    if (!bytes) return "it cannot be read";
    if (bytes->empty()) return "it is empty";
    if (!isWhole(*bytes)) return "it is cut off";
    return std::nullopt;
}

/// Pango 1.50 sorts the fallbacks of each new font on a thread of its own, which does not keep the
/// map alive, and that thread crashes when the map ends under it. However short a run, a sort that
/// it began may outlast it, so there is one map for the whole program, which each run gives its
/// own fonts. It keeps the last run's fonts until the next run brings others.
PangoFontMap* programsFontMap() {
    static PangoFontMap* const map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    return map;
}

PangoPointer<PangoContext> createContext(FcConfig* config) {
    // Pango starts fontconfig, which would scan the system's fonts unless it has a set already.
    FcConfigSetCurrent(config);
    PangoFontMap* map = programsFontMap();
    // A sort still under way holds the configuration it began with.
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
    PangoPointer<PangoContext> context{pango_font_map_create_context(map)};

    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    return context;
}

runtime::PerRun<Fonts> theFonts;

}  // namespace

Fonts::Fonts() {
    FcConfig* config = FcConfigCreate();
    for (const auto& file : fontFiles()) {
        if (auto fault = faultBeforeReading(file)) {
            _faults[file.filename()] = std::move(*fault);
            continue;
        }
        const FcFontSet* fonts = FcConfigGetFonts(config, FcSetApplication);
        const int next = fonts ? fonts->nfont : 0;
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
        fonts = FcConfigGetFonts(config, FcSetApplication);
        if (!fonts || fonts->nfont == next) {
            _faults[file.filename()] = "it is not a font";
            continue;
        }
        _faces[file.stem()].reset(
            pango_fc_font_description_from_pattern(fonts->fonts[next], false));
    }
    if (!_faces.empty()) _context = createContext(config);
    FcConfigDestroy(config);
}

Fonts& Fonts::get() {
    return *theFonts;
}

std::optional<std::string> Fonts::fault(const std::string& file) const {
    if (const auto known = _faults.find(file); known != _faults.end()) return known->second;
    if (!_faces.contains(std::filesystem::path{file}.stem())) return "it is missing";
    return std::nullopt;
}

std::optional<std::string> fontFault(const std::string& file) {
    return Fonts::get().fault(file);
}

PangoPointer<PangoFontDescription> Fonts::describe(const TextRun& run, bool fallBack) const {
    auto face = _faces.find(run.format.font);
    if (face == _faces.end() && fallBack) face = _faces.find(MAIN_FONT);
    if (face == _faces.end()) return nullptr;

    PangoPointer<PangoFontDescription> font{pango_font_description_copy(face->second.get())};
    const double size = run.format.size > 1 ? std::min(run.format.size, LARGEST_SIZE) : 1;
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
    if (run.format.bold) pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    if (run.italic) pango_font_description_set_style(font.get(), PANGO_STYLE_ITALIC);
    return font;
}

}  // namespace display
