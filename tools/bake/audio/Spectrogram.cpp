/*
 * Draws each sound as a panel of text, outline and spectrum, then tiles the panels on one sheet.
 * The outline and each spectrum row come from the same reduction of a wave to one peak per pixel
 * column, so they line up in time. No Fourier transform is involved: each row filters the whole
 * wave anew, so the cost grows with rows times samples.
 */
#include "bake/audio/Spectrogram.h"

#include <cairo.h>
#include <fmt/core.h>

#include <array>

namespace bake::audio {
namespace {

constexpr int SHEET_WIDTH = 1800;
constexpr int LABEL = 30;
constexpr int OUTLINE = 32;
constexpr int SPECTRUM = 130;
constexpr int HEIGHT = LABEL + OUTLINE + SPECTRUM;
constexpr Picture::Pixel BLACK{0, 0, 0, 255};

/// The peak of each of so many equal stretches.
std::vector<float> peaks(const Wave& wave, int count) {
    std::vector<float> result(count);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        // As i stays below the size, the index stays below count. A wave with fewer samples than
        // columns leaves the columns between at zero.
        float& peak = result[i * count / wave.size()];
        peak = std::max(peak, std::abs(wave.samples[i]));
    }
    return result;
}

Picture::Pixel heat(double decibels) {
    // -12 dB and above gives the hottest colour, -66 dB and below the coldest, and -39 dB a level
    // of 0.5.
    const double level = std::clamp(1 + (decibels + 12) / 54, 0.0, 1.0);
    return {Curve{0, 50, 190, 250, 255}.at(level), Curve{0, 10, 40, 150, 255}.at(level),
            Curve{0, 110, 110, 20, 200}.at(level), 255};
}

void drawLabel(Picture& picture, const Plot& plot) {
    const Wave& wave = plot.wave;
    const std::array lines{plot.label,
                           fmt::format("{:.2f} s  peak {:.1f}  loud {:.1f}", wave.seconds(),
                                       toDecibels(wave.peak()), wave.loudness(0.2))};
    // White on black reads the same in Cairo's order of channels as in ours.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        &picture.pixels.front().r, CAIRO_FORMAT_ARGB32, picture.width, LABEL, picture.width * 4);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_set_font_size(cairo, 12);
    double baseline = 0;
    for (const auto& line : lines) {
        cairo_move_to(cairo, 2, baseline += 13);
        cairo_show_text(cairo, line.c_str());
    }
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}

Picture draw(const Plot& plot, int width) {
    Picture picture(width, HEIGHT, BLACK);
    drawLabel(picture, plot);
    const auto outline = peaks(plot.wave, width);
    // Row 16 is the zero line and is drawn even in silence; a peak of 0.5 fills rows 8 to 24.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < OUTLINE; ++y)
            if (std::abs(2.0 * y / OUTLINE - 1) <= outline[x])
                picture.at(x, LABEL + y) = {90, 200, 190, 255};
    for (int y = 0; y < SPECTRUM; ++y) {
        const double frequency = 40 * std::pow(10500.0 / 40, y / (SPECTRUM - 1.0));
        // The band is about 20 Hz wide up to 320 Hz, where the cap of 16 takes over; above that it
        // widens with the frequency.
        const double sharpness = std::min(frequency / 20, 16.0);
        const auto row =
            peaks(plot.wave.band(frequency, sharpness).band(frequency, sharpness), width);
        for (int x = 0; x < width; ++x)
            picture.at(x, HEIGHT - 1 - y) = heat(toDecibels(row[x]));
    }
    return picture;
}

}  // namespace

Picture spectrograms(const std::vector<Plot>& plots, int columns) {
    const int count = static_cast<int>(plots.size());
    const int width = SHEET_WIDTH / columns;
    // The row count rounds up: 7 plots in 3 columns take 3 rows.
    Picture sheet(SHEET_WIDTH, (count + columns - 1) / columns * HEIGHT, {40, 40, 40, 255});
    for (int i = 0; i < count; ++i)
        sheet.draw(draw(plots[i], width - 4), i % columns * width, i / columns * HEIGHT);
    return sheet;
}

}  // namespace bake::audio
