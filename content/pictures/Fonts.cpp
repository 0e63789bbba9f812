/*
 * Copies installed fonts into the game's files, one step per font, so that each can be baked by
 * itself. The installed file is listed as a source of its step along with this one, and is read
 * only when the step runs.
 */
#include "bake/Bake.h"

namespace content {

namespace {

/// A font of Debian's, under the name by which the game asks for it.
bake::Step font(const std::string& name, const std::string& installed) {
    const std::string source = "/usr/share/fonts/" + installed;
    return {.name = "fonts/" + name,
            .sources = {"content/pictures/Fonts.cpp", source},
            .run = [=](bake::Job& job) { job.files["fonts/" + name] = bake::readFile(source); }};
}

// The names on the left are fixed by the game and need not match the typeface: the two Courier
// names are filled with DejaVu Sans Mono.
const bake::Recipe fonts[] = {
    bake::Recipe{font("mainRegular.otf", "opentype/cabin/Cabin-Bold.otf")},
    bake::Recipe{font("mainItalic.otf", "opentype/cabin/Cabin-BoldItalic.otf")},
    bake::Recipe{font("fontLight.ttf", "truetype/open-sans/OpenSans-Light.ttf")},
    bake::Recipe{font("fontRegular.ttf", "truetype/open-sans/OpenSans-Regular.ttf")},
    bake::Recipe{font("fontBold.ttf", "truetype/open-sans/OpenSans-Bold.ttf")},
    bake::Recipe{font("Courier.ttf", "truetype/dejavu/DejaVuSansMono.ttf")},
    bake::Recipe{font("CourierBold.ttf", "truetype/dejavu/DejaVuSansMono-Bold.ttf")},
};

}  // namespace

}  // namespace content
