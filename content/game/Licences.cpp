// The licences of what the application carries from others; NOTICE.md lists them.
#include "bake/Bake.h"

namespace content {
namespace {

void copyLicences(bake::Job& job) {
    for (const std::string package : {"fonts-cabin", "fonts-open-sans", "fonts-dejavu-core",
                                      "musescore-general-soundfont-small"}) {
        // Slim systems install no documentation.
        const std::filesystem::path text = "/usr/share/doc/" + package + "/copyright";
        if (exists(text)) job.files["licences/" + package + ".txt"] = bake::readFile(text);
    }
}

const bake::Recipe licences{{.name = "game/licences", .run = copyLicences, .cached = false}};

}  // namespace
}  // namespace content
